/*
 * CreateModule gives a RegexMatcherModule, whose CreateInstance allocates one RegexMatcherInstance
 * per instance id for the caller to delete.
 */
#include "corvane/regex_matcher_module.h"

#include "corvane/regex_matcher_instance.h"

RegexMatcherModule::RegexMatcherModule() : pp::Module() {}

RegexMatcherModule::~RegexMatcherModule() {}

pp::Instance* RegexMatcherModule::CreateInstance(PP_Instance instance) {
  return new RegexMatcherInstance(instance);
}

namespace pp {

Module* CreateModule() { return new RegexMatcherModule(); }

}  // namespace pp
