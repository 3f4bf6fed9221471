#pragma once
// The necklace game's Real and Fake buttons: the shared Originality button.
#include "game/minigames/OriginalityButton.h"

namespace MiniGames::AcidNecklace_Minigame::AcidNecklaceScripts {

using AcidNecklaceButton = OriginalityButton;
using Originality = OriginalityButton::Originality;

}  // namespace MiniGames::AcidNecklace_Minigame::AcidNecklaceScripts
