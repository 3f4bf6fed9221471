#pragma once
// The key collection's template: the key bubble (edge mode, speed 1, ease in-out, on the
// floating items' layer) and the row of three key slots at the top of the screen (anchored
// and pivoted at the top middle) with the key that flies into them. 2D, time scale 1.
#include "platform/engine/GameObject.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames {

inline constexpr int KeySlotCount = 3;
// Apart in world units, centre to centre.
inline constexpr float KeySlotSpacing = 1.2f;

engine::GameObject* BuildChestroomKeySystemTemplate(engine::Transform* parent);

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames
