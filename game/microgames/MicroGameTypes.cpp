/*
 * Converts between micro-game kinds, their names and the numbers stored in the level orders,
 * answering a value outside the range with an empty result.
 */
#include "game/microgames/MicroGameTypes.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames {

std::string_view ToString(MicroGameTypes type) {
  // Each name sits at the index equal to its enum value, so a kind added or moved in the enum
  // needs the same change here. A name left out still compiles and leaves an empty entry at the
  // end.
  static constexpr std::string_view Names[MicroGameTypesCount] = {"RewardedObjectPopupCharacterRW",
                                                                  "MysteryBox",
                                                                  "Spinner",
                                                                  "RewardedObjectPopupItemWithMoney",
                                                                  "RewardedObjectPopupCharacterWithMoney",
                                                                  "RewardedObjectPopupItemRW",
                                                                  "Toolset",
                                                                  "Chestroom",
                                                                  "ChestroomKeySystem",
                                                                  "ProgressionSystem",
                                                                  "CustomizableCharacterPopupRW",
                                                                  "CustomizableCharacterPopupWithMoney"};
  const int value = static_cast<int>(type);
  return value >= 0 && value < MicroGameTypesCount ? Names[value] : std::string_view();
}

std::optional<MicroGameTypes> MicroGameTypeOfOrderEntry(int entry) {
  if (entry < 1 || entry > MicroGameTypesCount) return std::nullopt;
  // Entry 1 gives value 0, RewardedObjectPopupCharacterRW, and entry 12 gives value 11; 13 was
  // already turned away above.
  return static_cast<MicroGameTypes>(entry - 1);
}

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames
