#pragma once
// The authored template of the shoe-inspection mini-game: the camera seen from above (100
// pixels a world unit on a 1080 x 1920 screen), the tutorial overlay, and three level variants.
#include <string>

#include "game/minigames/MiniGameModule.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace MiniGames::FakeDetector_Minigame::FakeDetectorScripts {

constexpr const char* FakeDetectorTemplateAddress = "MiniGames/FakeDetector";
constexpr int FakeDetectorLevelCount = 3;

// Builds the mini-game's tree under parent and returns its root (inactive, as templates are).
engine::GameObject* BuildFakeDetectorTemplate(engine::Transform* parent);
// Registers the builder under the address.
void RegisterFakeDetectorTemplate(const std::string& address = FakeDetectorTemplateAddress);
// The game's record for the list of built mini-games.
MiniGameModule FakeDetectorModule();

}  // namespace MiniGames::FakeDetector_Minigame::FakeDetectorScripts
