/*
 * Runs coroutines as cooperative routines tied to a behaviour. Awaiting something records the kind
 * of wait, with frame and step stamps, in a shared state; the scheduler's fixed-step, frame and
 * end-of-frame passes later resume the states whose wait is over. Each resume ends in AfterResume,
 * which deals with errors, stops and completion and wakes the routines awaiting a finished one.
 * The state outlives the coroutine frame, so handles and awaiters can still read how it ended.
 */
#include "platform/engine/Routine.h"

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace engine {

void RoutineHandle::Stop() {
  // A handle may outlive the engine; stopping it then does nothing.
  if (_state && Engine::Exists()) Engine::Instance().routines().Stop(_state);
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (_handle) _handle.destroy();
    _handle = other._handle;
    other._handle = nullptr;
  }
  return *this;
}

Routine::~Routine() {
  if (_handle) _handle.destroy();  // never started
}

bool Routine::promise_type::Awaiter::await_ready() const noexcept {
  // A routine that has already finished is not waited for at all. A stopped one goes on to
  // await_suspend, which stops the awaiter too.
  return request.kind == detail::WaitKind::Routine && request.routine && request.routine->finished &&
         !request.routine->stopped;
}

void Routine::promise_type::Awaiter::await_suspend(std::coroutine_handle<>) noexcept {
  using detail::WaitKind;
  self->wait = request.kind;
  // The passes compare these stamps with the current counts, so even Seconds(0) waits for a later
  // frame.
  self->frameStamp = Time::frameCount();
  self->fixedStamp = Time::fixedStepCount();
  self->predicate = nullptr;
  self->awaited.reset();
  switch (request.kind) {
    case WaitKind::Seconds:
      self->until = Time::time() + request.seconds;
      break;
    case WaitKind::Realtime:
      self->until = Time::realtimeSinceStartup() + request.seconds;
      break;
    case WaitKind::Until:
      self->predicate = std::move(request.predicate);
      break;
    case WaitKind::Routine:
      self->awaited = request.routine;
      // Only marked here, because Resume is still on the stack; AfterResume sees the flag and
      // frees the frame.
      if (!request.routine || request.routine->stopped) self->stopped = true;
      break;
    default:
      break;
  }
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(const RoutineHandle& handle) {
  WaitRequest r;
  r.kind = detail::WaitKind::Routine;
  r.routine = handle.state();
  return Awaiter{std::move(r), state.get()};
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(Routine&& child) {
  WaitRequest r;
  r.kind = detail::WaitKind::Routine;
  if (state->owner && Engine::Exists())
    r.routine = Engine::Instance().routines().Start(state->owner, std::move(child)).state();
  return Awaiter{std::move(r), state.get()};
}

namespace Wait {
WaitRequest NextFrame() { return {detail::WaitKind::NextFrame, 0.0, nullptr, nullptr}; }
WaitRequest Seconds(double s) { return {detail::WaitKind::Seconds, s, nullptr, nullptr}; }
WaitRequest Realtime(double s) { return {detail::WaitKind::Realtime, s, nullptr, nullptr}; }
WaitRequest UntilFunction(std::function<bool()> p) { return {detail::WaitKind::Until, 0.0, std::move(p), nullptr}; }
WaitRequest WhileFunction(std::function<bool()> p) {
  return UntilFunction([p = std::move(p)] { return !p(); });
}
WaitRequest FixedUpdate() { return {detail::WaitKind::FixedUpdate, 0.0, nullptr, nullptr}; }
WaitRequest EndOfFrame() { return {detail::WaitKind::EndOfFrame, 0.0, nullptr, nullptr}; }
}  // namespace Wait

// ---- scheduler ----

namespace {
thread_local detail::RoutineState* t_current = nullptr;
}

detail::RoutineState* RoutineScheduler::Current() { return t_current; }

RoutineScheduler::~RoutineScheduler() { StopEverything(); }

// Takes over the coroutine and runs it up to its first wait before returning, so the handle may
// already refer to a finished routine. An empty routine gives an empty handle.
RoutineHandle RoutineScheduler::Start(Behaviour* owner, Routine routine) {
  auto h = routine.Release();
  if (!h) return {};
  auto state = h.promise().state;
  state->handle = h;
  state->owner = owner;
  _routines.push_back(state);
  Resume(state);
  return RoutineHandle(state);
}

void RoutineScheduler::Release(detail::RoutineState& s) {
  if (s.handle) {
    auto h = s.handle;
    // Cleared before the destroy, since destructors of the locals may call back into the scheduler
    // and must not free the same frame twice.
    s.handle = nullptr;
    s.predicate = nullptr;
    s.awaited.reset();
    ++_dead;
    h.destroy();  // may run destructors of the routine's locals
  }
}

void RoutineScheduler::Stop(const std::shared_ptr<detail::RoutineState>& state) {
  if (!state || state->finished || state->stopped) return;
  state->stopped = true;
  // A running coroutine can't be destroyed, as only a suspended one may be.
  if (!state->running) Release(*state);  // else released when it next suspends
}

void RoutineScheduler::StopAll(const Behaviour* owner) {
  // A copy is walked because freeing a routine can run code that starts others and so changes the
  // list.
  auto snapshot = _routines;
  for (auto& s : snapshot)
    if (s->owner == owner) Stop(s);
}

void RoutineScheduler::StopEverything() {
  auto snapshot = _routines;
  for (auto& s : snapshot) Stop(s);
  _routines.clear();
  _dead = 0;
}

void RoutineScheduler::Freeze(const Behaviour* owner) {
  for (auto& s : _routines) {
    if (s->owner != owner || !s->handle || s->stopped || s->frozen) continue;
    s->frozen = true;
    s->frozenTime = Time::time();
    s->frozenRealtime = Time::realtimeSinceStartup();
  }
}

// Shifts timed waits by the time spent frozen: a wait until 5, frozen at 3 and thawed at 10, now
// ends at 12, with the same 2 seconds left. Other waits need no shift.
void RoutineScheduler::Thaw(const Behaviour* owner) {
  using detail::WaitKind;
  for (auto& s : _routines) {
    if (s->owner != owner || !s->frozen) continue;
    s->frozen = false;
    // A wait set after the freeze (by a routine that froze its own object) moves the same way.
    if (s->wait == WaitKind::Seconds) s->until += Time::time() - s->frozenTime;
    else if (s->wait == WaitKind::Realtime) s->until += Time::realtimeSinceStartup() - s->frozenRealtime;
  }
}

std::size_t RoutineScheduler::Count() const {
  std::size_t n = 0;
  for (auto& s : _routines)
    if (!s->finished && !s->stopped) ++n;
  return n;
}

void RoutineScheduler::Resume(const std::shared_ptr<detail::RoutineState>& state) {
  // Resumes nest when a routine starts another, so the outer one is put back as current
  // afterwards.
  auto* previous = t_current;
  t_current = state.get();
  state->running = true;
  // Cleared so that a running routine matches no wait in any pass; the next await sets it again.
  state->wait = detail::WaitKind::None;
  state->handle.resume();
  state->running = false;
  t_current = previous;
  AfterResume(state);
}

void RoutineScheduler::AfterResume(const std::shared_ptr<detail::RoutineState>& state) {
  if (state->error) {
    try {
      std::rethrow_exception(state->error);
    } catch (...) {
      Debug::LogCurrentException();
    }
    state->error = nullptr;
    state->stopped = true;  // an awaiter of a failed routine stops too
    Release(*state);
    return;
  }
  // Tested before completion, so a routine that stops itself and then runs to its end counts as
  // stopped, and its awaiters stop rather than go on.
  if (state->stopped) {
    Release(*state);
    return;
  }
  if (state->handle && state->handle.done()) {
    state->finished = true;
    Release(*state);
    // Awaiters go on in the same pass, as if the child's end were their own step.
    auto snapshot = _routines;
    // An awaiter that finishes here wakes its own awaiters in turn, so a whole chain can unwind in
    // one pass. Frozen ones are skipped and picked up by ResumeFrame after the thaw.
    for (auto& s : snapshot)
      if (s->handle && !s->stopped && !s->running && !s->frozen && s->wait == detail::WaitKind::Routine &&
          s->awaited == state)
        Resume(s);
  }
}

// Drops states whose frame is gone. Done at the start of a pass, not in Release, so that freeing a
// routine never shifts the list under a loop.
void RoutineScheduler::Prune() {
  if (_dead == 0) return;
  std::erase_if(_routines, [](const auto& s) { return !s->handle; });
  _dead = 0;
}

void RoutineScheduler::ResumeFixedStep() {
  Prune();
  auto snapshot = _routines;
  for (auto& s : snapshot) {
    if (!s->handle || s->stopped || s->frozen || s->wait != detail::WaitKind::FixedUpdate) continue;
    // A wait set at step count 7 resumes once the count reaches 8.
    if (Time::fixedStepCount() <= s->fixedStamp) continue;
    Resume(s);
  }
}

void RoutineScheduler::ResumeFrame() {
  using detail::WaitKind;
  Prune();
  // Routines started during this pass are not in the copy, so they are first looked at in a later
  // pass.
  auto snapshot = _routines;
  const auto frame = Time::frameCount();
  for (auto& s : snapshot) {
    if (!s->handle || s->stopped || s->running || s->frozen) continue;
    bool ready = false;
    switch (s->wait) {
      case WaitKind::NextFrame:
        ready = frame > s->frameStamp;
        break;
      case WaitKind::Seconds:
        // The small margin absorbs rounding in the summed time, which could otherwise cost a wait
        // one extra frame.
        ready = frame > s->frameStamp && Time::time() + 1e-9 >= s->until;
        break;
      case WaitKind::Realtime:
        ready = frame > s->frameStamp && Time::realtimeSinceStartup() + 1e-9 >= s->until;
        break;
      case WaitKind::Until:
        if (frame > s->frameStamp) {
          try {
            ready = !s->predicate || s->predicate();
          } catch (...) {
            Debug::LogCurrentException();
            // A condition that throws ends its routine; left waiting, it would throw and log again
            // every frame.
            Stop(s);
            continue;
          }
        }
        break;
      case WaitKind::Routine:
        if (!s->awaited || s->awaited->stopped) {
          Stop(s);
          continue;
        }
        ready = s->awaited->finished;
        break;
      default:
        break;
    }
    if (ready) Resume(s);
  }
}

void RoutineScheduler::ResumeEndOfFrame() {
  Prune();
  auto snapshot = _routines;
  const auto frame = Time::frameCount();
  for (auto& s : snapshot) {
    if (!s->handle || s->stopped || s->frozen || s->wait != detail::WaitKind::EndOfFrame) continue;
    // An equal stamp passes, so a wait set earlier in a frame ends in that same frame. Waiting
    // again from here lasts until the next pass, as each routine is visited once.
    if (s->frameStamp > frame) continue;
    Resume(s);
  }
}

}  // namespace engine
