/*
 * Turns sideways drags on a handle into movement and blend-shape weights. The pointer callbacks do
 * nothing once the handle is locked, and a drag goes through DragStep, which sets the signed step,
 * eases the handle toward its target, then runs BlendStep and ColorStep. That order matters:
 * BlendStep reads the step and the moved position, and ColorStep reads the slim weight just
 * written. Init has to run before the first drag.
 */
#include "game/minigames/TimberPhotoChecker/TimberPointController.h"

#include <algorithm>

#include "game/framework/managers/VibrationManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace MiniGames::TimberPhotoChecker_Minigame::TimberPhotoCheckerScripts {

using MiniGameSystem::Managers::VibrationManager;

// Starts the target at the handle's present place; with an old target the first drag would pull
// the handle away from where it stands.
void TimberPointController::Init() { _targetPosition = transform()->localPosition(); }

void TimberPointController::OnObjectSelected(const PointerData&) {
  if (_isLocked) return;
  VibrationManager::Vibrate(VibrationManager::HapticTypes::Selection);
  OnSelected.Raise();
}

void TimberPointController::OnObjectReleased(const PointerData&) {
  if (_isLocked) return;
  VibrationManager::Vibrate(VibrationManager::HapticTypes::LightImpact);
}

void TimberPointController::OnObjectDragged(const PointerData& data) {
  if (_isLocked) return;
  DragStep(data.delta.x, engine::Time::deltaTime());
}

void TimberPointController::DragStep(float dx, float dt) {
  if (_isLocked) return;
  _delta = dx * _stepValue;
  // A drag to positive x lowers the local x, hence the subtraction. The target is clamped, not the
  // handle, which follows it by a fraction of the gap per step.
  _targetPosition.x = std::clamp(_targetPosition.x - _delta, _minClamp, _maxClamp);
  const engine::Vector3 p = transform()->localPosition();
  transform()->SetLocalPosition(glm::mix(p, _targetPosition, std::clamp(_dragSpeed * dt, 0.0f, 1.0f)));
  BlendStep();
  ColorStep(dt);
}

void TimberPointController::BlendStep() {
  const float x = transform()->localPosition().x;
  // Pinned at the bound it is pushed toward, the handle changes nothing.
  const bool moves = (_delta > 0 && x >= _minClamp + 0.001f) || (_delta < 0 && x <= _maxClamp - 0.001f);
  if (_isLocked || !moves) return;
  // Left and waist each flip the sign, so both together cancel out. With a multiplier of 1, a step
  // of 2 on a left, non-waist handle gives -2: slim goes from 60 to 58 and fat rises by 2.
  const float d = _delta * (_isLeft ? -1.0f : 1.0f) * (_isWaist ? -1.0f : 1.0f) * _shapeMultiplier;
  if (_charRenderer) {
    charSlimWeight = std::clamp(_charRenderer->GetBlendShapeWeight(_charSlimIndex) + d, MINShapeValue, MAXShapeValue);
    _charRenderer->SetBlendShapeWeight(_charSlimIndex, charSlimWeight);
    charFatWeight = std::clamp(_charRenderer->GetBlendShapeWeight(_charFatIndex) - d, MINShapeValue, MaxFatValue);
    _charRenderer->SetBlendShapeWeight(_charFatIndex, charFatWeight);
  }
  if (_buildRenderer) {
    buildWeight = std::clamp(_buildRenderer->GetBlendShapeWeight(_buildIndex) + d, MINShapeValue, MAXShapeValue);
    _buildRenderer->SetBlendShapeWeight(_buildIndex, buildWeight);
  }
  // The clamp lets the weight land exactly on 0. Locking before the event is raised means
  // completion is reported once.
  if (charSlimWeight <= 0) {
    _isLocked = true;
    VibrationManager::Vibrate(VibrationManager::HapticTypes::Success);
    if (_animator) _animator->SetTrigger("Exit");
    OnCompleted.Raise();
  }
}

void TimberPointController::ColorStep(float dt) {
  const bool toTarget = charSlimWeight <= _colorStartChange;
  const float t = std::clamp(_changeSpeed * dt, 0.0f, 1.0f);
  if (_innerSprite) _innerSprite->color = engine::Color::Lerp(_innerSprite->color, toTarget ? _innerTarget : _innerDefault, t);
  if (_glowSprite) _glowSprite->color = engine::Color::Lerp(_glowSprite->color, toTarget ? _glowTarget : _glowDefault, t);
}

}  // namespace MiniGames::TimberPhotoChecker_Minigame::TimberPhotoCheckerScripts
