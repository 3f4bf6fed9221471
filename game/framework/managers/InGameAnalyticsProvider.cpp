/*
 * Translates the current level session into the getters that the SDK calls. The static methods
 * express "no level yet" as an empty optional, and RegisterWith wraps them in lambdas that turn
 * this into an exception for the level index and tag. Bootstrap runs OnCodeLoaded, which passes
 * the SDK's registration function to RegisterWith.
 */
#include "game/framework/managers/InGameAnalyticsProvider.h"

#include <stdexcept>

#include "game/framework/gamedata/LevelIDs.h"
#include "game/framework/gamedata/SaturatingMath.h"
#include "game/framework/managers/LevelManager.h"
#include "platform/engine/Bootstrap.h"
#include "platform/engine/Log.h"
#include "sdk/services/analytics/InGameAnalyticsProvider.h"

namespace MiniGameSystem {

using Managers::LevelManager;

std::optional<int> InGameAnalyticsProvider::GetCurrentLevelIndex() {
  if (!LevelManager::Session.HasValue()) return std::nullopt;
  // The session counts from 0, so index 0 is reported as 1; a plain + 1 would overflow at the
  // largest int.
  return GameData::SaturatingAdd(LevelManager::Session.CurrentLevelIndex(), 1);
}

std::optional<std::string> InGameAnalyticsProvider::GetCurrentLevelTag() {
  if (!LevelManager::Session.HasValue()) return std::nullopt;
  return std::string(GameData::ToString(LevelManager::Session.CurrentLevelID()));
}

std::optional<InGameAnalyticsProvider::Dictionary> InGameAnalyticsProvider::GetAdditionalAnalytics() {
  engine::Debug::LogWarning("GetAdditionalAnalytics is NOT IMPLEMENTED!");
  return std::nullopt;
}

void InGameAnalyticsProvider::RegisterWith(const Registrar& registrar) {
  // Calling an empty std::function would throw, so an empty registrar is ignored.
  if (!registrar) return;
  registrar(
      [] {
        auto index = GetCurrentLevelIndex();
        // The getter's type is a plain int, which leaves an exception as the way to say that there
        // is no value. The extra parameters differ: their missing dictionary becomes a
        // default-constructed JSON value, which is null, and nothing is thrown.
        if (!index) throw std::runtime_error("no level has loaded yet");
        return *index;
      },
      [] {
        auto tag = GetCurrentLevelTag();
        if (!tag) throw std::runtime_error("no level has loaded yet");
        return *tag;
      },
      [] { return GetAdditionalAnalytics().value_or(Dictionary()); });
}

// Only queues the hand-over; nothing reaches the SDK until the bootstrap runs that stage.
void InGameAnalyticsProvider::Register(engine::Bootstrap& bootstrap) {
  bootstrap.Add(engine::StartupStage::AfterAssembliesLoaded, "GameInGameAnalyticsProvider", &OnCodeLoaded);
}

void InGameAnalyticsProvider::OnCodeLoaded() { RegisterWith(&com::quillop::sdk::InGameAnalyticsProvider::RegisterGameHooks); }

}  // namespace MiniGameSystem
