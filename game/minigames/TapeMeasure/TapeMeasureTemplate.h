#pragma once
// The authored template of the tape measure mini-game: the camera before the object (with
// its "Exit"), the drag area, the tape (its body at home low on the left, the head with its
// trigger, the segments every 0.25 out to past the head's reach, the display), the hint, the
// seller, the Real and Fake buttons, and three levels (real, fake, real), each an object with
// a width and a height pair of points and a clipboard.
#include <string>

#include "game/minigames/MiniGameModule.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace MiniGames::TapeMeasure_Minigame::TapeMeasureScripts {

constexpr const char* TapeMeasureTemplateAddress = "MiniGames/TapeMeasure";
// The level identifiers of this game (Da to Dz) wrap over the authored levels.
constexpr int TapeMeasureLevelCount = 3;

// Builds the mini-game's tree under parent and returns its root (inactive, as templates are).
engine::GameObject* BuildTapeMeasureTemplate(engine::Transform* parent);
void RegisterTapeMeasureTemplate(const std::string& address = TapeMeasureTemplateAddress);
// The game's record for the list of built mini-games.
MiniGameModule TapeMeasureModule();

}  // namespace MiniGames::TapeMeasure_Minigame::TapeMeasureScripts
