// Checks the known variables of the tags from AOL Advertising to Google Adwords
// (vantle/data/variables_aol_to_adwords.cc): each tag's sections, the tags of the stretch
// that know none, which keys supply a request's account, spot checks of labels and
// sections, and look-alike keys that stay unknown.
#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <set>
#include <string>

#include "tests/loaded_tags.h"
#include "vantle/vantle.h"

namespace {

class VariablesAolToAdwordsTest : public LoadedTagsTest {};

// Every tag of the stretch with known variables, with the sections they fall into.
TEST_F(VariablesAolToAdwordsTest, EachTagFillsItsSections) {
  const struct {
    int id;
    const char* name;
    std::map<std::string, int> sections;
  } kTags[] = {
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
  };
  std::size_t stretch_total = 0;
  for (const auto& c : kTags) {
    const Vantle::Tag* tag = TagOf(c.id);
    if (tag == nullptr) continue;
    EXPECT_EQ(tag->name, c.name) << "tag " << c.id;
    EXPECT_EQ(SectionCounts(c.id), c.sections) << c.name;
    stretch_total += tag->variables.size();
  }
  EXPECT_EQ(stretch_total, 123u);
}

TEST_F(VariablesAolToAdwordsTest, TagsWithoutVariablesStayEmpty) {
  for (int id : {34, 26, 79, 111, 69, 91, 98, 92, 95, 88, 96, 94, 93, 97, 89, 90, 61, 39, 25}) {
    const Vantle::Tag* tag = TagOf(id);
    if (tag != nullptr) {
      EXPECT_TRUE(tag->variables.empty()) << tag->name;
    }
  }
}

// Only a variable of section "Account" labelled "Account" can supply a request's account.
TEST_F(VariablesAolToAdwordsTest, AccountSuppliersPerTag) {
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
  };
  for (const auto& [id, keys] : expected) {
    if (TagOf(id) == nullptr) continue;
    EXPECT_EQ(AccountSuppliers(id), keys) << "tag " << id;
  }
}

TEST_F(VariablesAolToAdwordsTest, SpotChecksOfLabelsAndSections) {
  const KnownKey kCases[] = {
      // Ends of a numbered run.
      {7, "c1", "Custom 1", "Custom Variables"},
      {7, "c4", "Custom 4", "Custom Variables"},
      // Labels that look odd but are what the tag sends.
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
      // One key, different meanings in different tags (IBM Coremetrics reads "cid" as
      // yet another).
      {7, "c2", "Custom 2", "Custom Variables"},
      {13, "c2", "Account", "Account"},
      {40, "c2", "Distributor", ""},
      {57, "account", "Network Code", "Account"},
      {128, "ak", "Account", "Variables"},
      {43, "cid", "Client ID", "Variables"},
      {62, "cid", "Account", "Account"},
  };
  for (const KnownKey& c : kCases) ExpectKnown(c);
}

TEST_F(VariablesAolToAdwordsTest, KeysOutsideRunsAndOtherCasesAreUnknown) {
  const UnknownKey kCases[] = {
      {7, "c0"}, {7, "c5"}, {21, "placementid"}, {50, "nvid"}, {50, "NVID"}, {15, "Account"},
  };
  for (const UnknownKey& c : kCases) ExpectUnknown(c);
}

}  // namespace
