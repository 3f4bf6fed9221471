#pragma once
// The injector's tip. Every physics step while it is not injecting it turns a third of the
// way towards the first atom within reach (faced level with it, tipped down to x 90), else
// back towards its rotation at start. Meeting an atom not yet injected starts the injection:
// the controller stops, the blend shape fills towards 100 and the plunger goes down over the
// share of 1.5 s still to go. A release pauses it where it is; the next press goes on with
// it (a press while it runs changes nothing).
#include <array>

#include "game/framework/input/GenericInputHandler.h"
#include "game/minigames/AtomMaster/AtomBehaviour.h"
#include "game/minigames/AtomMaster/InjectorController.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Math.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/ScopedConnections.h"

namespace MiniGames::AtomMaster_Minigame::AtomMasterScripts {

class InjectorBehaviour : public engine::Behaviour {
 public:
  using PointerData = MiniGameSystem::Input::PointerData;

  static constexpr float AimRadius = 1.35f;
  static constexpr float TurnShare = 1.0f / 3;
  static constexpr float FacedXAngle = 90;
  static constexpr int InjectionShape = 0;
  static constexpr float FullWeight = 100;
  static constexpr float FullInjectionSeconds = 1.5f;
  static constexpr float PusherInjectedY = 1.0f;
  static constexpr float PusherRestY = -1.69f;
  static constexpr float ResetSeconds = 0.15f;

  InjectorBehaviour() { SetFrameCallbacks(engine::CallbackFixedUpdate); }

  engine::Ref<InjectorController> _injectorController;
  engine::Ref<engine::SkinnedMeshRenderer> _mesh;
  engine::Ref<engine::GameObject> _pusher;
  engine::LayerMask _atomLayers{engine::LayerMask::Nothing};
  engine::Ref<engine::ParticleSystem> _splash;
  engine::Ref<AtomBehaviour> _currentAtom;
  bool _injecting = false;
  engine::Quaternion _initialRotation{1, 0, 0, 0};

  float Weight() const;
  // Stopped by a release and not yet gone on.
  bool Paused() const { return _injecting && _paused; }

  void StartInjection();
  void StopInjection();
  void Reset();
  // One aiming step.
  void Aim();

  void Start() override;
  void FixedUpdate() override {
    if (!_injecting) Aim();
  }
  void OnTriggerEnter(engine::Collider* other) override;

 private:
  void OnSelect(const PointerData&);
  void OnRelease(const PointerData&);
  void Completed();

  bool _paused = false;
  std::array<engine::Collider*, 1> _hits{};
  engine::ScopedConnections _connections;
};

}  // namespace MiniGames::AtomMaster_Minigame::AtomMasterScripts
