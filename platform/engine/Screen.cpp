#include "platform/engine/Screen.h"

namespace engine {
namespace {
struct ScreenState {
  int width = 1080;
  int height = 1920;
  float dpi = 420.0f;
};
ScreenState& S() {
  static ScreenState s;
  return s;
}
}  // namespace

int Screen::width() { return S().width; }
int Screen::height() { return S().height; }
float Screen::dpi() { return S().dpi; }
void Screen::SetSize(int width, int height) {
  S().width = width > 0 ? width : 1;
  S().height = height > 0 ? height : 1;
}
void Screen::SetDpi(float dpi) { S().dpi = dpi; }
void Screen::Reset() { S() = ScreenState{}; }

}  // namespace engine
