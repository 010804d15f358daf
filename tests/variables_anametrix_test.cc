// Checks the known variables of Anametrix (vantle/data/variables_anametrix.cc): how many
// it files in each section, the display key and section of its account key, its
// capitalised key, its runs (numbered without padding) and odd labels, and look-alike
// keys that stay unknown.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/loaded_tags.h"
#include "vantle/vantle.h"

namespace {

class VariablesAnametrixTest : public LoadedTagsTest {};

TEST_F(VariablesAnametrixTest, Sections) {
  const std::map<std::string, int> kSections = {
      {"Account", 1}, {"Page Information", 80},    {"Path Tracking", 22},        {"Downloads", 11},
      {"Media", 12},  {"Visitor Information", 12}, {"Campaign Information", 28},
  };
  ASSERT_NE(TagAt(116), nullptr);
  EXPECT_EQ(SectionCounts(116), kSections);
}

// Known variables looked up by exact key: the display key and section they give.
TEST_F(VariablesAnametrixTest, KnownKeys) {
  const DisplayedKey kCases[] = {
      // A key with capitals.
      {116, "Name", "Page Name Override (Name)", "Page Information"},
      // Labels kept as they are.
      {116, "p.g.n", "Page group name (p.g.n)", "Path Tracking"},
      {116, "goal.id", "Goal name (goal.id)", "Campaign Information"},
      // The one key that gives an account.
      {116, "g.d", "Account (g.d)", "Account"},
      // Runs carry their number unpadded.
      {116, "p.a_1", "Page Level Attribute 1 (p.a_1)", "Page Information"},
      {116, "p.a_10", "Page Level Attribute 10 (p.a_10)", "Page Information"},
      {116, "p.g.a_1", "Page Group Attribute 1 (p.g.a_1)", "Path Tracking"},
      {116, "p.g.a_10", "Page Group Attribute 10 (p.g.a_10)", "Path Tracking"},
      {116, "p.g.ea_5", "Page Entry 5 (p.g.ea_5)", "Path Tracking"},
      {116, "goal.a_10", "Goal Attribute 10 (goal.a_10)", "Campaign Information"},
  };
  for (const DisplayedKey& c : kCases) ExpectDisplayed(c);
}

// Keys that differ from a known key only in case, or lie just outside a run.
TEST_F(VariablesAnametrixTest, UnknownKeys) {
  const UnknownKey kCases[] = {
      {116, "name"}, {116, "p.a_0"}, {116, "p.a_11"}, {116, "p.g.a"}, {116, "a_1"},
  };
  for (const UnknownKey& c : kCases) ExpectUnknown(c);
}

}  // namespace
