// The plug-in module: makes one RegexMatcherInstance per embedded instance.
#ifndef CORVANE_REGEX_MATCHER_MODULE_H_
#define CORVANE_REGEX_MATCHER_MODULE_H_

#include "ppapi_standin/module.h"

class RegexMatcherModule : public pp::Module {
 public:
  RegexMatcherModule();
  ~RegexMatcherModule() override;

  pp::Instance* CreateInstance(PP_Instance instance) override;
};

#endif  // CORVANE_REGEX_MATCHER_MODULE_H_
