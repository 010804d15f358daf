// Known variables of the tags from "Google Analytics" to "Webtrekk Q3" (IBM Coremetrics, which
// sorts between them, is kept elsewhere).
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "tests/loaded_tags.h"
#include "vantle/data/catalogues.h"
#include "vantle/vantle.h"

namespace {

// Every tag of the stretch, with or without known variables.
struct StretchTag {
  // Tag id used for every lookup; the name and count below are the expected values for that tag.
  int id;
  const char* name;
  // Expected number of known variables, held as size_t so it compares directly with
  // variables.size().
  std::size_t count;
};
// Listed by name rather than id. The first seven rows hold 121 variables and the rest 181, and
// CountPerTag checks both as a single total.
const StretchTag kStretch[] = {
    {4, "Google Analytics", 50},
    {99, "Google Plus", 0},
    {18, "Google Tag Manager", 1},
    {119, "Google Universal Analytics", 13},
    {17, "Google Website Optimizer", 0},
    {2, "HBX", 54},
    {9, "HitsLink", 3},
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

// Adds nothing to LoadedTagsTest; the tests use its inherited lookups TagAt, KeysIn and
// FindVariable.
class KnownVariablesAnalyticsToWebtrekkTest : public LoadedTagsTest {};

// Covers every stretch tag, including those with no variables, so a tag that gains or loses a
// variable fails here.
TEST_F(KnownVariablesAnalyticsToWebtrekkTest, CountPerTag) {
  // Summed from the loaded sizes rather than the expected counts, so the total checks the data
  // itself.
  std::size_t total = 0;
  for (const StretchTag& c : kStretch) {
    const Vantle::Tag* tag = TagAt(c.id);
    // ASSERT ends the test at the first missing id, before a null tag would be dereferenced.
    ASSERT_NE(tag, nullptr) << "tag " << c.id;
    EXPECT_EQ(tag->name, c.name) << "tag " << c.id;
    EXPECT_EQ(tag->variables.size(), c.count) << c.name;
    total += tag->variables.size();
  }
  // 302 in all: 121 from Google Analytics through HitsLink, and 181 from IBM Unica NetInsight
  // through Webtrekk Q3.
  EXPECT_EQ(total, 121u + 181u);
}

// Checks only the listed tag and section pairs, all within the first seven tags of the stretch;
// sections not listed go unchecked.
TEST_F(KnownVariablesAnalyticsToWebtrekkTest, CountPerSection) {
  struct Case {
    int id;
    const char* section;
    std::size_t count;
  };
  const Case cases[] = {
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
  for (const Case& c : cases) {
    // "" is passed like any other title and counts the catch-all section.
    EXPECT_EQ(KeysIn(c.id, c.section).size(), c.count)
        << "tag " << c.id << ", section \"" << c.section << "\"";
  }
}

// The Account section mixes keys that supply the account (labelled "Account") with keys that
// only sit beside it; the catch-all sections hold exactly the listed keys.
TEST_F(KnownVariablesAnalyticsToWebtrekkTest, AccountAndCatchAllSectionsHoldTheListedKeys) {
  struct Case {
    int id;
    const char* section;
    std::set<std::string> keys;
  };
  // Each case names every key of that section for that tag, not a sample.
  const Case cases[] = {
      {4, "Account", {"utmac", "utmwv", "utmn"}},
      {18, "Account", {"id"}},
      {119, "Account", {"tid", "v"}},
      {2, "Account", {"hb", "vjs", "vpc"}},
      {9, "Account", {"acct"}},
      {9, "Variables", {"s", "mvk"}},
      {10, "Variables", {"tagver", "ti", "ch", "osadcampaign", "osp_ACTION"}},
      {120, "Variables", {"referrer", "r", "c", "title", "st", "cid", "showme", "b"}},
      {121, "Variables", {"container_id"}},
      {31, "", {"rp", "ss", "sr", "st", "sv", "cg"}},
      {11, "", {"dg"}},
      {66, "", {"pr", "vi", "pv", "pa", "lt", "nr", "ru", "id", "tt", "xr"}},
  };
  for (const Case& c : cases) {
    // Set equality ignores order but fails on a missing or an extra key; for example, a ninth
    // Webtraxs key under Variables would fail.
    EXPECT_EQ(KeysIn(c.id, c.section), c.keys)
        << "tag " << c.id << ", section \"" << c.section << "\"";
  }

  // Keys of section "Account" that are not labelled "Account"; every other one is. SuperTag
  // Container's "company" is one of them, though its requests are never decoded.
  const std::map<int, std::set<std::string>> not_account = {
      {4, {"utmwv", "utmn"}},
      {119, {"v"}},
      {2, {"vjs", "vpc"}},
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
  // Runs over every stretch tag, not only those in not_account, so a tag missing from the map must
  // have every Account key labelled "Account".
  for (const StretchTag& t : kStretch) {
    const int id = t.id;
    std::set<std::string> other;
    // For example, tag 119 files "tid" and "v" under Account; only "v" carries another label, so
    // other becomes {"v"}.
    for (const std::string& key : KeysIn(id, "Account")) {
      // The label must match "Account" exactly, so a label such as "Account ID" puts the key in
      // other.
      if (FindVariable(id, key)->description != "Account") other.insert(key);
    }
    auto expected = not_account.find(id);
    // A tag absent from not_account is expected to yield an empty set, which also covers tags that
    // file no key under Account.
    EXPECT_EQ(other, expected == not_account.end() ? std::set<std::string>() : expected->second)
        << "tag " << id;
  }
}

// Catches typos in section titles and stray blanks around any text.
TEST_F(KnownVariablesAnalyticsToWebtrekkTest, TextsAreWellFormed) {
  // Eleven titles, fewer than the whole catalogue uses, so a title valid for other tags but not
  // used in this stretch still fails here.
  const std::set<std::string> titles = {"",
                                        "Account",
                                        "Browser Information",
                                        "Campaign Information",
                                        "Ecommerce",
                                        "Events",
                                        "Page Information",
                                        "Product Information",
                                        "Props",
                                        "Session",
                                        "Variables"};
  // Checks only the two ends; doubled inner blanks and non-ASCII bytes are left to
  // EveryTextIsWellFormed in tags_test.cc.
  auto trimmed = [](const std::string& text) {
    return text.empty() || (text.front() != ' ' && text.back() != ' ');
  };
  for (const StretchTag& t : kStretch) {
    const int id = t.id;
    const Vantle::Tag* tag = TagAt(id);
    ASSERT_NE(tag, nullptr) << "tag " << id;
    for (const auto& entry : tag->variables) {
      const Vantle::Variable& v = *entry.second;
      // count is 1 only when the section is one of the eleven titles; "" is among them for the
      // catch-all section.
      EXPECT_EQ(titles.count(v.section), 1u) << "tag " << id << " " << v.name << ": " << v.section;
      EXPECT_TRUE(trimmed(v.name) && trimmed(v.description))
          << "tag " << id << " \"" << v.name << "\": \"" << v.description << "\"";
      // Names must not be empty. The label check below holds in both directions, so a label added
      // to Marin's "rnd" fails as well.
      EXPECT_FALSE(v.name.empty()) << "tag " << id;
      // Marin's "rnd" is the only unlabelled variable of the stretch.
      EXPECT_EQ(v.description.empty(), id == 52 && v.name == "rnd")
          << "tag " << id << " " << v.name;
    }
  }
}

// Keys are looked up per tag, so "ordID" reads as Order ID under tag 20 and Order Code under tag
// 80, and "c" differs between tags 74 and 120.
TEST_F(KnownVariablesAnalyticsToWebtrekkTest, SpotChecks) {
  struct Case {
    int id;
    const char* key;
    const char* label;
    const char* section;
  };
  const Case cases[] = {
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
  // All four fields go to ExpectKnown; the "r" and "R" cases of tag 86 show that keys differing
  // only in case are separate entries.
  for (const Case& c : cases) ExpectKnown(c.id, c.key, c.label, c.section);
}

// Each key is close to a known one: a change of case, such as "cx" for "cX", or a run end pushed
// past, such as "cv.c12" after "cv.c11".
TEST_F(KnownVariablesAnalyticsToWebtrekkTest, LookAlikeKeysAreUnknown) {
  struct Case {
    int id;
    const char* key;
  };
  const Case cases[] = {
      {2, "cv.c0"}, {2, "cv.c12"}, {2, "cv.c01"},      {2, "c0"},     {2, "c5"},   {2, "c01"},
      {2, "cvc1"},  {2, "lv"},     {4, "UTMAC"},       {4, "__utmy"}, {86, "A"},   {86, "Page"},
      {80, "cid"},  {20, "CID"},   {10, "osp_action"}, {31, "cx"},    {12, "RND"},
  };
  // Each case is checked on its own tag, so "cid", which is known for tag 119, must still be
  // unknown for tag 80.
  for (const Case& c : cases) ExpectUnknown(c.id, c.key);
}

}  // namespace
