#pragma once
// The checking tool: its controller takes the finger through the controller's input handler
// (a press shows the contact volume, at most one accepted press each 0.35 s; a release hides
// it), its movement follows the drags within a square, and its visual brings the model into
// the hand and takes it away. ToolTrigger marks the contact volume.
#include "game/framework/input/GenericInputHandler.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/ScopedConnections.h"
#include "platform/engine/animation/Animator.h"

namespace MiniGames::FakeCop_Minigame::FakeCopScripts {

class ToolTrigger : public engine::Behaviour {
 public:
  ToolTrigger() { SetFrameCallbacks(engine::CallbackNone); }
};

class ToolMovement : public engine::Behaviour {
 public:
  ToolMovement() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<engine::Transform> _objectTransform;
  engine::Ref<engine::Transform> _movementTargetTransform;
  float _controlLerpSensitivity = 3;
  float _stepSize = 0.005f;
  float _xMin = -1, _xMax = 1, _yMin = -1, _yMax = 1;
  engine::Vector3 _targetPos{0.0f};

  void MoveTargetDirect(const MiniGameSystem::Input::PointerData& data);
  void MoveObjectWithLerp();
};

class ToolVisual : public engine::Behaviour {
 public:
  ToolVisual() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<engine::Animator> _handAnimator;  // "Select", "Release"
  engine::Ref<engine::GameObject> _modelParent;
  engine::Ref<engine::Transform> _modelParentOnControlPos;
  float _startTweenDuration = 0;
  float _finishTweenDuration = 0;

  void OnSelected();
  void OnReleased();
  void Model_StartAnim();
  void Model_FinishAnim();
};

class ToolController : public engine::Behaviour {
 public:
  static constexpr float SelectionBusySeconds = 0.35f;

  ToolController() { SetFrameCallbacks(engine::CallbackUpdate); }

  engine::Ref<ToolVisual> _toolVisual;
  engine::Ref<ToolMovement> _toolMovement;
  engine::Ref<engine::GameObject> _toolTrigger;

  // Raised once a frame.
  engine::OwnedEvent<ToolController> OnUpdate;

  void Init();
  void Control_Enabled();
  void Control_Disabled();
  void OnSelected(const MiniGameSystem::Input::PointerData& data);
  void OnReleased(const MiniGameSystem::Input::PointerData& data);
  void StartAnim() {
    if (_toolVisual) _toolVisual->Model_StartAnim();
  }
  void FinishAnim() {
    if (_toolVisual) _toolVisual->Model_FinishAnim();
  }

  bool IsControlEnabled() const { return _controls.Count() > 0; }
  bool IsSelected() const { return _selected; }

  void Update() override { OnUpdate.Raise(); }

 private:
  engine::Ref<MiniGameSystem::Input::GenericInputHandler> _inputHandler;
  bool _selected = false;
  bool _selectionFuncIsBusy = false;
  engine::ScopedConnections _controls;
};

}  // namespace MiniGames::FakeCop_Minigame::FakeCopScripts
