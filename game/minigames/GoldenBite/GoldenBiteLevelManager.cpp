/*
 * Runs the round of one level: coin, bite, answer, sorting, next coin. A coin's OnBitePosition
 * triggers the tester, the tester's OnBite twists the coin and opens the buttons after a wait, and
 * the answer sends the coin to a row. When it lands, the next coin comes into play or the level is
 * won, while a wrong answer ends play. _coins holds the coins still to be played, and _currentCoin
 * is kept apart from it.
 */
#include "game/minigames/GoldenBite/GoldenBiteLevelManager.h"

#include "game/framework/managers/VibrationManager.h"
#include "game/minigames/GoldenBite/GoldenBiteMinigameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::GoldenBite_Minigame::GoldenBiteScripts {

using MiniGameSystem::Managers::VibrationManager;

namespace {

GoldenBiteMinigameManager* Game() { return GoldenBiteMinigameManager::Instance.Get(); }

}  // namespace

void GoldenBiteLevelManager::Init(const ButtonContainer& buttons, engine::Animator* cameraAnimation, int testerIndex) {
  _camAnimation = cameraAnimation;
  _buttonContainer = buttons;
  // The tester must be chosen before SubscribeEvents, which listens to _selectedTester, and the
  // listeners must be in place before SetCoin lets the player touch a coin.
  SetRewarded(testerIndex);
  SubscribeEvents();
  SetCoin();
}

void GoldenBiteLevelManager::SetRewarded(int index) {
  for (auto& tester : _testers)
    if (tester) tester->gameObject()->SetActive(false);
  // With 2 testers, index 5 is logged and replaced by 0; an empty entry at a valid index is
  // treated the same way.
  if (index < 0 || static_cast<std::size_t>(index) >= _testers.size() || !_testers[static_cast<std::size_t>(index)]) {
    engine::Debug::LogError("GoldenBite content: the level has no tester for rewarded item " + std::to_string(index) +
                            "; the first one bites");
    index = 0;
  }
  if (_testers.empty() || !_testers.front()) return;
  _selectedTester = _testers[static_cast<std::size_t>(index)];
  _selectedTester->gameObject()->SetActive(true);
}

void GoldenBiteLevelManager::SubscribeEvents() {
  for (auto& coin : _coins)
    if (coin) coin->OnBitePosition.Subscribe<&GoldenBiteLevelManager::OnPosition>(this);
  if (_selectedTester) _selectedTester->OnBite.Subscribe<&GoldenBiteLevelManager::OnTesterBite>(this);
  engine::Ref<GoldenBiteLevelManager> self(this);
  // The handler goes into this level's own copy of the container, and must be there before Open,
  // which arms the buttons with the chain as it then stands.
  _buttonContainer.AddClicked(this, [self](Falsity answer) {
    if (self) self->OnButtonClicked(answer);
  });
}

void GoldenBiteLevelManager::UnSubscribeEvents() {
  for (auto& coin : _coins)
    if (coin) coin->OnBitePosition.Unsubscribe<&GoldenBiteLevelManager::OnPosition>(this);
  // SetCoin has taken the current coin out of _coins, so the loop above does not reach it.
  if (_currentCoin) _currentCoin->OnBitePosition.Unsubscribe<&GoldenBiteLevelManager::OnPosition>(this);
  if (_selectedTester) _selectedTester->OnBite.Unsubscribe<&GoldenBiteLevelManager::OnTesterBite>(this);
  _buttonContainer.RemoveClicked(this);
}

// Moves the front coin out of the waiting list and enables its touch area. With 3 coins, 2 remain
// after the first call and none after the third. On an empty list _currentCoin is left unchanged.
void GoldenBiteLevelManager::SetCoin() {
  if (_coins.empty()) {
    engine::Debug::LogError("GoldenBite content: the level has no coin left to play");
    return;
  }
  _currentCoin = _coins.front();
  _coins.erase(_coins.begin());
  if (_currentCoin) _currentCoin->InputsSetActive(true);
}

void GoldenBiteLevelManager::TesterTrigger(const char* trigger) {
  if (_selectedTester) _selectedTester->SetTrigger(trigger);
}

void GoldenBiteLevelManager::CameraTrigger(const char* trigger) {
  if (_camAnimation) _camAnimation->SetTrigger(trigger);
}

void GoldenBiteLevelManager::OnPosition(GoldenBiteCoinController* coin) {
  VibrationManager::Vibrate(VibrationManager::HapticTypes::Selection);
  TesterTrigger("Bite");
  // Touch goes off as soon as the coin is in the mouth; from here the tester's bite and the
  // buttons drive the round.
  if (coin) coin->InputsSetActive(false);
  if (auto* game = Game()) game->StageCompleted(true);
}

void GoldenBiteLevelManager::OnTesterBite() {
  VibrationManager::Vibrate(VibrationManager::HapticTypes::HeavyImpact);
  if (_currentCoin) _currentCoin->TwistAnim();
  engine::Ref<GoldenBiteLevelManager> self(this);
  engine::GameObject* owner = Game() ? Game()->gameObject() : gameObject();
  engine::Tween::DelayedCall(owner, _buttonsAppearWaitTime, [self] {
    // Open arms the buttons, so an answer cannot arrive before the bite and the wait are over.
    if (self) self->_buttonContainer.Open();
  });
}

void GoldenBiteLevelManager::OnButtonClicked(Falsity answer) {
  if (auto* game = Game()) game->StageCompleted(true);
  // ClickAnim disarms the buttons before the answer is judged, so a second press does not answer
  // for the same coin.
  _buttonContainer.ClickAnim(answer);
  if (answer == Falsity::Real)
    OnRealChoice();
  else
    OnFakeChoice();
}

void GoldenBiteLevelManager::Sort(std::vector<engine::Ref<engine::Transform>>& slots) {
  if (!_currentCoin) return;
  engine::Ref<GoldenBiteLevelManager> self(this);
  // The next step waits for the coin's landing, reported through this callback. Without a current
  // coin nothing moves and no callback runs.
  _currentCoin->MoveTargetPosition(slots, [self] {
    if (self) self->OnAfterCoinMovedTarget();
  });
}

void GoldenBiteLevelManager::OnRealChoice() {
  VibrationManager::Vibrate(VibrationManager::HapticTypes::Success);
  // The coin goes to the row the player named, not the one it belongs in, so a fake coin called
  // real flies to the real row and then loses the level.
  Sort(_realTargetPositions);
  CameraTrigger("Real");
  if (_currentCoin && _currentCoin->GetFalsity() == Falsity::Fake) {
    _isFailed = true;
    FinishGame(false);
    return;
  }
  TesterTrigger("HappyMid");
  // A right answer is worth 40 in either branch, so three right answers add 3 × 40 = 120.
  if (auto* game = Game()) game->GainScore(RightAnswerScore, {});
}

void GoldenBiteLevelManager::OnFakeChoice() {
  VibrationManager::Vibrate(VibrationManager::HapticTypes::Warning);
  Sort(_fakeTargetPositions);
  CameraTrigger("Fake");
  if (_currentCoin && _currentCoin->GetFalsity() == Falsity::Fake) {
    TesterTrigger("SadMid");
    if (auto* game = Game()) game->GainScore(RightAnswerScore, {});
    return;
  }
  _isFailed = true;
  FinishGame(false);
}

void GoldenBiteLevelManager::OnAfterCoinMovedTarget() {
  VibrationManager::Vibrate(VibrationManager::HapticTypes::SoftImpact);
  // After a wrong answer the coin still flies to its row, and its landing must not bring out
  // another coin or report a win.
  if (_isFailed) return;
  CheckIfCoinsEnded();
}

void GoldenBiteLevelManager::CheckIfCoinsEnded() {
  // The coin that has just landed is no longer in _coins, so an empty list means it was the last
  // one.
  if (_coins.empty())
    FinishGame(true);
  else
    SetCoin();
}

void GoldenBiteLevelManager::FinishGame(bool isWin) {
  TesterTrigger(isWin ? "Happy" : "Sad");
  // Events are detached and waiting coins locked before the game hears the result, so no further
  // coin can be played.
  Dispose();
  if (auto* game = Game()) game->Finish(isWin);
}

void GoldenBiteLevelManager::Dispose() {
  UnSubscribeEvents();
  // This covers coins not yet played. The current coin is not in the list, so its flight to the
  // row goes on.
  for (auto& coin : _coins)
    if (coin) coin->Dispose();
}

}  // namespace MiniGames::GoldenBite_Minigame::GoldenBiteScripts
