/*
 * Declares a component driven by events and tweens instead of frame updates. Its public references
 * and limits are filled in first, then Initialize connects the input, EnterScene brings it in and
 * enables it, and ExitScene disconnects and shrinks it. Pointer events decide whether it is held,
 * and being held decides whether its trigger volume can meet hints.
 */
#pragma once
// The X-ray scanner: held and dragged over the device, it scans each hidden hint it stays on
// for `_fillTime` (its gauge's blend shape 0 going from 100 to 0) and reports it once.
#include <functional>

#include "game/framework/input/GenericInputHandler.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/ScopedConnections.h"
#include "platform/engine/Transform.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::ElectronicsChecker_Minigame::ElectronicsCheckerScripts {

class ElectronicsCheckerHiddenHintBehaviour;

class ElectronicsCheckerXrayController : public engine::Behaviour {
 public:
  using PointerData = MiniGameSystem::Input::PointerData;
  // The gauge's resting weight; a scan runs from here down to 0, and an aborted one returns here.
  static constexpr float IdleWeight = 100;
  static constexpr float ResetSeconds = 0.1f;
  static constexpr float ExitSeconds = 0.5f;
  static constexpr float HapticIntensity = 0.15f;
  static constexpr float HapticSharpness = 0.4f;
  // Only an upper limit: finishing the scan, leaving the hint or releasing the pointer stops the
  // haptic sooner.
  static constexpr float HapticSeconds = 99;

  ElectronicsCheckerXrayController() { SetFrameCallbacks(engine::CallbackNone); }

  engine::OwnedEvent<ElectronicsCheckerXrayController> OnHintFound;
  engine::Ref<engine::GameObject> _screenObject;
  engine::Ref<engine::Transform> _startPoint;
  // Enabled by a hold and disabled by a release, so passing over a hint without holding scans
  // nothing.
  engine::Ref<engine::Collider> _triggerVolume;
  engine::Ref<engine::SkinnedMeshRenderer> _filler;
  // Seconds of contact for one scan; leaving or releasing early discards the progress.
  float _fillTime = 0;
  engine::Ref<engine::ParticleSystem> _realParticle;
  engine::Ref<engine::ParticleSystem> _fakeParticle;
  float _minX = 0, _maxX = 0, _minY = 0, _maxY = 0;

  void Initialize(MiniGameSystem::Input::GenericInputHandler* inputHandler, engine::GameObject* rayPlane);
  void EnterScene();
  void ExitScene(std::function<void()> onExit);

  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;

  // True from the end of the entry move until ExitScene is called.
  bool IsEnabled() const { return _isEnabled; }
  bool IsHeld() const { return _xrayEnabled; }
  float Weight() const;

 private:
  void OnSelect(const PointerData& data);
  void OnDrag(const PointerData& data);
  void OnRelease(const PointerData& data);
  void Hold(bool held);
  void TweenWeight(float to, float seconds, std::function<void()> done = {});
  static ElectronicsCheckerHiddenHintBehaviour* HintOf(engine::Collider* other);

  engine::Ref<MiniGameSystem::Input::GenericInputHandler> _genericInput;
  engine::Ref<engine::GameObject> _rayPlane;
  engine::ScopedConnections _input;
  // The latest gauge tween, scan or reset, kept so that the next one can cancel it.
  engine::TweenDescr _progress;
  bool _isEnabled = false;
  bool _xrayEnabled = false;
};

}  // namespace MiniGames::ElectronicsChecker_Minigame::ElectronicsCheckerScripts
