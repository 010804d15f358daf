// Checks the tag rows of the built-in tag table (id, name, category and number of
// known variables of every tag) and what holds across the whole table: the totals,
// the ids left unused, the category counts, the section titles, and that every text
// of the catalogue is well formed. The known variables of each tag are checked in
// the test named after the data file that lists them.
#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "tests/loaded_tags.h"
#include "vantle/data/catalogues.h"
#include "vantle/vantle.h"

namespace {

// Adds nothing to LoadedTagsTest; each TEST_F below reads the inherited tags_ map and helpers such
// as TagAt and SectionCounts.
class TagsTest : public LoadedTagsTest {};

// One expected row of the tag table, compared field by field with the loaded tag that has the same
// id.
struct TagRow {
  int tag_id;
  const char* name;
  const char* category;
  // Expected size of the tag's variables map; it is an int, so it is cast before the comparison.
  int known_variables;
};

TEST_F(TagsTest, HoldsEveryRow) {
  // Rows are listed by name rather than by id; each one is looked up by id, so their order does
  // not affect the checks.
  const TagRow kRows[] = {
      {118, "24/7 Open AdStream", "Advertising", 2},
      {112, "AddThis", "Social", 0},
      {72, "Adform", "Advertising", 1},
      {1, "Adobe SiteCatalyst", "Analytics", 216},
      {113, "Adobe TagManager", "Tag Management", 2},
      {24, "Adobe Test & Target", "Multivariate Testing", 2},
      {125, "Adometry Conversion", "Analytics", 6},
      {124, "Adometry Landing Page", "Analytics", 0},
      {47, "AKQA SearchRev", "Advertising", 0},
      {116, "Anametrix", "Analytics", 166},
      {21, "AOL Advertising", "Advertising", 4},
      {7, "AT Internet - Xiti", "Analytics", 53},
      {34, "Atlas", "Advertising", 0},
      {26, "Bing Ads", "Advertising", 0},
      {55, "Bizo", "Advertising", 1},
      {45, "BrightTag", "Tag Management", 1},
      {115, "C3 Metrics", "Analytics", 1},
      {49, "Channel Intelligence TrueTag", "eCommerce", 2},
      {50, "Channel Intelligence TrueTag Error", "eCommerce", 1},
      {114, "Chartbeat", "Analytics", 2},
      {79, "ClickTale", "Multivariate Testing", 0},
      {13, "comScore", "Analytics", 9},
      {68, "comScore Digital Analytix", "Analytics", 6},
      {40, "comScore Video Metrix", "Video Measurement", 8},
      {59, "Crowd Science", "Voice of Consumer", 4},
      {15, "DART Floodlight", "Advertising", 10},
      {111, "Delicious", "Social", 0},
      {57, "DFP Small Business", "Advertising", 2},
      {69, "Econda", "eCommerce", 0},
      {41, "Effective Measure", "Analytics", 2},
      {56, "Eloqua", "Lead Tracking", 2},
      {42, "Ensighten", "Tag Management", 1},
      {43, "Ensighten Error", "Tag Management", 5},
      {44, "Ensighten Page Rules", "Tag Management", 1},
      {64, "eTracker", "Analytics", 2},
      {3, "Fabric", "Analytics", 2},
      {91, "Facebook Comments", "Social", 0},
      {98, "Facebook Facepile", "Social", 0},
      {92, "Facebook Feed", "Social", 0},
      {95, "Facebook Like Box", "Social", 0},
      {88, "Facebook Like Button", "Social", 0},
      {96, "Facebook Login", "Social", 0},
      {94, "Facebook Recommendations Bar", "Social", 0},
      {93, "Facebook Recommendations Box", "Social", 0},
      {97, "Facebook Registration", "Social", 0},
      {89, "Facebook Send", "Social", 0},
      {90, "Facebook Subscribe", "Social", 0},
      {61, "Foresee", "Voice of Consumer", 0},
      {62, "Foresee Event", "Voice of Consumer", 1},
      {39, "FreeWheel", "Video Measurement", 0},
      {128, "Gigya", "Social", 2},
      {25, "Google Adsense", "Advertising", 0},
      {16, "Google Adwords", "Advertising", 1},
      {4, "Google Analytics", "Analytics", 50},
      {99, "Google Plus", "Social", 0},
      {18, "Google Tag Manager", "Tag Management", 1},
      {119, "Google Universal Analytics", "Analytics", 13},
      {17, "Google Website Optimizer", "Multivariate Testing", 0},
      {2, "HBX", "Analytics", 54},
      {9, "HitsLink", "Analytics", 3},
      {5, "IBM Coremetrics", "Analytics", 271},
      {8, "IBM Unica NetInsight", "Analytics", 34},
      {20, "iCrossing CMP", "Advertising", 8},
      {80, "iCrossing I2A", "Analytics", 9},
      {65, "Ignition One", "Analytics", 1},
      {70, "Infinity Call Tracking", "Lead Tracking", 1},
      {83, "Ionic Media iFrame", "Tag Management", 0},
      {127, "iPerceptions", "Voice of Consumer", 0},
      {126, "iPerceptions Event", "Voice of Consumer", 0},
      {78, "KISS Metrics", "Analytics", 1},
      {105, "LinkedIn", "Social", 0},
      {52, "Marin", "Advertising", 4},
      {81, "Marketo", "Lead Tracking", 12},
      {33, "MediaMind", "Advertising", 0},
      {48, "Merkle", "Analytics", 1},
      {86, "Metriweb", "Analytics", 14},
      {75, "Mongoose Metrics", "Lead Tracking", 1},
      {29, "NielsenOnline - Ad", "Advertising", 1},
      {12, "NielsenOnline - Hybrid", "Analytics", 13},
      {31, "NielsenOnline - Standard", "Analytics", 25},
      {30, "NielsenOnline - Video", "Video Measurement", 1},
      {10, "OneStat", "Analytics", 6},
      {87, "OpinionLab", "Lead Tracking", 0},
      {63, "Optimizely", "Multivariate Testing", 6},
      {11, "Quantcast", "Analytics", 6},
      {73, "Qubit OpenTag", "Tag Management", 2},
      {74, "Qubit Statistics", "Tag Management", 2},
      {108, "Reddit", "Social", 0},
      {117, "RichRelevance", "eCommerce", 0},
      {71, "Satellite", "Tag Management", 0},
      {106, "ShareThis", "Social", 0},
      {107, "StumbleUpon", "Social", 0},
      {84, "SuperTag Container", "Tag Management", 1},
      {66, "Supertag Tracking", "Tag Management", 12},
      {121, "Tag Commander", "Tag Management", 1},
      {51, "Tagman", "Tag Management", 4},
      {58, "Tealium IQ", "Tag Management", 1},
      {32, "TouchClarity", "Analytics", 0},
      {109, "Tumblr Follow", "Social", 0},
      {110, "Tumblr Share", "Social", 0},
      {77, "Turn", "Analytics", 0},
      {104, "Twitter Embedded Tweet", "Social", 0},
      {103, "Twitter Follow Button", "Social", 0},
      {100, "Twitter Timeline", "Social", 0},
      {101, "Twitter Tweet Box", "Social", 0},
      {102, "Twitter Tweet Button", "Social", 0},
      {38, "Unica IMOD", "Analytics", 4},
      {14, "Visual Website Optimizer", "Multivariate Testing", 1},
      {120, "Webtraxs", "Analytics", 9},
      {82, "Webtrekk Q3", "Analytics", 0},
      {6, "Webtrends", "Analytics", 189},
      {36, "Webtrends Optimize Active", "Multivariate Testing", 1},
      {67, "Webtrends Optimize Setup", "Multivariate Testing", 0},
      {60, "Woopra", "Analytics", 1},
      {23, "Yahoo! Web Analytics", "Analytics", 1},
      {22, "YahooAd", "Advertising", 2},
  };
  // Counts must match, so a tag added to the table without a row here fails; 128 ids minus the 12
  // unused in IdsLeaveTwelveUnused gives 116.
  EXPECT_EQ(tags_.size(), sizeof kRows / sizeof kRows[0]);
  for (const TagRow& row : kRows) {
    // Every failure in this iteration carries the row's id, since the name itself may be the value
    // that differs.
    SCOPED_TRACE(row.tag_id);
    const Vantle::Tag* tag = TagAt(row.tag_id);
    // ASSERT returns from the whole test, so one missing id stops the remaining rows; it also
    // keeps a null tag from being dereferenced.
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(tag->name, row.name);
    EXPECT_EQ(tag->category, row.category);
    // The cast matches size()'s unsigned type, so the comparison is not signed against unsigned.
    EXPECT_EQ(tag->variables.size(), static_cast<std::size_t>(row.known_variables));
  }
}

TEST_F(TagsTest, IdsLeaveTwelveUnused) {
  const std::set<int> kUnused = {19, 27, 28, 35, 37, 46, 53, 54, 76, 85, 122, 123};
  // Calling begin() on an empty map and dereferencing it is undefined, hence ASSERT rather than
  // EXPECT before the two reads below.
  ASSERT_FALSE(tags_.empty());
  // tags_ is ordered by id, so begin() holds the smallest id and rbegin() the largest; together
  // these pin the range to 1 through 128.
  EXPECT_EQ(tags_.begin()->first, 1);
  EXPECT_EQ(tags_.rbegin()->first, 128);
  for (int id = 1; id <= 128; ++id) {
    // map::count gives 0 or 1: an unused id must be absent, and every other id present once. The
    // unsigned literals match count's size_t.
    EXPECT_EQ(tags_.count(id), kUnused.count(id) ? 0u : 1u) << "tag id " << id;
  }
}

TEST_F(TagsTest, Totals) {
  std::size_t variables = 0;
  int tags_with_variables = 0;
  std::set<std::string> names;
  // Tags with an empty variables map add zero to the sum and are not counted in
  // tags_with_variables.
  for (const auto& entry : tags_) {
    variables += entry.second->variables.size();
    if (!entry.second->variables.empty()) ++tags_with_variables;
    names.insert(entry.second->name);
  }
  // 1285 equals the sum of the first members of kSectionTitles below, so this test and
  // SectionTitles agree on the variable total.
  EXPECT_EQ(variables, 1285u);
  // Of the 116 tags, 70 carry at least one known variable and the other 46 have none.
  EXPECT_EQ(tags_with_variables, 70);
  // The set keeps one copy of each name, so any shortfall against tags_.size() can only come from
  // a repeated name.
  EXPECT_EQ(names.size(), tags_.size()) << "two tags share a name";
}

TEST_F(TagsTest, CategoryCounts) {
  // The nine counts sum to 116, the number of tags, so every tag falls in one of these categories.
  const std::map<std::string, int> kExpected = {
      {"Analytics", 35},           {"Social", 26},
      {"Advertising", 16},         {"Tag Management", 15},
      {"Multivariate Testing", 7}, {"Lead Tracking", 5},
      {"Voice of Consumer", 5},    {"eCommerce", 4},
      {"Video Measurement", 3},
  };
  std::map<std::string, int> counts;
  // operator[] starts a category it has not seen at zero before the increment.
  for (const auto& entry : tags_) ++counts[entry.second->category];
  // Whole-map equality fails on a misspelled or extra category as well as on a wrong count.
  EXPECT_EQ(counts, kExpected);
}

// Per section title: how many known variables carry it and in how many tags. These are
// all the titles there are; "" is the catch-all section, shown as "Variables".
const std::map<std::string, std::pair<int, int>> kSectionTitles = {
    {"", {316, 12}},
    {"Page Information", {238, 23}},
    {"Campaign Information", {138, 11}},
    {"Account", {89, 61}},
    {"Ecommerce", {84, 6}},
    {"Evar", {78, 1}},
    {"Props", {76, 2}},
    {"Browser Information", {68, 9}},
    {"Session", {37, 7}},
    {"Variables", {32, 9}},
    {"Media", {24, 2}},
    {"Path Tracking", {22, 1}},
    {"Visitor Information", {22, 2}},
    {"Events", {20, 6}},
    {"Product Information", {16, 3}},
    {"Downloads", {11, 1}},
    {"Custom Variables", {4, 1}},
    {"Search", {4, 3}},
    {"A/B Testing", {3, 2}},
    {"Warehouse Visitor Information", {2, 1}},
    {"Visit Information", {1, 1}},
};

// Rebuilds kSectionTitles from the data: for each title, the variables summed over all tags and
// the number of tags that use it.
TEST_F(TagsTest, SectionTitles) {
  std::map<std::string, std::pair<int, int>> counts;
  for (const auto& entry : tags_) {
    // SectionCounts maps each title a tag uses to its variable count; a tag without variables
    // yields no entries and adds nothing.
    for (const auto& section : SectionCounts(entry.first)) {
      counts[section.first].first += section.second;
      // This adds one per tag, not per variable, so Account at {89, 61} means 89 variables spread
      // over 61 tags.
      counts[section.first].second += 1;
    }
  }
  // Equality also fails when the data uses a title that kSectionTitles does not list.
  EXPECT_EQ(counts, kSectionTitles);
}

// Every tag name, category, key, label and section title is printable ASCII with no
// blank at either end and no doubled blank; keys hold no blank at all. Names,
// categories and keys are never empty; a label is empty for exactly four variables, a
// section title for the variables counted under "" above. Each variable is filed under
// its own key, in one of the section titles above.
TEST_F(TagsTest, EveryTextIsWellFormed) {
  // Reading each byte as unsigned char makes any byte above 0x7E fail the upper bound, including
  // every byte of a multi-byte UTF-8 sequence.
  auto well_formed = [](const std::string& text) {
    for (unsigned char c : text) {
      if (c < 0x20 || c > 0x7E) return false;
    }
    // Empty text passes, so callers that need content check for emptiness themselves; " a" fails
    // on its leading blank and "a  b" on its doubled one.
    return text.empty() ||
           (text.front() != ' ' && text.back() != ' ' && text.find("  ") == std::string::npos);
  };
  // Each entry pairs a tag id with a key, because the same key, "rnd", is unlabelled under two
  // tags.
  std::set<std::pair<int, std::string>> empty_labels;
  for (const auto& [id, tag] : tags_) {
    SCOPED_TRACE("tag " + std::to_string(id));
    EXPECT_TRUE(!tag->name.empty() && well_formed(tag->name)) << "name \"" << tag->name << "\"";
    EXPECT_TRUE(!tag->category.empty() && well_formed(tag->category))
        << "category \"" << tag->category << "\"";
    for (const auto& [key, variable] : tag->variables) {
      // ASSERT ends the test before a null variable would be dereferenced on the lines below.
      ASSERT_NE(variable, nullptr) << "key \"" << key << "\"";
      // The variable's own name must equal the key it is filed under.
      EXPECT_EQ(variable->name, key);
      // find(' ') rules out a blank anywhere in a key, which is stricter than the checks
      // well_formed makes at the ends and on doubled blanks.
      EXPECT_TRUE(!key.empty() && key.find(' ') == std::string::npos && well_formed(key))
          << "key \"" << key << "\"";
      EXPECT_TRUE(well_formed(variable->description))
          << "key " << key << " label \"" << variable->description << "\"";
      EXPECT_TRUE(well_formed(variable->section))
          << "key " << key << " section \"" << variable->section << "\"";
      // Because this shares kSectionTitles with SectionTitles, a new title must be added there,
      // with its counts, before either test passes.
      EXPECT_EQ(kSectionTitles.count(variable->section), 1u)
          << "key " << key << " section \"" << variable->section << "\"";
      if (variable->description.empty()) empty_labels.insert({id, key});
    }
  }
  const std::set<std::pair<int, std::string>> kEmptyLabels = {
      {45, "site"}, {41, "version"}, {41, "rnd"}, {52, "rnd"}};
  // Set equality fails on any unlabelled variable beyond the four, and also when any of the four
  // gains a label.
  EXPECT_EQ(empty_labels, kEmptyLabels);
}

}  // namespace
