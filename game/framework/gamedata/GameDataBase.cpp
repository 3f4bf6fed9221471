/*
 * Mirrors the player's record between cached fields and the settings store. Until LoadFromStorage
 * has run, getters answer the in-class defaults. Setters take values as given, without a range
 * check, and do not call SettingsStore::Save themselves.
 */
#include "game/framework/gamedata/GameDataBase.h"

#include <algorithm>

#include "platform/engine/SettingsStore.h"

namespace MiniGameSystem::GameData {

using engine::SettingsStore;

void GameDataBase::LoadFromStorage() {
  _score = SettingsStore::GetInt(SCOREKEY, 0);
  _secondaryScore = SettingsStore::GetInt(SECONDARYSCOREKEY, 0);
  // A stored -3 loads as 0. Only the cached field is corrected; the key keeps its value until the
  // next SetCurrentLevel.
  _currentLevel = std::max(0, SettingsStore::GetInt(LEVELKEY, 0));
  _currentKeyCount = SettingsStore::GetInt(REWARDEDKEYKEY, 0);
  _vibration = SettingsStore::GetInt(VIBRATIONKEY, 1) != 0;
  _rewardedSpinCount = SettingsStore::GetInt(REWARDEDSPINKEY, 0);
  _soundSystemEnabled = SettingsStore::GetInt(SOUNDKEY, 1) != 0;
}

void GameDataBase::SetCurrentLevel(int value) {
  _currentLevel = value;
  SettingsStore::SetInt(LEVELKEY, value);
}

void GameDataBase::SetRewardedSpinCount(int value) {
  _rewardedSpinCount = value;
  SettingsStore::SetInt(REWARDEDSPINKEY, value);
}

void GameDataBase::SetScore(int value) {
  _score = value;
  SettingsStore::SetInt(SCOREKEY, value);
}

void GameDataBase::SetSecondaryScore(int value) {
  _secondaryScore = value;
  SettingsStore::SetInt(SECONDARYSCOREKEY, value);
}

void GameDataBase::SetVibration(bool value) {
  _vibration = value;
  SettingsStore::SetInt(VIBRATIONKEY, value ? 1 : 0);
}

void GameDataBase::SetSound(bool value) {
  _soundSystemEnabled = value;
  SettingsStore::SetInt(SOUNDKEY, value ? 1 : 0);
}

void GameDataBase::SetCurrentKeyCount(int value) {
  _currentKeyCount = value;
  SettingsStore::SetInt(REWARDEDKEYKEY, value);
}

// A loaded record keeps its old cached score, so its next SetScore replaces what was written here.
void GameDataBase::SetScoreImmediate(int score) { SettingsStore::SetInt(SCOREKEY, score); }

}  // namespace MiniGameSystem::GameData
