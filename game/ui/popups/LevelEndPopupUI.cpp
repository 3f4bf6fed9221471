#include "game/ui/popups/LevelEndPopupUI.h"

#include "game/framework/managers/GameManager.h"
#include "game/framework/managers/LevelManager.h"
#include "game/framework/managers/MGSBridge.h"

namespace MiniGameSystem::UI::Popups {

void LevelEndPopupUI::OnPopupClosed() {
  using Managers::GameManager;
  if (GameManager::Exists() && GameManager::IsCallableMGS()) {
    if (Managers::MGSBridge::Instance) Managers::MGSBridge::Instance->OnLevelEndPopupClosed();
    return;
  }
  if (auto* levelManager = GameManager::LevelManager()) levelManager->LoadNextLevel();
}

}  // namespace MiniGameSystem::UI::Popups
