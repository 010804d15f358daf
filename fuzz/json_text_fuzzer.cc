// Reads any bytes as a message text. Reading must not crash, and writing must be
// stable: the written text reads back as well formed and is written the same.
//
// One exception is inherent in writing reals with 16 significant digits: a real
// written as a power of ten that no double holds exactly (1.000000000000000e+23)
// can read back as the double just below it, which is written 9.999999999999999e+22.
// So a second text may differ from the first only where both read as the same
// value, and must then be stable itself.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "corvane/json_text.h"

namespace {

void Fail(const char* what, const std::string& first, const std::string& second) {
  std::fprintf(stderr, "%s\nfirst:  %s\nsecond: %s\n", what, first.c_str(), second.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  JsonTextReader reader;
  JsonTextWriter writer;

  Json::Value value;
  reader.parse(std::string(reinterpret_cast<const char*>(data), size), value, true);
  std::string first = writer.write(value);
  if (first.find('\n') != first.size() - 1) Fail("a line feed before the end", first, "");

  Json::Value first_read;
  if (!reader.parse(first, first_read, true)) Fail("written text is not well formed", first, "");
  std::string second = writer.write(first_read);
  if (second == first) return 0;

  Json::Value second_read;
  if (!reader.parse(second, second_read, true) || !(second_read == first_read)) {
    Fail("writing is not stable", first, second);
  }
  std::string third = writer.write(second_read);
  if (third != second) Fail("writing is not stable", second, third);
  return 0;
}
