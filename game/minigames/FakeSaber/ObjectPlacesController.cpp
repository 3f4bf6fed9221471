/*
 * Tracks which places are still free, in one common list and in one list for each typed shape.
 * Ghosts and triggers are switched by walking a shape's list, and a filled place is taken out of
 * both lists, so the common one runs empty when the box is complete.
 */
#include "game/minigames/FakeSaber/ObjectPlacesController.h"

#include <algorithm>

#include "game/minigames/FakeSaber/ObjectPlace.h"

namespace MiniGames::FakeSaber_Minigame::FakeSaberScripts {

void ObjectPlacesController::Init(const std::vector<engine::Ref<ObjectPlace>>& places) {
  _objectPlacesAll = places;
  _objectPlacesRemain = _objectPlacesAll;
  // Cleared first, so a second Init does not list places twice.
  _objectPlacesShort.clear();
  _objectPlacesFat.clear();
  _objectPlacesLong.clear();
  for (const auto& place : places)
    if (auto* typed = place ? Typed(place->TypeOfPlace()) : nullptr) typed->push_back(place);
}

std::vector<engine::Ref<ObjectPlace>>* ObjectPlacesController::Typed(ObjectType type) {
  switch (type) {
    case ObjectType::Short: return &_objectPlacesShort;
    case ObjectType::Fat: return &_objectPlacesFat;
    case ObjectType::Long: return &_objectPlacesLong;
    case ObjectType::Default: break;
  }
  return nullptr;
}

// A null list, as the default shape gives, makes the call do nothing; null places are skipped.
template <class F>
static void ForTyped(std::vector<engine::Ref<ObjectPlace>>* places, F f) {
  if (!places) return;
  for (const auto& place : *places)
    if (place) f(place.Get());
}

void ObjectPlacesController::ShowRemainGhosts(ObjectType type) { ForTyped(Typed(type), [](ObjectPlace* p) { p->Ghost_Show(); }); }
void ObjectPlacesController::HideRemainGhosts(ObjectType type) { ForTyped(Typed(type), [](ObjectPlace* p) { p->Ghost_Hide(); }); }
void ObjectPlacesController::ActivateRemainTriggers(ObjectType type) {
  ForTyped(Typed(type), [](ObjectPlace* p) { p->Trigger_Activate(); });
}
void ObjectPlacesController::DeActivateRemainTriggers(ObjectType type) {
  ForTyped(Typed(type), [](ObjectPlace* p) { p->Trigger_DeActivate(); });
}

// A removed place is no longer reached by the calls by shape, so its ghost and trigger stay as
// they are at that moment.
void ObjectPlacesController::RemovePlaceFromRemainPlaces(ObjectPlace* place) {
  auto same = [place](const engine::Ref<ObjectPlace>& p) { return p.Get() == place; };
  std::erase_if(_objectPlacesRemain, same);
  if (auto* typed = place ? Typed(place->TypeOfPlace()) : nullptr) std::erase_if(*typed, same);
}

}  // namespace MiniGames::FakeSaber_Minigame::FakeSaberScripts
