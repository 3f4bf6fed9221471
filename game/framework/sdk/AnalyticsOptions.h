#pragma once
// The analytics option that has the SDK add the game's progress to an event.
#include "sdk/core/bus/EventPayloads.h"

namespace MiniGameSystem {

template <class Json = com::quillop::sdk::SdkDictionary>
Json WithGameProgress() {
  Json options = Json::object();
  options["WithGameProgress"] = true;
  return options;
}

}  // namespace MiniGameSystem
