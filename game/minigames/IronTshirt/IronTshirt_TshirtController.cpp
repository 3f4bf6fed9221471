/*
 * Follows one shirt from the drop to its removal. Activate must run first, as it stores the pose
 * that ResetPos returns to and lets Update start comparing the paint count with the target.
 */
#include "game/minigames/IronTshirt/IronTshirt_TshirtController.h"

#include <bit>

#include "game/framework/managers/VibrationManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::IronTshirt_Minigame::IronTshirtScripts {

using MiniGameSystem::Managers::VibrationManager;

void IronTshirt_TshirtController::Activate() {
  _initPos = transform()->position();
  _initRot = transform()->eulerAngles();
  gameObject()->SetActive(true);
  if (_paintableObject) {
    // The bit functions take unsigned types only. A mask of 256 has one bit set and yields layer
    // 8; an empty mask would yield 32, which is no layer.
    const auto bits = static_cast<std::uint32_t>(_layerOnActivate.value);
    if (std::popcount(bits) != 1)
      engine::Debug::LogError("IronTshirt content: the shirt's paint layer mask has not exactly one layer; its layer is kept");
    else
      _paintableObject->layer = std::countr_zero(bits);
  }
  VibrationManager::Vibrate(VibrationManager::HapticTypes::SoftImpact);
  _isActive = true;
}

void IronTshirt_TshirtController::Deactivate() {
  VibrationManager::Vibrate(VibrationManager::HapticTypes::RigidImpact);
  // Only the scale changes: the object stays active at zero size.
  engine::Tween::Scale(gameObject(), engine::Vectors::Zero, ShrinkSeconds).SetEase(engine::Ease::InBack);
}

void IronTshirt_TshirtController::TshirtDecisionStage() {
  // Without a pose the shirt simply stays on the board.
  if (!_tshirtDecisionTransform) return;
  engine::Tween::Move(gameObject(), _tshirtDecisionTransform->position(), PoseSeconds);
  engine::Tween::Rotate(gameObject(), _tshirtDecisionTransform->eulerAngles(), PoseSeconds);
}

void IronTshirt_TshirtController::ResetPos() {
  engine::Tween::Move(gameObject(), _initPos, PoseSeconds);
  engine::Tween::Rotate(gameObject(), _initRot, PoseSeconds);
}

void IronTshirt_TshirtController::Update() {
  if (!_isActive || !_changeCounter) return;
  if (_changeCounter->changedCount() < _targetChangeValue) return;
  // Cleared before the event is raised, so OnCleaned fires once per Activate and its listeners
  // already see an inactive shirt.
  _isActive = false;
  if (auto* sticker = IsFake ? _fakeStickerParent.Get() : _realStickerParent.Get())
    engine::Tween::Scale(sticker, engine::Vector3(StickerScale), StickerSeconds);
  OnCleaned.Raise();
}

}  // namespace MiniGames::IronTshirt_Minigame::IronTshirtScripts
