#pragma once
// The earpod game's Real and Fake buttons: the shared Originality button.
#include "game/minigames/OriginalityButton.h"

namespace MiniGames::EarpodTester_Minigame::EarpodTesterScripts {

using EarpodTesterButton = OriginalityButton;
using Originality = OriginalityButton::Originality;

}  // namespace MiniGames::EarpodTester_Minigame::EarpodTesterScripts
