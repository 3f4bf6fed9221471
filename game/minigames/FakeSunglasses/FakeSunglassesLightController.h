#pragma once
// The light the player drags over the pair: the shared input moves its target within the
// clamps, the light eases towards it each physics step, and every drag event while the
// buttons are still hidden adds one frame's time to the inspection. When that time reaches
// _buttonAppearTime, ButtonAppear is raised once for the pair.
#include "game/framework/input/GenericInputHandler.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/animation/Animator.h"

namespace MiniGames::FakeSunglasses_Minigame::FakeSunglassesScripts {

class FakeSunglassesCameraController;
class FakeSunglassesInspectBar;

class FakeSunglassesLightController : public engine::Behaviour {
 public:
  using PointerData = MiniGameSystem::Input::PointerData;

  FakeSunglassesLightController() { SetFrameCallbacks(engine::CallbackFixedUpdate); }

  engine::Event<> ButtonAppear;

  engine::Ref<engine::Animator> _animation;
  float _buttonAppearTime = 1.2f;
  float _dampenFactor = 8;
  float _stepValue = 0.01f;
  engine::Vector2 _minClamp{-1, -1};
  engine::Vector2 _maxClamp{1, 1};

  // Takes the camera follower and the input from the game, listens to the input and makes the
  // camera follow the light.
  void Init(FakeSunglassesInspectBar* bar);
  void ActiveInputs();
  void DeActiveInputs();
  // Inputs off, the light stops and the camera no longer follows.
  void Dispose();

  void FixedUpdate() override;

  bool IsAppeared = false;
  float ButtonTimer() const { return _buttonTimer; }
  const engine::Vector3& TargetPosition() const { return _targetPosition; }
  bool IsDisabled() const { return _isDisabled; }

 private:
  void Selected(const PointerData& data);
  void Dragged(const PointerData& data);
  void Released(const PointerData& data);
  void AdvanceInspection();

  engine::Vector3 _targetPosition{0.0f};
  engine::Vector3 _refVel{0.0f};
  float _buttonTimer = 0;
  bool _isDisabled = false;
  bool _inputsActive = false;
  engine::Ref<MiniGameSystem::Input::GenericInputHandler> _inputHandler;
  engine::Ref<FakeSunglassesCameraController> _camController;
  engine::Ref<FakeSunglassesInspectBar> _inspectBar;
};

}  // namespace MiniGames::FakeSunglasses_Minigame::FakeSunglassesScripts
