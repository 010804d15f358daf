// Stands in for the browser's plug-in run time: enters the module, creates one
// instance, delivers each input line to it as one message and prints every
// message the instance posts, one after another, exactly as posted.
//
// Usage: corvane_x86_64 [FILE...]   (standard input when no file is named)
//
// A message whose handling fails (memory runs out, say), or whose line is too
// long to store (the rest of that line is skipped), gets no reply; the failure
// is reported on standard error with the input and line it came from, and the
// next message is delivered as usual. An input that cannot be read is
// reported and skipped. When replies can no longer be written (closed pipe,
// full device) that is reported and nothing further is read. The exit status is
// 0 when every input was read, every message handled and every reply written,
// and 1 otherwise.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <utility>

#include "ppapi_standin/module.h"

namespace {

const char* program_name = "corvane";

// Reports on standard error. Builds no string, so reporting cannot itself run
// out of memory, even right after a message did.
void Report(const char* where, const char* what) noexcept {
  std::fprintf(stderr, "%s: %s: %s\n", program_name, where, what);
}

// Reports line `number` of input `name`, whose message got no reply.
void ReportMessage(const char* name, long number, const char* what) noexcept {
  std::fprintf(stderr, "%s: %s:%ld: %s; the message got no reply\n", program_name, name, number,
               what);
}

// What a failure is called on standard error.
const char* Reason(const std::exception& e) noexcept {
  return dynamic_cast<const std::bad_alloc*>(&e) ? "out of memory" : e.what();
}

// RE2 builds parts of a pattern on first use, inside std::call_once, which is
// the C library's pthread_once. When memory runs out there, the exception
// unwinds through pthread_once, and the C library loads its unwinder
// (libgcc_s) on the first such unwinding. If that load runs out of memory too,
// the C library aborts the program, and every message after is lost. Throwing
// once through std::call_once here, before any message, loads it for good.
void LoadUnwinder() {
  std::once_flag once;
  try {
    std::call_once(once, [] { throw 0; });
  } catch (int) {
  }
}

// Writes posted messages to standard output, each flushed at once. After the
// first failed write nothing more is written: the failure is kept and reported.
class ReplyWriter {
 public:
  void Write(const std::string& text) {
    if (failed_) return;
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() ||
        std::fflush(stdout) != 0) {
      failed_ = true;
      Report("standard output", std::strerror(errno));
    }
  }

  bool failed() const { return failed_; }

 private:
  bool failed_ = false;
};

// Reads an input line by line through a buffer of its own.
class LineReader {
 public:
  explicit LineReader(std::FILE* in) : in_(in) {}

  // Reads the next line, without its line feed, into `line`. A last line
  // without a line feed counts as a line. False at the end of the input, or
  // when reading fails (error() then gives errno; a line cut short by the
  // failure is not returned). When memory runs out while the line is stored,
  // the rest of the line is skipped and std::bad_alloc propagates.
  bool Next(std::string& line) {
    line.clear();
    bool started = false;
    for (;;) {
      if (pos_ == len_ && !Fill()) return started && error_ == 0;
      started = true;
      const char* begin = buffer_ + pos_;
      const void* feed = std::memchr(begin, '\n', len_ - pos_);
      size_t length = feed ? static_cast<const char*>(feed) - begin : len_ - pos_;
      try {
        line.append(begin, length);
      } catch (const std::bad_alloc&) {
        std::string().swap(line);
        SkipRestOfLine();
        throw;
      }
      pos_ += length;
      if (feed) {
        ++pos_;
        return true;
      }
    }
  }

  int error() const { return error_; }

 private:
  bool Fill() {
    pos_ = 0;
    len_ = std::fread(buffer_, 1, sizeof buffer_, in_);
    if (len_ == 0 && std::ferror(in_)) error_ = errno ? errno : EIO;
    return len_ > 0;
  }

  void SkipRestOfLine() {
    for (;;) {
      if (pos_ == len_ && !Fill()) return;
      const void* feed = std::memchr(buffer_ + pos_, '\n', len_ - pos_);
      if (feed) {
        pos_ = static_cast<const char*>(feed) - buffer_ + 1;
        return;
      }
      pos_ = len_;
    }
  }

  std::FILE* in_;
  char buffer_[1 << 16];
  size_t pos_ = 0;
  size_t len_ = 0;
  int error_ = 0;
};

// Delivers every line of `in` as one message. False when something failed.
bool DeliverLines(std::FILE* in, const char* name, pp::Instance* instance,
                  const ReplyWriter& replies) {
  LineReader reader(in);
  bool ok = true;
  std::string line;
  for (long number = 1; !replies.failed(); ++number) {
    try {
      if (!reader.Next(line)) break;
      instance->HandleMessage(pp::Var(std::move(line)));
    } catch (const std::exception& e) {
      ReportMessage(name, number, Reason(e));
      ok = false;
    }
  }
  if (reader.error() != 0) {
    Report(name, std::strerror(reader.error()));
    ok = false;
  }
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  const PP_Instance kInstanceId = 1;
  if (argc > 0 && argv[0][0] != '\0') program_name = argv[0];

  LoadUnwinder();
  ReplyWriter replies;
  pp::SetMessageReceiver(
      [&replies](PP_Instance, const pp::Var& message) { replies.Write(message.AsString()); });

  // The module and its instance; building the instance's catalogues may run
  // out of memory, and then there is nothing to deliver to.
  std::unique_ptr<pp::Module> module;
  std::unique_ptr<pp::Instance> instance;
  try {
    module.reset(pp::CreateModule());
    if (module && module->Init()) instance.reset(module->CreateInstance(kInstanceId));
  } catch (const std::exception& e) {
    Report("start", Reason(e));
    return 1;
  }
  if (!instance) {
    Report("start", "the module made no instance");
    return 1;
  }

  bool ok = true;
  if (argc < 2) {
    ok = DeliverLines(stdin, "standard input", instance.get(), replies);
  } else {
    for (int i = 1; i < argc && !replies.failed(); ++i) {
      std::FILE* in = std::fopen(argv[i], "rb");
      if (!in) {
        Report(argv[i], std::strerror(errno));
        ok = false;
        continue;
      }
      ok = DeliverLines(in, argv[i], instance.get(), replies) && ok;
      std::fclose(in);
    }
  }

  instance.reset();
  module.reset();
  return ok && !replies.failed() ? 0 : 1;
}
