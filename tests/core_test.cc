/*
 * Checks the pieces that decoding is built from, each on its own: a Signature's matching, group
 * extraction and stored fields; the first-match lookup over a signature list; how a Variable names
 * itself; and how a VariableSection recognises the account and renders itself as JSON. Each test
 * builds its own objects, so no state passes between tests.
 */
#include <gtest/gtest.h>

#include <memory>

#include "vantle/vantle.h"

namespace {

using Vantle::Signature;
using Strings = std::vector<std::string>;

// Each case pairs a pattern and a URL with the texts expected back, one per capturing group and in
// group order.
TEST(CoreSignatureTest, ExtractsOneTextPerCapturingGroup) {
  struct Case {
    const char* pattern;
    const char* url;
    Strings texts;
  } cases[] = {
      {"/HG\\?(.+)", "http://x.example/HG?a=1&b=2?c", {"a=1&b=2?c"}},
      // An optional group that took no part still has its (empty) entry.
      {"/b/(x)?(\\d+)", "/b/42", {"", "42"}},
      // A non-capturing group is not counted.
      {"(?:www\\.)?site\\.com/(\\w+)", "https://site.com/page", {"page"}},
      // No match: as many empty texts as there are groups.
      {"/a/(\\d+)/(\\d+)", "/nothing", {"", ""}},
      {"__utm\\.gif", "/__utm.gif?a=1", {}},
  };
  for (const Case& c : cases) {
    // The tag id, delimiter and empty group names play no part in extraction; only the pattern and
    // the URL do.
    Signature sig(1, c.pattern, "&", "");
    EXPECT_EQ(sig.ExtractGroups(c.url), c.texts) << c.pattern << " on " << c.url;
  }
}

TEST(CoreSignatureTest, KeepsItsFieldsAsGiven) {
  Signature sig(27, "x", ";", "sitepage, positions, variables");
  EXPECT_EQ(sig.tag_id(), 27);
  EXPECT_EQ(sig.variable_delimiter(), ";");
  // Names are cut at commas and not trimmed, so the blank before "positions" and the one before
  // "variables" stay.
  EXPECT_EQ(sig.groups(), (Strings{"sitepage", " positions", " variables"}));
  // An empty name list still yields one empty name, not none.
  EXPECT_EQ(Signature(1, "x", "", "").groups(), Strings{""});
  // Repeated names are kept in place rather than merged.
  EXPECT_EQ(Signature(1, "x", "", "variables,cid,variables").groups(),
            (Strings{"variables", "cid", "variables"}));
}

TEST(CoreSignatureTest, MatchesAnywhereAndCaseSensitively) {
  Signature sig(1, "/track\\?", "&", "");
  // The pattern is searched for anywhere in the URL, so a host and a query around it do not
  // matter.
  EXPECT_TRUE(sig.Matches("https://example.com/track?x"));
  EXPECT_TRUE(sig.Matches("/track?"));
  EXPECT_FALSE(sig.Matches("https://example.com/TRACK?x"));
  Signature anchored(1, "^https?://a\\.com/", "&", "");
  EXPECT_TRUE(anchored.Matches("https://a.com/x"));
  EXPECT_FALSE(anchored.Matches("http://b.com/?https://a.com/"));
}

TEST(CoreSignatureTest, PatternThatDoesNotCompileMatchesNothing) {
  Signature broken(1, "(unclosed", "&", "variables");
  // Even the pattern's own text does not match, and extraction returns nothing at all rather than
  // one empty text per group.
  EXPECT_FALSE(broken.Matches("(unclosed"));
  EXPECT_TRUE(broken.ExtractGroups("(unclosed").empty());
}

TEST(CoreMatchingTest, FirstMatchInListOrderWins) {
  // A pattern that does not compile sits first in the list; the lookup steps over it and goes on
  // to later entries.
  std::unique_ptr<Signature> broken(new Signature(1, "(", "&", ""));
  std::unique_ptr<Signature> first(new Signature(2, "/a", "&", ""));
  std::unique_ptr<Signature> second(new Signature(3, "/a/b", "&", ""));
  std::vector<Signature*> sigs = {broken.get(), first.get(), second.get()};

  // "/a/b" matches both "/a" and "/a/b"; the earlier entry in the list is the one returned.
  EXPECT_EQ(Vantle::GetMatchingSignature(sigs, "/a/b"), std::make_pair(true, first.get()));
  EXPECT_EQ(Vantle::GetMatchingSignature(sigs, "/c"), std::make_pair(false, (Signature*)nullptr));
  // "/x/a" contains "/a", so it counts as a tag even though it does not start with it.
  EXPECT_TRUE(Vantle::RequestIsTag(sigs, "/x/a"));
  EXPECT_FALSE(Vantle::RequestIsTag(sigs, "/c"));
  // An empty list finds nothing: the result is (false, null).
  EXPECT_EQ(Vantle::GetMatchingSignature({}, "/a"), std::make_pair(false, (Signature*)nullptr));
  // Later entries are reached once the earlier ones fail.
  std::vector<Signature*> reversed = {second.get(), first.get()};
  // "/a/c" fails "/a/b", so the search moves on to "/a", which matches.
  EXPECT_EQ(Vantle::GetMatchingSignature(reversed, "/a/c").second, first.get());
}

TEST(CoreVariableTest, FullNameAddsTheKeyToTheLabel) {
  // The label comes first and the key follows in parentheses.
  EXPECT_EQ(Vantle::Variable("utmdt", "Page Title", "Page Information").FullName(),
            "Page Title (utmdt)");
  // With no label, the key stands alone.
  EXPECT_EQ(Vantle::Variable("rnd", "", "").FullName(), "rnd");
  // Blanks are kept on both parts: " L " + " (" + " k " + ")" gives " L  ( k )".
  EXPECT_EQ(Vantle::Variable(" k ", " L ", "").FullName(), " L  ( k )");
}

TEST(CoreSectionTest, IsAccountOnlyForTheTwoExactNames) {
  struct Case {
    const char* name;
    bool is_account;
  } cases[] = {{"account", true},   {"Account", true},   {"ACCOUNT", false},
               {"account ", false}, {"accounts", false}, {"account_name", false},
               {"", false}};
  for (const Case& c : cases) {
    // Only "account" and "Account" count as the account; any other case, a trailing blank or a
    // longer name does not.
    EXPECT_EQ(Vantle::VariableSection(c.name).IsAccount(), c.is_account) << '"' << c.name << '"';
  }
}

TEST(CoreSectionTest, AsJsonListsEntriesInByteOrder) {
  Vantle::VariableSection section("Page Information");
  section.variables["x"] = "1";
  section.variables["Page Title (utmdt)"] = "Home";
  // Two bytes that form an accented letter; as a key they sort after every ASCII key.
  section.variables["\xc3\xa9"] = "accent";
  Json::Value json = section.AsJson();
  EXPECT_EQ(json.getMemberNames(), (Strings{"category", "variables"}));
  EXPECT_EQ(json["category"].asString(), "Page Information");
  ASSERT_TRUE(json["variables"].isArray());
  ASSERT_EQ(json["variables"].size(), 3u);
  // Entries come in byte order of key: "P" (0x50) comes before "x" (0x78), and "x" comes before
  // 0xC3.
  EXPECT_EQ(json["variables"][0]["variable"].asString(), "Page Title (utmdt)");
  EXPECT_EQ(json["variables"][0]["value"].asString(), "Home");
  EXPECT_EQ(json["variables"][1]["variable"].asString(), "x");
  EXPECT_EQ(json["variables"][2]["variable"].asString(), "\xc3\xa9");
  // Inside each entry, the members are listed by name: "value" comes before "variable".
  EXPECT_EQ(json["variables"][0].getMemberNames(), (Strings{"value", "variable"}));

  Json::Value empty = Vantle::VariableSection("Variables").AsJson();
  EXPECT_EQ(empty["category"].asString(), "Variables");
  EXPECT_TRUE(empty.isMember("variables"));
  // A section with no variables still has the "variables" member, but it is null, not an empty
  // array.
  EXPECT_TRUE(empty["variables"].isNull());
}

TEST(CoreSectionTest, CopiesAreIndependent) {
  Vantle::VariableSection original("S");
  original.variables["a"] = "1";
  Vantle::VariableSection copy = original;
  copy.variables["a"] = "2";
  copy.variables["b"] = "3";
  // The copy's map is its own: changing it leaves the original with only a=1.
  EXPECT_EQ(original.variables, (std::map<std::string, std::string>{{"a", "1"}}));
}

}  // namespace
