#pragma once
// A list of scene objects wrapped so that the editor can fold it away (rewarded-item objects).
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace MiniGameSystem {

struct HideableObjectList {
  std::vector<engine::Ref<engine::GameObject>> Object;
};

}  // namespace MiniGameSystem
