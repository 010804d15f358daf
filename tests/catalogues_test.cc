// The two catalogues agree: every signature's tag is in the tag table, and
// every tag of the table has a signature that names it. Loading into a table
// that is already filled is refused without a loss.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <vector>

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

// Refused, the tag table keeps its tags, and the signature list keeps what it
// held rather than being freed with what was appended to it.
TEST_F(CataloguesTest, LoadingIntoAFilledTagTableIsRefused) {
  const std::map<int, Vantle::Tag*> tags = tags_;
  const std::vector<Vantle::Signature*> signatures = signatures_;
  EXPECT_THROW(Vantle::LoadTags(tags_), std::invalid_argument);
  EXPECT_EQ(tags_, tags);
  EXPECT_THROW(Vantle::LoadCatalogues(signatures_, tags_), std::invalid_argument);
  EXPECT_EQ(signatures_, signatures);
  EXPECT_EQ(tags_, tags);
}

}  // namespace
