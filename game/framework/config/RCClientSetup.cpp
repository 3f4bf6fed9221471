/*
 * Moves remote-config values from SdkHooks into the static settings of GameConfig. Register places
 * OnInit in the stage before scene load, and OnInit either applies the values at once or leaves a
 * subscription that will; both routes end in ApplySettingsOnApplicationStart. Texts and counts are
 * filtered before they are stored, so an empty text or a negative count leaves the current setting
 * untouched. Per-game options take a longer path through ApplyMiniGameConfigs, which splits and
 * checks each item itself.
 */
#include "game/framework/config/RCClientSetup.h"

#include <string>
#include <vector>

#include "game/framework/config/GameConfig.h"
#include "game/framework/sdk/SdkHooks.h"
#include "game/framework/utilities/TextSplit.h"
#include "platform/engine/Bootstrap.h"
#include "platform/engine/Guard.h"
#include "platform/engine/Log.h"

namespace MiniGameSystem::Config {
namespace {

// A remote list key: taken only when its text is not empty.
template <class Setter>
void ApplyList(std::string_view key, Setter setter) {
  const auto text = SdkHooks::RC_GetString(key);
  if (!text.empty()) setter(GameConfig::CSVToStringArray(text));
}

// A remote int key read with -1 as default: taken only when 0 or more.
template <class Setter>
void ApplyCount(std::string_view key, Setter setter) {
  const int value = SdkHooks::RC_GetInt(key, -1);
  if (value >= 0) setter(value);
}

}  // namespace

void RCClientSetup::Register(engine::Bootstrap& bootstrap) {
  bootstrap.Add(engine::StartupStage::BeforeSceneLoad, "RCClientSetup", &RCClientSetup::OnInit);
}

void RCClientSetup::OnInit() {
  // A report raised before this stage runs is caught here, without waiting for another one.
  if (SdkHooks::IsEventEmitted(FetchingCompletedEvent)) {
    ApplySettingsOnApplicationStart();
    return;
  }
  // The lambda captures nothing because its target is static, so the subscription depends on no
  // object's lifetime.
  SdkHooks::SubscribePlain(
      FetchingCompletedEvent, [] { engine::Guarded(&RCClientSetup::ApplySettingsOnApplicationStart); }, 0);
}

void RCClientSetup::ApplyMiniGameConfigs(std::string_view text) {
  // With a known game name G, the item "G|speed_2:lives_3" stores speed = 2 and then lives = 3 for
  // G.
  for (const auto& item : GameConfig::CSVToStringArray(text)) {
    const auto parts = Utilities::SplitKeepingEmpty(item, "|");
    // An item without "|" yields a single part and must fail here, before parts[1] is read.
    bool failed = parts.size() < 2;
    if (!failed) {
      for (const auto& pair : Utilities::SplitKeepingEmpty(parts[1], ":")) {
        const auto keyValue = Utilities::SplitKeepingEmpty(pair, "_");
        const auto type = GameData::ParseMiniGameTypes(parts[0]);
        if (keyValue.size() < 2 || !type) {
          failed = true;
          break;
        }
        GameConfig::SetMiniGameConfig(*type, keyValue[0], keyValue[1]);
      }
    }
    // Logging after the pair loop gives both kinds of failure one shared message, at most once per
    // item.
    if (failed) engine::Debug::LogError("Remote Config Parse Error in \"" + item + "\"");
  }
}

void RCClientSetup::ApplySettingsOnApplicationStart() {
  if (const auto configs = SdkHooks::RC_GetString("MGConfigs"); !configs.empty()) ApplyMiniGameConfigs(configs);
  if (const auto order = SdkHooks::RC_GetString("LevelOrder"); !order.empty()) GameConfig::LevelOrderParser(order);
  ApplyList("PrimaryMoneyBubbleGames", &GameConfig::SetPrimaryMoneyBubbleGames);
  ApplyList("SecondaryMoneyBubbleGames", &GameConfig::SetSecondaryMoneyBubbleGames);
  ApplyList("KeyUsingGames", &GameConfig::SetKeyUsingGames);
  ApplyList("TutorialHandGames", &GameConfig::SetTutorialHandGames);
  ApplyCount("RateUsShowInEachXCall", &GameConfig::SetRateUsShowInEachXCall);
  ApplyCount("ShowRateUsAfterLevel", &GameConfig::SetShowRateUsAfterLevel);
  // The current setting is passed as the default, so an absent key writes the same value back
  // instead of resetting it.
  GameConfig::SetDescriptionStatus(SdkHooks::RC_GetBool("GameDescriptions", GameConfig::IsDescriptionsActive()));
  ApplyList("GamesHavingToolset", &GameConfig::SetToolsetUsingGames);
  GameConfig::SetUseSkipFailScreen(SdkHooks::RC_GetBool("ShowFailScreen", GameConfig::UseSkipFailScreen()));
  GameConfig::SetUseDelayForFail(SdkHooks::RC_GetBool("UseDelayForFailScreen", GameConfig::UseDelayForFail()));
  GameConfig::SetNegativeScoreEnabled(
      SdkHooks::RC_GetBool("NegativeScoreEnabled", GameConfig::NegativeScoreEnabled()));
  GameConfig::SetNoConnectionPopupActive(
      SdkHooks::RC_GetBool("IsNoConnectionPopupActive", GameConfig::IsNoConnectionPopupActive()));
}

}  // namespace MiniGameSystem::Config
