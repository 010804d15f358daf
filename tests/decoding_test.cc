/*
 * Tests how GetVariableData turns a request's URL and body into named sections of decoded
 * variables, and the helpers it relies on: cutting a key from a value, splitting a group at the
 * delimiter, and lower-casing. MakeTag builds a tag whose known variables carry a label and a
 * section. Decode runs the decoder and hands the result to Flatten. Flatten turns the sections
 * into name/entries pairs that compare in one step, and checks that the section names come in
 * strict byte order.
 */
#include <gtest/gtest.h>

#include <memory>

#include "vantle/vantle.h"

namespace {

using Vantle::Signature;
using Vantle::Tag;
using Vantle::Variable;
using Vantle::VariableSection;
using Entries = std::map<std::string, std::string>;

// A tag with the given known variables: {key, label, section}.
std::unique_ptr<Tag> MakeTag(std::initializer_list<std::array<const char*, 3>> known) {
  std::unique_ptr<Tag> tag(new Tag("Test", "Analytics"));
  // Each known variable is stored under its raw key exactly as given, so only a key spelled the
  // same way, in the same case, is found.
  for (const auto& v : known) tag->variables[v[0]] = new Variable(v[0], v[1], v[2]);
  return tag;
}

// The sections as name -> entries, checking they come in byte order of name.
std::vector<std::pair<std::string, Entries>> Flatten(const std::vector<VariableSection>& sections) {
  std::vector<std::pair<std::string, Entries>> flat;
  for (const VariableSection& s : sections) flat.emplace_back(s.name, s.variables);
  // The check is strict, so two sections with the same name also fail it.
  for (std::size_t i = 1; i < sections.size(); ++i) {
    EXPECT_LT(sections[i - 1].name, sections[i].name);
  }
  return flat;
}

std::vector<std::pair<std::string, Entries>> Decode(Signature& sig, Tag& tag,
                                                    const std::string& url,
                                                    const std::string& body = "") {
  // The braces build the request from the URL and the body; the body may be empty.
  return Flatten(Vantle::GetVariableData({url, body}, &sig, &tag));
}

TEST(DecodingTest, SplitKeyValuePairCutsAtTheFirstTwoEquals) {
  struct Case {
    const char *item, *key, *value;
  } cases[] = {{"a=b", "a", "b"}, {"a=b=c", "a", "b"}, {"a==b", "a", ""},  {"=b", "", "b"},
               {"a=", "a", ""},   {"=", "", ""},       {"abc", "abc", ""}, {"", "", ""}};
  for (const Case& c : cases) {
    EXPECT_EQ(Vantle::SplitKeyValuePair(c.item),
              std::make_pair(std::string(c.key), std::string(c.value)))
        << c.item;
  }
}

TEST(DecodingTest, SplitGroupIntoPairsCutsLiterallyWhenTheDelimiterOccurs) {
  re2::RE2 amp("&");
  // Each "&" cuts once, so "&&" leaves an empty item between the two cuts.
  EXPECT_EQ(Vantle::SplitGroupIntoPairs("a=1&&b", amp), (std::vector<std::string>{"a=1", "", "b"}));
  EXPECT_EQ(Vantle::SplitGroupIntoPairs("a=1;b", amp), std::vector<std::string>{"a=1;b"});
  // An empty group still gives one empty item.
  EXPECT_EQ(Vantle::SplitGroupIntoPairs("", amp), std::vector<std::string>{""});
  re2::RE2 broken("(");
  // When the delimiter pattern does not compile, the text comes back whole as one item.
  EXPECT_EQ(Vantle::SplitGroupIntoPairs("a(b", broken), std::vector<std::string>{"a(b"});
}

TEST(DecodingTest, StringToLowerChangesAsciiLettersOnly) {
  std::string s = "AbZ az@[\xc3\x89 VARIABLES";
  Vantle::StringToLower(s);
  // Only A to Z change: "@" and "[", which sit next to the letters in ASCII, stay as they are, and
  // so do the two bytes of the accented capital.
  EXPECT_EQ(s, "abz az@[\xc3\x89 variables");
}

// The Webtrends walk-through: four sections, carry-over, the body starting afresh.
TEST(DecodingTest, WorkedWebtrendsRequest) {
  // Group 1 captures "dcs9k2" as the account. After "dcs.gif?", the "&?" takes the leading "&", so
  // group 2 starts at "WT.ti".
  Signature sig(6, "/([^/]+)/dcs\\.gif\\?&?(.*)", "&", "account,variables");
  auto tag = MakeTag({{"WT.ti", "Pagename", "Page Information"},
                      {"WT.mc_id", "Campaign", "Campaign Information"},
                      {"WT.pn_sku", "SKU", ""}});
  auto sections = Decode(sig, *tag,
                         "https://statse.webtrendslive.com/dcs9k2/"
                         "dcs.gif?&WT.ti=Home&lang=en&WT.pn_sku=A1&seg&WT.mc_id=spring&&x=1=2",
                         "q=shoes&WT.ti=Cart");
  // Tracing the URL: WT.ti goes to Page Information, and lang, being unknown, follows it there.
  // WT.pn_sku has an empty section, so it goes to Variables, and seg follows it with an empty
  // value. WT.mc_id goes to Campaign; the empty item and x=1=2, cut to (x, 1), follow it. In the
  // body, q starts afresh in Variables, and WT.ti=Cart replaces Home.
  decltype(sections) expected = {
      {"Campaign Information", {{"", ""}, {"Campaign (WT.mc_id)", "spring"}, {"x", "1"}}},
      {"Page Information", {{"Pagename (WT.ti)", "Cart"}, {"lang", "en"}}},
      {"Variables", {{"SKU (WT.pn_sku)", "A1"}, {"q", "shoes"}, {"seg", ""}}},
      {"account_name", {{"account", "dcs9k2"}}},
  };
  EXPECT_EQ(sections, expected);
}

TEST(DecodingTest, GroupNamesAndSectionsDecideWhereItemsGo) {
  auto tag = MakeTag({{"k", "Known", "Account"}, {"e", "Empty", ""}, {"ti", "Title", "Page"}});
  struct Case {
    const char* what;
    const char* groups;
    const char* url;
    const char* body;
    std::vector<std::pair<std::string, Entries>> sections;
  } cases[] = {
      {"group name is lower-cased and files unknown keys",
       "Version",
       "/t/v=1?x=1",
       "",
       {{"version", {{"v", "1"}}}}},
      {"upper-case VARIABLES is the catch-all",
       "VARIABLES",
       "/t/a=1?",
       "",
       {{"Variables", {{"a", "1"}}}}},
      {"a blank-led name is not the catch-all",
       " variables",
       "/t/a?",
       "",
       {{" variables", {{"a", ""}}}}},
      {"empty group text gives the empty key",
       "variables",
       "/t/?",
       "",
       {{"Variables", {{"", ""}}}}},
      {"any case of account is the account group, uncut",
       "ACCOUNT",
       "/t/a=1&b?",
       "",
       {{"account_name", {{"account", "a=1&b"}}}}},
      {"a blank-led account is an ordinary group",
       " account",
       "/t/a=1?",
       "",
       {{" account", {{"a", "1"}}}}},
      {"known key in an empty section moves to Variables, unknown follow",
       "version",
       "/t/z=0&e=1&u=2?",
       "",
       {{"Variables", {{"Empty (e)", "1"}, {"u", "2"}}}, {"version", {{"z", "0"}}}}},
      {"unknown keys after an Account variable stay in Account",
       "variables",
       "/t/k=1&x=2?",
       "",
       {{"Account", {{"Known (k)", "1"}, {"x", "2"}}}}},
      {"a key differing in case is not known",
       "variables",
       "/t/K=1?",
       "",
       {{"Variables", {{"K", "1"}}}}},
      {"the body starts afresh and replaces a URL value",
       "variables",
       "/t/ti=a&x=1?",
       "y=2&ti=b",
       {{"Page", {{"Title (ti)", "b"}, {"x", "1"}}}, {"Variables", {{"y", "2"}}}}},
      {"a body of one blank is decoded",
       "variables",
       "/t/a?",
       " ",
       {{"Variables", {{" ", ""}, {"a", ""}}}}},
      {"the same raw key in two sections gives one entry in each",
       "variables",
       "/t/x=1&ti=2&x=3?",
       "",
       {{"Page", {{"Title (ti)", "2"}, {"x", "3"}}}, {"Variables", {{"x", "1"}}}}},
      {"an account_name group files beside the account",
       "account_name",
       "/t/x=1?",
       "",
       {{"account_name", {{"x", "1"}}}}},
  };
  for (const Case& c : cases) {
    // Group 1 captures everything before the first "?". Each case's names decide where that text
    // goes; the body comes after it.
    Signature sig(1, "/t/([^?]*)\\?", "&", c.groups);
    EXPECT_EQ(Decode(sig, *tag, c.url, c.body), c.sections) << c.what;
  }
}

TEST(DecodingTest, LaterAccountGroupWinsAndEmptyAccountIsKept) {
  auto tag = MakeTag({});
  Signature two(1, "/([^/]*)/([^/]*)/", "&", "account,Account");
  // Both names are the account in some case, so the second group's text overwrites the first's.
  EXPECT_EQ(
      Decode(two, *tag, "/first/second/"),
      (std::vector<std::pair<std::string, Entries>>{{"account_name", {{"account", "second"}}}}));
  // An empty account text still gives an entry with an empty value.
  EXPECT_EQ(Decode(two, *tag, "/first//"),
            (std::vector<std::pair<std::string, Entries>>{{"account_name", {{"account", ""}}}}));
}

// Texts and names pair by position: a text beyond the names is unnamed, and a
// body after fewer texts than names takes the first name left over.
TEST(DecodingTest, TextsAndNamesPairByPosition) {
  auto tag = MakeTag({});
  Signature fewer_names(1, "/([^/]*)/([^/]*)/", "&", "version");
  // Two texts but one name: the second text has no name, so its items land in Variables.
  EXPECT_EQ(Decode(fewer_names, *tag, "/a=1/b=2/"),
            (std::vector<std::pair<std::string, Entries>>{{"Variables", {{"b", "2"}}},
                                                          {"version", {{"a", "1"}}}}));
  Signature more_names(1, "/([^/]*)/", "&", "version,extra");
  // One text but two names: the body takes the leftover name "extra".
  EXPECT_EQ(Decode(more_names, *tag, "/a=1/", "b=2"),
            (std::vector<std::pair<std::string, Entries>>{{"extra", {{"b", "2"}}},
                                                          {"version", {{"a", "1"}}}}));
}

TEST(DecodingTest, EmptyDelimiterDecodesNothing) {
  auto tag = MakeTag({{"a", "A", "S"}});
  Signature sig(1, "/t/(.*)", "", "account");
  // With an empty delimiter, nothing is decoded at all, not even the account group, which is not
  // split, or the body.
  EXPECT_TRUE(Vantle::GetVariableData({"/t/a=1", "a=2"}, &sig, tag.get()).empty());
}

TEST(DecodingTest, SemicolonDelimiterAppliesToTheBody) {
  auto tag = MakeTag({});
  Signature sig(1, ";(.*)", ";", "variables");
  EXPECT_EQ(
      Decode(sig, *tag, "/x;a=1;b=2", "a=9&b=8"),
      (std::vector<std::pair<std::string, Entries>>{{"Variables", {{"a", "9&b"}, {"b", "2"}}}}));
}

TEST(DecodingTest, PatternWithoutGroupsDecodesOnlyTheBody) {
  auto tag = MakeTag({});
  Signature sig(1, "/pixel", "&", "");
  // No groups and an empty body give no sections at all; a non-empty body is still decoded into
  // Variables.
  EXPECT_TRUE(Vantle::GetVariableData({"/pixel?a=1", ""}, &sig, tag.get()).empty());
  EXPECT_EQ(Decode(sig, *tag, "/pixel?a=1", "b=2"),
            (std::vector<std::pair<std::string, Entries>>{{"Variables", {{"b", "2"}}}}));
}

TEST(DecodingTest, SectionsComeInByteOrder) {
  auto tag = MakeTag({{"a", "A", "A/B Testing"}, {"b", "B", "Account"}, {"v", "V", "Variables"}});
  Signature sig(1, "/t/([^/]*)/([^/]*)/([^/]*)/([^/]*)", "&",
                " positions,variables,account,version");
  // The texts are "p", "a=1&b=2&v=3", "acc" and "9". The items of the second text go to the
  // sections of their known keys; the account goes to account_name.
  auto sections = Decode(sig, *tag, "/t/p/a=1&b=2&v=3/acc/9");
  std::vector<std::string> names;
  for (const auto& s : sections) names.push_back(s.first);
  // Byte order: a blank (0x20) comes before capitals, and capitals come before lower case. "A/B"
  // comes before "Account" because "/" is below "c".
  EXPECT_EQ(names, (std::vector<std::string>{" positions", "A/B Testing", "Account", "Variables",
                                             "account_name", "version"}));
}

TEST(DecodingTest, NullArgumentsDecodeNothing) {
  auto tag = MakeTag({});
  Signature sig(1, "(.*)", "&", "variables");
  // A null signature or a null tag gives an empty result rather than a partial one.
  EXPECT_TRUE(Vantle::GetVariableData({"a=1", ""}, nullptr, tag.get()).empty());
  EXPECT_TRUE(Vantle::GetVariableData({"a=1", ""}, &sig, nullptr).empty());
}

}  // namespace
