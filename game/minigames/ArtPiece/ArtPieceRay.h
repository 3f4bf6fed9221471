#pragma once
// The art piece's pointer ray: from the camera through the pointer's viewport point, onto the
// layers given; the point it hits moved along the plane's forward direction by the offset,
// x and y clamped to the bounds.
#include <optional>

#include "platform/engine/Camera.h"
#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"

namespace MiniGames::ArtPiece_Minigame::ArtPieceScripts {

std::optional<engine::Vector3> OffPainting(const engine::Camera* camera, const engine::Vector2& pointer, float rayLength, int layers,
                                           const engine::Transform* plane, float offset, float minX, float maxX, float minY,
                                           float maxY);

}  // namespace MiniGames::ArtPiece_Minigame::ArtPieceScripts
