#pragma once
// The twelve micro-game kinds. The value indexes the micro-game template list and the open
// rules; the name is the kind's one name, used for its template address, the second half of
// its rewarded placement and the flow lines. The per-level front and end orders store the
// value plus one; 0 or -1 there means none.
#include <optional>
#include <string_view>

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

inline constexpr int MicroGameTypesCount = 12;

// The kind's name; "" outside the twelve.
std::string_view ToString(MicroGameTypes type);
// The kind an order entry names (the value plus one), none for 0, -1 and anything outside.
std::optional<MicroGameTypes> MicroGameTypeOfOrderEntry(int entry);

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames
