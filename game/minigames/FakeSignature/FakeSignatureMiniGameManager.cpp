/*
 * Once active, builds the level from the index stored before activation, then subscribes to the
 * controller's finish; without a controller it does neither.
 */
#include "game/minigames/FakeSignature/FakeSignatureMiniGameManager.h"

namespace MiniGames::FakeSignature_Minigame::FakeSignatureScripts {

void FakeSignatureMiniGameManager::OnJustAfterMiniGameActivated() {
  if (!_controller) return;
  _controller->Init(_levelIndex);
  _finishConnection = _controller->OnFinish.Subscribe<&FakeSignatureMiniGameManager::FinishFromController>(this);
}

}  // namespace MiniGames::FakeSignature_Minigame::FakeSignatureScripts
