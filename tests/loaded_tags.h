// A fixture holding the built-in tag table, loaded afresh for each test and
// freed after it, with the look-ups and case rows the catalogue tests share.
#ifndef TESTS_LOADED_TAGS_H_
#define TESTS_LOADED_TAGS_H_

#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <set>
#include <string>

#include "vantle/data/catalogues.h"
#include "vantle/vantle.h"

// A known variable as a test expects to find it: its tag, key, label and section.
struct KnownKey {
  int tag_id;
  const char* key;
  const char* label;
  const char* section;
};

// A known variable by the display key it gives a decoded request ("label (key)").
struct DisplayedKey {
  int tag_id;
  const char* key;
  const char* display_key;
  const char* section;
};

// A key that the tag must not know.
struct UnknownKey {
  int tag_id;
  const char* key;
};

// The keys a tag files under one section.
struct SectionKeys {
  int tag_id;
  const char* section;
  std::set<std::string> keys;
};

// A tag of a data file's stretch, by name and number of known variables.
struct TagCount {
  int tag_id;
  const char* name;
  std::size_t count;
};

class LoadedTagsTest : public ::testing::Test {
 protected:
  void SetUp() override { Vantle::LoadTags(tags_); }
  void TearDown() override { Vantle::FreeTags(tags_); }

  // The tag under `tag_id`, or null when the table has none.
  const Vantle::Tag* TagAt(int tag_id) const {
    auto found = tags_.find(tag_id);
    return found == tags_.end() ? nullptr : found->second;
  }

  // The tag under `tag_id`; a missing tag fails the test and gives null.
  const Vantle::Tag* TagOf(int tag_id) const {
    const Vantle::Tag* tag = TagAt(tag_id);
    if (tag == nullptr) ADD_FAILURE() << "no tag " << tag_id;
    return tag;
  }

  // The known variable `key` of tag `tag_id`, or null.
  const Vantle::Variable* FindVariable(int tag_id, const std::string& key) const {
    const Vantle::Tag* tag = TagAt(tag_id);
    if (tag == nullptr) return nullptr;
    auto found = tag->variables.find(key);
    return found == tag->variables.end() ? nullptr : found->second;
  }

  // Number of known variables of `tag_id` in each section.
  std::map<std::string, int> SectionCounts(int tag_id) const {
    std::map<std::string, int> counts;
    if (const Vantle::Tag* tag = TagAt(tag_id)) {
      for (const auto& entry : tag->variables) ++counts[entry.second->section];
    }
    return counts;
  }

  // The keys of `tag_id` filed under `section`.
  std::set<std::string> KeysIn(int tag_id, const std::string& section) const {
    std::set<std::string> keys;
    if (const Vantle::Tag* tag = TagAt(tag_id)) {
      for (const auto& entry : tag->variables) {
        if (entry.second->section == section) keys.insert(entry.first);
      }
    }
    return keys;
  }

  // Tag `tag_id` knows `key`, filed under its own name, with this label and section.
  void ExpectKnown(int tag_id, const std::string& key, const std::string& label,
                   const std::string& section) const {
    SCOPED_TRACE("tag " + std::to_string(tag_id) + " key \"" + key + "\"");
    EXPECT_NE(TagAt(tag_id), nullptr) << "no tag";
    const Vantle::Variable* variable = FindVariable(tag_id, key);
    ASSERT_NE(variable, nullptr);
    EXPECT_EQ(variable->name, key);
    EXPECT_EQ(variable->description, label);
    EXPECT_EQ(variable->section, section);
  }

  void ExpectKnown(const KnownKey& c) const { ExpectKnown(c.tag_id, c.key, c.label, c.section); }

  // Tag `tag_id` knows `key`, which gives a decoded request this display key and section.
  void ExpectDisplayed(const DisplayedKey& c) const {
    SCOPED_TRACE("tag " + std::to_string(c.tag_id) + " key \"" + c.key + "\"");
    const Vantle::Variable* variable = FindVariable(c.tag_id, c.key);
    ASSERT_NE(variable, nullptr);
    EXPECT_EQ(variable->FullName(), c.display_key);
    EXPECT_EQ(variable->section, c.section);
  }

  // Tag `tag_id` exists and does not know `key`.
  void ExpectUnknown(int tag_id, const std::string& key) const {
    EXPECT_NE(TagAt(tag_id), nullptr) << "no tag " << tag_id;
    EXPECT_EQ(FindVariable(tag_id, key), nullptr) << "tag " << tag_id << " key \"" << key << "\"";
  }

  void ExpectUnknown(const UnknownKey& c) const { ExpectUnknown(c.tag_id, c.key); }

  void ExpectKeysIn(const SectionKeys& c) const {
    EXPECT_EQ(KeysIn(c.tag_id, c.section), c.keys)
        << "tag " << c.tag_id << ", section \"" << c.section << "\"";
  }

  // Each tag of `stretch` is there under its name with its count; gives the sum of the counts.
  template <std::size_t N>
  std::size_t ExpectCounts(const TagCount (&stretch)[N]) const {
    std::size_t total = 0;
    for (const TagCount& c : stretch) {
      const Vantle::Tag* tag = TagAt(c.tag_id);
      if (tag == nullptr) {
        ADD_FAILURE() << "no tag " << c.tag_id;
        continue;
      }
      EXPECT_EQ(tag->name, c.name) << "tag " << c.tag_id;
      EXPECT_EQ(tag->variables.size(), c.count) << c.name;
      total += tag->variables.size();
    }
    return total;
  }

  // The known keys a request's account can be read from: filed under "Account" with a display
  // key that starts with "Account".
  std::set<std::string> AccountSuppliers(int tag_id) const {
    std::set<std::string> keys;
    if (const Vantle::Tag* tag = TagAt(tag_id)) {
      for (const auto& entry : tag->variables) {
        const Vantle::Variable& variable = *entry.second;
        if (variable.section == "Account" && variable.FullName().rfind("Account", 0) == 0) {
          keys.insert(entry.first);
        }
      }
    }
    return keys;
  }

  // In each tag of `stretch`, the keys filed under "Account" but not labelled "Account" (they
  // sit beside the account without giving it) are those `others` lists, or none.
  template <std::size_t N>
  void ExpectAccountSectionOthers(const TagCount (&stretch)[N],
                                  const std::map<int, std::set<std::string>>& others) const {
    for (const TagCount& c : stretch) {
      std::set<std::string> found;
      for (const std::string& key : KeysIn(c.tag_id, "Account")) {
        if (FindVariable(c.tag_id, key)->description != "Account") found.insert(key);
      }
      auto listed = others.find(c.tag_id);
      EXPECT_EQ(found, listed == others.end() ? std::set<std::string>() : listed->second)
          << "tag " << c.tag_id;
    }
  }

  std::map<int, Vantle::Tag*> tags_;
};

#endif  // TESTS_LOADED_TAGS_H_
