/*
 * Gives the screen-style variants their parent object and fills in the lost-money text on top of
 * the shared Initialize.
 */
#include "game/ui/popups/RewardedOptionRetryUI.h"

#include <cstdlib>
#include <string>

#include "game/framework/config/GameConfig.h"
#include "game/framework/managers/MiniGameManager.h"
#include "game/framework/managers/MiniGameSystemManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace MiniGameSystem::UI::Popups {

engine::GameObject* RewardedOptionRetryUI::ParentObject() const {
  auto* parent = gameObject()->transform()->parent();
  return parent ? parent->gameObject() : nullptr;
}

void SecondChanceWithText::Initialize() {
  RewardedOptionRetryUI::Initialize();
  if (!_moneyLostText) return;
  _moneyLostText->gameObject()->SetActive(true);
  long long lost = 0;
  // Widened before taking the absolute value, because the magnitude of the lowest int does not fit
  // in an int. A loss of -250 gives 250 and the text "You will lose $250!".
  if (auto* miniGame = Managers::MiniGameSystemManager::CurrentMiniGameManager.Get())
    lost = std::llabs(static_cast<long long>(miniGame->LostMoney()));
  // A zero loss, no current mini-game or negative scores switched off all lead to the plain text.
  if (Config::GameConfig::NegativeScoreEnabled() && lost > 0)
    _moneyLostText->text = "You will lose $" + std::to_string(lost) + "!";
  else
    _moneyLostText->text = "OH NO!";
}

}  // namespace MiniGameSystem::UI::Popups
