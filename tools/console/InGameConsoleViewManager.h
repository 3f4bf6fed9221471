#pragma once
// The console's main-thread routine host: two queues of routine work filled from any thread
// and pumped on the persistent object "~InGameConsole", whose InGameConsoleView component runs
// the routines and later carries the console's canvas.
#include <cstddef>
#include <functional>
#include <optional>
#include <utility>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace engine {
class Canvas;
}

namespace com::Quillop::InGameConsole {

class InGameConsoleView : public engine::Behaviour {
 public:
  using RoutineFactory = std::function<engine::Routine()>;
  using Condition = std::function<bool()>;

  void Awake() override;

 private:
  // Waits while the one-shot queue is empty, then starts one entry; for ever.
  engine::Routine RunOnMainRoutines();
  // Waits while the looped queue is empty, then starts one entry; for ever.
  engine::Routine RunOnMainRoutinesLooped();
  engine::Routine StartMainThreadRoutines(RoutineFactory factory);
  engine::Routine StartMainThreadRoutinesConditionallyLooped(Condition condition, RoutineFactory factory);
};

class InGameConsoleViewManager {
 public:
  using RoutineFactory = InGameConsoleView::RoutineFactory;
  using Condition = InGameConsoleView::Condition;
  static constexpr const char* kObjectName = "~InGameConsole";

  // Any thread. The host is made on first use from the main thread.
  static void StartRoutineOnMain(RoutineFactory factory);
  static void StartLoopedRoutineOnMain(Condition condition, RoutineFactory factory);
  // Queues the view's set-up (Init) with InGameConsole::RunOnMainThread.
  static void Initialize();
  // The view's set-up (built by the console's screens).
  static void Init();
  // Times Init has run in this run.
  static int InitCount();

  // The component on "~InGameConsole"; null before first use or once the engine ended.
  static InGameConsoleView* Instance();
  // The view's overlay canvas (the Canvas on "~InGameConsole"); null while there is none.
  static engine::Canvas* Canvas();
  // Pending entries of the two queues.
  static std::size_t PendingRoutines();
  static std::size_t PendingLoopedRoutines();
  // Forgets the queues and the host (a new run).
  static void Reset();

 private:
  friend class InGameConsoleView;
  static void EnsureHost();
  static std::optional<RoutineFactory> TakeRoutine();
  static std::optional<std::pair<Condition, RoutineFactory>> TakeLoopedRoutine();
};

}  // namespace com::Quillop::InGameConsole
