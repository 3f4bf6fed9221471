#pragma once
// Routines: C++20 coroutines run on a Behaviour and resumed by the engine's frame.
//
//   Routine FinishAfter(float seconds) { co_await Wait::Realtime(seconds); Finish(); }
//   RoutineHandle h = StartRoutine(FinishAfter(0.8f));
//
// A routine runs at once up to its first wait. Stopping marks it; its frame is destroyed at
// its suspension point, never while it runs, so a routine may deactivate or destroy its own
// object. A routine that awaits a stopped routine stops too. Exceptions escaping a routine
// are logged and end it. Routines take their parameters by value; lambdas with captures
// are not used as coroutines.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>

namespace engine {

class Behaviour;

namespace detail {

enum class WaitKind : std::uint8_t { None, NextFrame, Seconds, Realtime, Until, FixedUpdate, EndOfFrame, Routine };

struct RoutineState {
  std::coroutine_handle<> handle;
  Behaviour* owner = nullptr;
  WaitKind wait = WaitKind::None;
  double until = 0.0;                  // game or real time
  std::function<bool()> predicate;     // Until
  std::shared_ptr<RoutineState> awaited;
  std::uint64_t frameStamp = 0;        // the frame the wait began in
  std::uint64_t fixedStamp = 0;        // the fixed step count the wait began at
  double frozenTime = 0;               // game and real time when its owner's tree was frozen
  double frozenRealtime = 0;
  bool frozen = false;                 // kept, not resumed, until its owner is active again
  bool running = false;
  bool stopped = false;
  bool finished = false;
  std::exception_ptr error;
};

}  // namespace detail

// A handle on a running routine; empty handles are allowed and do nothing.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<detail::RoutineState> s) : _state(std::move(s)) {}
  bool IsRunning() const { return _state && !_state->stopped && !_state->finished; }
  bool IsFinished() const { return _state && _state->finished; }
  bool IsStopped() const { return _state && _state->stopped; }
  explicit operator bool() const { return _state != nullptr; }
  void Stop();
  const std::shared_ptr<detail::RoutineState>& state() const { return _state; }

 private:
  std::shared_ptr<detail::RoutineState> _state;
};

// What a routine can wait for.
struct WaitRequest {
  detail::WaitKind kind = detail::WaitKind::NextFrame;
  double seconds = 0.0;
  std::function<bool()> predicate;
  std::shared_ptr<detail::RoutineState> routine;
};

class Routine {
 public:
  struct promise_type {
    std::shared_ptr<detail::RoutineState> state = std::make_shared<detail::RoutineState>();
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { state->error = std::current_exception(); }

    struct Awaiter {
      WaitRequest request;
      detail::RoutineState* self;
      bool await_ready() const noexcept;
      void await_suspend(std::coroutine_handle<>) noexcept;
      void await_resume() const noexcept {}
    };
    Awaiter await_transform(WaitRequest request) { return Awaiter{std::move(request), state.get()}; }
    Awaiter await_transform(const RoutineHandle& handle);
    // Awaiting a routine object starts it on the same owner and waits for it to end.
    Awaiter await_transform(Routine&& child);
  };

  Routine(Routine&& other) noexcept : _handle(other._handle) { other._handle = nullptr; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  // Takes the coroutine away from this object (the scheduler owns it from then on).
  std::coroutine_handle<promise_type> Release() {
    auto h = _handle;
    _handle = nullptr;
    return h;
  }

 private:
  explicit Routine(std::coroutine_handle<promise_type> h) : _handle(h) {}
  std::coroutine_handle<promise_type> _handle;
};

namespace Wait {
WaitRequest NextFrame();
WaitRequest Seconds(double gameSeconds);     // does not advance at time scale 0
WaitRequest Realtime(double realSeconds);    // real time, background included
WaitRequest UntilFunction(std::function<bool()> predicate);
WaitRequest WhileFunction(std::function<bool()> predicate);

// The compiler (GCC 12) destroys a closure made inside a co_await expression twice, so a
// predicate that owns something (a shared_ptr, a string, a std::function) is named first:
//   auto ready = [p] { return p->done; };  co_await Wait::Until(ready);
template <class F>
constexpr bool kSafeInAwait = std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::decay_t<F>>;

// Tested once a frame after the updates, from the frame after the wait began.
template <class F>
WaitRequest Until(F&& predicate) {
  static_assert(kSafeInAwait<F>, "name a predicate that owns values before awaiting it (see above)");
  return UntilFunction(std::function<bool()>(std::forward<F>(predicate)));
}
template <class F>
WaitRequest While(F&& predicate) {
  static_assert(kSafeInAwait<F>, "name a predicate that owns values before awaiting it (see above)");
  return WhileFunction(std::function<bool()>(std::forward<F>(predicate)));
}
WaitRequest FixedUpdate();
WaitRequest EndOfFrame();
}  // namespace Wait

}  // namespace engine
