#pragma once
// One earpod in the box: selected by a finger it lifts and turns toward the ear and follows the
// finger (the drag component); released it flies home. Each frame after the others, until it
// fits, it checks the fit (within 1.4 units of the ear) and then assists the depth: within the
// height band of the ear its z closes in on the ear, outside it goes back toward its own z,
// a sixth of the way a frame. A fitted earpod settles in the ear and reports its fit.
#include "game/minigames/EarpodTester/EarpodBehaviour.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"
#include "platform/engine/selection/FingerDrag.h"
#include "platform/engine/selection/FingerSelectable.h"

namespace MiniGames::EarpodTester_Minigame::EarpodTesterScripts {

class EarpodsController : public engine::Behaviour {
 public:
  static constexpr float FitDistance = 1.4f;
  static constexpr float LiftHeight = 1.5f;
  static constexpr float LiftSeconds = 0.15f;
  static constexpr float TurnSeconds = 0.125f;
  static constexpr float HomeSeconds = 0.1f;
  static constexpr float SettleSeconds = 0.15f;
  static constexpr float MoveOutX = 10;
  static constexpr float MoveOutSeconds = 0.25f;
  static constexpr float DepthStep = 1.0f / 6;
  static inline const engine::Vector3 HeldAngles{44.1f, 121.172f, 80.62f};

  EarpodsController() { SetFrameCallbacks(engine::CallbackLateUpdate); }

  engine::OwnedEvent<EarpodsController, EarpodsController*, EarpodType> OnFit;
  engine::Ref<EarpodBehaviour> _earpodBehaviour;
  engine::Ref<engine::FingerSelectable> _fingerSelectable;
  engine::Ref<engine::FingerDrag> _fingerDrag;
  engine::Ref<engine::Transform> _targetPosition;
  float _distance = 2;
  engine::Vector3 _initialPosition{0.0f};
  engine::Vector3 _initialRotation{0.0f};

  bool IsFit() const { return _isFit; }

  void OnSelected(int finger);
  void OnReleased(int finger);
  void MoveOut();
  // The depth assist's one step for the earpod's position against the ear's.
  static float AssistedZ(const engine::Vector3& earpod, const engine::Vector3& ear, float initialZ, float distance);

  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override { Unsubscribe(); }

 private:
  void Dispose();
  void Unsubscribe();
  void ShowMarker(bool shown);

  bool _isFit = false;
  bool _subscribed = false;
};

}  // namespace MiniGames::EarpodTester_Minigame::EarpodTesterScripts
