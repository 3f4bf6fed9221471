#pragma once
// Starts the platform-side app-not-responding watchdog when its component starts: the
// platform class "ANRDetector", then its static "create" and "start".
#include <optional>
#include <string>

#include "platform/engine/Component.h"

namespace com::quillop::anrdetector {

class ANRDetector : public engine::Behaviour {
 public:
  ANRDetector() { SetFrameCallbacks(engine::CallbackNone); }

  // Before the first scene: creates the persistent object "ANRDetector".
  static void Init();
  // The platform class obtained at start, when it was found.
  static const std::optional<std::string>& detector();
  static void ResetForTests();

  void Start() override;
};

}  // namespace com::quillop::anrdetector
