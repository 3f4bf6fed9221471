/*
 * Adds the day flags and attribute record to the base record and reacts to the start of a level
 * session. The flags live in an array and under one store key per day, and SetDay changes both
 * together.
 */
#include "game/framework/gamedata/GameDataClass.h"

#include "game/framework/gamedata/GameDataManager.h"
#include "game/framework/managers/LevelManager.h"
#include "platform/engine/SettingsStore.h"

namespace MiniGameSystem::GameData {

using engine::SettingsStore;
using Managers::LevelManager;

std::string GameDataClass::DayKey(int i) { return std::string(DAYSUCCESSFULLYCOMPLETEDKEY) + std::to_string(i); }

void GameDataClass::LoadFromStorage() {
  GameDataBase::LoadFromStorage();
  // Replacing the object ends the old one's life, so a reference taken from AttributeLevels() must
  // not be kept across a load.
  _attributeLevels.emplace(GameData::AttributeLevels::StoredRecord);
  for (int i = 0; i < DayCount; ++i) _days[static_cast<std::size_t>(i)] = SettingsStore::GetInt(DayKey(i), 0) == 1;
}

void GameDataClass::LevelSessionStarted() {
  const int level = LevelManager::Session.CurrentLevelIndex();
  if (level % DayCount == 0) ResetDays();
  // The gift raises the saved score to 500, so starting level 0 again gives nothing while money
  // remains.
  if (LevelManager::IsInitialized() && level == 0 && Score() == 0) GameDataManager::OnBonusGameScored(500);
}

bool GameDataClass::GetDay(int i) const {
  if (i < 0 || i >= DayCount) return false;
  return _days[static_cast<std::size_t>(i)];
}

void GameDataClass::SetDay(int i, bool value) {
  if (i < 0 || i >= DayCount) return;
  _days[static_cast<std::size_t>(i)] = value;
  SettingsStore::SetInt(DayKey(i), value ? 1 : 0);
}

void GameDataClass::ResetDays() {
  for (int i = 0; i < DayCount; ++i) SetDay(i, false);
}

}  // namespace MiniGameSystem::GameData
