/*
 * Maps each kind of micro-game to the routine that answers it, and holds the shared routine for
 * those that ask through standard buttons. That routine waits for a live button, pauses as a human
 * would, then tries the video, the purchase and the refusal in that order. Only the video leads to
 * another round. The player and the micro-game can disappear during a wait, so both references are
 * tested again before they are used.
 */
#include "game/autoplay/microgames/MicroGameAnswers.h"

#include <string>

#include "game/autoplay/Autoplayer.h"
#include "game/framework/gamedata/GameDataManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/input/TouchScript.h"
#include "platform/engine/ui/Button.h"

namespace Autoplay {

using MiniGameSystem::GameMechBehaviours::MicroGames::MicroGameManager;
using MiniGameSystem::GameMechBehaviours::MicroGames::MicroGameTypes;

namespace {

bool Live(const engine::Button* button) { return button && button->isActiveAndEnabled(); }

}  // namespace

// The offers and the character popups answer with their standard buttons alone; the
// progression bar asks nothing and has no answer.
const std::vector<MicroGameAnswerEntry>& AllMicroGameAnswers() {
  static const std::vector<MicroGameAnswerEntry> answers = {
      {MicroGameTypes::RewardedObjectPopupCharacterRW, &AnswerStandardButtons},
      {MicroGameTypes::MysteryBox, &AnswerStandardButtons},
      {MicroGameTypes::Spinner, &AnswerSpinner},
      {MicroGameTypes::Chestroom, &AnswerChestroom},
      {MicroGameTypes::ChestroomKeySystem, &AnswerChestroomKeySystem},
      {MicroGameTypes::RewardedObjectPopupItemWithMoney, &AnswerStandardButtons},
      {MicroGameTypes::RewardedObjectPopupCharacterWithMoney, &AnswerStandardButtons},
      {MicroGameTypes::RewardedObjectPopupItemRW, &AnswerStandardButtons},
      {MicroGameTypes::Toolset, &AnswerToolset},
      {MicroGameTypes::CustomizableCharacterPopupRW, &AnswerStandardButtons},
      {MicroGameTypes::CustomizableCharacterPopupWithMoney, &AnswerStandardButtons},
  };
  return answers;
}

// Returns null for a kind that is not in the table, which callers must check before calling the
// result.
MicroGameAnswer FindMicroGameAnswer(MicroGameTypes kind) {
  for (const auto& entry : AllMicroGameAnswers())
    if (entry.Kind == kind) return entry.Answer;
  return nullptr;
}

engine::Routine AnswerStandardButtons(engine::Ref<Autoplayer> player, engine::Ref<MicroGameManager> microGame, bool accept) {
  // Copied now, so the flow lines don't depend on the micro-game for its name after a wait.
  const std::string kind(microGame ? ToString(microGame->MicroGameType()) : std::string_view());
  auto anyLive = [microGame] {
    return !microGame || microGame->IsDeactivated() || Live(microGame->_rewardedButton.Get()) ||
           Live(microGame->_buyMoneyButton.Get()) || Live(microGame->_noThanksButton.Get());
  };
  for (int attempt = 1;; ++attempt) {
    // The condition also holds when the micro-game is gone or deactivated; without that the wait
    // would not end for one that closes before showing a button.
    co_await engine::Wait::Until(anyLive);
    if (!player || !microGame || microGame->IsDeactivated()) co_return;
    co_await engine::Wait::Realtime(player->AnswerPauseSeconds());
    // The buttons may have gone off during the pause, so they are tested once more before one is
    // chosen.
    if (!player || !microGame || microGame->IsDeactivated() || !anyLive()) co_return;

    auto* video = microGame->_rewardedButton.Get();
    auto* buy = microGame->_buyMoneyButton.Get();
    const bool affordable = MiniGameSystem::GameData::GameDataManager::DoesPlayerHaveXPrimaryMoney(microGame->Prize());
    // Each unsuccessful video uses up one attempt. Once attempt exceeds VideoAttempts this branch
    // is skipped, and the answer falls to buying or to no thanks, which ends the loop.
    if (accept && Live(video) && attempt <= VideoAttempts) {
      player->Say("autoplay: " + kind + ": watching the video" + (attempt > 1 ? " (again)" : ""));
      player->CountVideoAsked();
      if (!player->PressFor(video, "watch the video")) co_return;
      // The buttons stay off until the result; on again at once when no video was available.
      auto pressed = [] { return engine::TouchScript::Get().Idle(); };
      // The tap plays out over time, so the button's state says nothing about the result until the
      // touches are idle and a further frame has passed.
      co_await engine::Wait::Until(pressed);
      co_await engine::Wait::NextFrame();
      if (!microGame || microGame->IsDeactivated() || microGame->IsClosing()) co_return;
      if (Live(video)) {
        player->Say("autoplay: " + kind + ": no video available");
        continue;
      }
      // Waiting for the result: a video not watched brings the buttons back.
      auto answered = [microGame, video] { return !microGame || microGame->IsClosing() || Live(video); };
      // Closing means that the offer was settled, while a live video button means that it can be
      // asked again. The micro-game is tested first because the button is a plain pointer that may
      // not outlive it.
      co_await engine::Wait::Until(answered);
      if (!microGame || microGame->IsClosing()) co_return;
      player->Say("autoplay: " + kind + ": the video was not watched");
      continue;
    }
    // Reached when the video button is off or its attempts are spent. With too little money for
    // the prize, the answer goes on to no thanks.
    if (accept && Live(buy) && affordable) {
      player->Say("autoplay: " + kind + ": buying for " + std::to_string(microGame->Prize()));
      player->PressFor(buy, "buy");
      co_return;
    }
    // Declining comes straight here, since both branches above require accept. With no live button
    // here, the routine ends without pressing anything.
    if (Live(microGame->_noThanksButton.Get())) {
      player->Say("autoplay: " + kind + ": no thanks");
      player->CountNoThanks();
      player->PressFor(microGame->_noThanksButton.Get(), "no thanks");
    }
    co_return;
  }
}

}  // namespace Autoplay
