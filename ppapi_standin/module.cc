/*
 * Base module members; Init always reports success, so a module needing setup must override it.
 */
#include "ppapi_standin/module.h"

namespace pp {

Module::Module() = default;

Module::~Module() = default;

bool Module::Init() { return true; }

}  // namespace pp
