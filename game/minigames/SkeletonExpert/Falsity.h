#pragma once
// The skeleton game's answer and its decision buttons: the container is a value, so the
// level's copy carries its own answer handlers.
#include "game/minigames/DecisionButtons.h"

namespace MiniGames::SkeletonExpert_Minigame::SkeletonExpertScripts {

enum class Falsity { Real = 0, Fake = 1 };

using SkeletonExpertButtonHandler = DecisionButtonHandler<Falsity>;
using ButtonContainer = DecisionButtonContainer<Falsity>;

}  // namespace MiniGames::SkeletonExpert_Minigame::SkeletonExpertScripts
