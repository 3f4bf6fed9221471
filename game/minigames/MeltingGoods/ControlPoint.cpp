/*
 * Turns repeated melt steps into a colour, a guide circle and a blend shape. Init must run first:
 * it stores the material colour that later tints start from and lets Update begin following.
 * RaiseUpMeltValue sets the melt value, which Update then approaches frame by frame; reaching
 * FullMelt ends the following and reports once to the Controller, which counts the point towards
 * its good.
 */
#include "game/minigames/MeltingGoods/ControlPoint.h"

#include <cmath>
#include <string>

#include "game/framework/managers/VibrationManager.h"
#include "game/minigames/MeltingGoods/Controller.h"
#include "game/minigames/MeltingGoods/ControlPointTrigger.h"
#include "platform/engine/Log.h"
#include "platform/engine/Material.h"
#include "platform/engine/Time.h"

namespace MiniGames::MeltingGoods_Minigame::MeltingGoodsScripts {

using MiniGameSystem::Managers::VibrationManager;

engine::Material* ControlPoint::TintedMaterial() const {
  if (!_skinnedMeshRenderer) return nullptr;
  auto materials = _skinnedMeshRenderer->materials();
  if (_materialIndex < 0 || static_cast<std::size_t>(_materialIndex) >= materials.size()) return nullptr;
  return materials[static_cast<std::size_t>(_materialIndex)];
}

void ControlPoint::Init() {
  if (auto* material = TintedMaterial())
    _defaultColor = material->GetColor(ColorProperty);
  else
    engine::Debug::LogError("MeltingGoods content: point " + name() + " has no material " + std::to_string(_materialIndex));
  _following = true;
}

void ControlPoint::ShowCircle() {
  if (_guideCircleSpriteRenderer) _guideCircleSpriteRenderer->gameObject()->SetActive(true);
}

void ControlPoint::RaiseUpMeltValue() {
  _meltValue = engine::Mathf::Clamp(_meltValue + _meltRaiseValue, 0.0f, FullMelt);
  const float m = _meltValue;
  if (m < FullMelt) {
    // At m = 25, k is 0.25, and a red of 1.0 melting to 0.2 becomes 0.75 + 0.05 = 0.8. Blending
    // from the stored colour, not the current one, keeps the change even.
    const float k = m / FullMelt;
    // Opaque: the melted colour keeps an alpha of 1.
    _newColor = engine::Color(_defaultColor.r * (1 - k) + _targetColor.r * k, _defaultColor.g * (1 - k) + _targetColor.g * k,
                              _defaultColor.b * (1 - k) + _targetColor.b * k, 1);
    if (auto* material = TintedMaterial()) material->SetColor(ColorProperty, _newColor);
    // With a raise of 1 this holds at 5, 10 and so on up to 95; with a raise of 2, only at
    // multiples of 10.
    if (std::fmod(m, EffectEvery) == 0) {
      if (_pointCheckedParticle) _pointCheckedParticle->SetActive(true);
      VibrationManager::TransientVibration(m * 0.01f, 1);
    }
    if (_guideCircleSpriteRenderer)
      if (auto* circle = _guideCircleSpriteRenderer->material()) circle->SetFloat(FillProperty, m * 0.01f);
    return;
  }
  // The clamp holds further steps at 100, so they end here; without the flag the controller would
  // count this point again.
  if (_checked) return;
  _checked = true;
  _following = false;
  if (_controlPointTrigger) _controlPointTrigger->gameObject()->SetActive(false);
  if (_guideCircleSpriteRenderer) _guideCircleSpriteRenderer->gameObject()->SetActive(false);
  // Comes last because the controller may move on to the next good inside this call.
  if (auto* controller = Controller::Instance.Get()) controller->OnControlPointCheckFinished();
}

void ControlPoint::Update() {
  if (!_following || !_skinnedMeshRenderer) return;
  const float weight = _skinnedMeshRenderer->GetBlendShapeWeight(_blendKey);
  // With a sharpness of 5 and a 0.02 s frame, a tenth of the gap closes; the default of 0 leaves
  // the shape still.
  _skinnedMeshRenderer->SetBlendShapeWeight(
      _blendKey, engine::Mathf::Lerp(weight, _meltValue, engine::Time::deltaTime() * _blendShapeLerpSharpness));
}

}  // namespace MiniGames::MeltingGoods_Minigame::MeltingGoodsScripts
