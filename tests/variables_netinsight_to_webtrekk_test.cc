// Checks the known variables of the tags from IBM Unica NetInsight to Webtrekk Q3
// (vantle/data/variables_netinsight_to_webtrekk.cc): each tag's name and count, the exact
// keys of some catch-all sections, the account section keys that do not give the account,
// spot checks of labels and sections, and look-alike keys that stay unknown.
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
    {8, "IBM Unica NetInsight", 34},
    {20, "iCrossing CMP", 8},
    {80, "iCrossing I2A", 9},
    {65, "Ignition One", 1},
    {70, "Infinity Call Tracking", 1},
    {83, "Ionic Media iFrame", 0},
    {127, "iPerceptions", 0},
    {126, "iPerceptions Event", 0},
    {78, "KISS Metrics", 1},
    {105, "LinkedIn", 0},
    {52, "Marin", 4},
    {81, "Marketo", 12},
    {33, "MediaMind", 0},
    {48, "Merkle", 1},
    {86, "Metriweb", 14},
    {75, "Mongoose Metrics", 1},
    {29, "NielsenOnline - Ad", 1},
    {12, "NielsenOnline - Hybrid", 13},
    {31, "NielsenOnline - Standard", 25},
    {30, "NielsenOnline - Video", 1},
    {10, "OneStat", 6},
    {87, "OpinionLab", 0},
    {63, "Optimizely", 6},
    {11, "Quantcast", 6},
    {73, "Qubit OpenTag", 2},
    {74, "Qubit Statistics", 2},
    {108, "Reddit", 0},
    {117, "RichRelevance", 0},
    {71, "Satellite", 0},
    {106, "ShareThis", 0},
    {107, "StumbleUpon", 0},
    {84, "SuperTag Container", 1},
    {66, "Supertag Tracking", 12},
    {121, "Tag Commander", 1},
    {51, "Tagman", 4},
    {58, "Tealium IQ", 1},
    {32, "TouchClarity", 0},
    {109, "Tumblr Follow", 0},
    {110, "Tumblr Share", 0},
    {77, "Turn", 0},
    {104, "Twitter Embedded Tweet", 0},
    {103, "Twitter Follow Button", 0},
    {100, "Twitter Timeline", 0},
    {101, "Twitter Tweet Box", 0},
    {102, "Twitter Tweet Button", 0},
    {38, "Unica IMOD", 4},
    {14, "Visual Website Optimizer", 1},
    {120, "Webtraxs", 9},
    {82, "Webtrekk Q3", 0},
};

class VariablesNetInsightToWebtrekkTest : public LoadedTagsTest {};

TEST_F(VariablesNetInsightToWebtrekkTest, CountPerTag) { EXPECT_EQ(ExpectCounts(kStretch), 181u); }

// The catch-all sections hold exactly the listed keys; the Account section mixes keys that
// supply the account (labelled "Account") with keys that only sit beside it.
TEST_F(VariablesNetInsightToWebtrekkTest, AccountAndCatchAllSectionsHoldTheListedKeys) {
  const SectionKeys kCases[] = {
      {10, "Variables", {"tagver", "ti", "ch", "osadcampaign", "osp_ACTION"}},
      {120, "Variables", {"referrer", "r", "c", "title", "st", "cid", "showme", "b"}},
      {121, "Variables", {"container_id"}},
      {31, "", {"rp", "ss", "sr", "st", "sv", "cg"}},
      {11, "", {"dg"}},
      {66, "", {"pr", "vi", "pv", "pa", "lt", "nr", "ru", "id", "tt", "xr"}},
  };
  for (const SectionKeys& c : kCases) ExpectKeysIn(c);

  // Keys of section "Account" that are not labelled "Account"; every other one is. SuperTag
  // Container's "company" is one of them, though its requests are never decoded.
  const std::map<int, std::set<std::string>> not_account = {
      {80, {"cdid", "cID", "campID", "convID"}},
      {70, {"igrp"}},
      {78, {"_k"}},
      {81, {"_mchHo", "_mchVr"}},
      {86, {"v"}},
      {75, {"mm_campaign"}},
      {63, {"a"}},
      {66, {"co", "ve"}},
      {84, {"company"}},
  };
  ExpectAccountSectionOthers(kStretch, not_account);
}

TEST_F(VariablesNetInsightToWebtrekkTest, SpotChecks) {
  const KnownKey kCases[] = {
      // Odd capitals and spellings kept as they are.
      {8, "pv", "Page View Overridge", "Page Information"},
      {8, "lk", "Is Link?", "Page Information"},
      {8, "contyp", "Content type", "Page Information"},
      {8, "tax", "Taxonomy", "Props"},
      {31, "fl", "Flash Verison", "Browser Information"},
      {31, "st", "Sub-Resouce", ""},
      {31, "rp", "Link URL/Referrer", ""},
      {31, "cX", "Custom Tags", "Campaign Information"},
      {66, "xr", "cachebuster", ""},
      {10, "osp_ACTION", "Events", "Variables"},
      {81, "_mchQp", "Querystring Parameters", "Page Information"},
      {38, "digitalAssetId", "Digital Asset ID", "Page Information"},
      // Keys differing only in case, and one key read differently by two tags.
      {86, "r", "Referrer", "Page Information"},
      {86, "R", "Cache Buster", "Page Information"},
      {86, "i", "Into", "Page Information"},
      {52, "rnd", "", "Session"},
      {12, "rnd", "rnd", "Page Information"},
      {20, "ordID", "Order ID", "Page Information"},
      {80, "ordID", "Order Code", "Campaign Information"},
      {80, "cID", "Client ID", "Account"},
      {11, "a", "Account", "Account"},
      {11, "account", "Account", "Account"},
      {74, "c", "Account", "Account"},
      {120, "c", "Color Depth", "Variables"},
  };
  for (const KnownKey& c : kCases) ExpectKnown(c);
}

TEST_F(VariablesNetInsightToWebtrekkTest, LookAlikeKeysAreUnknown) {
  const UnknownKey kCases[] = {
      {86, "A"},          {86, "Page"}, {80, "cid"}, {20, "CID"},
      {10, "osp_action"}, {31, "cx"},   {12, "RND"},
  };
  for (const UnknownKey& c : kCases) ExpectUnknown(c);
}

}  // namespace
