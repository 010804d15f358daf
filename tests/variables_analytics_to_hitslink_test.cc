// Checks the known variables of the tags from Google Analytics to HitsLink
// (vantle/data/variables_analytics_to_hitslink.cc): each tag's name and count, how many
// keys some sections hold, the exact keys of the account and catch-all sections, spot
// checks of labels and sections, and look-alike keys that stay unknown.
#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <set>
#include <string>

#include "tests/loaded_tags.h"
#include "vantle/vantle.h"

namespace {

// Every tag of the stretch, with or without known variables.
const TagCount kStretch[] = {
    {4, "Google Analytics", 50},
    {99, "Google Plus", 0},
    {18, "Google Tag Manager", 1},
    {119, "Google Universal Analytics", 13},
    {17, "Google Website Optimizer", 0},
    {2, "HBX", 54},
    {9, "HitsLink", 3},
};

class VariablesAnalyticsToHitsLinkTest : public LoadedTagsTest {};

TEST_F(VariablesAnalyticsToHitsLinkTest, CountPerTag) { EXPECT_EQ(ExpectCounts(kStretch), 121u); }

TEST_F(VariablesAnalyticsToHitsLinkTest, CountPerSection) {
  const struct {
    int id;
    const char* section;
    std::size_t count;
  } kCases[] = {
      {4, "Account", 3},
      {4, "Page Information", 4},
      {4, "Browser Information", 8},
      {4, "Session", 8},
      {4, "Campaign Information", 10},
      {4, "Ecommerce", 13},
      {4, "Events", 4},
      {18, "Account", 1},
      {119, "Browser Information", 9},
      {119, "Session", 2},
      {119, "Account", 2},
      {2, "Account", 3},
      {2, "Browser Information", 6},
      {2, "Page Information", 8},
      {2, "Campaign Information", 11},
      {2, "Product Information", 8},
      {2, "", 18},
      {9, "Account", 1},
      {9, "Variables", 2},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(KeysIn(c.id, c.section).size(), c.count)
        << "tag " << c.id << ", section \"" << c.section << "\"";
  }
}

// The Account section mixes keys that supply the account (labelled "Account") with keys that
// only sit beside it; the catch-all section of HitsLink holds exactly the listed keys.
TEST_F(VariablesAnalyticsToHitsLinkTest, AccountAndCatchAllSectionsHoldTheListedKeys) {
  const SectionKeys kCases[] = {
      {4, "Account", {"utmac", "utmwv", "utmn"}},
      {18, "Account", {"id"}},
      {119, "Account", {"tid", "v"}},
      {2, "Account", {"hb", "vjs", "vpc"}},
      {9, "Account", {"acct"}},
      {9, "Variables", {"s", "mvk"}},
  };
  for (const SectionKeys& c : kCases) ExpectKeysIn(c);

  // Keys of section "Account" that are not labelled "Account"; every other one is.
  const std::map<int, std::set<std::string>> not_account = {
      {4, {"utmwv", "utmn"}},
      {119, {"v"}},
      {2, {"vjs", "vpc"}},
  };
  ExpectAccountSectionOthers(kStretch, not_account);
}

TEST_F(VariablesAnalyticsToHitsLinkTest, SpotChecks) {
  const KnownKey kCases[] = {
      // Numbered runs, at both ends and across the one-to-two-digit step.
      {2, "cv.c1", "Custom 01 (cv)", ""},
      {2, "cv.c9", "Custom 09 (cv)", ""},
      {2, "cv.c10", "Custom 10 (cv)", ""},
      {2, "cv.c11", "Custom 11 (cv)", ""},
      {2, "c1", "Custom 01", ""},
      {2, "c4", "Custom 04", ""},
      // Dotted keys next to their undotted look-alikes.
      {2, "lv.id", "Link View Id", ""},
      {2, "lvid", "Link Id", "Page Information"},
      {2, "cv", "Campaign Conversion Value", "Campaign Information"},
      // Labels that are keys, and shared labels.
      {4, "__utma", "UTMA Cookie", "Session"},
      {4, "__utmb", "__utma", "Session"},
      {4, "__utmz", "__utmz", "Session"},
      {4, "utm_campaign", "Campaign Name", "Campaign Information"},
      {4, "utmccn", "Campaign Name", "Campaign Information"},
      {4, "utmcct", "A/B Content", "Events"},
      {4, "__utmx", "Optimizer", "Events"},
      {2, "cmp", "Campaign", "Campaign Information"},
      {2, "cp", "Campaign", "Campaign Information"},
      {2, "vcon", "Multi-level Content", "Page Information"},
      // Odd capitals and spellings kept as they are.
      {119, "vp", "Browser VIew Port Size", "Browser Information"},
      {119, "cid", "Campaign ID", "Browser Information"},
  };
  for (const KnownKey& c : kCases) ExpectKnown(c);
}

TEST_F(VariablesAnalyticsToHitsLinkTest, LookAlikeKeysAreUnknown) {
  const UnknownKey kCases[] = {
      {2, "cv.c0"}, {2, "cv.c12"}, {2, "cv.c01"}, {2, "c0"},    {2, "c5"},
      {2, "c01"},   {2, "cvc1"},   {2, "lv"},     {4, "UTMAC"}, {4, "__utmy"},
  };
  for (const UnknownKey& c : kCases) ExpectUnknown(c);
}

}  // namespace
