#pragma once
// The system clipboard: one text, written and read from any thread.
#include <string>

namespace engine {

class Clipboard {
 public:
  static void SetText(std::string text);
  static std::string GetText();
};

}  // namespace engine
