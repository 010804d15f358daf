/*
 * Runs Vantle::split over a table of inputs: empty text, delimiters at either end or doubled, and
 * multi-character or punctuation delimiters.
 */
#include <gtest/gtest.h>

#include "vantle/vantle.h"

namespace {

TEST(SplitTest, CutsAtEveryLiteralOccurrence) {
  // Each case lists every expected segment, empty ones included; "aaa" split on "aa" gives "" and
  // "a", so matches do not overlap.
  struct Case {
    std::string str, delimiter;
    std::vector<std::string> segments;
  } cases[] = {
      {"abc", "&", {"abc"}},
      {"", "&", {""}},
      {"&a", "&", {"", "a"}},
      {"a&", "&", {"a", ""}},
      {"a&&b", "&", {"a", "", "b"}},
      {"aaa", "aa", {"", "a"}},
      {"a.b", ".", {"a", "b"}},
      {"axb", ".", {"axb"}},
      {"account,variables", ",", {"account", "variables"}},
      {"sitepage, positions", ",", {"sitepage", " positions"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Vantle::split(c.str, c.delimiter), c.segments) << c.str << " / " << c.delimiter;
  }
}

}  // namespace
