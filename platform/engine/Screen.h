#pragma once
// The screen: pixels, origin at the bottom left, y up. Default 1080 x 1920.
// width and height are the render resolution; currentResolution is the display's own, which
// SetResolution leaves alone.
#include <string>

namespace engine {

struct Resolution {
  int width = 0;
  int height = 0;
  int refreshRate = 60;
  std::string ToString() const;  // "1080 x 1920 @ 60Hz"
  bool operator==(const Resolution&) const = default;
};

class Screen {
 public:
  static int width();
  static int height();
  static float dpi();
  static Resolution currentResolution();
  static bool fullScreen();
  // Changes the render resolution; sizes that are not positive are refused with an error.
  static void SetResolution(int width, int height, bool fullScreen);
  static int resolutionChangeCount();
  // Test and start-up use: the display size (and the render size with it).
  static void SetSize(int width, int height);
  static void SetDpi(float dpi);
  static void Reset();
};

}  // namespace engine
