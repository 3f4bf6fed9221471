#pragma once
// The progression bar's template: the bar at the top of the screen with its point, end-point
// and badge templates ("StartOpened", and "Open" ending with "Closed"), and ten badge
// pictures. 2D, staying open, time scale 1, the game panel kept.
#include "platform/engine/GameObject.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames {

inline constexpr int BadgePictureCount = 10;

engine::GameObject* BuildProgressionSystemTemplate(engine::Transform* parent);

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames
