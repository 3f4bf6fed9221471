#pragma once
// The authored template of the electronics check: the camera looking down +z at the device on
// its turntable, the customer behind it, and three levels (a real device with two hints, a
// fake with three, a fake with one).
#include <string>
#include <vector>

#include "game/minigames/MiniGameModule.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"

namespace MiniGames::ElectronicsChecker_Minigame::ElectronicsCheckerScripts {

constexpr const char* ElectronicsCheckerTemplateAddress = "MiniGames/ElectronicsChecker";

struct ElectronicsCheckerHintSheet {
  engine::Vector2 at;  // on the device's face
  bool fake = false;
};

struct ElectronicsCheckerLevelSheet {
  std::string name;
  bool fake = false;
  std::vector<ElectronicsCheckerHintSheet> hints;
};

const std::vector<ElectronicsCheckerLevelSheet>& ElectronicsCheckerLevels();

// Builds the mini-game's tree under parent and returns its root (inactive, as templates are).
engine::GameObject* BuildElectronicsCheckerTemplate(engine::Transform* parent,
                                                    const std::vector<ElectronicsCheckerLevelSheet>& levels = ElectronicsCheckerLevels());
// Registers the builder under the address.
void RegisterElectronicsCheckerTemplate(const std::string& address = ElectronicsCheckerTemplateAddress);
// The game's record for the list of built mini-games.
MiniGameModule ElectronicsCheckerModule();

}  // namespace MiniGames::ElectronicsChecker_Minigame::ElectronicsCheckerScripts
