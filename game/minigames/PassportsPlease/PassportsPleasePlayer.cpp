/*
 * Plays the border check by tapping entries and stamps, reading the level's state to know when to
 * tap. Run is a routine that, for each customer, waits for the desk to be ready, taps both entries
 * of the chosen pairs, waits for the stamp to be armed and taps it. Each of these waits also ends
 * at a time limit, so a stuck game can't hold the player forever. Objects are kept as Refs and
 * tested again after waits, since the game may have gone meanwhile.
 */
#include "game/minigames/PassportsPlease/PassportsPleasePlayer.h"

#include <string>
#include <vector>

#include "game/minigames/PassportsPlease/PassportController.h"
#include "game/minigames/PassportsPlease/PassportsPleaseCustomerBehaviour.h"
#include "game/minigames/PassportsPlease/PassportsPleaseLevelManager.h"
#include "game/minigames/PassportsPlease/PassportsPleaseMinigameManager.h"
#include "game/minigames/PassportsPlease/PassportsPleaseStampBehaviour.h"
#include "game/minigames/PassportsPlease/PassportsPleaseTabletController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/input/TouchScript.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::PassportsPlease_Minigame::PassportsPleaseScripts {

namespace {
constexpr std::size_t MostPairs = 2;

// The pairs the sheet points at: the fake rows (at most two), else the name.
std::vector<HintType> PairsToCompare(const PassportsPleaseCustomerBehaviour& customer) {
  std::vector<HintType> types;
  // Keeps the order of the rows: if the first, third and fourth are fake, the first and third are
  // taken.
  for (const auto& row : customer.CustomerInfo)
    if (row.IsFake && types.size() < MostPairs) types.push_back(row.HintType);
  // At least one pair is needed, because a connection is what brings the stamps in.
  if (types.empty()) types.push_back(HintType::Name);
  return types;
}
}  // namespace

void PassportsPleasePlayer::Play(MiniGameSystem::Managers::MiniGameManager* game, bool success) {
  StartPlay(game, "PassportsPlease player: the live mini-game is not the border check; left unplayed",
            &PassportsPleasePlayer::Run, success);
}

engine::Routine PassportsPleasePlayer::Run(PassportsPleaseMinigameManager* game, bool success) {
  engine::Ref<PassportsPleaseMinigameManager> live(game);
  engine::Ref<PassportsPleaseLevelManager> level(game->CurrentLevel());
  auto& touches = engine::TouchScript::Get();
  auto idle = [&touches] { return touches.Idle(); };
  if (!level || !level->_passportController || !level->_tabletController || !level->_stampFake || !level->_stampReal) {
    engine::Debug::LogError("PassportsPlease player: the game has no level to play");
    SetFinished(true);
    co_return;
  }
  engine::Ref<PassportController> passport(level->_passportController.Get());
  engine::Ref<PassportsPleaseTabletController> tablet(level->_tabletController.Get());
  const int customers = static_cast<int>(level->_customers.size());
  const double limit = WaitLimitSeconds;

  for (int i = 0; i < customers; ++i) {
    // The customer at the desk, its passport open and its entries set up.
    auto atDesk = [level, passport, i] {
      // A vanished level counts as ready only to end the wait; the check after it leaves the loop.
      if (!level || !passport) return true;
      auto* customer = level->CurrentCustomer();
      // The index alone isn't enough: it moves on at the stamp, a second before the next set-up.
      // The passport is frozen from the press until that set-up, which closes the gap.
      if (level->CurrentCustomerIndex() != i || !customer || passport->Frozen()) return false;
      // Walk and opening must both be over. The 0.01 allows for rounding in the scale at the end
      // of the tween.
      return !engine::Tween::IsTweening(customer->gameObject()) && !engine::Tween::IsTweening(passport->gameObject()) &&
             passport->transform()->localScale().x >= PassportController::OpenScale - 0.01f;
    };
    const double deskBy = RunningTime() + limit;
    // atDesk is captured by reference; it lives in the routine's frame and outlasts the wait.
    auto deskOrLimit = [this, &atDesk, deskBy] { return atDesk() || RunningTime() > deskBy; };
    co_await engine::Wait::Until(deskOrLimit);
    // Tests atDesk again, because the wait may have ended by the limit; leaving the loop still
    // marks the play finished.
    if (!live || !level || !atDesk()) break;
    engine::Ref<PassportsPleaseCustomerBehaviour> customer(level->CurrentCustomer());

    for (HintType type : PairsToCompare(*customer)) {
      engine::Ref<PassportsPleaseInteractableHint> left(passport->HintOf(type));
      engine::Ref<PassportsPleaseInteractableHint> right(tablet->HintOf(type));
      // A type that lacks an entry on either device can't be connected, so it is skipped.
      if (!left || !right) continue;
      // Both free: enabled, closed and no fade under way.
      auto free = [left, right] {
        for (const auto& hint : {left, right})
          if (!hint || !hint->IsEnabled() || hint->IsOpen() || engine::Tween::IsTweening(hint->gameObject())) return false;
        return true;
      };
      const double freeBy = RunningTime() + limit;
      auto freeOrLimit = [this, &free, freeBy] { return free() || RunningTime() > freeBy; };
      co_await engine::Wait::Until(freeOrLimit);
      if (!live || !left || !right) co_return;
      touches.Tap(left->gameObject());
      // The first tap must be through before the second starts: left opens, then right finds it
      // open and makes the connection.
      co_await engine::Wait::Until(idle);
      touches.Tap(right->gameObject());
      co_await engine::Wait::Until(idle);
      Step("customer " + std::to_string(i + 1) + ": " + ToString(type) + " compared");
    }

    // The stamps by the sheet; the failure play stamps the first customer wrong.
    const bool wrong = !success && i == 0;
    // Picks the stamp that matches the customer, flipped for a planned failure. For a fake
    // customer, true != false gives the fake stamp; when wrong is set, true != true gives the real
    // one.
    const bool stampFake = customer->IsFake() != wrong;
    engine::Ref<PassportsPleaseStampBehaviour> stamp(stampFake ? level->_stampFake.Get() : level->_stampReal.Get());
    const double stampBy = RunningTime() + limit;
    // The stamps are armed only after their slide into view, so the tap has to wait for that; a
    // stamp that is gone ends the wait too.
    auto stampOrLimit = [this, stamp, stampBy] { return !stamp || stamp->IsEnabled() || RunningTime() > stampBy; };
    co_await engine::Wait::Until(stampOrLimit);
    if (!live || !stamp || !stamp->IsEnabled()) break;
    touches.Tap(stamp->gameObject());
    co_await engine::Wait::Until(idle);
    Step("customer " + std::to_string(i + 1) + (stampFake ? " stamped fake" : " stamped real"));
    // The first wrong stamp ends the level, so no other customer would come.
    if (wrong) break;
  }
  SetFinished(true);
}

}  // namespace MiniGames::PassportsPlease_Minigame::PassportsPleaseScripts
