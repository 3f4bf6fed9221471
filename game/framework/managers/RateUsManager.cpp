/*
 * Counts each completed level that has reached the configured threshold as an attempt and opens
 * the overlay on a regular share of those attempts.
 */
#include "game/framework/managers/RateUsManager.h"

#include "game/framework/config/GameConfig.h"
#include "game/framework/gamedata/SaturatingMath.h"
#include "game/framework/managers/LevelManager.h"
#include "game/framework/managers/ScreenCalls.h"
#include "platform/engine/SettingsStore.h"

namespace MiniGameSystem::Managers {

using Config::GameConfig;

void RateUsManager::Initialize() {
  if (_subscribed) return;
  _connections += LevelManager::LevelSessionCompleted.Subscribe<&RateUsManager::OnLevelSessionCompleted>(this);
  _subscribed = true;
}

int RateUsManager::AttemptCount() { return engine::SettingsStore::GetInt(AttemptCountKey, 0); }
void RateUsManager::SetAttemptCount(int value) { engine::SettingsStore::SetInt(AttemptCountKey, value); }

void RateUsManager::OnLevelSessionCompleted(const LevelEndParameters& /*parameters*/) {
  // The index counts from zero: index 4 is level 5, which passes a threshold of 5. Levels below
  // the threshold use up no attempt.
  const int levelNumber = GameData::SaturatingAdd(LevelManager::Session.CurrentLevelIndex(), 1);
  if (levelNumber < GameConfig::ShowRateUsAfterLevel()) return;
  const int attempt = AttemptCount();
  // Stores the raised count whether or not the overlay opens; the test below uses the old value,
  // so the first attempt is 0.
  SetAttemptCount(GameData::SaturatingAdd(attempt, 1));
  const int x = GameConfig::RateUsShowInEachXCall();
  // With x = 3, attempts 0, 3 and 6 open the overlay; with x = 0 only attempt 0 does, and the
  // check also keeps zero out of the modulo.
  if ((x == 0 && attempt == 0) || (x != 0 && attempt % x == 0)) ScreenCalls::OpenOverlay(Overlay);
}

}  // namespace MiniGameSystem::Managers
