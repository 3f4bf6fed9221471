/*
 * Turns physics contact into a growing fill and, once full, into a checked item. The zone's enter
 * and exit callbacks only record whether the tool touches, and Update shows or hides the circle
 * from that flag. Each stay callback raises the fill through CheckRaised, and completion reports
 * to the running Controller, which counts the items.
 */
#include "game/minigames/FakeCop/ItemToCheck.h"

#include <algorithm>

#include "game/framework/managers/VibrationManager.h"
#include "game/minigames/FakeCop/Controller.h"
#include "game/minigames/FakeCop/ToolController.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Material.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::FakeCop_Minigame::FakeCopScripts {

using MiniGameSystem::Managers::VibrationManager;

namespace {
bool IsTool(engine::Collider* other) { return other && other->gameObject()->GetComponent<ToolTrigger>(); }
}  // namespace

void ItemToCheck::SetFill(float value) {
  if (!_fillRenderer) return;
  if (auto* material = _fillRenderer->material()) material->SetFloat(FillProperty, value);
}

void ItemToCheck::CheckRaised() {
  // With 0.02 a step, an empty circle needs about 50 contact steps. Leaving the zone does not
  // reset the value, so a later contact resumes where it stopped.
  _checkFillValue = std::clamp(_checkFillValue + _fillRaiseValue, 0.0f, 1.0f);
  SetFill(_checkFillValue);
  if (_checkFillValue >= 1) CheckCompleted();
  Vibrate();
}

void ItemToCheck::CheckCompleted() {
  // Set before the controller is told, so the item already reads as checked there; the zone tests
  // the same flag to stop raising the fill.
  _checked = true;
  if (auto* controller = Controller::Instance.Get()) controller->OnItemChecked();
  if (_fakeImage) {
    // The authored scale is saved before zeroing, as it is the target the stamp grows back to.
    _fakeDefaultScale = _fakeImage->transform()->localScale();
    _fakeImage->transform()->SetLocalScale(engine::Vectors::Zero);
    _fakeImage->SetActive(true);
    engine::Tween::Scale(_fakeImage.Get(), _fakeDefaultScale, StampSeconds).SetEase(engine::Ease::OutBack);
  }
  if (_animator) _animator->SetTrigger("Checked");
  HideFillCircles();
}

void ItemToCheck::Vibrate() {
  if (++_vibrateCounter < _vibrateFrequency) return;
  _vibrateCounter = 0;
  VibrationManager::TransientVibration(1.0f, _checkFillValue);
}

void ItemToCheck::ShowFillCircles() {
  if (_fillRenderer) _fillRenderer->gameObject()->SetActive(true);
}

void ItemToCheck::HideFillCircles() {
  if (_fillRenderer) _fillRenderer->gameObject()->SetActive(false);
}

void ItemToCheck::ShowFillCirclesFirst() {
  ShowFillCircles();
  SetFill(0.01f);
}

void ItemToCheckTrigger::FillCircle_Activate() {
  _fillCircleActive = true;
  if (_itemToCheck) _itemToCheck->ShowFillCircles();
}

void ItemToCheckTrigger::FillCircle_DeActivate() {
  if (_itemToCheck) _itemToCheck->HideFillCircles();
  _fillCircleActive = false;
}

void ItemToCheckTrigger::OnTriggerEnter(engine::Collider* other) {
  if (!checked() && IsTool(other)) _toolTriggered = true;
}

void ItemToCheckTrigger::OnTriggerExit(engine::Collider* other) {
  if (!checked() && IsTool(other)) _toolTriggered = false;
}

void ItemToCheckTrigger::OnTriggerStay(engine::Collider* other) {
  if (checked()) {
    // Switches the zone off on the next contact step after completion, not during it.
    gameObject()->SetActive(false);
    return;
  }
  if (IsTool(other) && _itemToCheck) _itemToCheck->CheckRaised();
}

// Comparing the two flags makes the circle switch once per change of contact instead of every
// frame.
void ItemToCheckTrigger::Update() {
  if (_toolTriggered && !_fillCircleActive)
    FillCircle_Activate();
  else if (!_toolTriggered && _fillCircleActive)
    FillCircle_DeActivate();
}

}  // namespace MiniGames::FakeCop_Minigame::FakeCopScripts
