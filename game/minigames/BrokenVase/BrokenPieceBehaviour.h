#pragma once
// One broken piece of a vase. Offered, it slides in and becomes playable; a finger picks it up
// (it lifts and straightens) and the drag component carries it in x and y; released before it
// fits it flies back to where it became playable. After every frame's updates, from the moment
// it is switched on until it fits, it tests the fit (within FitDistance of its place) and then,
// while its height is within _distance of the place's, draws its depth a sixth of the way
// towards the place. A fitted piece takes no touches, settles in its place and reports the fit.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/selection/FingerDrag.h"
#include "platform/engine/selection/FingerSelectable.h"

namespace MiniGames::BrokenVase_Minigame::BrokenVaseScripts {

class BrokenPieceBehaviour : public engine::Behaviour {
 public:
  static constexpr float FitDistance = 0.2f;
  static constexpr float DepthStep = 1.0f / 6;
  static constexpr float LiftHeight = 1;
  static constexpr float LiftSeconds = 0.15f;
  static constexpr float ReturnSeconds = 0.1f;
  static constexpr float SettleSeconds = 0.15f;
  static constexpr float WiggleDegrees = 10;
  static constexpr float WiggleSeconds = 0.1f;

  BrokenPieceBehaviour() { SetFrameCallbacks(engine::CallbackLateUpdate); }

  // Raised with Angle when the piece is picked; nothing listens.
  engine::OwnedEvent<BrokenPieceBehaviour, float> OnPieceSelected;
  engine::OwnedEvent<BrokenPieceBehaviour, BrokenPieceBehaviour*> OnFit;

  float Angle = 0;  // the vase's yaw that turns this piece's gap towards the player
  engine::Ref<engine::FingerSelectable> _fingerSelectable;
  engine::Ref<engine::FingerDrag> _fingerDrag;
  engine::Vector3 _targetPosition{0.0f};  // world
  float _distance = 1;
  engine::Ref<engine::ParticleSystem> _lines;
  engine::Vector3 _initialPosition{0.0f};
  engine::Vector3 _initialRotation{0.0f};
  bool _isFit = false;

  void Initialize();
  void OnSelected(int finger);
  void OnReleased(int finger);
  void CheckFit();
  void Dispose();
  void DisposeControllers();

  void LateUpdate() override;
  void OnDestroy() override { RemoveListeners(); }

 private:
  void RemoveListeners();

  bool _listening = false;
};

}  // namespace MiniGames::BrokenVase_Minigame::BrokenVaseScripts
