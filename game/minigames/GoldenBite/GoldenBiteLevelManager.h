#pragma once
// One level, the root of a level template: the coins in playing order, one tester per
// rewarded item, the wait from the bite to the buttons and the free slots of the real and
// fake rows. A coin brought to the mouth is bitten, twists, and is answered by the buttons;
// the first wrong answer ends play.
#include <vector>

#include "game/minigames/GoldenBite/ButtonContainer.h"
#include "game/minigames/GoldenBite/GoldenBiteCoinController.h"
#include "game/minigames/GoldenBite/GoldenBiteTesterBehaviour.h"
#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"
#include "platform/engine/animation/Animator.h"

namespace MiniGames::GoldenBite_Minigame::GoldenBiteScripts {

class GoldenBiteLevelManager : public engine::Behaviour {
 public:
  static constexpr int RightAnswerScore = 40;

  GoldenBiteLevelManager() { SetFrameCallbacks(engine::CallbackNone); }

  std::vector<engine::Ref<GoldenBiteCoinController>> _coins;
  std::vector<engine::Ref<GoldenBiteTesterBehaviour>> _testers;
  float _buttonsAppearWaitTime = 0;
  std::vector<engine::Ref<engine::Transform>> _realTargetPositions;
  std::vector<engine::Ref<engine::Transform>> _fakeTargetPositions;

  void Init(const ButtonContainer& buttons, engine::Animator* cameraAnimation, int testerIndex);
  void SetRewarded(int index);
  void SubscribeEvents();
  void UnSubscribeEvents();
  void SetCoin();
  void Dispose();

  const ButtonContainer& Buttons() const { return _buttonContainer; }
  GoldenBiteCoinController* CurrentCoin() const { return _currentCoin.Get(); }
  GoldenBiteTesterBehaviour* SelectedTester() const { return _selectedTester.Get(); }
  bool IsFailed() const { return _isFailed; }

 private:
  void OnPosition(GoldenBiteCoinController* coin);
  void OnTesterBite();
  void OnButtonClicked(Falsity answer);
  void OnRealChoice();
  void OnFakeChoice();
  void OnAfterCoinMovedTarget();
  void CheckIfCoinsEnded();
  void FinishGame(bool isWin);
  void Sort(std::vector<engine::Ref<engine::Transform>>& slots);
  void TesterTrigger(const char* trigger);
  void CameraTrigger(const char* trigger);

  engine::Ref<GoldenBiteCoinController> _currentCoin;
  engine::Ref<GoldenBiteTesterBehaviour> _selectedTester;
  ButtonContainer _buttonContainer;
  engine::Ref<engine::Animator> _camAnimation;
  bool _isFailed = false;
};

}  // namespace MiniGames::GoldenBite_Minigame::GoldenBiteScripts
