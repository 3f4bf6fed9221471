/*
 * Takes the device from hidden to its single decision. PreInit has to come before OpenObject,
 * because it stores the scale that the opening tween returns to. Initialize connects the input,
 * but the handlers ignore it until ActivateInput. A drag or a release then goes through Decide,
 * which starts the device's motion and raises OnDecide, while _finished blocks a second decision.
 */
#include "game/minigames/ElectronicsChecker/ElectronicsCheckerObjectBehaviour.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::ElectronicsChecker_Minigame::ElectronicsCheckerScripts {

// Call it once, while the authored scale is still set: a second call would store zero as the scale
// to open to.
void ElectronicsCheckerObjectBehaviour::PreInit() {
  _initScale = transform()->localScale();
  transform()->SetLocalScale(engine::Vector3(0.0f));
}

void ElectronicsCheckerObjectBehaviour::Initialize(MiniGameSystem::Input::GenericInputHandler* inputHandler) {
  _inputHandler = inputHandler;
  // Dropping the old connections first keeps a repeated Initialize from handling each touch twice.
  _input.DisconnectAll();
  if (!inputHandler) return;
  _input += inputHandler->OnRelease.Subscribe<&ElectronicsCheckerObjectBehaviour::Release>(this);
  _input += inputHandler->OnSelect.Subscribe<&ElectronicsCheckerObjectBehaviour::OnSelect>(this);
  _input += inputHandler->OnDrag.Subscribe<&ElectronicsCheckerObjectBehaviour::OnDrag>(this);
}

void ElectronicsCheckerObjectBehaviour::OpenObject(std::function<void()> onOpened) {
  engine::Tween::Scale(gameObject(), _initScale, OpenSeconds).SetEase(engine::Ease::OutBack).SetOnComplete([onOpened = std::move(onOpened)] {
    if (onOpened) onOpened();
  });
}

void ElectronicsCheckerObjectBehaviour::CloseLights() {
  // An enabled animator means the lights are still running, so a second call ends here.
  if (!_animation || !_animation->enabled()) return;
  _animation->SetEnabled(false);
  for (const auto& light : _lightEffects) {
    if (!light) continue;
    engine::Color c = light->color;
    // The animation may stop at any brightness; full alpha gives each light the same start for its
    // fade.
    c.a = 1;
    light->color = c;
    engine::Tween::Alpha(light->gameObject(), 0, LightFadeSeconds);
  }
}

void ElectronicsCheckerObjectBehaviour::Dispose() { _input.DisconnectAll(); }

void ElectronicsCheckerObjectBehaviour::OnSelect(const PointerData&) {
  if (!_isEnabled || _finished) return;
  // A release counts only after a press made during the decision stage, so lifting a finger that
  // was already down decides nothing.
  _canRelease = true;
}

void ElectronicsCheckerObjectBehaviour::OnDrag(const PointerData& data) {
  if (!_isEnabled || _finished) return;
  // Only this event's movement is compared, nothing is summed. With a threshold of 25, a delta of
  // 30 throws, -30 takes, and 25 leaves the decision to the release.
  const float dy = data.delta.y;
  if (dy > _deltaAcceptValue) {
    _finished = true;
    Decide(true);
  } else if (-dy > _deltaAcceptValue) {
    _finished = true;
    Decide(false);
  }
}

void ElectronicsCheckerObjectBehaviour::Release(const PointerData& data) {
  if (!_isEnabled || _finished || !_canRelease) return;
  _finished = true;
  Dispose();
  const int height = engine::Screen::height();
  // On a screen 1920 high, y 1500 gives 0.78 and throws, y 400 gives 0.21 and takes. A height of
  // zero counts as a take.
  Decide(height > 0 && data.position.y / static_cast<float>(height) >= 0.5f);
}

void ElectronicsCheckerObjectBehaviour::Decide(bool thrown) {
  if (thrown) ThrowToCustomer();
  else TakeObject();
  OnDecide.Raise(thrown);
}

void ElectronicsCheckerObjectBehaviour::ThrowToCustomer() {
  if (_lazySusanAnimation) _lazySusanAnimation->SetEnabled(false);
  // Without a body or a target the device stays put, but Decide still raises OnDecide.
  if (!_body || !_targetPoint) return;
  // A kinematic body does not react to forces, so this has to come before AddForce.
  _body->isKinematic = false;
  const engine::Vector3 direction = engine::Vec::Normalize(_targetPoint->localPosition() - transform()->localPosition());
  _body->AddForce(direction * _forceAmount, engine::ForceMode::VelocityChange);
}

void ElectronicsCheckerObjectBehaviour::TakeObject() {
  if (_lazySusanAnimation) _lazySusanAnimation->SetEnabled(false);
  // From z 0 the device ends at -10, behind a camera that stands at z -8.
  engine::Tween::MoveZ(gameObject(), transform()->position().z - TakeDistance, TakeSeconds);
}

}  // namespace MiniGames::ElectronicsChecker_Minigame::ElectronicsCheckerScripts
