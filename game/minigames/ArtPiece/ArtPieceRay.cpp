/*
 * Turns a pointer position in pixels into a place in front of the painting, or nothing when there
 * is no camera or the ray misses.
 */
#include "game/minigames/ArtPiece/ArtPieceRay.h"

#include <algorithm>

#include "platform/engine/Physics.h"
#include "platform/engine/Screen.h"

namespace MiniGames::ArtPiece_Minigame::ArtPieceScripts {

std::optional<engine::Vector3> OffPainting(const engine::Camera* camera, const engine::Vector2& pointer, float rayLength, int layers,
                                           const engine::Transform* plane, float offset, float minX, float maxX, float minY,
                                           float maxY) {
  if (!camera) return std::nullopt;
  // Pixels become fractions of the screen: x 270 on a 1080-wide screen gives 0.25.
  const engine::Vector3 viewport(pointer.x / static_cast<float>(engine::Screen::width()),
                                 pointer.y / static_cast<float>(engine::Screen::height()), 0);
  const auto hit = engine::Physics::Raycast(camera->ViewportPointToRay(viewport), rayLength, layers);
  if (!hit) return std::nullopt;
  const engine::Vector3 forward = plane ? plane->forward() : engine::Vector3(0, 0, 1);
  engine::Vector3 at = hit->point + offset * forward;
  // The bounds are world coordinates, and each minimum must not exceed its maximum; z is left
  // unclamped.
  at.x = std::clamp(at.x, minX, maxX);
  at.y = std::clamp(at.y, minY, maxY);
  return at;
}

}  // namespace MiniGames::ArtPiece_Minigame::ArtPieceScripts
