/*
 * Moves the magnet tool, draws it and keeps track of its slots. A drag shifts a clamped target,
 * and each frame the tool closes part of the gap to it; the fill bar chases its own target in the
 * same way while it is subscribed. The collect zone holds no items itself: it asks the magnet for
 * a free slot and hands arrivals to ToolController, which adds them to the magnet's list and so
 * advances the next free slot.
 */
#include "game/minigames/LightweightFake/ToolParts.h"

#include "game/minigames/LightweightFake/ToolController.h"
#include "platform/engine/Material.h"
#include "platform/engine/Time.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::LightweightFakes_Minigame::LightweightFakesScripts {

void ToolMovement::MoveTargetDirect_Z(const MiniGameSystem::Input::PointerData& pointer) {
  if (!_movementTargetTransform) return;
  const engine::Vector3 local = _movementTargetTransform->localPosition();
  // With the default step and bounds, a delta of 100 moves the target by 0.5; starting from a
  // local x of 0.8, the clamp stops it at 1.
  const float x = engine::Mathf::Clamp(local.x + pointer.delta.x * _stepSize, _xMin, _xMax);
  const float z = engine::Mathf::Clamp(local.z + pointer.delta.y * _stepSize, _zMin, _zMax);
  _movementTargetTransform->SetLocalPosition(engine::Vector3(x, _targetPos.y, z));
}

void ToolMovement::MoveObjectWithLerp() {
  if (!_objectTransform || !_movementTargetTransform) return;
  // At a sensitivity of 3 and a 0.02 s frame, t is 0.06, so 6% of the gap closes. The clamp keeps
  // a long frame from overshooting the target.
  const float t = engine::Mathf::Clamp01(engine::Time::deltaTime() * _controlLerpSensitivity);
  _objectTransform->SetPosition(engine::Vec::Lerp(_objectTransform->position(), _movementTargetTransform->position(), t));
}

void ToolVisual::Model_Show() {
  if (_modelParent) engine::Tween::Scale(_modelParent.Get(), engine::Vector3(1.0f), _modelShowTweenDuration).SetEase(engine::Ease::OutBack);
  // Only the target is reset, so the bar slides down from whatever it last showed.
  _fillRendererTarget = 0;
  _fillBar.DisconnectAll();
  _fillBar += OnUpdate.Subscribe<&ToolVisual::FillBar_Update>(this);
}

void ToolVisual::Model_Hide() {
  _fillBar.DisconnectAll();
  if (_modelParent) engine::Tween::Scale(_modelParent.Get(), engine::Vector3(0.0f), _modelHideTweenDuration).SetEase(engine::Ease::InBack);
}

void ToolVisual::Particles_Show(bool shown) {
  if (_leftMagnetParticle) _leftMagnetParticle->SetActive(shown);
  if (_rightMagnetParticle) _rightMagnetParticle->SetActive(shown);
}

float ToolVisual::Fill() const {
  auto* material = _fillRenderer ? _fillRenderer->material() : nullptr;
  return material ? material->GetFloat(FillProperty) : 0.0f;
}

void ToolVisual::FillBar_Update() {
  auto* material = _fillRenderer ? _fillRenderer->material() : nullptr;
  if (!material) return;
  const float t = engine::Mathf::Clamp01(engine::Time::deltaTime() * _fillLerpSpeed);
  material->SetFloat(FillProperty, engine::Mathf::Lerp(material->GetFloat(FillProperty), _fillRendererTarget, t));
}

engine::Transform* ToolMagnet::NextFreeSlot() const {
  const auto held = _magnifiedCollectibleList.size();
  // _magnetMaxSize is a count taken in Init, so the second test guards the index against the list
  // as it is now. With 2 of 3 slots taken, index 2 is returned; with 3 taken, null.
  if (static_cast<int>(held) >= _magnetMaxSize || held >= _onMagnetPosTransforms.size()) return nullptr;
  return _onMagnetPosTransforms[held].Get();
}

engine::Transform* ToolTrigger::OnMagnetPos() const {
  auto* magnet = _toolController ? _toolController->_toolMagnet.Get() : nullptr;
  return magnet ? magnet->NextFreeSlot() : nullptr;
}

void ToolTrigger::RegisterCollectibleObjectToMagnet(CollectibleObject* item) {
  if (_toolController) _toolController->Magnify(item);
}

}  // namespace MiniGames::LightweightFakes_Minigame::LightweightFakesScripts
