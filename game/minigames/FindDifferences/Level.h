#pragma once
// A level template: its unaltered picture and its differences, in authored order.
#include <vector>

#include "game/minigames/FindDifferences/Difference.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace MiniGames::FindDifferences_Minigame::FindDifferencesScripts {

class Level : public engine::Behaviour {
 public:
  Level() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<engine::GameObject> _originalPicture;
  std::vector<engine::Ref<Difference>> _differences;
};

}  // namespace MiniGames::FindDifferences_Minigame::FindDifferencesScripts
