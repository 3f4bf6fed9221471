#pragma once
// Small steps the screens share: the analytics option that adds the game's progress, and the
// show and hide of an element's main object and parent object.
#include "platform/engine/GameObject.h"
#include "sdk/core/bus/EventPayloads.h"

namespace MiniGameSystem::UI {

inline com::quillop::sdk::SdkDictionary WithGameProgress() {
  com::quillop::sdk::SdkDictionary options = com::quillop::sdk::SdkDictionary::object();
  options["WithGameProgress"] = true;
  return options;
}

// Enable: the main object, then the parent object; Disable: both off in the same order.
inline void SwitchSalt(engine::GameObject* main, engine::GameObject* parent, bool on) {
  if (main) main->SetActive(on);
  if (parent) parent->SetActive(on);
}

}  // namespace MiniGameSystem::UI
