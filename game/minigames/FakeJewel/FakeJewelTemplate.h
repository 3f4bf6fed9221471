#pragma once
// The authored template of the jewel inspection: the camera looking at the jewel on the
// plane z = -2, the spray bottle's rig and d-pad, the decision panel, the glitters, and two
// levels (Ja real, Jb fake). Physics layer 23 is named "JewelSpot" and carries only the spots.
#include <string>

#include "game/minigames/MiniGameModule.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace MiniGames::FakeJewel {

constexpr const char* FakeJewelTemplateAddress = "MiniGames/FakeJewel";
constexpr int FakeJewelLevelCount = 2;
constexpr const char* JewelSpotLayerName = "JewelSpot";

engine::GameObject* BuildFakeJewelTemplate(engine::Transform* parent);
void RegisterFakeJewelTemplate(const std::string& address = FakeJewelTemplateAddress);
MiniGameModule FakeJewelModule();

}  // namespace MiniGames::FakeJewel
