/*
 * Plays the auction as a coroutine that taps the real buttons and waits for the game between taps.
 * For each item it polls until the wanted button can be clicked, taps it, and then either stays on
 * the item after a decline or moves on after a sale. The waits for an offer and for the video have
 * a time limit, so a stuck game ends the play instead of hanging it.
 */
#include "game/minigames/AuctionSale/AuctionSalePlayer.h"

#include <string>

#include "game/minigames/AuctionSale/AuctionButton.h"
#include "game/minigames/AuctionSale/AuctionSaleGameplayManager.h"
#include "game/minigames/AuctionSale/AuctionSaleMinigameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/input/TouchScript.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::AuctionSale_Minigame::AuctionSaleScripts {

void AuctionSalePlayer::Play(MiniGameSystem::Managers::MiniGameManager* game, bool success) {
  StartPlay(game, "AuctionSale player: the live mini-game is not the auction; left unplayed",
            &AuctionSalePlayer::Run, success);
}

engine::Routine AuctionSalePlayer::Run(AuctionSaleMinigameManager* game, bool success) {
  // Held as Refs because the game can be destroyed during a wait; they are tested again
  // afterwards.
  engine::Ref<AuctionSaleMinigameManager> live(game);
  engine::Ref<AuctionSaleGameplayManager> gameplay(game->_gameplayManager.Get());
  auto& touches = engine::TouchScript::Get();
  auto idle = [&touches] { return touches.Idle(); };
  if (!gameplay || !gameplay->_acceptButton || !gameplay->_declineButton || !game->AuctionRewardedButton) {
    engine::Debug::LogError("AuctionSale player: the game has no auction to play");
    SetFinished(true);
    co_return;
  }
  const double limit = WaitLimitSeconds;
  const int items = gameplay->ItemCount();
  if (!success) Step("the auction cannot be lost: accepting each last offer");

  for (int item = 0; item < items; ++item) {
    const bool acceptFirst = success && item == 0;
    // With a single item this stays false, and a success play sells that item at its first offer.
    // With two, item 0 is accepted at once and item 1 goes to the rewarded button.
    const bool rewarded = success && item == items - 1 && item > 0;
    for (;;) {
      // The offer on show, its button grown in and taking clicks.
      engine::Ref<AuctionButton> button;
      // The choice is made afresh at every poll, since a decline can bring up the last offer and
      // change which button is wanted.
      auto offered = [gameplay, item, live, &button, acceptFirst, rewarded] {
        if (!gameplay || !live || !gameplay->OfferOnShow() || gameplay->ItemIndex() != item) return false;
        AuctionButton* wanted = gameplay->_acceptButton.Get();
        if (!acceptFirst && !gameplay->IsLastOffer())
          wanted = gameplay->_declineButton.Get();
        else if (!acceptFirst && rewarded)
          wanted = live->AuctionRewardedButton.Get();
        button = wanted;
        return wanted && wanted->Clickable() && !engine::Tween::IsTweening(wanted->_button->gameObject());
      };
      const double by = RunningTime() + limit;
      auto offeredOrLimit = [this, &offered, by] { return offered() || RunningTime() > by; };
      co_await engine::Wait::Until(offeredOrLimit);
      // Asking again tells a ready offer from a timeout and refreshes the button to tap.
      if (!live || !gameplay || !offered()) {
        SetFinished(true);
        co_return;
      }
      // Decision and offer index are read before the tap, which moves the auction on.
      const DecisionType decision = button->_decision;
      const int offer = gameplay->OfferIndex();
      touches.Tap(button->_button->gameObject());
      co_await engine::Wait::Until(idle);
      if (!live) co_return;
      const std::string at = "item " + std::to_string(item + 1) + ", offer " + std::to_string(offer + 1);
      if (decision == DecisionType::Decline) {
        Step(at + " declined");
        continue;
      }
      Step(at + (decision == DecisionType::Accept ? " accepted" : " sold through the rewarded button"));
      if (decision == DecisionType::Rewarded) {
        // The finish comes with the video's result.
        const double videoBy = RunningTime() + limit;
        auto finished = [this, live, videoBy] { return !live || live->IsFinished() || RunningTime() > videoBy; };
        co_await engine::Wait::Until(finished);
        if (live && live->IsFinished()) Step("video over: " + std::to_string(live->RewardedWatched()) + " watched");
      }
      break;
    }
  }
  SetFinished(true);
}

}  // namespace MiniGames::AuctionSale_Minigame::AuctionSaleScripts
