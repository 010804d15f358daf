// The two catalogues agree: every signature's tag is in the tag table, and
// every tag of the table has a signature that names it.
#include <gtest/gtest.h>

#include <set>

#include "tests/loaded_tags.h"

namespace {

class CataloguesTest : public LoadedTagsTest {
 protected:
  void SetUp() override {
    LoadedTagsTest::SetUp();
    Vantle::LoadSignatures(signatures_);
  }
  void TearDown() override {
    Vantle::FreeSignatures(signatures_);
    LoadedTagsTest::TearDown();
  }
  std::vector<Vantle::Signature*> signatures_;
};

TEST_F(CataloguesTest, SignaturesAndTagsNameEachOther) {
  std::set<int> named;
  for (std::size_t row = 0; row < signatures_.size(); ++row) {
    int tag_id = signatures_[row]->tag_id();
    named.insert(tag_id);
    EXPECT_NE(TagAt(tag_id), nullptr) << "row " << row << " names tag " << tag_id;
  }
  for (const auto& entry : tags_) {
    EXPECT_EQ(named.count(entry.first), 1u) << entry.second->name << " has no signature";
  }
}

}  // namespace
