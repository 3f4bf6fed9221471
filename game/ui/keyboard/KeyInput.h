#pragma once
// The touch area of a key: the screen-element input controller, with nothing of its own.
#include "game/framework/input/EasyInputManager.h"

namespace MiniGameSystem::UI::KeyboardUI {

class KeyInput : public Input::EasyInputManager {};

}  // namespace MiniGameSystem::UI::KeyboardUI
