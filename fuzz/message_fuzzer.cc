// Any bytes as one message through an instance with the built-in catalogues:
// no crash, no leak, and at most one reply, itself one line ending in a line feed.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ppapi_standin/module.h"

namespace {

int replies = 0;

pp::Instance* TheInstance() {
  // Built once: every instance holds the same catalogues, and building them for
  // each input would leave little time for the inputs themselves.
  static pp::Instance* instance = [] {
    pp::SetMessageReceiver([](PP_Instance, const pp::Var& message) {
      ++replies;
      std::string text = message.AsString();
      if (text.empty() || text.find('\n') != text.size() - 1) {
        std::fprintf(stderr, "malformed reply: %s\n", text.c_str());
        std::abort();
      }
    });
    static pp::Module* module = pp::CreateModule();
    return module->CreateInstance(1);
  }();
  return instance;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  pp::Instance* instance = TheInstance();
  replies = 0;
  instance->HandleMessage(pp::Var(std::string(reinterpret_cast<const char*>(data), size)));
  if (replies > 1) {
    std::fprintf(stderr, "%d replies to one message\n", replies);
    std::abort();
  }
  return 0;
}
