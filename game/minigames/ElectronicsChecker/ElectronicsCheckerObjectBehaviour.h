#pragma once
// The device on the turntable: invisible (scale zero) until it opens; at the decision stage a
// flick up or a release in the upper half of the screen throws it back at the customer (the
// call "fake"), a flick down or a release in the lower half takes it (the call "real"). One
// call only.
#include <functional>
#include <vector>

#include "game/framework/input/GenericInputHandler.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Rigidbody.h"
#include "platform/engine/ScopedConnections.h"
#include "platform/engine/Transform.h"
#include "platform/engine/animation/Animator.h"

namespace MiniGames::ElectronicsChecker_Minigame::ElectronicsCheckerScripts {

class ElectronicsCheckerHiddenHintBehaviour;

class ElectronicsCheckerObjectBehaviour : public engine::Behaviour {
 public:
  using PointerData = MiniGameSystem::Input::PointerData;
  static constexpr float OpenSeconds = 0.2f;
  static constexpr float LightFadeSeconds = 0.2f;
  static constexpr float TakeDistance = 10;
  static constexpr float TakeSeconds = 0.2f;

  ElectronicsCheckerObjectBehaviour() { SetFrameCallbacks(engine::CallbackNone); }

  engine::OwnedEvent<ElectronicsCheckerObjectBehaviour, bool> OnDecide;  // true: thrown back (fake)
  std::vector<engine::Ref<ElectronicsCheckerHiddenHintBehaviour>> HintBehaviours;
  engine::Ref<engine::Rigidbody> _body;
  engine::Ref<engine::Animator> _animation;
  engine::Ref<engine::Animator> _lazySusanAnimation;
  float _forceAmount = 0;
  float _deltaAcceptValue = 0;
  engine::Ref<engine::Transform> _targetPoint;
  std::vector<engine::Ref<engine::SpriteRenderer>> _lightEffects;
  bool IsFake = false;

  void PreInit();
  void Initialize(MiniGameSystem::Input::GenericInputHandler* inputHandler);
  void OpenObject(std::function<void()> onOpened);
  void CloseLights();
  void ActivateInput() { _isEnabled = true; }
  void Dispose();

  bool IsEnabled() const { return _isEnabled; }
  bool IsFinished() const { return _finished; }

 private:
  void OnSelect(const PointerData& data);
  void OnDrag(const PointerData& data);
  void Release(const PointerData& data);
  void Decide(bool thrown);
  void ThrowToCustomer();
  void TakeObject();

  engine::Ref<MiniGameSystem::Input::GenericInputHandler> _inputHandler;
  engine::ScopedConnections _input;
  bool _finished = false;
  bool _isEnabled = false;
  bool _canRelease = false;
  engine::Vector3 _initScale{1.0f};
};

}  // namespace MiniGames::ElectronicsChecker_Minigame::ElectronicsCheckerScripts
