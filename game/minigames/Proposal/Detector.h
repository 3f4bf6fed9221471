#pragma once
// The detector: a press (not within 0.3 s of the last one) turns it on (its sensing trigger
// comes on); a drag moves its movement target within its bounds and the model follows it;
// a release turns it off. The lights keep what they have counted when it leaves a point.
#include "game/framework/input/GenericInputHandler.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"
#include "platform/engine/animation/Animator.h"

namespace MiniGames::Proposal_Minigame::ProposalScripts {

class DetectorTrigger;
class DetectorVisual;
using MiniGameSystem::Input::GenericInputHandler;
using MiniGameSystem::Input::PointerData;

class Detector : public engine::Behaviour {
 public:
  static constexpr float BusySeconds = 0.3f;

  Detector() { SetFrameCallbacks(engine::CallbackUpdate); }

  engine::Ref<engine::Transform> _objectTransform;
  engine::Ref<engine::Transform> _movementTargetTransform;
  engine::Ref<engine::Animator> _openCloseAnimator;  // triggers "Open", "Close"
  engine::Ref<engine::Animator> _selectionAnimator;  // triggers "Turn", "Idle"
  engine::Ref<DetectorVisual> _detectorVisual;
  engine::Ref<DetectorTrigger> _detectorTrigger;
  float _controlLerpSensitivity = 5;
  float _stepSize = 0.05f;
  float _xMin = -1, _xMax = 1, _zMin = -1, _zMax = 1;

  void SetInputHandler(GenericInputHandler* inputHandler) { _inputHandler = inputHandler; }
  void Model_Show();
  void Control_Enabled();
  void Control_Disabled();
  // Counting off, the lights reset, the sensing trigger off and on again.
  void OnReset();
  void OnSelect(const PointerData& data);
  void OnDrag(const PointerData& data);
  void OnRelease(const PointerData& data);
  void Update() override;

  bool UsingActive() const { return _usingActive; }
  bool Selected() const { return _selected; }
  bool ControlEnabled() const { return _controlEnabled; }

 private:
  void SetSensing(bool on);

  engine::Ref<GenericInputHandler> _inputHandler;
  engine::Vector3 _targetPos{0.0f};
  bool _usingActive = false;
  bool _selected = false;
  bool _selectionFuncIsBusy = false;
  bool _controlEnabled = false;
};

}  // namespace MiniGames::Proposal_Minigame::ProposalScripts
