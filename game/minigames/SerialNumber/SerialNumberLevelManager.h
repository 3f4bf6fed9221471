#pragma once
// One level, the root of a level template: the object with its serial, the customer, the
// computer and the 30-second countdown. First stage: turn the object and type its serial;
// Enter with every slot right shows the result page and, a second later, the second stage:
// a swipe or release decides real (down, lower half) or fake (up, upper half). A decision that
// matches the object's truth completes the level as won; a wrong one, or the time-out, as lost.
#include <string>

#include "game/framework/input/GenericInputHandler.h"
#include "game/framework/widgets/CountdownTimerBehaviour.h"
#include "game/minigames/SerialNumber/SerialNumberComputerController.h"
#include "game/minigames/SerialNumber/SerialNumberCustomerBehaviour.h"
#include "game/minigames/SerialNumber/SerialNumberObjectBehaviour.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/animation/Animator.h"

namespace MiniGames::SerialNumber_Minigame::SerialNumberScripts {

class SerialNumberLevelManager : public engine::Behaviour {
 public:
  static constexpr float TimeLimit = 30;
  static constexpr float SecondStageAfter = 1.0f;
  static constexpr float DecisionPixels = 10;
  static constexpr float EndStageOutSeconds = 0.2f;

  SerialNumberLevelManager() { SetFrameCallbacks(engine::CallbackNone); }

  engine::OwnedEvent<SerialNumberLevelManager, bool> OnLevelComplete;

  engine::Ref<MiniGameSystem::Widgets::CountdownTimerBehaviour> _countdownTimerBehaviour;
  engine::Ref<SerialNumberObjectBehaviour> _objectBehaviour;
  engine::Ref<SerialNumberCustomerBehaviour> _customerBehaviour;
  engine::Ref<SerialNumberComputerController> _computerController;
  std::string _serialId;
  bool _isContainingTutorial = false;

  void Initialize(MiniGameSystem::Input::GenericInputHandler* input, engine::Animator* endStage, engine::Animator* camera,
                  engine::Animator* tutorial);
  void StartLevel();
  void ExitTutorial();
  void OnSerialIDEntered();
  void OnDrag(const MiniGameSystem::Input::PointerData& data);
  void Release(const MiniGameSystem::Input::PointerData& data);
  void OnDecided(bool isFake);
  void OnTimesUp();
  void Dispose();

  bool IsFinished() const { return _finished; }

 private:
  engine::GameObject* DelayOwner();

  bool _finished = false;
  engine::Ref<MiniGameSystem::Input::GenericInputHandler> _genericInput;
  engine::Ref<engine::Animator> _endStage;
  engine::Ref<engine::Animator> _cameraAnimator;
  engine::Ref<engine::Animator> _tutorialAnimator;
  engine::ScopedConnections _decisionConnections;
  engine::Connection _enteredConnection;
  engine::Connection _draggedConnection;
};

}  // namespace MiniGames::SerialNumber_Minigame::SerialNumberScripts
