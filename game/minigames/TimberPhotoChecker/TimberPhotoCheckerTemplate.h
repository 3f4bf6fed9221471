#pragma once
// The authored template of the profile photo checker: the camera with its moves, the canvas with
// the tap-to-start area, the hint hand, the eraser's touch area and the decision's swipe area
// with its hint, and one level, APa: the editing screen with four handles on the woman's
// outline (her slim shapes at 60 to undo), the eraser for her face, the second photo, and a
// fake profile to swipe.
#include <string>

#include "game/minigames/MiniGameModule.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace MiniGames::TimberPhotoChecker_Minigame::TimberPhotoCheckerScripts {

constexpr const char* TimberPhotoCheckerTemplateAddress = "MiniGames/TimberPhotoChecker";
constexpr int TimberPhotoCheckerLevelCount = 1;
constexpr float SlimWeightAtStart = 60;

// Builds the mini-game's tree under parent and returns its root (inactive, as templates are).
engine::GameObject* BuildTimberPhotoCheckerTemplate(engine::Transform* parent);
void RegisterTimberPhotoCheckerTemplate(const std::string& address = TimberPhotoCheckerTemplateAddress);
// The game's record for the list of built mini-games.
MiniGameModule TimberPhotoCheckerModule();

}  // namespace MiniGames::TimberPhotoChecker_Minigame::TimberPhotoCheckerScripts
