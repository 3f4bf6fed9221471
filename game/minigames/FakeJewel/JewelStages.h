#pragma once

namespace MiniGames::FakeJewel {

// Also the index of the stage in the level's stage list.
enum class JewelStages { DragDrop = 0, Fisfis = 1 };

}  // namespace MiniGames::FakeJewel
