// The plug-in module base class and the factory every module exports.
#ifndef PPAPI_STANDIN_MODULE_H_
#define PPAPI_STANDIN_MODULE_H_

#include "ppapi_standin/instance.h"

namespace pp {

class Module {
 public:
  Module();
  virtual ~Module();
  Module(const Module&) = delete;
  Module& operator=(const Module&) = delete;

  // Called once after construction; false means the module cannot run.
  virtual bool Init();
  // A new instance bound to `instance`, owned by the caller from then on.
  // Whatever building it throws (std::bad_alloc) propagates to the caller.
  virtual Instance* CreateInstance(PP_Instance instance) = 0;
};

// Defined by the module: called once by the run time when the module starts.
// The run time owns the module it returns.
Module* CreateModule();

}  // namespace pp

#endif  // PPAPI_STANDIN_MODULE_H_
