#pragma once
// What the scanner and the hands share: their entry to a working pose and their movement with
// the finger inside their bounds.
#include <functional>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"

namespace MiniGames::ElectronicsChecker_Minigame::ElectronicsCheckerScripts {

// World units a pixel of pointer movement.
constexpr float DragStep = 0.01f;
constexpr float PoseSeconds = 0.5f;

// Turns and moves the object to the point's rotation and position over PoseSeconds, then
// calls done; a missing point calls done at once.
void MoveToPose(engine::GameObject* object, engine::Transform* point, std::function<void()> done);
// Moves the object by the pointer movement times DragStep in x and y, each clamped to its
// bounds; z is kept.
void MoveByDrag(engine::Transform* transform, const engine::Vector2& delta, float minX, float maxX, float minY, float maxY);

}  // namespace MiniGames::ElectronicsChecker_Minigame::ElectronicsCheckerScripts
