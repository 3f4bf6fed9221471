#pragma once
// One level, the root of a level template: the line at the desk, where accepted and rejected
// people walk off to, the clipboard and badge animations and the level's copy of the buttons.
// Each person at the desk arms the buttons; the first press answers for them.
#include "game/minigames/FakeID/ButtonContainer.h"
#include "game/minigames/FakeID/FakeIDQueueManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"
#include "platform/engine/animation/Animator.h"

namespace MiniGames::FakeID_Minigame::FakeIDScripts {

class FakeIDLevelManager : public engine::Behaviour {
 public:
  static constexpr int RightAnswerScore = 40;
  static constexpr float ClipboardOutDelay = 0.5f;

  FakeIDLevelManager() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<FakeIDQueueManager> _qManager;
  engine::Ref<engine::Transform> _acceptedOutPos;
  engine::Ref<engine::Transform> _rejectedOutPos;
  float _outTime = 0;
  float _moveDelayTime = 0;
  engine::Ref<engine::Animator> _clipboardAnim;
  engine::Ref<engine::Animator> _badgesAnim;

  void Init(const ButtonContainer& buttons);
  void Dispose();

  // The level's copy of the buttons.
  const ButtonContainer& Buttons() const { return _buttons; }
  FakeIDPassersBehaviour* CurrentPasser() const { return _currentPasser.Get(); }

 private:
  void OnBeforePassersMoved() {}
  void PassersMoved(FakeIDPassersBehaviour* person);
  void ButtonClicked(Falsity answer);
  void OnRealChoice(const CardInfo& card);
  void OnFakeChoice(const CardInfo& card);
  void OnAfterCharExit();
  void FinishGame(bool isWin);
  void Leave(Falsity answer, engine::Transform* outPos);
  void SetTrigger(const engine::Ref<engine::Animator>& animator, const char* trigger);

  ButtonContainer _buttons;
  engine::Ref<FakeIDPassersBehaviour> _currentPasser;
};

}  // namespace MiniGames::FakeID_Minigame::FakeIDScripts
