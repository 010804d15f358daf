// Checks the known variables of the tags from 24/7 Open AdStream to AKQA SearchRev
// (vantle/data/variables_adstream_to_searchrev.cc): how many each tag files in each
// section, the display key and section of keys picked for their punctuation, capitals,
// shared labels and run ends, and look-alike keys that stay unknown.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/loaded_tags.h"
#include "vantle/vantle.h"

namespace {

class VariablesAdStreamToSearchRevTest : public LoadedTagsTest {};

TEST_F(VariablesAdStreamToSearchRevTest, SectionsPerTag) {
  const struct {
    int tag_id;
    std::map<std::string, int> sections;
  } kCases[] = {
      {118, {{"Page Information", 2}}},
      {72, {{"Account", 1}}},
      {1,
       {{"Account", 2},
        {"Page Information", 24},
        {"Browser Information", 12},
        {"Campaign Information", 2},
        {"Ecommerce", 6},
        {"Session", 9},
        {"Events", 4},
        {"Props", 75},
        {"Evar", 78},
        {"", 4}}},
      {113, {{"Variables", 2}}},
      {24, {{"Account", 2}}},
      {125, {{"Variables", 6}}},
      {112, {}},
      {124, {}},
      {47, {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.tag_id);
    ASSERT_NE(TagAt(c.tag_id), nullptr);
    EXPECT_EQ(SectionCounts(c.tag_id), c.sections);
  }
}

// Known variables looked up by exact key: the display key and section they give.
TEST_F(VariablesAdStreamToSearchRevTest, KnownKeys) {
  const DisplayedKey kCases[] = {
      // Keys with punctuation are plain texts.
      {1, "D=", "Dynamic Variable Prefix (D=)", "Page Information"},
      {1, "[AQB]", "AQB ([AQB])", ""},
      {125, "cus.sku", "SKU (cus.sku)", "Variables"},
      // Keys with capitals.
      {1, "pageName", "Page Name (pageName)", "Page Information"},
      {1, "purchaseID", "Purchase Id (purchaseID)", "Ecommerce"},
      {1, "fpCookieDomainPeriods", "JS Cookie Periods (fpCookieDomainPeriods)", "Page Information"},
      // One label, two keys: each keeps its own display key.
      {1, "g", "Page URL (g)", "Page Information"},
      {1, "pageURL", "Page URL (pageURL)", "Page Information"},
      {1, "wxh", "Resolution (wxh)", "Browser Information"},
      {1, "s", "Resolution (s)", "Browser Information"},
      {1, "vID", "Visitor Id (vID)", "Session"},
      {1, "vidn", "Visitor Id (vidn)", "Session"},
      {1, "AQE", "AQE (AQE)", ""},
      {1, "[AQE]", "AQE ([AQE])", ""},
      // Single letters beside the runs that share their prefix.
      {1, "c", "Color Depth (c)", "Browser Information"},
      {1, "v", "Java Enabled (v)", "Browser Information"},
      {1, "v0", "Campaign (v0)", "Campaign Information"},
      // Both ends of every run of tag 1.
      {1, "h1", "Hierarchy 1 (h1)", "Page Information"},
      {1, "h5", "Hierarchy 5 (h5)", "Page Information"},
      {1, "c1", "Prop 01 (c1)", "Props"},
      {1, "c9", "Prop 09 (c9)", "Props"},
      {1, "c10", "Prop 10 (c10)", "Props"},
      {1, "c75", "Prop 75 (c75)", "Props"},
      {1, "v1", "Evar 01 (v1)", "Evar"},
      {1, "v75", "Evar 75 (v75)", "Evar"},
      {1, "l1", "List Var 1 (l1)", "Evar"},
      {1, "l3", "List Var 3 (l3)", "Evar"},
      // Labels kept as they are.
      {1, "vmt", "vmt (vmt)", "Session"},
      {1, "tnt", "Test & Target (tnt)", "Session"},
      // Account variables: only those labelled "Account" give an account.
      {72, "pm", "Campaign ID (pm)", "Account"},
      {1, "account", "Account (account)", "Account"},
      {24, "mbox", "Mbox (mbox)", "Account"},
      // One key each of 24/7 Open AdStream and Adobe TagManager.
      {118, "sitepage", "Site Page (sitepage)", "Page Information"},
      {113, "data_center", "Data Center (data_center)", "Variables"},
  };
  for (const DisplayedKey& c : kCases) ExpectDisplayed(c);
}

// Keys that differ from a known key only in case, or lie just outside a run.
TEST_F(VariablesAdStreamToSearchRevTest, UnknownKeys) {
  const UnknownKey kCases[] = {
      {1, "pagename"}, {1, "PAGENAME"}, {1, "vid"}, {1, "pageurl"}, {1, "purchaseid"},
      {1, "aqb"},      {1, "h0"},       {1, "h6"},  {1, "c0"},      {1, "c01"},
      {1, "c76"},      {1, "v76"},      {1, "l0"},  {1, "l4"},      {1, "D"},
  };
  for (const UnknownKey& c : kCases) ExpectUnknown(c);
}

}  // namespace
