// Stands in for the browser's plug-in run time: enters the module, creates one
// instance, delivers each input line to it as one message and prints every
// message the instance posts, one after another, exactly as posted.
//
// Usage: corvane_x86_64 [FILE...]   (standard input when no file is named)

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "ppapi_standin/module.h"

namespace {

// Delivers every line of `in` (without its line feed) as one message.
void DeliverLines(std::FILE* in, pp::Instance* instance) {
  std::string line;
  bool pending = false;
  int c;
  while ((c = std::getc(in)) != EOF) {
    if (c == '\n') {
      instance->HandleMessage(pp::Var(line));
      line.clear();
      pending = false;
    } else {
      line.push_back(static_cast<char>(c));
      pending = true;
    }
  }
  if (pending) instance->HandleMessage(pp::Var(line));
}

}  // namespace

int main(int argc, char** argv) {
  pp::SetMessageReceiver([](PP_Instance, const pp::Var& message) {
    std::string text = message.AsString();
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
  });

  std::unique_ptr<pp::Module> module(pp::CreateModule());
  if (!module || !module->Init()) {
    std::fprintf(stderr, "%s: the module did not start\n", argv[0]);
    return 1;
  }
  const PP_Instance kInstanceId = 1;
  std::unique_ptr<pp::Instance> instance(module->CreateInstance(kInstanceId));
  if (!instance) {
    std::fprintf(stderr, "%s: the module made no instance\n", argv[0]);
    return 1;
  }

  int status = 0;
  if (argc < 2) {
    DeliverLines(stdin, instance.get());
  } else {
    for (int i = 1; i < argc; ++i) {
      std::FILE* in = std::fopen(argv[i], "rb");
      if (!in) {
        std::fprintf(stderr, "%s: %s: %s\n", argv[0], argv[i], std::strerror(errno));
        status = 1;
        continue;
      }
      DeliverLines(in, instance.get());
      std::fclose(in);
    }
  }

  instance.reset();
  module.reset();
  return status;
}
