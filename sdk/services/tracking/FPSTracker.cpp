/*
 * Frames flow through Step into a running mean, and a one-second timer only raises a flag that
 * tells the next Step to turn that mean into a sample. Start clears the samples and subscribes to
 * the frame event; Finish unsubscribes but keeps them, so Parameters can be read afterwards.
 */
#include "sdk/services/tracking/FPSTracker.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "sdk/core/QuillopSDK.h"

namespace com::quillop::sdk {
namespace {

std::int64_t UnixSeconds(FPSTracker::TimePoint time) {
  return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}

}  // namespace

FPSTracker::FPSTracker() {
  _timer.SetDuration(1.0f).SetOnComplete(std::function<void()>([this] { _isSampleReady = true; }));
}

// The frame event's callback holds a plain pointer to this object, so it has to be gone before the
// object is.
FPSTracker::~FPSTracker() {
  if (auto* record = QuillopSDK::FindEventRecord(QuillopEvent::Runtime::OnFrame))
    record->RemoveCallback(SdkCallback::Of<&FPSTracker::OnFrame>(this));
}

void FPSTracker::Start() {
  if (_running) engine::Debug::LogError("FPS_TRACK_ALREADY_RUNNING!");
  // The earlier state is kept so that a restart while running does not add the frame callback a
  // second time.
  bool subscribed = _running;
  _running = true;
  Reset(true);
  _startTime = engine::Time::UtcNow();
  if (!subscribed) QuillopSDK::AddListener(QuillopEvent::Runtime::OnFrame, SdkCallback::Of<&FPSTracker::OnFrame>(this));
}

void FPSTracker::Finish() {
  bool subscribed = _running;
  _running = false;
  _endTime = engine::Time::UtcNow();
  if (subscribed) QuillopSDK::RemoveListener(QuillopEvent::Runtime::OnFrame, SdkCallback::Of<&FPSTracker::OnFrame>(this));
}

// Passing false begins the next second and keeps the samples; passing true begins a new run. The
// start time is left alone in both cases.
void FPSTracker::Reset(bool clearSamples) {
  _endTime.reset();
  _fps = 0;
  _avgFPS = 0;
  _counter = 0;
  _isSampleReady = false;
  if (clearSamples) _fpsSamples.clear();
  _timer.Restart();
}

void FPSTracker::OnFrame() { Step(engine::Time::deltaTime(), engine::Time::timeScale()); }

void FPSTracker::Step(float deltaTime, float timeScale) {
  if (deltaTime > 0 && timeScale > 0) {
    // Multiplying by the time scale undoes the scaling of the frame time: a 1/60 s frame at scale
    // 0.5 reports 1/120 s, and 120 x 0.5 gives 60.
    _fps = 1.0f / deltaTime * timeScale;
    // A tiny frame time can overflow the division to infinity, which would spoil the mean for
    // good.
    if (std::isfinite(_fps)) {
      // Incremental mean: with one frame at 60 counted, a frame at 30 gives 30/2 + 60 x 1/2 = 45.
      _avgFPS = _fps / static_cast<float>(_counter + 1) +
                _avgFPS * static_cast<float>(_counter) / static_cast<float>(_counter + 1);
      ++_counter;
    }
  }
  if (_isSampleReady) {
    if (_counter > 0) _fpsSamples.push_back(static_cast<int>(std::nearbyint(_avgFPS)));
    Reset(false);
  }
}

SdkDictionary FPSTracker::Parameters() const {
  auto now = engine::Time::UtcNow();
  // Before Finish the interval ends now; before any Start it also begins now.
  return Statistics(_fpsSamples, _startTime.value_or(now), _endTime.value_or(now));
}

SdkDictionary FPSTracker::Statistics(std::vector<int> samples, TimePoint start, TimePoint end) {
  if (samples.empty()) samples.push_back(-1);
  std::sort(samples.begin(), samples.end());
  const std::size_t n = samples.size();
  const std::int64_t sum = std::accumulate(samples.begin(), samples.end(), std::int64_t{0});
  // Nearest rank in the sorted list, so the result is a real sample: for 30, 50, 60, 61 the ranks
  // are 1 and 3, giving 30 and 60. The list must not be empty, or the index would fall below 0.
  auto quartile = [&](double q) { return samples[static_cast<std::size_t>(std::ceil(static_cast<double>(n) * q)) - 1]; };
  SdkDictionary out = SdkDictionary::object();
  out["average_fps"] = static_cast<int>(sum / static_cast<std::int64_t>(n));
  out["median_fps"] = n % 2 == 1 ? samples[n / 2] : (samples[n / 2] + samples[n / 2 - 1]) / 2;
  out["min_fps"] = samples.front();
  out["max_fps"] = samples.back();
  out["first_quartile_fps"] = quartile(0.25);
  out["third_quartile_fps"] = quartile(0.75);
  out["interval_start_ts"] = UnixSeconds(start);
  out["interval_end_ts"] = UnixSeconds(end);
  return out;
}

}  // namespace com::quillop::sdk
