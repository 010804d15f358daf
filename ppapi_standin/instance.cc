/*
 * Supplies do-nothing defaults for every instance hook and routes PostMessage through one
 * process-wide receiver. The receiver is a function-local static, so it exists from first use
 * whether SetMessageReceiver or PostMessage comes first. SetMessageReceiver replaces it.
 * PostMessage passes the instance's own id with each message and drops the message while the
 * receiver is empty.
 */
#include "ppapi_standin/instance.h"

#include <utility>

namespace pp {
namespace {

MessageReceiver& Receiver() {
  static MessageReceiver receiver;
  return receiver;
}

}  // namespace

Instance::Instance(PP_Instance instance) : pp_instance_(instance) {}

Instance::~Instance() = default;

bool Instance::Init(uint32_t, const char*[], const char*[]) { return true; }

void Instance::DidChangeView(const View&) {}

void Instance::DidChangeView(const Rect&, const Rect&) {}

void Instance::DidChangeFocus(bool) {}

bool Instance::HandleInputEvent(const InputEvent&) { return false; }

bool Instance::HandleDocumentLoad(const URLLoader&) { return false; }

void Instance::HandleMessage(const Var&) {}

void Instance::PostMessage(const Var& message) {
  if (Receiver()) Receiver()(pp_instance_, message);
}

void SetMessageReceiver(MessageReceiver receiver) { Receiver() = std::move(receiver); }

}  // namespace pp
