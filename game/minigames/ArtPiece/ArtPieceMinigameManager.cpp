/*
 * Connects a level to the mini-game contract: builds and wires it before activation, starts it
 * after, and turns its events into the decision sheet, the win or the fail popup. Separate
 * connection sets let the decision event be dropped after its first raise, while stages and
 * completion stay connected until the answer is in.
 */
#include "game/minigames/ArtPiece/ArtPieceMinigameManager.h"

#include "game/framework/managers/VibrationManager.h"
#include "game/minigames/ArtPiece/ArtPieceLevelManager.h"
#include "game/minigames/MiniGameAuthoring.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::ArtPiece_Minigame::ArtPieceScripts {

using MiniGameSystem::Managers::VibrationManager;

void ArtPieceMinigameManager::OnJustBeforeMiniGameActivated(int levelIndex) {
  _currentLevel = Authoring::InstantiateLevel<ArtPieceLevelManager>(_levelTemplates, levelIndex, transform(), "ArtPiece");
  if (!_currentLevel) return;
  _currentLevel->Initialize(_inputHandler.Get(), _camera.Get());
  _levelConnections += _currentLevel->OnCompleted.Subscribe<&ArtPieceMinigameManager::OnFinished>(this);
  _decisionConnection += _currentLevel->OnDecisionStageBegan.Subscribe<&ArtPieceMinigameManager::DecisionStageBegin>(this);
  _stageConnection += _currentLevel->OnStageCompleted.Subscribe<&ArtPieceMinigameManager::StageCompletedByLevel>(this);
}

void ArtPieceMinigameManager::OnJustAfterMiniGameActivated() {
  if (_currentLevel) _currentLevel->StartLevel();
}

void ArtPieceMinigameManager::DecisionStageBegin() {
  _decisionConnection.DisconnectAll();
  // Takes pointer input away from the level while the decision is open; ArtPiecePlayer also waits
  // for this object to go inactive before it answers.
  if (_inputHandler) _inputHandler->gameObject()->SetActive(false);
  if (_decisionStageAnimation) _decisionStageAnimation->SetTrigger("Enter");
}

void ArtPieceMinigameManager::ButtonClicked(bool isFake) {
  if (_isTapped) return;
  VibrationManager::Vibrate(VibrationManager::HapticTypes::LightImpact);
  // Nothing in this class clears the flag, so a second tap within the delay, on either button,
  // cannot change the answer.
  _isTapped = true;
  if (_decisionStageAnimation) _decisionStageAnimation->SetTrigger(isFake ? "FakeTap" : "RealTap");
  engine::Ref<ArtPieceLevelManager> level(_currentLevel.Get());
  // The result comes 0.5 s after the tap and a wrong answer's popup 2.6 s after that, 3.1 s in
  // all.
  engine::Tween::DelayedCall(gameObject(), AnswerDelay, [level, isFake] {
    if (level) level->DecisionMade(isFake);
  });
}

void ArtPieceMinigameManager::OnFinished(bool success) {
  _stageConnection.DisconnectAll();
  _levelConnections.DisconnectAll();
  if (success) {
    VibrationManager::Vibrate(VibrationManager::HapticTypes::Success);
    FinishMiniGame(true, EndDelay);
    return;
  }
  if (_cameraAnimation) _cameraAnimation->SetTrigger("Shake");
  if (_redAuraAnimation) _redAuraAnimation->gameObject()->SetActive(true);
  VibrationManager::Vibrate(VibrationManager::HapticTypes::Failure);
  engine::Ref<ArtPieceMinigameManager> self(this);
  engine::Tween::DelayedCall(gameObject(), EndDelay, [self] {
    if (self) self->OpenRewardedPopup();
  });
}

}  // namespace MiniGames::ArtPiece_Minigame::ArtPieceScripts
