#pragma once
// The authored template of the skeleton game: the frame seen from the front with a floor in
// view (dropped bones lie on it to be taken again), the reference picture, the decision
// buttons, and two levels: AKa, one real skeleton of three bones in a support chain; AKb, a
// fake skeleton whose pelvis needs both legs, then a real one.
#include <string>

#include "game/minigames/MiniGameModule.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace MiniGames::SkeletonExpert_Minigame::SkeletonExpertScripts {

constexpr const char* SkeletonExpertTemplateAddress = "MiniGames/SkeletonExpert";
constexpr int SkeletonExpertLevelCount = 2;

engine::GameObject* BuildSkeletonExpertTemplate(engine::Transform* parent);
void RegisterSkeletonExpertTemplate(const std::string& address = SkeletonExpertTemplateAddress);
MiniGameModule SkeletonExpertModule();

}  // namespace MiniGames::SkeletonExpert_Minigame::SkeletonExpertScripts
