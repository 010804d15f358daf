// What the module allocates, seen through a counting operator new: building
// the catalogues frees everything when an allocation fails part way, and
// matching a long URL does not copy it for every signature.
//
// This binary replaces the global operator new, so it is built on its own.
#include <gtest/gtest.h>
#include <link.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <new>
#include <numeric>
#include <string>
#include <vector>

#include "ppapi_standin/module.h"
#include "vantle/data/catalogues.h"

namespace {

// Blocks from operator new not yet deleted, over the whole run.
long live_blocks = 0;

// While `watching`, allocations made directly by this program's own code (the
// loaders and the containers they fill, not the libraries they call) are
// counted, and the one numbered `fail_at` throws std::bad_alloc instead.
// Allocations inside RE2 are left alone: when one of them fails, RE2 may not
// free all it had built.
bool watching = false;
long own_allocations = 0;
long fail_at = 0;

// Allocations of at least `large_size` bytes, from anywhere.
std::size_t large_size = 0;
long large_allocations = 0;

// Where this program's own code is loaded.
std::uintptr_t own_begin = 0;
std::uintptr_t own_end = 0;

bool CalledFromOwnCode(const void* caller) {
  auto address = reinterpret_cast<std::uintptr_t>(caller);
  return address >= own_begin && address < own_end;
}

// Finds the loaded segments of the program itself (the first object listed).
int FindOwnCode(dl_phdr_info* info, std::size_t, void*) {
  for (int i = 0; i < info->dlpi_phnum; ++i) {
    const auto& segment = info->dlpi_phdr[i];
    if (segment.p_type != PT_LOAD || (segment.p_flags & PF_X) == 0) continue;
    std::uintptr_t begin = info->dlpi_addr + segment.p_vaddr;
    if (own_begin == 0 || begin < own_begin) own_begin = begin;
    if (begin + segment.p_memsz > own_end) own_end = begin + segment.p_memsz;
  }
  return 1;
}

void* Allocate(std::size_t size, const void* caller) {
  if (watching && CalledFromOwnCode(caller) && ++own_allocations == fail_at) {
    throw std::bad_alloc();
  }
  if (large_size != 0 && size >= large_size) ++large_allocations;
  void* block = std::malloc(size == 0 ? 1 : size);
  if (block == nullptr) throw std::bad_alloc();
  ++live_blocks;
  return block;
}

void Free(void* block) {
  if (block == nullptr) return;
  --live_blocks;
  std::free(block);
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size, __builtin_return_address(0)); }
void* operator new[](std::size_t size) { return Allocate(size, __builtin_return_address(0)); }
void operator delete(void* block) noexcept { Free(block); }
void operator delete[](void* block) noexcept { Free(block); }
void operator delete(void* block, std::size_t) noexcept { Free(block); }
void operator delete[](void* block, std::size_t) noexcept { Free(block); }

namespace {

using Signatures = std::vector<Vantle::Signature*>;
using Tags = std::map<int, Vantle::Tag*>;

class AllocationTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dl_iterate_phdr(FindOwnCode, nullptr);
    ASSERT_TRUE(CalledFromOwnCode(reinterpret_cast<const void*>(&FindOwnCode)));
    // Libraries set up some state of their own on first use; let that happen
    // before anything is counted.
    Signatures signatures;
    Tags tags;
    Vantle::LoadCatalogues(signatures, tags);
    Vantle::FreeCatalogues(signatures, tags);
  }

  // Runs `build` with its own allocation number `n` failing (none for 0);
  // true when the failure came out of it as std::bad_alloc.
  template <typename Build>
  static bool FailsAt(long n, Build build) {
    own_allocations = 0;
    fail_at = n;
    watching = true;
    bool threw = false;
    try {
      build();
    } catch (const std::bad_alloc&) {
      threw = true;
    }
    watching = false;
    fail_at = 0;
    return threw;
  }

  // The number of own allocations that `build` makes when none fails.
  template <typename Build>
  static long CountOwnAllocations(Build build) {
    FailsAt(0, build);
    return own_allocations;
  }

  // The allocation numbers 1 to `total`.
  static std::vector<long> Each(long total) {
    std::vector<long> numbers(total);
    std::iota(numbers.begin(), numbers.end(), 1);
    return numbers;
  }
};

// Every allocation the loaders make is tried as the one that fails: each time
// the failure comes out, the containers are as they were given, and every
// block is freed again. Building both catalogues is tried where it fails in
// the signatures and where it fails in the tags, after the signatures are built.
TEST_F(AllocationTest, FailedBuildFreesWhatItBuilt) {
  using Build = void (*)(Signatures&, Tags&);
  auto count = [](Build build) {
    return CountOwnAllocations([build] {
      Signatures signatures;
      Tags tags;
      build(signatures, tags);
      Vantle::FreeCatalogues(signatures, tags);
    });
  };
  Build load_signatures = [](Signatures& signatures, Tags&) { Vantle::LoadSignatures(signatures); };
  Build load_tags = [](Signatures&, Tags& tags) { Vantle::LoadTags(tags); };
  const long at_start = live_blocks;
  const long in_signatures = count(load_signatures);
  const long in_tags = count(load_tags);
  ASSERT_EQ(live_blocks, at_start);  // building and freeing leaves nothing
  ASSERT_GT(in_signatures, 0);
  ASSERT_GT(in_tags, 0);

  struct Loader {
    const char* name;
    Build build;
    std::vector<long> failing;  // the allocations tried as the failing one
  } loaders[] = {
      {"LoadSignatures", load_signatures, Each(in_signatures)},
      {"LoadTags", load_tags, Each(in_tags)},
      {"LoadCatalogues",
       Vantle::LoadCatalogues,
       {1, in_signatures, in_signatures + 1, in_signatures + in_tags / 2, in_signatures + in_tags}},
  };
  for (const Loader& loader : loaders) {
    SCOPED_TRACE(loader.name);
    long before = live_blocks;
    for (long n : loader.failing) {
      {
        Signatures signatures;
        Tags tags;
        ASSERT_TRUE(FailsAt(n, [&] { loader.build(signatures, tags); })) << "allocation " << n;
        ASSERT_TRUE(signatures.empty()) << "allocation " << n;
        ASSERT_TRUE(tags.empty()) << "allocation " << n;
      }
      ASSERT_EQ(live_blocks, before) << "allocation " << n;
    }
  }
}

// LoadSignatures appends: when it fails, the list holds what it held before.
TEST_F(AllocationTest, FailedSignatureBuildKeepsWhatTheListHeld) {
  const Signatures held = {new Vantle::Signature(999, "/HG", "", "")};
  Signatures counted = held;
  long total = CountOwnAllocations([&] { Vantle::LoadSignatures(counted); });
  counted.erase(counted.begin());
  Vantle::FreeSignatures(counted);
  for (long n : Each(total)) {
    Signatures signatures = held;
    ASSERT_TRUE(FailsAt(n, [&] { Vantle::LoadSignatures(signatures); })) << n;
    ASSERT_EQ(signatures, held) << n;
  }
  delete held[0];
}

// Instance creation fails as a whole and leaves nothing behind.
TEST_F(AllocationTest, FailedInstanceCreationPropagatesAndFreesEverything) {
  std::unique_ptr<pp::Module> module(pp::CreateModule());
  long before = live_blocks;
  long total = CountOwnAllocations([&] { delete module->CreateInstance(1); });
  for (long n : {1L, total / 3, total / 2, total}) {
    ASSERT_TRUE(FailsAt(n, [&] { delete module->CreateInstance(1); })) << n;
    EXPECT_EQ(live_blocks, before) << n;
  }
}

// Matching looks at the URL where it stands: a long URL that no signature
// matches is not copied once for every signature tried.
TEST_F(AllocationTest, MatchingALongUrlDoesNotCopyItPerSignature) {
  std::unique_ptr<pp::Module> module(pp::CreateModule());
  std::unique_ptr<pp::Instance> instance(module->CreateInstance(1));
  const std::string url = "https://www.example.com/" + std::string(1 << 20, 'a');
  pp::Var message("{\"type\":\"match\",\"url\":\"" + url + "\"}");
  large_allocations = 0;
  large_size = url.size();
  instance->HandleMessage(message);
  large_size = 0;
  // Reading the message and the member take a few; one per signature would be 140.
  EXPECT_LT(large_allocations, 10);
}

}  // namespace
