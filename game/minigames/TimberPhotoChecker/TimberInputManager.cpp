/*
 * Passes presses, drags and releases on as events while the area is active. A press stores the
 * point from which later drags are measured; a release is judged by where it ends, not by how far
 * it moved.
 */
#include "game/minigames/TimberPhotoChecker/TimberInputManager.h"

#include <algorithm>

#include "platform/engine/Screen.h"

namespace MiniGames::TimberPhotoChecker_Minigame::TimberPhotoCheckerScripts {

Falsity TimberInputManager::AnswerFor(float x, int screenWidth) {
  const float half = static_cast<float>(screenWidth / 2);
  // Both edges are outside the band: at width 1080 the half is 540, so 440 is Fake, 441 to 639 is
  // None and 640 is Real.
  if (x > half - NoAnswerBand && x < half + NoAnswerBand) return Falsity::None;
  return x > half ? Falsity::Real : Falsity::Fake;
}

void TimberInputManager::OnObjectSelected(const PointerData& data) {
  if (!_isActive) return;
  _pointerDown = data.position;
  _targetVector = engine::Vector2(0.0f);
  OnSelected.Raise();
}

void TimberInputManager::OnObjectDragged(const PointerData& data) {
  if (!_isActive) return;
  // At least 1, so a zero screen width cannot divide by zero.
  const float width = static_cast<float>(std::max(1, engine::Screen::width()));
  _targetVector = engine::Vector2(std::clamp((data.position.x - _pointerDown.x) / width, -1.0f, 1.0f), 0);
  OnDragged.Raise(_targetVector);
}

void TimberInputManager::OnObjectReleased(const PointerData& data) {
  if (!_isActive) return;
  OnReleased.Raise(AnswerFor(data.position.x, engine::Screen::width()));
}

}  // namespace MiniGames::TimberPhotoChecker_Minigame::TimberPhotoCheckerScripts
