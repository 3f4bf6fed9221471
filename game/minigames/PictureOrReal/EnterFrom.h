#pragma once
// The side a board slides in from; the board from the right is the stamp's lower one.

namespace MiniGames::PictureOrReal_Minigame::PictureOrRealScripts {

enum class EnterFrom { Right = 0, Left = 1 };

}  // namespace MiniGames::PictureOrReal_Minigame::PictureOrRealScripts
