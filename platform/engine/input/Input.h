#pragma once
// Touches of the current frame. Presses, moves and releases fed between frames (by the
// touch script, the app or a test) are read at the input step of the next frame: per
// finger, a press or a release takes a frame of its own and consecutive moves are merged.
// With multi-touch off only the first finger down is seen. Mouse reads mirror the first
// touch (mouse as finger). Text typed on a physical keyboard is read the same way: what was
// fed since the last input step is the frame's text.
#include <string>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position{0.0f};
  Vector2 deltaPosition{0.0f};
  TouchPhase phase = TouchPhase::Began;
  int tapCount = 1;
};

class Input {
 public:
  static int touchCount();
  static Touch GetTouch(int index);  // a default touch for an index out of range
  static const std::vector<Touch>& touches();

  static Vector3 mousePosition();
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);

  // Raw feed, read at the next frame's input step.
  static void FeedPress(int fingerId, const Vector2& position);
  static void FeedMove(int fingerId, const Vector2& position);
  static void FeedRelease(int fingerId);
  static void FeedCancel(int fingerId);

  // Text typed on a physical keyboard in the current frame; empty when none.
  static const std::string& inputString();
  // Typed text, read at the next frame's input step (fed twice before it: both, in order).
  static void FeedText(const std::string& typed);
};

}  // namespace engine
