#pragma once
// The authored template of the earpod mini-game: the camera rig before the customer, three
// earpods in their box (touch-selectable, dragged by the finger), the customer with the ear to
// fit them in and the earpod of the other ear, the box's clip for the win, and the Real and
// Fake buttons. Two levels, ALa and ALb, play the same scene.
#include <string>

#include "game/minigames/MiniGameModule.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace MiniGames::EarpodTester_Minigame::EarpodTesterScripts {

constexpr const char* EarpodTesterTemplateAddress = "MiniGames/EarpodTester";
constexpr int EarpodTesterLevelCount = 2;

// Builds the mini-game's tree under parent and returns its root (inactive, as templates are).
engine::GameObject* BuildEarpodTesterTemplate(engine::Transform* parent);
void RegisterEarpodTesterTemplate(const std::string& address = EarpodTesterTemplateAddress);
// The game's record for the list of built mini-games.
MiniGameModule EarpodTesterModule();

}  // namespace MiniGames::EarpodTester_Minigame::EarpodTesterScripts
