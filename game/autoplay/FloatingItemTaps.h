#pragma once
// Taps on the floating items as a player would: at the item's screen point through the
// floating overlays' camera, only where no screen element lies over it (a button of the game
// panel would take the tap), on a finger of their own.
#include <optional>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

namespace Autoplay {

inline constexpr int FloatingItemFinger = 5;

// The item's screen point when a tap there reaches it; none while it is off screen or
// covered by a screen element.
std::optional<engine::Vector2> FloatingItemTapPoint(engine::GameObject* item);
// A tap when it reaches the item; false otherwise.
bool TapFloatingItem(engine::GameObject* item);
// Whether a press at the screen point would land on a floating item (its collider, no screen
// element above it).
bool FloatingItemUnder(const engine::Vector2& point);
// Holds back every press but the floating items' own finger while a floating item lies under
// its point, as a player waits for a bubble to drift off what they mean to touch; the
// scripted players' touches and the screens' answers go through it.
void KeepPressesOffFloatingItems();
void StopKeepingPressesOffFloatingItems();

}  // namespace Autoplay
