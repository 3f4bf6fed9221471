#pragma once
// The authored template of the footprint mini-game: a work table seen from above (100 pixels
// a world unit on a 1080 x 1920 screen), the camera's intro and decision clips, the decision
// overlay and three levels of a rock with its print and loose pieces, the drill and the brush.
#include <string>

#include "game/minigames/MiniGameModule.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace MiniGames::FootprintDetector_Minigame::FootprintDetectorScripts {

constexpr const char* FootprintDetectorTemplateAddress = "MiniGames/FootprintDetector";
constexpr int FootprintDetectorLevelCount = 3;

engine::GameObject* BuildFootprintDetectorTemplate(engine::Transform* parent);
void RegisterFootprintDetectorTemplate(const std::string& address = FootprintDetectorTemplateAddress);
MiniGameModule FootprintDetectorModule();

}  // namespace MiniGames::FootprintDetector_Minigame::FootprintDetectorScripts
