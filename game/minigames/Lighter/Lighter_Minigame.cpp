#include "game/minigames/Lighter/Lighter_Minigame.h"

#include "game/minigames/CallOutcome.h"
#include "platform/engine/Log.h"

namespace MiniGames::Lighter {

void Lighter_Minigame::OnJustAfterMiniGameActivated() {
  if (!_gameplay) {
    engine::Debug::LogError("Lighter content: the mini-game has no gameplay");
    return;
  }
  _gameplay->InitGameplay(_levelIndex);
  _finished.DisconnectAll();
  _finished += _gameplay->GameFinished.Subscribe<&Lighter_Minigame::FinishGame>(this);
}

void Lighter_Minigame::OnDestroy() {
  if (Instance.Get() == this) Instance = nullptr;
  MiniGameManager::OnDestroy();
}

void Lighter_Minigame::FinishGame(bool isSuccess) {
  EndAfterCall(*this, isSuccess, {CallScore, WinDelay, FinishDelay, PopupDelay}, {});
}

}  // namespace MiniGames::Lighter
