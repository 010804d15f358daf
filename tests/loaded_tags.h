// A fixture holding the built-in tag table, loaded afresh for each test and
// freed after it, with the look-ups the catalogue tests share.
#ifndef TESTS_LOADED_TAGS_H_
#define TESTS_LOADED_TAGS_H_

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "vantle/data/catalogues.h"
#include "vantle/vantle.h"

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

  // Tag `tag_id` exists and does not know `key`.
  void ExpectUnknown(int tag_id, const std::string& key) const {
    EXPECT_NE(TagAt(tag_id), nullptr) << "no tag " << tag_id;
    EXPECT_EQ(FindVariable(tag_id, key), nullptr) << "tag " << tag_id << " key \"" << key << "\"";
  }

  std::map<int, Vantle::Tag*> tags_;
};

#endif  // TESTS_LOADED_TAGS_H_
