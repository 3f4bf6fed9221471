/*
 * Answers whether a bone is near its ghost and whether its supporters are in place, and shows or
 * hides the ghost.
 */
#include "game/minigames/SkeletonExpert/SkeletonExpertPieceBehaviour.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Material.h"

namespace MiniGames::SkeletonExpert_Minigame::SkeletonExpertScripts {

bool SkeletonExpertPieceBehaviour::CheckPosition() const {
  if (!_targetObject) return false;
  const engine::Vector3 at = transform()->position();
  const engine::Vector3 place = _targetObject->transform()->position();
  // Each axis is tested alone, so the zone is a square: with _distance 0.5, offsets of 0.4 and 0.4
  // pass although the bone is about 0.57 away.
  return std::abs(at.x - place.x) <= _distance && std::abs(at.y - place.y) <= _distance;
}

bool SkeletonExpertPieceBehaviour::CheckSupporters() const {
  // An empty list passes, so a bone without supporters can go first.
  return std::all_of(_supportList.begin(), _supportList.end(), [](const auto& s) { return !s || s->IsPlaced; });
}

void SkeletonExpertPieceBehaviour::GhostActive(bool active) {
  if (auto* material = _targetMat ? _targetMat->material() : nullptr)
    material->SetColor(EmissionProperty, CheckSupporters() ? _canPlaceColor : _cantPlaceColor);
  if (_targetObject) _targetObject->SetActive(active);
}

}  // namespace MiniGames::SkeletonExpert_Minigame::SkeletonExpertScripts
