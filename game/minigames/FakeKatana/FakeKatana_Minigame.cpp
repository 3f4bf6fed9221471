#include "game/minigames/FakeKatana/FakeKatana_Minigame.h"

#include "game/minigames/FakeKatana/FakeKatana_Gameplay.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace MiniGames::FakeKatana {

void FakeKatana_Minigame::OnJustAfterMiniGameActivated() {
  if (!_gameplay) {
    engine::Debug::LogError("FakeKatana content: the mini-game has no gameplay");
    return;
  }
  _gameplay->InitGameplay(_levelIndex);
  _connections += _gameplay->GameFinished.Subscribe<&FakeKatana_Minigame::FinishGame>(this);
}

void FakeKatana_Minigame::FinishGame(bool success) { Ending.End(this, success); }

}  // namespace MiniGames::FakeKatana
