#pragma once
// The atom game's Real and Fake buttons: the shared Originality button.
#include "game/minigames/OriginalityButton.h"

namespace MiniGames::AtomMaster_Minigame::AtomMasterScripts {

using AtomMasterDecisionButton = OriginalityButton;
using Originality = OriginalityButton::Originality;

}  // namespace MiniGames::AtomMaster_Minigame::AtomMasterScripts
