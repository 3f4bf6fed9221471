#pragma once

namespace MiniGames::DNAPuzzle_Minigame::DNAPuzzleScripts {

// The kind of slot a DNA piece belongs in.
enum class SlotType { Slot1 = 0, Slot2 = 1, Slot3 = 2, Slot4 = 3, Slot5 = 4 };

}  // namespace MiniGames::DNAPuzzle_Minigame::DNAPuzzleScripts
