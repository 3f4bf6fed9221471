/*
 * Carries one level from paper to paper. Init hands out the first paper, ties the template to it
 * and subscribes to the match event; each report then starts or stops the countdown. A full bar
 * locks the template and finishes the paper, and after a delay Iterate reports the stage and
 * brings the next paper or ends the level. PreparePaper sets the current paper and its place, so
 * it has to run before the template is given either.
 */
#include "game/minigames/FakeNews/FakeNewsLevelManager.h"

#include <string>

#include "game/minigames/FakeNews/FakeNewsMinigameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::FakeNews_Minigame::FakeNewsScripts {

namespace {

// The owner of the level's free-standing delayed calls: the mini-game's root.
engine::GameObject* DelayOwner(engine::GameObject* fallback) {
  auto* game = FakeNewsMinigameManager::Instance.Get();
  return game ? game->gameObject() : fallback;
}

}  // namespace

FakeNewsPaperBehaviour* FakeNewsLevelManager::PaperAt(int index) const {
  if (index >= 0 && index < static_cast<int>(_papers.size()) && _papers[static_cast<std::size_t>(index)])
    return _papers[static_cast<std::size_t>(index)].Get();
  engine::Debug::LogError("FakeNews content: level " + name() + " has no paper " + std::to_string(index));
  return nullptr;
}

void FakeNewsLevelManager::ManTrigger(const char* trigger) {
  if (_manAnimator) _manAnimator->SetTrigger(trigger);
}

void FakeNewsLevelManager::PreparePaper(FakeNewsPaperBehaviour* paper) {
  _currentPaper = paper;
  paper->PreparePaper(_currentPaperPlace);
}

void FakeNewsLevelManager::Init() {
  if (auto* game = FakeNewsMinigameManager::Instance.Get()) _countdown = &game->GetCountdown();
  auto* first = PaperAt(0);
  if (!first || !_fakeTemp || !_fakeTemp->TemplateBehaviour()) {
    engine::Debug::LogError("FakeNews content: level " + name() + " cannot start without a paper and a template");
    return;
  }
  PreparePaper(first);
  _fakeTemp->TemplateBehaviour()->SetStage(_currentPaperPlace.stage);
  ManTrigger("Give");
  InitTemplates();
  // Dropping the old connection first keeps a second Init from running the handler twice for each
  // report.
  _matchConnection.Disconnect();
  _matchConnection = _fakeTemp->TemplateBehaviour()->OnLetterMatch.Subscribe<&FakeNewsLevelManager::OnTargetPosition>(this);
}

void FakeNewsLevelManager::InitTemplates() {
  if (_fakeTemp) _fakeTemp->Init(_currentPaperPlace, _distanceToSnap, _currentPaper.Get());
}

void FakeNewsLevelManager::OnTargetPosition(bool isOnTarget) {
  if (!_countdown) return;
  if (!isOnTarget) {
    _countdown->StopFill();
    return;
  }
  engine::Ref<FakeNewsLevelManager> self(this);
  // StartFill ignores calls during a fill, so repeated match reports start one fill, and the
  // callback of the first is the one that runs.
  _countdown->StartFill(_fillTime, [self] {
    if (self) self->OnBarFilled();
  });
}

void FakeNewsLevelManager::OnBarFilled() {
  StopTempInputs();
  // A completed fill still counts as filling; without this stop the next paper's StartFill would
  // be refused.
  if (_countdown) _countdown->StopFill();
  if (_currentPaper) _currentPaper->PaperFinished();
  engine::Ref<FakeNewsLevelManager> self(this);
  // The call normally belongs to the game's root rather than to this level, so the callback checks
  // that the level is still there.
  engine::Tween::DelayedCall(DelayOwner(gameObject()), _paperFinishWaitTime, [self] {
    if (self) self->Iterate();
  });
}

void FakeNewsLevelManager::StopTempInputs() {
  if (!_fakeTemp) return;
  _fakeTemp->Released();
  _fakeTemp->Disable();
}

void FakeNewsLevelManager::OpenTempInputs() {
  if (_fakeTemp) _fakeTemp->OpenInputs();
}

void FakeNewsLevelManager::SetTargetPlace() {
  if (_fakeTemp) _fakeTemp->SetCurrentPaper(_currentPaper.Get());
}

void FakeNewsLevelManager::Iterate() {
  // Reported before looking for the next paper, so the last paper's stage counts too, ahead of
  // FinishGame.
  if (auto* game = FakeNewsMinigameManager::Instance.Get()) game->StageCompleted(true);
  FakeNewsPaperBehaviour* next = nullptr;
  // A missing entry is logged and passed over without a stage of its own: with three entries and
  // the second missing, the index goes from 0 to 2 and the level reports two stages.
  while (!next) {
    ++_paperIndex;
    if (_paperIndex >= static_cast<int>(_papers.size())) {
      FinishGame();
      return;
    }
    next = PaperAt(_paperIndex);
  }
  PreparePaper(next);
  SetTargetPlace();
  ManTrigger("Give");
  if (_fakeTemp && _fakeTemp->TemplateBehaviour()) _fakeTemp->TemplateBehaviour()->SetStage(_currentPaperPlace.stage);
  engine::Ref<FakeNewsLevelManager> self(this);
  // Input reopens only after this wait, when the new paper and its stage are already set on the
  // template.
  engine::Tween::DelayedCall(DelayOwner(gameObject()), _openInputWaitTime, [self] {
    if (self) self->OpenTempInputs();
  });
}

void FakeNewsLevelManager::FinishGame() {
  // Unsubscribing first keeps a late match report from starting the bar again on a finished level.
  Dispose();
  ManTrigger("Happy");
  if (auto* game = FakeNewsMinigameManager::Instance.Get()) game->Finish();
}

void FakeNewsLevelManager::Dispose() { _matchConnection.Disconnect(); }

}  // namespace MiniGames::FakeNews_Minigame::FakeNewsScripts
