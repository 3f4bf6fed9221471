#pragma once
// The vase game's Real and Fake buttons: the shared Originality button.
#include "game/minigames/OriginalityButton.h"

namespace MiniGames::BrokenVase_Minigame::BrokenVaseScripts {

using BrokenVaseButton = OriginalityButton;
using Originality = OriginalityButton::Originality;

}  // namespace MiniGames::BrokenVase_Minigame::BrokenVaseScripts
