#pragma once
// The frame-rate sampler of the level tracking: while running, every frame's rate
// (1 / scaled frame time x time scale) goes into a running mean, and each second of
// unscaled foreground time the mean becomes one whole-number sample. A frame with time
// scale 0 (or no elapsed time) gives no rate and is left out; a second without any counted
// frame gives no sample. Main thread only.
#include <chrono>
#include <optional>
#include <vector>

#include "sdk/core/bus/EventPayloads.h"
#include "sdk/core/timer/Timer.h"

namespace com::quillop::sdk {

class FPSTracker {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  FPSTracker();
  ~FPSTracker();
  FPSTracker(const FPSTracker&) = delete;
  FPSTracker& operator=(const FPSTracker&) = delete;

  // Logs "FPS_TRACK_ALREADY_RUNNING!" when running, then starts over with no samples.
  void Start();
  void Finish();
  // One frame's step, as run on "Runtime_OnFrame".
  void Step(float deltaTime, float timeScale);

  // "average_fps", "median_fps", "min_fps", "max_fps", "first_quartile_fps",
  // "third_quartile_fps" (ints), "interval_start_ts", "interval_end_ts" (Unix seconds).
  SdkDictionary Parameters() const;
  // The statistics of a list of samples; an empty list counts as the single sample -1.
  static SdkDictionary Statistics(std::vector<int> samples, TimePoint start, TimePoint end);

  bool IsRunning() const { return _running; }
  const std::vector<int>& samples() const { return _fpsSamples; }

 private:
  void Reset(bool clearSamples);
  void OnFrame();

  float _fps = 0;
  float _avgFPS = 0;
  int _counter = 0;
  bool _isSampleReady = false;
  std::vector<int> _fpsSamples;
  Timer _timer;
  std::optional<TimePoint> _startTime;
  std::optional<TimePoint> _endTime;
  bool _running = false;
};

}  // namespace com::quillop::sdk
