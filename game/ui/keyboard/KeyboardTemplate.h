#pragma once
// The authored on-screen keyboard, for screens that include it: a root with its canvas group
// along the bottom of the 1080 x 1920 screen, the background area, three rows of character
// keys (10, 9 and 7) with one label record per key, Capslock and Back beside the third row,
// and a bottom row of NumberChange, KeyboardClose, Space and Enter. Every key has its touch
// area as its first child and a pressed colour; character keys have a pop-up preview.
#include "game/ui/keyboard/KeyboardFunction.h"
#include "platform/engine/GameObject.h"

namespace MiniGameSystem::UI::KeyboardUI {

struct KeyboardTemplate {
  static constexpr const char* Address = "UI/Keyboard";
  static constexpr float Height = 760;  // pixels from the bottom of the screen

  // Builds the keyboard under a screen parent (its root is returned; its KeyboardFunction is
  // not initialised).
  static engine::GameObject* Build(engine::Transform* parent);
  // Registers Build at Address.
  static void Register();
};

}  // namespace MiniGameSystem::UI::KeyboardUI
