#pragma once

namespace MiniGames::Fakeantics {

// The index of a stage in a level's stage list.
enum class AnticsStages { Crate = 0, Rub = 1 };

}  // namespace MiniGames::Fakeantics
