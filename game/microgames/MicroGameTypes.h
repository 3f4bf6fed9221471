#pragma once
// The twelve micro-game kinds. The per-level front and end orders store the value plus one;
// 0 or -1 there means none.
namespace MiniGameSystem::GameMechBehaviours::MicroGames {

enum class MicroGameTypes : int {
  RewardedObjectPopupCharacterRW = 0,
  MysteryBox = 1,
  Spinner = 2,
  RewardedObjectPopupItemWithMoney = 3,
  RewardedObjectPopupCharacterWithMoney = 4,
  RewardedObjectPopupItemRW = 5,
  Toolset = 6,
  Chestroom = 7,
  ChestroomKeySystem = 8,
  ProgressionSystem = 9,
  CustomizableCharacterPopupRW = 10,
  CustomizableCharacterPopupWithMoney = 11,
};

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames
