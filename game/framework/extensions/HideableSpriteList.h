#pragma once
// A list of sprites wrapped so that the editor can fold it away (rewarded-item pictures).
#include <memory>
#include <vector>

#include "platform/engine/Sprite.h"

namespace MiniGameSystem {

struct HideableSpriteList {
  std::vector<std::shared_ptr<engine::Sprite>> Object;
};

}  // namespace MiniGameSystem
