/*
 * Turns pointer events into the iron's movement, steam, haptics and brush. Initialize must come
 * first: it records the resting place, sets the iron aside and subscribes to the input; JoinScene
 * then slides it in and enables it. A press or drag starts steam, haptic and brush together, and a
 * release fades the steam before hiding the brush. Both paths share _isContinousOn and the single
 * steam tween, which each new fade replaces.
 */
#include "game/minigames/IronTshirt/IronTshirt_IronController.h"

#include <algorithm>

#include "game/framework/managers/VibrationManager.h"
#include "platform/engine/Screen.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::IronTshirt_Minigame::IronTshirtScripts {

using MiniGameSystem::Managers::VibrationManager;

namespace {

const engine::Vector3 WorldRight(1, 0, 0);

}  // namespace

// The finger's place as a fraction of the screen width: 270 of 1080 pixels gives 0.25. A screen
// without width counts as the middle, which avoids a division by zero.
float IronTshirt_IronController::Across(const PointerData& pointer) {
  const float width = static_cast<float>(engine::Screen::width());
  return width > 0 ? pointer.position.x / width : 0.5f;
}

// Weakest in the middle, 0.45 * 0.5 = 0.225, and rising to 0.45 at either edge.
float IronTshirt_IronController::HapticIntensityAt(float px) { return 0.45f * std::max(px, 1 - px); }

engine::Quaternion IronTshirt_IronController::OrientationAt(float px) const {
  if (!_lefty || !_righty) return transform()->rotation();
  return engine::Quat::Lerp(_lefty->rotation(), _righty->rotation(), px);
}

void IronTshirt_IronController::Initialize(MiniGameSystem::Input::GenericInputHandler* handler) {
  // Read before the iron is moved aside, because JoinScene and ExitScene both measure from it.
  _initPos = transform()->position();
  transform()->SetPosition(_initPos + WorldRight * AsideDistance);
  ShowBrush(false);
  SetSteamRate(0);
  _genericInputHandler = handler;
  if (!handler) return;
  handler->OnDrag.Subscribe<&IronTshirt_IronController::OnDrag>(this);
  handler->OnSelect.Subscribe<&IronTshirt_IronController::OnSelect>(this);
  handler->OnRelease.Subscribe<&IronTshirt_IronController::OnRelease>(this);
}

void IronTshirt_IronController::Dispose() {
  auto* handler = _genericInputHandler.Get();
  // Cleared before unsubscribing, so a second call, such as the one from OnDestroy, finds no
  // handler and returns.
  _genericInputHandler.Reset();
  if (!handler) return;
  handler->OnDrag.Unsubscribe<&IronTshirt_IronController::OnDrag>(this);
  handler->OnSelect.Unsubscribe<&IronTshirt_IronController::OnSelect>(this);
  handler->OnRelease.Unsubscribe<&IronTshirt_IronController::OnRelease>(this);
}

void IronTshirt_IronController::JoinScene(std::function<void()> onJoined) {
  engine::Ref<IronTshirt_IronController> self(this);
  engine::Tween::Move(gameObject(), _initPos, JoinSeconds).SetEase(engine::Ease::OutBack).SetOnComplete([self, onJoined = std::move(onJoined)] {
    VibrationManager::Vibrate(VibrationManager::HapticTypes::MediumImpact);
    // Enabled only at the end of the slide, since OnDrag writes the same position that the tween
    // is driving.
    if (self) self->_isEnabled = true;
    if (onJoined) onJoined();
  });
}

void IronTshirt_IronController::ExitScene(std::function<void()> onExited) {
  // The haptic is started for 99 seconds, so an iron that leaves under a pressed finger has to
  // stop it here.
  if (_isContinousOn) {
    _isContinousOn = false;
    VibrationManager::StopContinuousHaptic();
  }
  engine::Tween::Move(gameObject(), _initPos + WorldRight * AsideDistance, ExitSeconds)
      .SetEase(engine::Ease::InBack)
      .SetOnComplete(std::move(onExited));
}

