/*
 * Checks the known variables of the tags from AOL Advertising to IBM Coremetrics against two
 * shared tables: kTagsWithVariables gives each tag's name and section counts, and kVariableCases
 * spot-checks labels and sections. Every test finds tags through TagOf and skips any id for which
 * it returns null, so a missing tag fails none of its own checks. The account test works out the
 * supplier rule from each variable's section and FullName. The blank test walks every tag of the
 * first table.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <set>
#include <string>

#include "tests/loaded_tags.h"
#include "vantle/data/catalogues.h"
#include "vantle/vantle.h"

namespace {

// Adds nothing to LoadedTagsTest; it only gives these tests their own suite name.
class KnownVariablesAolToCoremetrics : public LoadedTagsTest {};

using Sections = std::map<std::string, int>;

// Every tag of the stretch with known variables, with the sections they fall into.
struct TagCase {
  // Tag id as TagOf takes it.
  int id;
  // Expected tag name, compared whole with Tag::name.
  const char* name;
  // Section text mapped to how many of the tag's variables carry it; the empty string counts
  // variables filed under no section.
  Sections sections;
};

// 25 rows: the first 24 match the AOL-to-Adwords stretch, and IBM Coremetrics (id 5) closes it
// with 2+5+1+19+5+1+238 = 271 variables.
const TagCase kTagsWithVariables[] = {
    {21, "AOL Advertising", {{"Account", 1}, {"", 3}}},
    {7,
     "AT Internet - Xiti",
     {{"Account", 4},
      {"Page Information", 16},
      {"Product Information", 3},
      {"Custom Variables", 4},
      {"Campaign Information", 6},
      {"Ecommerce", 16},
      {"Search", 1},
      {"Events", 1},
      {"A/B Testing", 2}}},
    {55, "Bizo", {{"Account", 1}}},
    {45, "BrightTag", {{"Account", 1}}},
    {115, "C3 Metrics", {{"Account", 1}}},
    {49, "Channel Intelligence TrueTag", {{"Account", 2}}},
    {50, "Channel Intelligence TrueTag Error", {{"Account", 1}}},
    {114, "Chartbeat", {{"Account", 2}}},
    {13, "comScore", {{"Account", 2}, {"Page Information", 7}}},
    {68, "comScore Digital Analytix", {{"Account", 1}, {"Page Information", 5}}},
    {40, "comScore Video Metrix", {{"", 8}}},
    {59, "Crowd Science", {{"Account", 1}, {"Page Information", 2}, {"Browser Information", 1}}},
    {15, "DART Floodlight", {{"Account", 4}, {"", 6}}},
    {57, "DFP Small Business", {{"Account", 2}}},
    {41, "Effective Measure", {{"Account", 1}, {"", 1}}},
    {56, "Eloqua", {{"Account", 2}}},
    {42, "Ensighten", {{"Account", 1}}},
    {43, "Ensighten Error", {{"Variables", 5}}},
    {44, "Ensighten Page Rules", {{"Account", 1}}},
    {64, "eTracker", {{"Account", 1}, {"", 1}}},
    {3, "Fabric", {{"Page Information", 2}}},
    {62, "Foresee Event", {{"Account", 1}}},
    {128, "Gigya", {{"Variables", 2}}},
    {16, "Google Adwords", {{"Account", 1}}},
    {5,
     "IBM Coremetrics",
     {{"Account", 2},
      {"Page Information", 5},
      {"Events", 1},
      {"Ecommerce", 19},
      {"Product Information", 5},
      {"Search", 1},
      {"", 238}}},
};

TEST_F(KnownVariablesAolToCoremetrics, EachTagFillsItsSections) {
  std::size_t stretch_total = 0;
  for (const TagCase& c : kTagsWithVariables) {
    const Vantle::Tag* tag = TagOf(c.id);
    if (tag == nullptr) continue;
    EXPECT_EQ(tag->name, c.name) << "tag " << c.id;
    // Each map key must equal the name stored in its variable, so looking up by key and reading
    // the variable's own name never disagree; a null variable stops the test at once because the
    // next check reads through it.
    for (const auto& [key, variable] : tag->variables) {
      ASSERT_NE(variable, nullptr) << c.name << " " << key;
      EXPECT_EQ(variable->name, key) << c.name;
    }
    EXPECT_EQ(SectionCounts(c.id), c.sections) << c.name;
    // Coremetrics is left out of the sum because its section counts already cover it. The other 24
    // tags add up to 123, e.g. AT Internet alone gives 4+16+3+4+6+16+1+1+2 = 53.
    if (c.id != 5) stretch_total += tag->variables.size();
  }
  // A skipped tag lowers the sum, so this total still fails when a tag of the stretch is missing,
  // even though its own checks were skipped.
  EXPECT_EQ(stretch_total, 123u);
}

TEST_F(KnownVariablesAolToCoremetrics, TagsWithoutVariablesStayEmpty) {
  // Ids of the stretch that have no known variables; an id that is present must hold an empty map.
  for (int id : {34, 26, 79, 111, 69, 91, 98, 92, 95, 88, 96, 94, 93, 97, 89, 90, 61, 39, 25}) {
    const Vantle::Tag* tag = TagOf(id);
    if (tag != nullptr) {
      EXPECT_TRUE(tag->variables.empty()) << tag->name;
    }
  }
}

// Only a variable of section "Account" labelled "Account" can supply a request's account.
TEST_F(KnownVariablesAolToCoremetrics, AccountSuppliersPerTag) {
  // An empty set means the tag has variables but none qualifies; Gigya's "ak" fails because its
  // section is "Variables".
  const std::map<int, std::set<std::string>> expected = {
      {21, {"pid"}},
      {7, {"s"}},
      {55, {"pid"}},
      {45, {}},
      {115, {"account"}},
      {49, {"v", "vid"}},
      {50, {"nVID"}},
      {114, {"g"}},
      {13, {"c2"}},
      {68, {"name"}},
      {40, {}},
      {59, {"id"}},
      {15, {"account", "client", "sig", "src"}},
      {57, {}},
      {41, {}},
      {56, {"siteid"}},
      {42, {"account"}},
      {43, {}},
      {44, {"account"}},
      {64, {"et"}},
      {3, {}},
      {62, {"cid"}},
      {128, {}},  // "ak" is labelled "Account" but sits in "Variables"
      {16, {"account"}},
      {5, {"ci"}},
  };
  for (const auto& [id, keys] : expected) {
    const Vantle::Tag* tag = TagOf(id);
    if (tag == nullptr) continue;
    std::set<std::string> suppliers;
    for (const auto& [key, variable] : tag->variables) {
      // rfind from position 0 can only match at the start, so this is a prefix test on FullName.
      // AT Internet has four keys in section "Account", but only "s" qualifies, because "s2" is
      // labelled "Site Id 2".
      if (variable->section == "Account" && variable->FullName().rfind("Account", 0) == 0) {
        suppliers.insert(key);
      }
    }
    // Compared as sets, so order does not matter, and an extra supplier fails just as a missing
    // one does.
    EXPECT_EQ(suppliers, keys) << tag->name;
  }
}

// One expected variable, passed field by field to ExpectKnown in this order.
struct VariableCase {
  int tag;
  const char* key;
  // Expected label; empty where the catalogue gives none.
  const char* label;
  // Expected section; the empty string means no section.
  const char* section;
};

// Ends of every numbered run, plus texts that are easy to mistype.
const VariableCase kVariableCases[] = {
    {7, "c1", "Custom 1", "Custom Variables"},
    {7, "c4", "Custom 4", "Custom Variables"},
    {5, "ps1", "Professional Services 1", ""},
    {5, "ps15", "Professional Services 15", ""},
    {5, "or1", "Order Extra 1", ""},
    {5, "or15", "Order Extra 15", ""},
    {5, "o_a1", "Order Attribute 1", ""},
    {5, "o_a15", "Order Attribute 15", ""},
    {5, "pv1", "Pageview Extra 1", ""},
    {5, "pv15", "Pageview Extra 15", ""},
    {5, "pv_a1", "Pageview Attribute 1", ""},
    {5, "pv_a15", "Pageview Attribute 15", ""},
    {5, "pa1", "Product Attribute 1", ""},
    {5, "pa15", "Product Attribute 15", ""},
    {5, "pr1", "Product Extra 1", ""},
    {5, "pr15", "Product Extra 15", ""},
    {5, "sx1", "Shop Extra 1", ""},
    {5, "sx15", "Shop Extra 15", ""},
    {5, "s_a1", "Shop Attribute 1", ""},
    {5, "s_a15", "Shop Attribute 15", ""},
    {5, "rg1", "Registration Extra 1", ""},
    {5, "rg15", "Registration Extra 15", ""},
    {5, "pr_a1", "Product Attribute 1", ""},
    {5, "pr_a15", "Product Attribute 15", ""},
    {5, "c_a1", "Event Attribute 1", ""},
    {5, "c_a15", "Event Attribute 15", ""},
    {5, "e_a1", "Element Attribute 1", ""},
    {5, "e_a15", "Element Attribute 15", ""},
    {5, "ha1", "Shop Attribute 1", ""},
    {5, "ha5", "Shop Attribute 5", ""},
    {5, "cx1", "Extra String 1", ""},
    {5, "cx5", "Extra String 5", ""},
    // A bare key beside a run of the same stem.
    {5, "pa", "Product Name", "Product Information"},
    {5, "pr", "Product ID", ""},
    {5, "sa", "State", "Ecommerce"},
    {5, "sa1", "Postal Address", "Ecommerce"},
    // Labels that look odd but are what the tag sends.
    {5, "ba2", "ba2", "Ecommerce"},
    {5, "ln", "Lastname", "Ecommerce"},
    {5, "vn1", "Version", "Account"},
    {5, "rnd", "Unique Id", "Page Information"},
    {5, "utme", "Events", "Events"},
    {5, "sr", "Number of Search Results", ""},
    {7, "gscht", "Order Rebate w/o Tax", "Ecommerce"},
    {7, "htttc", "Revenue w/ Tax", "Ecommerce"},
    {7, "newcus", "New Customer?", "Ecommerce"},
    {7, "dcmpre", "Dynamic Campaign Expiration", "Campaign Information"},
    {7, "s2", "Site Id 2", "Account"},
    {7, "tl", "Test Name", "A/B Testing"},
    {15, "kw", "Keyword(s)", ""},
    {21, "placementId", "Campaign", ""},
    {50, "nVID", "Account", "Account"},
    {68, "ns_jspageurl", "Page URL", "Page Information"},
    {59, "u", "User Agent", "Browser Information"},
    // Empty labels.
    {45, "site", "", "Account"},
    {41, "version", "", "Account"},
    {41, "rnd", "", ""},
    // One key, different meanings in different tags.
    {7, "c2", "Custom 2", "Custom Variables"},
    {13, "c2", "Account", "Account"},
    {40, "c2", "Distributor", ""},
    {57, "account", "Network Code", "Account"},
    {128, "ak", "Account", "Variables"},
    {43, "cid", "Client ID", "Variables"},
    {62, "cid", "Account", "Account"},
    {5, "cid", "Event ID", ""},
};

// Each row must be found by its exact key in its tag, with both label and section matching.
TEST_F(KnownVariablesAolToCoremetrics, SpotChecksOfLabelsAndSections) {
  for (const VariableCase& c : kVariableCases) ExpectKnown(c.tag, c.key, c.label, c.section);
}

TEST_F(KnownVariablesAolToCoremetrics, KeysOutsideRunsAndOtherCasesAreUnknown) {
  const struct {
    int tag;
    const char* key;
  } cases[] = {
      {7, "c0"},  {7, "c5"},           {5, "ps0"},   {5, "ps16"},  {5, "ps01"},     {5, "ha6"},
      {5, "cx6"}, {5, "s_a16"},        {5, "e_a16"}, {5, "PS1"},   {5, "CI"},       {5, "pv"},
      {5, "o_a"}, {21, "placementid"}, {50, "nvid"}, {50, "NVID"}, {15, "Account"},
  };
  // Keys one past either end of a run, zero-padded numbers, other cases and bare stems with no
  // variable of their own must all miss. For example, the ps run covers 1 to 15, so "ps0", "ps16"
  // and "ps01" stay unknown.
  for (const auto& c : cases) ExpectUnknown(c.tag, c.key);
}

// Every text is stored without stray blanks.
TEST_F(KnownVariablesAolToCoremetrics, TextsHaveNoStrayBlanks) {
  // The empty string passes. Any other text must have no leading or trailing blank and no two
  // blanks in a row, so " Custom 1" and "Custom  1" both fail.
  auto clean = [](const std::string& text) {
    return text.empty() ||
           (text.front() != ' ' && text.back() != ' ' && text.find("  ") == std::string::npos);
  };
  for (const TagCase& c : kTagsWithVariables) {
    const Vantle::Tag* tag = TagOf(c.id);
    if (tag == nullptr) continue;
    for (const auto& [key, variable] : tag->variables) {
      // Keys are held stricter than texts: they must not be empty and may hold no blank anywhere.
      EXPECT_TRUE(!key.empty() && key.find(' ') == std::string::npos)
          << c.name << " '" << key << "'";
      EXPECT_TRUE(clean(variable->description)) << c.name << " " << key;
      EXPECT_TRUE(clean(variable->section)) << c.name << " " << key;
    }
  }
}

}  // namespace
