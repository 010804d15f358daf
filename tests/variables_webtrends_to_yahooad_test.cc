// Checks the known variables of the tags from Webtrends to YahooAd
// (vantle/data/variables_webtrends_to_yahooad.cc): each tag's name and count, the sections of
// Webtrends, spot checks of labels and sections, keys that only match whole, and which
// keys supply a request's account.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>

#include "tests/loaded_tags.h"
#include "vantle/vantle.h"

namespace {

// Adds nothing to LoadedTagsTest; it only names the suite.
class VariablesWebtrendsToYahooAdTest : public LoadedTagsTest {};

// Every tag of the stretch, with or without known variables.
TEST_F(VariablesWebtrendsToYahooAdTest, EachTagHoldsItsCount) {
  // Each row gives a tag id, its expected name and how many known variables it holds, including
  // tags that hold none.
  const TagCount kStretch[] = {
      {6, "Webtrends", 189},
      {36, "Webtrends Optimize Active", 1},
      {67, "Webtrends Optimize Setup", 0},
      {60, "Woopra", 1},
      {23, "Yahoo! Web Analytics", 1},
      {22, "YahooAd", 2},
  };
  // 194 is the sum of the counts column: 189+1+0+1+1+2.
  EXPECT_EQ(ExpectCounts(kStretch), 194u);
}

TEST_F(VariablesWebtrendsToYahooAdTest, WebtrendsFillsItsFourteenSections) {
  // Unlike the early return used further down, a missing Webtrends tag fails this test.
  ASSERT_NE(TagOf(6), nullptr);
  // The fourteen counts add up to 189, the tag's whole count, so no variable lies outside these
  // sections; the empty key counts variables with no section.
  const std::map<std::string, int> expected = {
      {"Account", 3},
      {"Page Information", 13},
      {"Visitor Information", 10},
      {"Browser Information", 17},
      {"Warehouse Visitor Information", 2},
      {"Campaign Information", 63},
      {"", 20},
      {"Events", 7},
      {"Ecommerce", 24},
      {"Visit Information", 1},
      {"Search", 2},
      {"Media", 12},
      {"A/B Testing", 1},
      {"Session", 14},
  };
  EXPECT_EQ(SectionCounts(6), expected);
}

TEST_F(VariablesWebtrendsToYahooAdTest, SpotChecksOfLabelsAndSections) {
  // Both ends of the seg_ and vhseg_ runs (1 and 4) are listed, and two keys share the label
  // "Campaign Creative", so labels need not be unique within a tag.
  const KnownKey kCases[] = {
      {6, "WT.tv", "Version", "Account"},
      {6, "WT.ti", "Pagename", "Page Information"},
      {6, "WT.ssl", "SSL?", "Page Information"},
      {6, "WT.seg_1", "Segment 1", "Visitor Information"},
      {6, "WT.seg_4", "Segment 4", "Visitor Information"},
      {6, "WT.em", "Escape/URI", "Browser Information"},
      {6, "WT.mle", "Meta-language Encoding", "Browser Information"},
      {6, "WT.hdr.HTTPHeader", "HTTP Header Value", "Browser Information"},
      {6, "WT.dcsvid", "Visitor ID", "Warehouse Visitor Information"},
      {6, "WT.mc_id", "Campaign", "Campaign Information"},
      {6, "WT.va.rac_cr", "Campaign Creative", "Campaign Information"},
      {6, "WT.va.rac_ct", "Campaign Creative", "Campaign Information"},
      {6, "WT.vhseg_1", "Visitor Segment 1 Result", "Campaign Information"},
      {6, "WT.vhseg_4", "Visitor Segment 4 Result", "Campaign Information"},
      {6, "WT.pn_sku", "SKU", ""},
      {6, "WT.dm", "Device Model", ""},
      {6, "WT.si_x", "Step #", "Ecommerce"},
      {6, "WT.vr_brws", "Buyer/Non-Buyer", "Ecommerce"},
      {6, "WT.vr_by", "Buyer/Repeat-Buyer", "Ecommerce"},
      {6, "WT.vr.bt_d", "First Purchase Day", "Ecommerce"},
      {6, "WT.srch", "Search Engine Type", "Visit Information"},
      {6, "WT.test_v", "Test Variant", "A/B Testing"},
      {6, "WT.vt_f_tlh", "Visitor - Last Visit (Express)", "Session"},
      {6, "WT.vt_f_s", "Express Analysis & Webtrends Visitor Data Mart", "Session"},
      {6, "WT.vt_a_s", "Account Rollup Data Sources", "Session"},
      {36, "account", "Account", "Account"},
      {60, "alias", "Account", "Account"},
      {23, "a", "Account", "Account"},
      {22, "f", "Account", "Account"},
      {22, "p", "Pagename", "Variables"},
  };
  for (const KnownKey& c : kCases) ExpectKnown(c);
}

TEST_F(VariablesWebtrendsToYahooAdTest, KeysMatchOnlyWhole) {
  const Vantle::Tag* tag = TagOf(6);
  if (tag == nullptr) return;
  // Case variants, pieces of the dotted key "WT.hdr.HTTPHeader", dotted forms of underscored keys,
  // and numbers just outside a run or zero-padded. None may be found, so lookups must match whole
  // keys without prefix or case folding.
  for (const char* key : {"wt.ti", "WT.TI", "WT.hdr", "HTTPHeader", "WT.vr.brws", "WT.vr.by",
                          "WT.seg_0", "WT.seg_5", "WT.seg_01", "WT.vhseg_0", "WT.vhseg_5"}) {
    EXPECT_EQ(tag->variables.count(key), 0u) << key;
  }
}

// Only a variable of section "Account" whose display key starts with "Account" can give a
// parse reply its account.
TEST_F(VariablesWebtrendsToYahooAdTest, AccountIsSuppliedOnlyByAccountLabelledKeys) {
  // Pairs of tag id and key, so the same key under two tags stays two entries.
  std::set<std::pair<int, std::string>> suppliers;
  for (int id : {6, 36, 60, 23, 22}) {
    if (TagOf(id) == nullptr) continue;
    for (const std::string& key : AccountSuppliers(id)) suppliers.insert({id, key});
  }
  // Webtrends has three variables in section "Account", and two of them qualify. The third,
  // "WT.tv", is labelled "Version" and does not.
  const std::set<std::pair<int, std::string>> expected = {
      {6, "account"}, {6, "bid"}, {36, "account"}, {60, "alias"}, {23, "a"}, {22, "f"},
  };
  EXPECT_EQ(suppliers, expected);
}

}  // namespace