void IronTshirt_IronController::SetSpriteForPainter(std::shared_ptr<engine::Texture> texture) {
  if (_painterParent) _painterParent->SetBlendTexture(std::move(texture));
}

void IronTshirt_IronController::ShowBrush(bool shown) {
  if (_painterParent) _painterParent->gameObject()->SetActive(shown);
}

void IronTshirt_IronController::SetSteamRate(float rate) {
  if (_steam) _steam->emission.rateOverTime = rate;
}

void IronTshirt_IronController::SteamTo(float rate, float seconds, std::function<void()> then) {
  // Two fades must not write the rate at once, and a release's fade ends by hiding the brush,
  // which a new press still needs.
  if (_steamTween) engine::Tween::Cancel(gameObject(), _steamTween);
  _steamTween = 0;
  // Without steam the follow-up runs at once, so a release still hides the brush.
  if (!_steam) {
    if (then) then();
    return;
  }
  engine::Ref<engine::ParticleSystem> steam(_steam.Get());
  // Starts from the present rate, so a fade cut short at 15 goes on from 15 without a jump.
  auto tween = engine::Tween::Value(gameObject(), _steam->emission.rateOverTime.constant(), rate, seconds, [steam](float r) {
    if (steam) steam->emission.rateOverTime = r;
  });
  if (then) tween.SetOnComplete(std::move(then));
  _steamTween = tween.uniqueId();
}

void IronTshirt_IronController::StartContinuous() {
  // Begins at zero intensity; the next drag event sets the real one.
  VibrationManager::ContinuousHaptic(0, 0, HapticSeconds, this, true);
  _isContinousOn = true;
  ShowBrush(true);
}

void IronTshirt_IronController::OnSelect(const PointerData& pointer) {
  if (!_isEnabled) return;
  SteamTo(_particleRateOverTimeTarget, SteamUpSeconds);
  StartContinuous();
  engine::Tween::RotateTo(gameObject(), OrientationAt(Across(pointer)), TurnSeconds);
}

void IronTshirt_IronController::OnDrag(const PointerData& pointer) {
  if (!_isEnabled) return;
  const float px = Across(pointer);
  if (_isContinousOn) {
    VibrationManager::UpdateContinuousHaptic(HapticIntensityAt(px), 0.15f, HapticSeconds, true);
  } else {
    // Reached when the press came while the iron was disabled and OnSelect ignored it; the first
    // drag afterwards starts everything, with a shorter fade.
    SteamTo(_particleRateOverTimeTarget, SteamUpOnDragSeconds);
    StartContinuous();
  }
  const engine::Vector3 p = transform()->position();
  // Moves by the finger's delta, not to the finger. From x = 0.8 a drag of 50 pixels aims at 1.3
  // and is held at a bound of 1.
  const engine::Vector3 target(std::clamp(p.x + pointer.delta.x * UnitsPerPixel, _minX, _maxX), p.y,
                               std::clamp(p.z + pointer.delta.y * UnitsPerPixel, _minY, _maxY));
  transform()->SetPosition(glm::mix(p, target, std::clamp(_lerpMultiplier, 0.0f, 1.0f)));
  transform()->SetRotation(OrientationAt(px));
}

void IronTshirt_IronController::OnRelease(const PointerData&) {
  if (!_isEnabled) return;
  if (_isContinousOn) {
    _isContinousOn = false;
    VibrationManager::StopContinuousHaptic();
  }
  engine::Ref<IronTshirt_IronController> self(this);
  // The brush stays on during the fade and goes only when the steam has reached zero.
  SteamTo(0, SteamDownSeconds, [self] {
    if (self) self->ShowBrush(false);
  });
}

}  // namespace MiniGames::IronTshirt_Minigame::IronTshirtScripts
