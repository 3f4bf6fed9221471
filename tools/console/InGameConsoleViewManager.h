#pragma once
// The console's main-thread routine host: two queues of routine work filled from any thread
// and pumped on the persistent object "~InGameConsole", whose InGameConsoleView component runs
// the routines and, once the tester gate has allowed the device, carries the console's view:
// an overlay canvas with the logs panel, the commands panel and the switching button that
// cycles through them.
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <utility>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScopedConnections.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"

namespace engine {
class Canvas;
}

namespace com::Quillop::InGameConsole {

namespace ViewElements {
class InGameConsoleLogsPanel;
}

enum class ActivePanelTypes { None = 0, Logs = 1, Commands = 2 };
inline constexpr int kActivePanelTypesCount = 3;
const char* ToString(ActivePanelTypes type);

class InGameConsoleView : public engine::Behaviour {
 public:
  using RoutineFactory = std::function<engine::Routine()>;
  using Condition = std::function<bool()>;

  engine::Ref<engine::Canvas> Canvas;
  engine::Ref<engine::Button> SwitchingButton;
  engine::Ref<ViewElements::InGameConsoleLogsPanel> LogsPanel;
  engine::Ref<engine::GameObject> CommandsPanel;
  // Each panel's object by its type; None has no object.
  std::map<ActivePanelTypes, engine::Ref<engine::GameObject>> PanelsDict{{ActivePanelTypes::None, nullptr}};
  ActivePanelTypes ActivePanel = ActivePanelTypes::None;

  void SetLogsPanel(ViewElements::InGameConsoleLogsPanel* panel);
  void SetCommandsPanel(engine::GameObject* panel);
  // The switching button's click: the next panel (None, Logs, Commands, None, ...), shown
  // alone.
  void SwitchToNextPanel();

  // Raised on the main thread after each panel change, with the panel now shown.
  static engine::OwnedEvent<InGameConsoleView, ActivePanelTypes> PanelChanged;

  void Awake() override;

 private:
  friend class InGameConsoleViewManager;
  void ShowActivePanel();
  engine::ScopedConnections _connections;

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
  using ActivePanelTypes = ::com::Quillop::InGameConsole::ActivePanelTypes;
  static constexpr const char* kObjectName = "~InGameConsole";
  static constexpr const char* kSwitchingButtonName = "~_switchingButton";
  static constexpr int kCanvasSortingOrder = 32766;

  // Any thread. The host is made on first use from the main thread.
  static void StartRoutineOnMain(RoutineFactory factory);
  static void StartLoopedRoutineOnMain(Condition condition, RoutineFactory factory);
  // Queues the view's set-up (Init) with InGameConsole::RunOnMainThread.
  static void Initialize();
  // The view's set-up, once: the overlay canvas on "~InGameConsole", both panels (hidden) and
  // the switching button as the last child, magenta once an exception or assert arrives.
  static void Init();
  // The view's canvas; null before Init.
  static engine::Canvas* Canvas();
  // Times Init has run in this run.
  static int InitCount();

  // The component on "~InGameConsole"; null before first use or once the engine ended.
  static InGameConsoleView* Instance();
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
