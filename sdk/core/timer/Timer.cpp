/*
 * Measures elapsed time against a duration and fires completions from the frame event. Start
 * stamps the clock and attaches hooks to the SDK's frame and background events; Check then runs on
 * each frame event until the duration is reached, detaches, marks the timer done, runs the
 * completion and may start again. Pausing detaches and freezes the elapsed time, and resuming
 * shifts the start time to match. BG is one flag shared by the timers and fed after Register,
 * while _inBackground belongs to a single timer.
 */
#include "sdk/core/timer/Timer.h"

#include <list>
#include <memory>

#include "platform/engine/Time.h"
#include "sdk/core/QuillopSDK.h"

namespace com::quillop::sdk {
namespace {

// The addresses of these serve as hook keys: Detach builds new lambdas, which can't be compared,
// so it must pass the same key and timer as Attach.
constexpr char kCheckKey = 0, kBackgroundKey = 0, kForegroundKey = 0;

std::list<std::unique_ptr<Timer>>& TimerCache() {
  static std::list<std::unique_ptr<Timer>> cache;
  return cache;
}

// Whether the app is in the background, as the background events tell.
struct BackgroundState {
  bool registered = false;
  bool inBackground = false;
};
BackgroundState& BG() {
  static BackgroundState state;
  return state;
}
void MarkBackground() { BG().inBackground = true; }
void MarkForeground() { BG().inBackground = false; }

template <void (Timer::*Method)()>
SdkCallback Hook(const char* key, Timer* timer, const std::shared_ptr<Timer*>& life) {
  // A strong copy here would keep the cell alive after the timer and leave the pointer in it
  // dangling.
  std::weak_ptr<Timer*> weak = life;
  return SdkCallback::Make(key, timer, [weak] {
    if (auto alive = weak.lock()) ((*alive)->*Method)();
  });
}

}  // namespace

Timer::Timer() : _life(std::make_shared<Timer*>(this)) {}

Timer::~Timer() { Detach(); }

Timer& Timer::Create() {
  TimerCache().push_back(std::make_unique<Timer>());
  // The duration is still 0 here, so the caller must set it before the next frame event, or Check
  // completes the timer at once.
  return TimerCache().back()->Start();
}

double Timer::Now() { return engine::Time::unscaledTime(); }

void Timer::Register() {
  auto& bg = BG();
  if (bg.registered) return;
  bg.registered = true;
  QuillopSDK::AddListener(QuillopEvent::BGHANDLE::OnBackground, SdkCallback::Of<&MarkBackground>());
  QuillopSDK::AddListener(QuillopEvent::BGHANDLE::OnForeground, SdkCallback::Of<&MarkForeground>());
}

void Timer::ResetForTests() {
  TimerCache().clear();
  BG() = BackgroundState{};
}

void Timer::Attach() {
  if (_attached) return;
  _attached = true;
  QuillopSDK::AddListener(QuillopEvent::Runtime::OnFrame, Hook<&Timer::Check>(&kCheckKey, this, _life));
  QuillopSDK::AddListener(QuillopEvent::BGHANDLE::OnBackground,
                          Hook<&Timer::OnBackground>(&kBackgroundKey, this, _life));
  QuillopSDK::AddListener(QuillopEvent::BGHANDLE::OnForeground,
                          Hook<&Timer::OnForeground>(&kForegroundKey, this, _life));
}

void Timer::Detach() {
  if (!_attached) return;
  _attached = false;
  using R = QuillopEvent::Runtime;
  using B = QuillopEvent::BGHANDLE;
  if (auto* r = QuillopSDK::FindEventRecord(R::OnFrame)) r->RemoveCallback(Hook<&Timer::Check>(&kCheckKey, this, _life));
  if (auto* r = QuillopSDK::FindEventRecord(B::OnBackground))
    r->RemoveCallback(Hook<&Timer::OnBackground>(&kBackgroundKey, this, _life));
  if (auto* r = QuillopSDK::FindEventRecord(B::OnForeground))
    r->RemoveCallback(Hook<&Timer::OnForeground>(&kForegroundKey, this, _life));
}

Timer& Timer::Start() {
  // Booked background time and the done flag stay as they are; Restart and the retry in Check
  // clear them before coming here.
  _startTime = Now();
  // Started in the background: only the background time from now on is left out.
  _inBackground = BG().inBackground;
  if (_inBackground) _stopTimestamp = _startTime;
  Attach();
  return *this;
}

Timer& Timer::SetDuration(float duration) {
  _duration = duration;
  return *this;
}

Timer& Timer::SetOnComplete(std::function<void()> action) {
  _onComplete = std::move(action);
  return *this;
}

Timer& Timer::SetOnComplete(std::function<bool()> succeeded) {
  _onCompleteBool = std::move(succeeded);
  return *this;
}

Timer& Timer::RetryOnFail() {
  _retryOnFail = true;
  return *this;
}

Timer& Timer::SetRetryDurationsOnFail(std::vector<int> intervals) {
  _retryOnFail = true;
  _retryIntervals = std::move(intervals);
  return *this;
}

void Timer::Restart() {
  _stopTimestamp = 0;
  _totalStopDuration = 0;
  _isDone = false;
  Start();
}

float Timer::ElapsedTime() const {
  if (_isPaused) return _pausedElapsed;
  return static_cast<float>(Now() - _startTime - _totalStopDuration);
}

Timer& Timer::PauseTimer() {
  if (_isPaused) return *this;
  // Read before _isPaused is set, because from then on ElapsedTime returns the frozen value.
  _pausedElapsed = ElapsedTime();
  _totalStopDuration = 0;
  _isPaused = true;
  Detach();
  return *this;
}

Timer& Timer::ResumeTimer() {
  if (!_isPaused) return *this;
  _isPaused = false;
  // Paused at 12 elapsed and resumed at clock 100, the start becomes 88, so counting goes on from
  // 12.
  _startTime = Now() - _pausedElapsed;
  _inBackground = BG().inBackground;
  if (_inBackground) _stopTimestamp = Now();
  Attach();
  return *this;
}

Timer& Timer::AlterDuration(float newDuration) {
  _duration = newDuration;
  // A new duration that is already reached revives nothing: a finished timer stays done, and a
  // running one completes at its next Check.
  if (newDuration <= ElapsedTime()) return *this;
  if (!_isPaused) Attach();
  _isDone = false;
  return *this;
}

void Timer::OnBackground() {
  _inBackground = true;
  _stopTimestamp = Now();
}

void Timer::OnForeground() {
  if (!_inBackground) return;  // no matching background moment in this run of the timer
  _inBackground = false;
  _totalStopDuration += Now() - _stopTimestamp;
}

void Timer::Check() {
  if (_isDone) return;
  if (ElapsedTime() < _duration) return;
  // Detaching and marking done come before the callback, so a Restart inside it keeps its new
  // hooks and its cleared flag.
  Detach();
  _isDone = true;
  if (_onComplete) _onComplete();
  if (!_retryOnFail) return;
  if (!_onCompleteBool || _onCompleteBool()) return;
  if (!_retryIntervals.empty()) {
    // Advances before reading: with intervals 5, 10 and 20 the first failure waits 10, the next
    // 20, then 5.
    _retryCount = (_retryCount + 1) % static_cast<int>(_retryIntervals.size());
    _duration = static_cast<float>(_retryIntervals[static_cast<std::size_t>(_retryCount)]);
  }
  _stopTimestamp = 0;
  _totalStopDuration = 0;
  _isDone = false;
  Start();
}

}  // namespace com::quillop::sdk
