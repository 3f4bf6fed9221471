/*
 * Declares the hands as a component driven wholly by events: pointer input, trigger contacts and
 * tween completions. The public references and limits are to be filled in before use; then
 * Initialize connects the input, EnterScene makes the hands respond and ExitScene disconnects them
 * again. After ExitScene, another Initialize is needed before input reaches them.
 */
#pragma once
// The pair of hands: held and dragged over the device, they feel each hidden hint they stay
// on for `_fillTime` and report it once. A pointer shows up after 5 s of searching without a
// hint.
#include <functional>

#include "game/framework/input/GenericInputHandler.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/ScopedConnections.h"
#include "platform/engine/Transform.h"
#include "platform/engine/animation/Animator.h"

namespace MiniGames::ElectronicsChecker_Minigame::ElectronicsCheckerScripts {

class ElectronicsCheckerHiddenHintBehaviour;

class ElectronicsCheckerHandsController : public engine::Behaviour {
 public:
  using PointerData = MiniGameSystem::Input::PointerData;
  static constexpr float HintShowerDelay = 5;
  static constexpr float HintShowerScale = 0.38f;
  // A factor on the current scale: from 0.38 the pulse peaks at 0.38 * 1.2 = 0.456.
  static constexpr float HintShowerPulse = 1.2f;
  static constexpr float HintShowerPulseSeconds = 0.3f;

  ElectronicsCheckerHandsController() { SetFrameCallbacks(engine::CallbackNone); }

  // Raised once for each hint, after its IsFound has been set.
  engine::OwnedEvent<ElectronicsCheckerHandsController> OnHintFound;
  engine::Ref<engine::Transform> _startPoint;
  engine::Ref<engine::Transform> _endPoint;
  // Seconds of unbroken contact needed for a find; leaving or releasing early loses the progress.
  float _fillTime = 0;
  engine::Ref<engine::Animator> _rightHand;
  engine::Ref<engine::Animator> _leftHand;
  engine::Ref<engine::Animator> _parentAnimation;
  engine::Ref<engine::GameObject> _hintShower;
  engine::Ref<engine::Collider> _triggerVolume;
  // Limits passed to MoveByDrag with every drag.
  float _minX = 0, _maxX = 0, _minY = 0, _maxY = 0;

  void Initialize(MiniGameSystem::Input::GenericInputHandler* inputHandler);
  void EnterScene();
  // onExit runs when the hands reach the end point, not when the call returns.
  void ExitScene(std::function<void()> onExit);

  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;

  bool IsEnabled() const { return _isEnabled; }
  bool IsSearching() const { return _isSearching; }

 private:
  void OnSelect(const PointerData& data);
  void OnDrag(const PointerData& data);
  void OnRelease(const PointerData& data);
  void Search(bool searching);
  void ScheduleHintShower();
  void ResetHintShower();
  static ElectronicsCheckerHiddenHintBehaviour* HintOf(engine::Collider* other);

  engine::Ref<MiniGameSystem::Input::GenericInputHandler> _genericInput;
  engine::ScopedConnections _input;
  // True between arriving and starting to leave; input and trigger contacts are ignored otherwise.
  bool _isEnabled = false;
  bool _isSearching = false;
};

}  // namespace MiniGames::ElectronicsChecker_Minigame::ElectronicsCheckerScripts
