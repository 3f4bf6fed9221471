/*
 * Keeps the render size, display size, dpi and full-screen flag in one shared state that the
 * getters read. SetResolution changes the render size alone, while SetSize changes render and
 * display together.
 */
#include "platform/engine/Screen.h"

#include "platform/engine/Log.h"

namespace engine {
namespace {
struct ScreenState {
  int width = 1080;
  int height = 1920;
  float dpi = 420.0f;
  Resolution display{1080, 1920, 60};
  bool fullScreen = true;
  int changes = 0;
};
ScreenState& S() {
  static ScreenState s;
  return s;
}
}  // namespace

std::string Resolution::ToString() const {
  return std::to_string(width) + " x " + std::to_string(height) + " @ " + std::to_string(refreshRate) + "Hz";
}

int Screen::width() { return S().width; }
int Screen::height() { return S().height; }
float Screen::dpi() { return S().dpi; }
Resolution Screen::currentResolution() { return S().display; }
bool Screen::fullScreen() { return S().fullScreen; }
int Screen::resolutionChangeCount() { return S().changes; }

void Screen::SetResolution(int width, int height, bool fullScreen) {
  if (width <= 0 || height <= 0) {
    Debug::LogError("Screen.SetResolution: " + std::to_string(width) + " x " + std::to_string(height) +
                    " is not a valid resolution");
    return;
  }
  S().width = width;
  S().height = height;
  S().fullScreen = fullScreen;
  // Counts each accepted call, even one that sets the size already in use; SetSize does not count.
  ++S().changes;
}

void Screen::SetSize(int width, int height) {
  // Raised to at least 1 rather than refused: SetSize(800, 0) gives 800 x 1.
  S().width = width > 0 ? width : 1;
  S().height = height > 0 ? height : 1;
  S().display.width = S().width;
  S().display.height = S().height;
}
void Screen::SetDpi(float dpi) { S().dpi = dpi; }
// Puts back every default, the change count included.
void Screen::Reset() { S() = ScreenState{}; }

}  // namespace engine
