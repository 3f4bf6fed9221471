#pragma once
// The toolset's template: a strip of three slots at the foot of the screen (pictures, frames,
// slot 1's lock and two price tags, slot 2's lock and video tag), its animator ("Open",
// "Close" ending with "Closed", "BuyPaid", "GetRewarded") and slot 2's celebration ("Play").
// 2D, staying open, time scale 1, the game panel kept.
#include "platform/engine/GameObject.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames {

engine::GameObject* BuildToolsetTemplate(engine::Transform* parent);

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames
