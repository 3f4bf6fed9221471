#pragma once
// Presses a screen button as a player would: a tap at its centre when a tap reaches it, else
// (something lies over it there) a click on the button itself.
#include "platform/engine/ui/Button.h"

namespace Autoplay {

enum class PressedBy { Nothing, Tap, Click };

// Nothing when there is no button.
PressedBy PressButton(engine::Button* button, int finger);

}  // namespace Autoplay
