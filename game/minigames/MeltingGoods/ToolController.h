#pragma once
// The heating tool: enabled for each good (its "Open" clip, its rotator anchored), it takes
// the input 0.35 s after it was first enabled, and only one set of handlers ever. A press
// (not within 0.4 s of the last) switches its heating trigger on, a release off; a drag
// moves its movement target within its bounds and the model follows.
#include "game/framework/input/GenericInputHandler.h"
#include "game/minigames/MeltingGoods/ToolRotator.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"
#include "platform/engine/animation/Animator.h"

namespace MiniGames::MeltingGoods_Minigame::MeltingGoodsScripts {

using MiniGameSystem::Input::GenericInputHandler;
using MiniGameSystem::Input::PointerData;

class ToolVisual : public engine::Behaviour {
 public:
  ToolVisual() { SetFrameCallbacks(engine::CallbackNone); }
  engine::Ref<engine::Animator> _openCloseAnimator;   // triggers "Open", "Close"
  engine::Ref<engine::Animator> _pushReleaseAnimator;  // triggers "Push", "Release"
};

class ToolController : public engine::Behaviour {
 public:
  static constexpr float AttachDelay = 0.35f;
  static constexpr float BusySeconds = 0.4f;

  ToolController() { SetFrameCallbacks(engine::CallbackUpdate); }

  engine::Ref<engine::Transform> _objectTransform;
  engine::Ref<engine::Transform> _movementTargetTransform;
  engine::Ref<engine::GameObject> _toolTrigger;
  engine::Ref<ToolRotator> _toolRotator;
  engine::Ref<ToolVisual> _toolVisual;
  float _controlLerpSensitivity = 5;
  float _stepSize = 0.05f;
  float _xMin = -1, _xMax = 1, _yMin = -1, _yMax = 1;

  void SetInputHandler(GenericInputHandler* inputHandler) { _inputHandler = inputHandler; }
  void Control_Enabled();
  void Control_Disabled();
  void OnSelect(const PointerData& data);
  void OnDrag(const PointerData& data);
  void OnRelease(const PointerData& data);
  void Update() override;

  bool HandlersAttached() const { return _attached; }
  bool Selected() const { return _selected; }

 private:
  void SetTrigger(bool openClose, const char* trigger);

  engine::Ref<GenericInputHandler> _inputHandler;
  engine::Vector3 _targetPos{0.0f};
  bool _selected = false;
  bool _selectionFuncIsBusy = false;
  bool _attachScheduled = false;
  bool _attached = false;
};

}  // namespace MiniGames::MeltingGoods_Minigame::MeltingGoodsScripts
