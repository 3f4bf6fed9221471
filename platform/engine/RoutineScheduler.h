#pragma once
// Resumes routines at their points of the frame and owns their coroutine frames.
#include <memory>
#include <vector>

#include "platform/engine/Routine.h"

namespace engine {

class RoutineScheduler {
 public:
  ~RoutineScheduler();

  RoutineHandle Start(Behaviour* owner, Routine routine);
  void Stop(const std::shared_ptr<detail::RoutineState>& state);
  void StopAll(const Behaviour* owner);
  void StopEverything();
  // Keeps the owner's routines where they are: none resumes until Thaw, which moves the
  // ends of their timed waits by the time that passed meanwhile.
  void Freeze(const Behaviour* owner);
  void Thaw(const Behaviour* owner);

  void ResumeFixedStep();
  void ResumeFrame();
  void ResumeEndOfFrame();
  std::size_t Count() const;

  // The routine being resumed now (for awaiting a child routine).
  static detail::RoutineState* Current();

 private:
  void Resume(const std::shared_ptr<detail::RoutineState>& state);
  void AfterResume(const std::shared_ptr<detail::RoutineState>& state);
  void Release(detail::RoutineState& state);
  void Prune();

  std::vector<std::shared_ptr<detail::RoutineState>> _routines;
  std::size_t _dead = 0;
};

}  // namespace engine
