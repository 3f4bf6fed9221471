/*
 * Moves one board in and out sideways, reports presses on it and plays its reveal through chained
 * tweens. PreEnter must come first, as it starts the listening and puts the board outside;
 * EnterScene and ExitScene then slide it by the same distance. Presses are passed on only between
 * ActivateInput and DectivateInput. Tween callbacks that touch the board again hold a Ref and stop
 * if it is gone, in which case the caller's callback is not run.
 */
#include "game/minigames/PictureOrReal/PictureOrRealBoardBehaviour.h"

#include "platform/engine/tween/Tween.h"

namespace MiniGames::PictureOrReal_Minigame::PictureOrRealScripts {

namespace {

constexpr float BackgroundFoldSeconds = 0.4f;
constexpr float GrowFactor = 1.4f;
constexpr float GrowSeconds = 0.5f;
constexpr float SettleFactor = 1.3f;
constexpr float SettleSeconds = 0.25f;
constexpr float AfterSettleSeconds = 0.1f;
constexpr float WiggleSeconds = 0.3f;
// The steps add up to zero, so the board ends at its starting yaw: from 10 it goes to 50, -30 and
// back to 10.
constexpr float WiggleSteps[] = {40, -80, 40};  // degrees of yaw, each from where the last ended

}  // namespace

// The target is relative to the present x, not to a stored home. A right-hand board authored at 0
// goes to 25 in PreEnter, to 0 on entering and to 25 on leaving. Moves out and in must therefore
// alternate, each after the last has finished.
float PictureOrRealBoardBehaviour::SlideX(bool out) const {
  const float away = _enterFrom == EnterFrom::Right ? SlideDistance : -SlideDistance;
  return transform()->position().x + (out ? away : -away);
}

void PictureOrRealBoardBehaviour::PreEnter() {
  if (IsFake && _stampMark) _stampMark->SetActive(false);
  _inputHandler = GetComponent<MiniGameSystem::Input::GenericInputHandler>();
  // The flag keeps a repeated call from subscribing twice, which would report each press twice.
  if (_inputHandler && !_listening) {
    _inputHandler->OnSelect.Subscribe<&PictureOrRealBoardBehaviour::OnSelected>(this);
    _listening = true;
  }
  auto p = transform()->position();
  p.x = SlideX(true);
  transform()->SetPosition(p);
}

void PictureOrRealBoardBehaviour::EnterScene(std::function<void()> onEntered) {
  engine::Tween::MoveX(gameObject(), SlideX(false), EnterSeconds)
      .SetEase(engine::Ease::InBack)
      .SetOnComplete([onEntered = std::move(onEntered)] {
        if (onEntered) onEntered();
      });
}

void PictureOrRealBoardBehaviour::ExitScene(std::function<void()> onExit) {
  engine::Tween::MoveX(gameObject(), SlideX(true), ExitSeconds).SetOnComplete([onExit = std::move(onExit)] {
    if (onExit) onExit();
  });
}

void PictureOrRealBoardBehaviour::ShowStampMark() {
  if (_stampMark) _stampMark->SetActive(true);
}

void PictureOrRealBoardBehaviour::DeactivateBackground(std::function<void()> onDone) {
  engine::Ref<PictureOrRealBoardBehaviour> self(this);
  auto grow = [self, onDone = std::move(onDone)] {
    if (!self) return;
    // Read once before growing, so both factors apply to the same base: a scale of 1 grows to 1.4
    // and settles at 1.3, not 1.4 * 1.3.
    const engine::Vector3 before = self->transform()->localScale();
    engine::Tween::Scale(self->gameObject(), before * GrowFactor, GrowSeconds).SetOnComplete([self, before, onDone] {
      if (!self) return;
      // Runs beside the settling. The wiggle takes 0.9 seconds, while onDone comes after 0.35,
      // before the last turn ends.
      self->Wiggle(0);
      engine::Tween::Scale(self->gameObject(), before * SettleFactor, SettleSeconds).SetOnComplete([self, onDone] {
        if (!self) return;
        engine::Tween::DelayedCall(self->gameObject(), AfterSettleSeconds, [onDone] {
          if (onDone) onDone();
        });
      });
    });
  };
  if (!_backgroundLayer) {
    grow();
    return;
  }
  engine::Tween::Scale(_backgroundLayer.Get(), engine::Vectors::Zero, BackgroundFoldSeconds)
      .SetEase(engine::Ease::InBack)
      .SetOnComplete(std::move(grow));
}

void PictureOrRealBoardBehaviour::Wiggle(int step) {
  if (step >= static_cast<int>(std::size(WiggleSteps))) return;
  engine::Vector3 euler = transform()->eulerAngles();
  euler.y += WiggleSteps[step];
  engine::Ref<PictureOrRealBoardBehaviour> self(this);
  engine::Tween::Rotate(gameObject(), euler, WiggleSeconds).SetOnComplete([self, step] {
    if (self) self->Wiggle(step + 1);
  });
}

void PictureOrRealBoardBehaviour::DectivateInput() {
  engine::Tween::Cancel(gameObject());
  _isEnabled = false;
  // After this, ActivateInput alone is not enough to get presses again; PreEnter has to subscribe
  // first.
  if (_inputHandler && _listening) _inputHandler->OnSelect.Unsubscribe<&PictureOrRealBoardBehaviour::OnSelected>(this);
  _listening = false;
}

void PictureOrRealBoardBehaviour::OnSelected(const PointerData&) {
  if (!_isEnabled) return;
  OnSelect.Raise(IsFake, IsLowerOne());
}

}  // namespace MiniGames::PictureOrReal_Minigame::PictureOrRealScripts
