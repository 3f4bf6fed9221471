/*
 * Drives the terminal's screen, reading bar and slips. StartFill begins a chain in which FillBar
 * waits, lights one segment and calls itself again, until the bar is full and OnContactlessSuccess
 * is raised. StopFill breaks the chain and empties the bar; ResetPos does this too and restores
 * the default screen. _isFilling and _barIndex hold the state of the chain.
 */
#include "game/minigames/FakeCreditCard/FakeCCPosBehaviour.h"

#include "game/framework/managers/VibrationManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/Material.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::FakeCreditCard_Minigame::FakeCreditCardScripts {

using MiniGameSystem::Managers::VibrationManager;

engine::GameObject* FakeCCPosBehaviour::SegmentAt(int index) const {
  if (index >= 0 && index < static_cast<int>(_barFills.size()) && _barFills[static_cast<std::size_t>(index)])
    return _barFills[static_cast<std::size_t>(index)].Get();
  engine::Debug::LogError("FakeCreditCard content: the terminal has no bar segment " + std::to_string(index));
  return nullptr;
}

engine::Color FakeCCPosBehaviour::ScreenColor() const {
  auto* material = _renderer ? _renderer->sharedMaterial() : nullptr;
  // A clear colour means that there is no renderer or no material.
  return material ? material->color() : engine::Color::Clear();
}

void FakeCCPosBehaviour::SetScreen(const engine::Color& color, const std::string& text) {
  if (_renderer)
    if (auto* material = _renderer->material()) material->SetColor(color);
  if (_screenText) _screenText->text = text;
}

void FakeCCPosBehaviour::ResetPos() {
  SetScreen(_defaultColor, _defaultText);
  StopFill();
}

void FakeCCPosBehaviour::NoContactless() { SetScreen(_warningColor, _slideTry); }

void FakeCCPosBehaviour::BarSetScale(bool full) {
  if (!_barParent) return;
  engine::Tween::Scale(_barParent.Get(), full ? engine::Vectors::One : engine::Vectors::Zero, BarScaleSeconds)
      .SetEase(engine::Ease::OutBack);
}

void FakeCCPosBehaviour::StartFill() {
  // A second chain would share _barIndex and fill the bar too fast. The flag stays set when the
  // bar is full, so a new fill needs StopFill first.
  if (_isFilling) return;
  _isFilling = true;
  if (_screenText) _screenText->text = _readingCardText;
  BarSetScale(true);
  FillBar();
}

void FakeCCPosBehaviour::FillBar() {
  // With four segments at 0.25 s, success comes 1 s after StartFill, in the same callback that
  // lights the fourth. An empty list succeeds at once.
  if (_barIndex >= static_cast<int>(_barFills.size())) {
    OnContactlessSuccess.Raise();
    return;
  }
  engine::Ref<FakeCCPosBehaviour> self(this);
  _fillTween = MiniGameSystem::LTweenExtension::GetWrapped(engine::Tween::DelayedCall(gameObject(), _fillInterval, [self] {
                                                             if (!self) return;
                                                             VibrationManager::Vibrate(VibrationManager::HapticTypes::LightImpact);
                                                             // A missing segment is logged and passed over; the
                                                             // index still advances, so a gap costs its interval
                                                             // but does not stall the payment.
                                                             if (auto* segment = self->SegmentAt(self->_barIndex)) segment->SetActive(true);
                                                             ++self->_barIndex;
                                                             self->FillBar();
                                                           }),
                                                           gameObject());
}

void FakeCCPosBehaviour::StopFill() {
  if (!_isFilling) return;
  _isFilling = false;
  // Each step stores its delay in _fillTween, so cancelling that one pending delay ends the chain.
  _fillTween.Cancel(false);
  BarSetScale(false);
  _barIndex = 0;
  for (const auto& segment : _barFills)
    if (segment) segment->SetActive(false);
}

void FakeCCPosBehaviour::OnSlide() {
  VibrationManager::Vibrate(VibrationManager::HapticTypes::Selection);
  // The reset must come first, because it writes the default text and would overwrite the slide
  // prompt.
  ResetPos();
  if (_screenText) _screenText->text = _slideDown;
}

void FakeCCPosBehaviour::Approved() { SetPaper(PaperState::Approved); }

void FakeCCPosBehaviour::Rejected() { SetPaper(PaperState::Rejected); }

void FakeCCPosBehaviour::SetPaper(PaperState state) {
  const bool approved = state == PaperState::Approved;
  SetScreen(approved ? engine::Color::Green() : engine::Color::Red(), approved ? _approvedText : _rejectedText);
  // Both slips are set each time, so one left from an earlier card is hidden when the result
  // differs.
  if (_approvedPaper) _approvedPaper->SetActive(approved);
  if (_rejectedPaper) _rejectedPaper->SetActive(!approved);
  if (_animator) _animator->SetTrigger("Paper");
}

}  // namespace MiniGames::FakeCreditCard_Minigame::FakeCreditCardScripts
