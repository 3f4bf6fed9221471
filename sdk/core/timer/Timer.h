#pragma once
// The SDK's countdown on the unscaled clock (engine::Time::unscaledTime, which leaves out
// the time the app spends in the background), with the background time booked on
// "BGHANDLE_OnBackground" / "BGHANDLE_OnForeground" left out as well. Checked on every
// "Runtime_OnFrame" while attached; calls its completion every time the duration is reached,
// and can start again through a cyclic list of retry durations while a bool completion
// reports failure. Main thread only.
//
//   _gap.SetDuration(30).SetOnComplete([this] { ... }).Start();
#include <functional>
#include <memory>
#include <vector>

namespace com::quillop::sdk {

class Timer {
 public:
  Timer();
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  // A timer kept for the whole run, already started.
  static Timer& Create();

  Timer& Start();
  Timer& SetDuration(float duration);
  Timer& SetOnComplete(std::function<void()> action);
  Timer& SetOnComplete(std::function<bool()> succeeded);
  Timer& RetryOnFail();
  Timer& SetRetryDurationsOnFail(std::vector<int> intervals);
  void Restart();
  Timer& PauseTimer();
  Timer& ResumeTimer();
  Timer& AlterDuration(float newDuration);

  bool IsDone() const { return _isDone; }
  bool IsPaused() const { return _isPaused; }
  bool IsAttached() const { return _attached; }
  // While paused: the frozen elapsed time.
  float ElapsedTime() const;
  float Duration() const { return _duration; }

  // Code load: follows the background events, so that a timer started or resumed while
  // the app is in the background books only the background time after that moment.
  static void Register();
  static void ResetForTests();

 private:
  void Attach();
  void Detach();
  void Check();
  void OnBackground();
  void OnForeground();
  static double Now();

  float _duration = 0;
  double _startTime = 0;
  double _stopTimestamp = 0;
  double _totalStopDuration = 0;
  float _pausedElapsed = 0;
  bool _isDone = false;
  bool _isPaused = false;
  bool _attached = false;
  bool _inBackground = false;
  std::function<void()> _onComplete;
  std::function<bool()> _onCompleteBool;
  bool _retryOnFail = false;
  std::vector<int> _retryIntervals;
  int _retryCount = 0;
  // Shared with the bus hooks, which do nothing once the timer is gone.
  std::shared_ptr<Timer*> _life;
};

}  // namespace com::quillop::sdk
