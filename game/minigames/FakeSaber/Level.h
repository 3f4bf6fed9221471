#pragma once
// A level template of the packing game: its places, its loose objects, and the parent of the
// objects' models (shown by the start clip).
#include <vector>

#include "game/minigames/FakeSaber/ObjectPlace.h"
#include "game/minigames/FakeSaber/PlacableObject.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace MiniGames::FakeSaber_Minigame::FakeSaberScripts {

class Level : public engine::Behaviour {
 public:
  Level() { SetFrameCallbacks(engine::CallbackNone); }

  std::vector<engine::Ref<ObjectPlace>> _objectPlaces;
  std::vector<engine::Ref<PlacableObject>> _placableObjects;
  engine::Ref<engine::GameObject> _objectModelParent;

  const std::vector<engine::Ref<ObjectPlace>>& ObjectPlaces() const { return _objectPlaces; }
  const std::vector<engine::Ref<PlacableObject>>& PlacableObjects() const { return _placableObjects; }
  engine::GameObject* ObjectModelParent() const { return _objectModelParent.Get(); }
};

}  // namespace MiniGames::FakeSaber_Minigame::FakeSaberScripts
