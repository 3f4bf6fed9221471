#pragma once
// The screen: pixels, origin at the bottom left, y up. Default 1080 x 1920.
namespace engine {

class Screen {
 public:
  static int width();
  static int height();
  static float dpi();
  // Test and start-up use; resolution changes come with the render state.
  static void SetSize(int width, int height);
  static void SetDpi(float dpi);
  static void Reset();
};

}  // namespace engine
