#pragma once
// The mini-games that have rewarded items, in table order, and how many items each has.
#include <array>

#include "game/framework/gamedata/MiniGameTypes.h"

namespace MiniGameSystem::GameData {

struct GamesThatHaveRewardedObjects {
  static constexpr std::array<MiniGameTypes, 7> RewardedLevelTypes = {
      MiniGameTypes::FakeSaber,    MiniGameTypes::MeltingGoods, MiniGameTypes::FakeDetector,
      MiniGameTypes::GoldenBite,   MiniGameTypes::EarpodTester, MiniGameTypes::Fakeantics,
      MiniGameTypes::AcidNecklace,
  };
  static constexpr std::array<int, 7> RewardedLevelTypesItemCount = {2, 2, 2, 2, 2, 2, 2};
};

}  // namespace MiniGameSystem::GameData
