#pragma once
// The wheel of fortune's template: the scene around the world point (0, 2, -10) with its
// camera, the free and mega wheels of six slices each (resting at Z 330 degrees, slice 0 under
// the pointer, slices 60 degrees apart), the three 3D buttons, and the free-spin, mega-spin and
// no-thanks buttons on a canvas of its own above the game panel. 3D, time scale 0, not
// staying open, the game panel hidden with its money shown.
#include "platform/engine/GameObject.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames::Spinner {

// Above the screens' canvas (0), below the loading screen (100).
inline constexpr int CanvasSortingOrder = 10;

engine::GameObject* BuildSpinnerTemplate(engine::Transform* parent);

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames::Spinner
