// The plug-in instance base class: the hooks a module's instance may override,
// and PostMessage, which hands a reply to whatever the run time has installed.
// Of the hooks, the host program calls only HandleMessage; Init and the others
// are never called here.
#ifndef PPAPI_STANDIN_INSTANCE_H_
#define PPAPI_STANDIN_INSTANCE_H_

#include <cstdint>
#include <functional>

#include "ppapi_standin/var.h"

typedef int32_t PP_Instance;

namespace pp {

// Arguments of hooks this stand-in never calls; they carry nothing here.
class View {};
class Rect {};
class InputEvent {};
class URLLoader {};

class Instance {
 public:
  explicit Instance(PP_Instance instance);
  virtual ~Instance();
  Instance(const Instance&) = delete;
  Instance& operator=(const Instance&) = delete;

  virtual bool Init(uint32_t argc, const char* argn[], const char* argv[]);
  virtual void DidChangeView(const View& view);
  virtual void DidChangeView(const Rect& position, const Rect& clip);
  virtual void DidChangeFocus(bool has_focus);
  virtual bool HandleInputEvent(const InputEvent& event);
  virtual bool HandleDocumentLoad(const URLLoader& url_loader);
  virtual void HandleMessage(const Var& message);

  // Sends `message` to the page's script, i.e. to the installed receiver.
  void PostMessage(const Var& message);

  PP_Instance pp_instance() const { return pp_instance_; }

 private:
  PP_Instance pp_instance_;
};

// Where posted messages go. The run time installs a receiver before it creates
// instances; without one, posted messages are dropped.
using MessageReceiver = std::function<void(PP_Instance instance, const Var& message)>;
void SetMessageReceiver(MessageReceiver receiver);

}  // namespace pp

#endif  // PPAPI_STANDIN_INSTANCE_H_
