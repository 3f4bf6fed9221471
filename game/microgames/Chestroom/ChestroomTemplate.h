#pragma once
// The chest room's template: a room with its own camera (above the mini-games' and the
// floating items' cameras, not seeing the floating items), seven places in two rows, six key
// chests (four paying primary money, two secondary) and the rewarded chest, three keys, and
// the more-keys and leave buttons on a canvas of its own, shown once the keys are used up.
// Each chest's "Open" lasts 1 s with "Opened" at 0.6 s. 3D, time scale 1, staying open
// through the extra-keys video.
#include "platform/engine/GameObject.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames {

inline constexpr int ChestPlaceCount = 7;
inline constexpr int PrimaryKeyChests = 4;
inline constexpr int SecondaryKeyChests = 2;
inline constexpr int RoomKeyCount = 3;
inline constexpr float ChestOpenSeconds = 1.0f;
inline constexpr float ChestOpenedAtSeconds = 0.6f;
inline constexpr float RoomCameraDepth = 20;
// Above the screens' canvas (0), below the loading screen (100).
inline constexpr int RoomCanvasSortingOrder = 10;

engine::GameObject* BuildChestroomTemplate(engine::Transform* parent);

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames
