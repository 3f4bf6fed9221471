/*
 * Shifts the line's transform by speed times frame time, so products parented to it ride along.
 */
#include "game/minigames/ProductLine/ProductLine_Line.h"

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace MiniGames::ProductLine {

void ProductLine_Line::Update() {
  if (!Moving) return;
  transform()->SetPosition(transform()->position() + engine::Vector3(_speed * engine::Time::deltaTime(), 0, 0));
}

}  // namespace MiniGames::ProductLine
