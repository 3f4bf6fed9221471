#pragma once
// Reports touches to the SDK's tracking modules without game code: every frame, when the
// last touch of the host's touch list began this frame, TouchDownTracked is raised with the
// number of touches; when it ended this frame, TouchUpTracked. Only the last touch is
// looked at, and a cancelled touch never counts as ended. Subscribing is thread-safe; the
// events are raised on the main thread.
#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace com::quillop::sdk::utilities::instanced {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct TrackedTouch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Stationary;
};

class TouchTrackingUtility : public engine::Behaviour {
 public:
  // The touches of the current frame, in the host's order.
  using TouchSource = std::function<std::vector<TrackedTouch>()>;

  TouchTrackingUtility() { SetFrameCallbacks(engine::CallbackUpdate); }

  // After the first scene: creates the persistent object "~TouchTrackingInstance".
  static void Initialize();
  // Where the touches come from: the engine's touch list unless a test sets another.
  static void SetTouchSource(TouchSource source);

  static engine::Event<int> TouchDownTracked;
  static engine::Event<int> TouchUpTracked;

  static void ResetForTests();

  void Update() override;
};

}  // namespace com::quillop::sdk::utilities::instanced
