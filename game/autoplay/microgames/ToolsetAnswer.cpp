// The toolset's answer: once its slots are shown, slot 1's item bought when locked and
// affordable in a winning or mixed play; nothing else is pressed.
#include <string>

#include "game/autoplay/Autoplayer.h"
#include "game/autoplay/microgames/MicroGameAnswers.h"
#include "game/framework/gamedata/GameDataManager.h"
#include "game/framework/managers/MiniGameManager.h"
#include "game/microgames/Toolset/ToolsetMicroGame.h"
#include "platform/engine/ui/Button.h"

namespace Autoplay {

using MiniGameSystem::GameData::GameDataManager;
using MiniGameSystem::GameData::ItemStatus;
using MiniGameSystem::GameMechBehaviours::MicroGames::MicroGameManager;
using MiniGameSystem::GameMechBehaviours::MicroGames::ToolsetMicroGame;

engine::Routine AnswerToolset(engine::Ref<Autoplayer> player, engine::Ref<MicroGameManager> microGame, bool accept) {
  engine::Ref<ToolsetMicroGame> toolset(dynamic_cast<ToolsetMicroGame*>(microGame.Get()));
  // A declining play leaves at once, before any wait, so the toolset gets no press from it.
  if (!toolset || !accept) co_return;
  auto shown = [toolset] {
    // Destruction and closing count as shown, so the wait cannot outlive the toolset; the check
    // after the pause then ends the routine.
    return !toolset || toolset->IsClosing() ||
           (toolset->_toolsetBuyMoneyButton && toolset->_toolsetBuyMoneyButton->isActiveAndEnabled());
  };
  co_await engine::Wait::Until(shown);
  co_await engine::Wait::Realtime(player ? player->AnswerPauseSeconds() : 0.0f);
  // The toolset may have closed or lost its mini-game during the pause, and the game type read
  // next needs both.
  if (!player || !toolset || toolset->IsClosing() || !toolset->MiniGame()) co_return;
  const auto type = toolset->MiniGame()->GameType();
  // Any status other than Lock means there is nothing to buy in slot 1.
  if (GameDataManager::GetRewardedItemData(type, 1) != ItemStatus::Lock) co_return;
  // The price tested here is the same Prize() that the message reports; when the money falls
  // short, the button is left alone.
  if (!GameDataManager::DoesPlayerHaveXPrimaryMoney(toolset->Prize())) {
    player->Say("autoplay: Toolset: slot 1 not affordable");
    co_return;
  }
  player->Say("autoplay: Toolset: buying slot 1 for " + std::to_string(toolset->Prize()));
  player->PressFor(toolset->_toolsetBuyMoneyButton.Get(), "buy slot 1");
}

}  // namespace Autoplay
