#pragma once
// The authored template of the sunglasses inspection: the camera that follows the light, the
// canvas with the drag area, the inspection bar, the hand pointer and the decision panel, and
// one level of three pairs (real, fake, real). Timed for 60 frames a second.
#include <string>

#include "game/minigames/MiniGameModule.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace MiniGames::FakeSunglasses_Minigame::FakeSunglassesScripts {

constexpr const char* FakeSunglassesTemplateAddress = "MiniGames/FakeSunglasses";
constexpr int FakeSunglassesLevelCount = 1;

// Builds the mini-game's tree under parent and returns its root (inactive, as templates are).
engine::GameObject* BuildFakeSunglassesTemplate(engine::Transform* parent);
// Registers the builder under the address.
void RegisterFakeSunglassesTemplate(const std::string& address = FakeSunglassesTemplateAddress);
// The game's record for the list of built mini-games.
MiniGameModule FakeSunglassesModule();

}  // namespace MiniGames::FakeSunglasses_Minigame::FakeSunglassesScripts
