#pragma once
// A level template of the lightweight game: the parent of its items (hidden until the
// suitcase opens) and the items to collect, whose count is the number of drops that ends it.
#include <vector>

#include "game/minigames/LightweightFake/CollectibleObject.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace MiniGames::LightweightFakes_Minigame::LightweightFakesScripts {

class Level : public engine::Behaviour {
 public:
  Level() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<engine::GameObject> _objectsParent;
  std::vector<engine::Ref<CollectibleObject>> _collectibleObjectList;

  engine::GameObject* ObjectsParent() const { return _objectsParent.Get(); }
  const std::vector<engine::Ref<CollectibleObject>>& CollectibleObjectList() const { return _collectibleObjectList; }
};

}  // namespace MiniGames::LightweightFakes_Minigame::LightweightFakesScripts
