#pragma once
// Every callback the engine invokes runs through Guarded: an exception is logged and the
// frame goes on.
#include <utility>

#include "platform/engine/Log.h"

namespace engine {

template <class F>
inline bool Guarded(F&& call) noexcept {
  try {
    std::forward<F>(call)();
    return true;
  } catch (...) {
    try {
      Debug::LogCurrentException();
    } catch (...) {
    }
    return false;
  }
}

}  // namespace engine
