// Checks the known variables of IBM Coremetrics (vantle/data/variables_coremetrics.cc):
// its sections, the key that supplies a request's account, both ends of every numbered
// run, bare keys beside a run, odd labels, and look-alike keys that stay unknown.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "tests/loaded_tags.h"
#include "vantle/vantle.h"

namespace {

class VariablesCoremetricsTest : public LoadedTagsTest {};

TEST_F(VariablesCoremetricsTest, Sections) {
  const Vantle::Tag* tag = TagOf(5);
  if (tag == nullptr) return;
  EXPECT_EQ(tag->name, "IBM Coremetrics");
  const std::map<std::string, int> kSections = {
      {"Account", 2},    {"Page Information", 5},    {"Events", 1},
      {"Ecommerce", 19}, {"Product Information", 5}, {"Search", 1},
      {"", 238},
  };
  EXPECT_EQ(SectionCounts(5), kSections);
}

// Only a variable of section "Account" labelled "Account" can supply a request's account.
TEST_F(VariablesCoremetricsTest, AccountSupplier) {
  ASSERT_NE(TagOf(5), nullptr);
  EXPECT_EQ(AccountSuppliers(5), std::set<std::string>{"ci"});
}

TEST_F(VariablesCoremetricsTest, SpotChecksOfLabelsAndSections) {
  const KnownKey kCases[] = {
      // Ends of every numbered run.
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
      // "cid", read otherwise by Ensighten Error and Foresee Event.
      {5, "cid", "Event ID", ""},
  };
  for (const KnownKey& c : kCases) ExpectKnown(c);
}

TEST_F(VariablesCoremetricsTest, KeysOutsideRunsAndOtherCasesAreUnknown) {
  const UnknownKey kCases[] = {
      {5, "ps0"},   {5, "ps16"}, {5, "ps01"}, {5, "ha6"}, {5, "cx6"}, {5, "s_a16"},
      {5, "e_a16"}, {5, "PS1"},  {5, "CI"},   {5, "pv"},  {5, "o_a"},
  };
  for (const UnknownKey& c : kCases) ExpectUnknown(c);
}

}  // namespace
