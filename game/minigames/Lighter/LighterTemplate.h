#pragma once
// The authored template of the unfinished lighter game: one level whose cap opens on a tap and
// whose wheel turns on a drag, lighting on a stroke faster than 30 pixels a step. It has no
// kind, so no level road reaches it: no module record, no player.
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace MiniGames::Lighter {

constexpr float ValueToFire = 30;

engine::GameObject* BuildLighterTemplate(engine::Transform* parent);

}  // namespace MiniGames::Lighter
