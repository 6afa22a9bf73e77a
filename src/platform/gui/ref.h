#pragma once
#include "platform/core/object.h"

namespace gui {

// A weak handle to a toolkit object: turns null the moment the object is disposed
// (or destroyed), so callbacks that may outlive a view check it before use.
// Works with any type that exposes lifeToken(), as platform::Ref does.
template <class T>
using Ref = platform::Ref<T>;

}  // namespace gui
