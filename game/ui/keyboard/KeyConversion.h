#pragma once
// The three labels of one character key: on the letter, number and symbol layouts.
#include <string>

namespace MiniGameSystem::UI::KeyboardUI {

struct KeyConversion {
  std::string character;
  std::string number;
  std::string symbol;
};

}  // namespace MiniGameSystem::UI::KeyboardUI
