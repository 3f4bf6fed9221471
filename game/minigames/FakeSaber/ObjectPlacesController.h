#pragma once
// The places of the box: all of them, those still free, and the free ones of each typed shape
// (a place of the default shape joins no typed group, so nothing lights or arms it).
#include <vector>

#include "platform/engine/Component.h"

namespace MiniGames::FakeSaber_Minigame::FakeSaberScripts {

class ObjectPlace;

class ObjectPlacesController : public engine::Behaviour {
 public:
  enum class ObjectType { Default = 0, Short = 1, Fat = 2, Long = 3 };

  ObjectPlacesController() { SetFrameCallbacks(engine::CallbackNone); }

  void Init(const std::vector<engine::Ref<ObjectPlace>>& places);
  void ShowRemainGhosts(ObjectType type);
  void HideRemainGhosts(ObjectType type);
  void ActivateRemainTriggers(ObjectType type);
  void DeActivateRemainTriggers(ObjectType type);
  void RemovePlaceFromRemainPlaces(ObjectPlace* place);
  bool IsAllPlaceCompleted() const { return _objectPlacesRemain.empty(); }

  const std::vector<engine::Ref<ObjectPlace>>& RemainPlaces() const { return _objectPlacesRemain; }

 private:
  std::vector<engine::Ref<ObjectPlace>>* Typed(ObjectType type);

  std::vector<engine::Ref<ObjectPlace>> _objectPlacesAll;
  std::vector<engine::Ref<ObjectPlace>> _objectPlacesRemain;
  std::vector<engine::Ref<ObjectPlace>> _objectPlacesShort;
  std::vector<engine::Ref<ObjectPlace>> _objectPlacesFat;
  std::vector<engine::Ref<ObjectPlace>> _objectPlacesLong;
};

using ObjectType = ObjectPlacesController::ObjectType;

}  // namespace MiniGames::FakeSaber_Minigame::FakeSaberScripts
