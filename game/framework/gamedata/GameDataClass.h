#pragma once
// The game's saved record: the base record plus thirty calendar day flags and the player's
// stored attribute record.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "game/framework/gamedata/AttributeLevels.h"
#include "game/framework/gamedata/GameDataBase.h"

namespace MiniGameSystem::GameData {

class GameDataClass : public GameDataBase {
 public:
  static constexpr std::string_view DAYSUCCESSFULLYCOMPLETEDKEY = "__DAYSUCCESSFULLYCOMPLETEDKEY__";
  static constexpr int DayCount = 30;

  GameDataClass() = default;

  // The base keys, a fresh view of the attribute record (nothing read yet), then the day flags
  // (flag i is set when its key holds 1).
  void LoadFromStorage() override;
  // With i the running level number: every 30 levels (i modulo 30 is 0) the day flags are
  // cleared; on level 0 of a player without money, once the level chain is initialized, a gift
  // of 500 primary money.
  void LevelSessionStarted() override;

  // Out-of-range days read as false and are not stored.
  bool GetDay(int i) const;
  void SetDay(int i, bool value);
  void ResetDays();

  // The player's stored attribute record.
  GameData::AttributeLevels& AttributeLevels() { return *_attributeLevels; }

  static std::string DayKey(int i);

 private:
  std::array<bool, DayCount> _days{};
  // Re-made by each load, so that nothing cached survives it.
  std::optional<GameData::AttributeLevels> _attributeLevels{std::in_place, GameData::AttributeLevels::StoredRecord};
};

}  // namespace MiniGameSystem::GameData
