#pragma once
// The truth of a stone, and the answer a decision button carries: True keeps the stone as
// radioactive, False blows it up as not radioactive.

namespace MiniGames::RadioactiveStone_Minigame::RadioactiveStoneScripts {

enum class Radioactivity { True = 0, False = 1 };

}  // namespace MiniGames::RadioactiveStone_Minigame::RadioactiveStoneScripts
