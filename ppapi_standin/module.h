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

  virtual bool Init();
  virtual Instance* CreateInstance(PP_Instance instance) = 0;
};

// Defined by the module: called once by the run time when the module starts.
Module* CreateModule();

}  // namespace pp

#endif  // PPAPI_STANDIN_MODULE_H_
