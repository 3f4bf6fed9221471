// The answers of the key collection and the chest room. Accepting taps the key bubble as
// soon as it can be reached (the level's scripted play waits for the key and for the room it
// may open); declining lets the bubble pop at the level's end. In the room the closed chests
// are opened while keys remain; accepting then asks once for the extra keys and for the
// rewarded chest's video before using the extra keys (the room then leaves by itself);
// declining, or no extra keys, leaves.
#include <functional>
#include <set>
#include <string>

#include "game/autoplay/Autoplayer.h"
#include "game/autoplay/FloatingItemTaps.h"
#include "game/autoplay/microgames/MicroGameAnswers.h"
#include "game/framework/config/GameConfig.h"
#include "game/framework/gamedata/GameDataManager.h"
#include "game/framework/managers/GameManager.h"
#include "game/framework/managers/LevelManager.h"
#include "game/microgames/Chestroom/ChestroomMicroGame.h"
#include "game/microgames/ChestroomKeySystem/ChestroomKeySystemMicroGame.h"
#include "game/microgames/MicroGameSystemManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/input/TouchScript.h"
#include "platform/engine/ui/Button.h"

namespace Autoplay {

namespace MicroGames = MiniGameSystem::GameMechBehaviours::MicroGames;
using MicroGames::ChestBehaviour;
using MicroGames::ChestroomKeySystemMicroGame;
using MicroGames::ChestroomMicroGame;
using MicroGames::MicroGameManager;
using MicroGames::RewardedChestBehaviour;
using MiniGameSystem::Managers::GameManager;

namespace {

// How long an answer waits for one thing before it gives up, on real time.
constexpr double GiveUpSeconds = 30;
constexpr float ChestPauseSeconds = 0.5f;
constexpr int ChestFinger = 6;

template <class T>
T* OpenMicroGame() {
  auto* host = GameManager::MicroGameSystemManager();
  if (!host) return nullptr;
  for (const auto& open : host->OpenMicroGames())
    if (auto* t = dynamic_cast<T*>(open.Get()); t && !t->IsDeactivated()) return t;
  return nullptr;
}

bool Live(const engine::Button* button) { return button && button->isActiveAndEnabled(); }

// A wait until the condition holds or the time is up. Closures that own something are named
// before the co_await that uses them (GCC 12 destroys a closure made inside it twice).
engine::WaitRequest Within(const std::function<bool()>& condition) {
  const double until = engine::Time::realtimeSinceStartup() + GiveUpSeconds;
  return engine::Wait::UntilFunction([condition, until] { return condition() || engine::Time::realtimeSinceStartup() > until; });
}

}  // namespace

bool KeyBubbleExpected() {
  namespace Config = MiniGameSystem::Config;
  return Config::GameConfig::CanGameShowCollectableKeys(MiniGameSystem::Managers::LevelManager::Session.GameType()) &&
         !MiniGameSystem::GameData::GameDataManager::CollectedKeyThisRound();
}

engine::Routine WaitForTheKeyAndTheRoom() {
  auto* host = GameManager::MicroGameSystemManager();
  // The key collection opens (its load may still be under way).
  const std::function<bool()> opened = [host] { return OpenMicroGame<ChestroomKeySystemMicroGame>() || !host || host->PendingLoads() == 0; };
  co_await Within(opened);
  auto* keys = OpenMicroGame<ChestroomKeySystemMicroGame>();
  if (!keys) co_return;
  engine::Ref<ChestroomKeySystemMicroGame> ref(keys);
  const std::function<bool()> won = [ref] { return !ref || ref->IsDeactivated() || (ref->IsThisLevelCollected() && !ref->IsKeyFlying()); };
  co_await Within(won);
  // A room that the key opened has closed again.
  const std::function<bool()> roomClosed = [host] { return !host || (host->PendingLoads() == 0 && !OpenMicroGame<ChestroomMicroGame>()); };
  co_await Within(roomClosed);
  co_await engine::Wait::NextFrame();
}

engine::Routine AnswerChestroomKeySystem(engine::Ref<Autoplayer> player, engine::Ref<MicroGameManager> microGame, bool accept) {
  engine::Ref<ChestroomKeySystemMicroGame> keys(dynamic_cast<ChestroomKeySystemMicroGame*>(microGame.Get()));
  if (!keys || !accept) co_return;
  co_await engine::Wait::Realtime(player ? player->AnswerPauseSeconds() : 0.0f);
  auto bubbleOf = [keys]() -> engine::GameObject* {
    auto* overlay = keys ? keys->_keyBubbleOverlayUI.Get() : nullptr;
    auto* bubble = overlay ? overlay->KeyBubble() : nullptr;
    return bubble && !bubble->IsBlocked() ? bubble->gameObject() : nullptr;
  };
  const std::function<bool()> reachable = [keys, bubbleOf] {
    return !keys || keys->IsClosing() || keys->IsThisLevelCollected() || FloatingItemTapPoint(bubbleOf()).has_value();
  };
  co_await Within(reachable);
  if (!player || !keys || keys->IsClosing() || keys->IsThisLevelCollected()) co_return;
  if (!TapFloatingItem(bubbleOf())) co_return;
  player->Say("autoplay: ChestroomKeySystem: tapping the key bubble (keys " +
              std::to_string(MiniGameSystem::GameData::GameDataManager::KeyCount()) + ")");
}

engine::Routine AnswerChestroom(engine::Ref<Autoplayer> player, engine::Ref<MicroGameManager> microGame, bool accept) {
  engine::Ref<ChestroomMicroGame> room(dynamic_cast<ChestroomMicroGame*>(microGame.Get()));
  if (!room) co_return;
  const std::function<bool()> gone = [room] { return !room || room->IsClosing() || room->IsDeactivated(); };
  const std::function<bool()> videoReady = [gone] { return gone() || com::quillop::sdk::QuillopSDK::IsRewardedAdReady(); };
  bool askedForKeys = false;
  bool askedForChest = false;
  std::set<const ChestBehaviour*> tapped;
  for (;;) {
    co_await engine::Wait::Realtime(ChestPauseSeconds);
    if (!player || gone()) co_return;
    // The rewarded chest, once the extra keys are granted (before they are used up).
    if (accept && room->ExtraKeysGranted() && !askedForChest) {
      askedForChest = true;
      co_await Within(videoReady);
      if (gone()) co_return;
      for (const auto& chest : room->_chests) {
        auto* rewarded = dynamic_cast<RewardedChestBehaviour*>(chest.Get());
        if (!rewarded || rewarded->IsClickBlocked()) continue;
        player->Say("autoplay: Chestroom: the rewarded chest");
        player->CountVideoAsked();
        engine::TouchScript::Get().Tap(rewarded->gameObject(), ChestFinger);
        engine::Ref<RewardedChestBehaviour> ref(rewarded);
        co_await engine::Wait::Realtime(ChestPauseSeconds);
        const std::function<bool()> answered = [ref, gone] { return gone() || !ref || !ref->IsClickBlocked() || ref->ContainingMoney() > 0; };
        co_await Within(answered);
      }
      continue;
    }
    if (room->GetUsableKey()) {
      // A closed chest not tapped yet (a tap that reached none is not repeated on it).
      ChestBehaviour* closed = nullptr;
      for (const auto& chest : room->_chests)
        if (auto* c = dynamic_cast<ChestBehaviour*>(chest.Get()); c && !c->IsOpened() && !tapped.contains(c)) {
          closed = c;
          break;
        }
      if (!closed) break;
      tapped.insert(closed);
      player->Say("autoplay: Chestroom: opening a chest with a key");
      engine::TouchScript::Get().Tap(closed->gameObject(), ChestFinger);
      continue;
    }
    // The keys are used up: the offer and the leave button come.
    const std::function<bool()> offered = [room, gone] { return gone() || Live(room->_noThanksButton.Get()); };
    co_await Within(offered);
    if (gone()) co_return;
    if (accept && !askedForKeys && !room->ExtraKeysGranted() && Live(room->_rewardedButton.Get())) {
      askedForKeys = true;
      // A video another screen just used takes a moment to come back.
      co_await Within(videoReady);
      if (gone()) co_return;
      player->Say("autoplay: Chestroom: more keys");
      player->CountVideoAsked();
      if (!player->PressFor(room->_rewardedButton.Get(), "more keys")) break;
      // The buttons stay off until the result; on again at once when no video was available.
      co_await engine::Wait::Until([] { return engine::TouchScript::Get().Idle(); });
      co_await engine::Wait::NextFrame();
      const std::function<bool()> granted = [room, gone] { return gone() || room->ExtraKeysGranted() || Live(room->_rewardedButton.Get()); };
      co_await Within(granted);
      if (room && room->ExtraKeysGranted()) continue;
      player->Say("autoplay: Chestroom: no extra keys");
    }
    break;
  }
  if (!player || gone()) co_return;
  player->Say("autoplay: Chestroom: leaving");
  player->CountNoThanks();
  if (Live(room->_noThanksButton.Get())) {
    player->PressFor(room->_noThanksButton.Get(), "leave");
    co_return;
  }
  // Keys left but no chest within reach: the leave button is not offered yet.
  player->Say("autoplay: Chestroom: no chest within reach");
  room->OnNoThanksClicked();
}

}  // namespace Autoplay
