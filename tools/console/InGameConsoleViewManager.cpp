/*
 * Queues routine factories from any thread and runs them on one view component, which also carries
 * the console's canvas, panels and switching button. Entries wait in a mutex-guarded host until
 * the view's two pumps, started in Awake, take them one by one and start each as its own routine.
 * The view can only be made on the main thread, so work queued elsewhere before that stays pending
 * until a main-thread call creates it. Init builds the visible part on the same object, at most
 * once per view.
 */
#include "tools/console/InGameConsoleViewManager.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <type_traits>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "tools/console/InGameConsole.h"
#include "tools/console/viewelements/InGameConsoleCommandsPanel.h"
#include "tools/console/viewelements/InGameConsoleLogsPanel.h"

namespace com::Quillop::InGameConsole {
namespace {

// Shared by the static manager and the view's pumps. The view reference and initCount are also
// read and written under the mutex.
struct Host {
  std::mutex mutex;  // guards both queues
  std::deque<InGameConsoleViewManager::RoutineFactory> routines;
  std::deque<std::pair<InGameConsoleViewManager::Condition, InGameConsoleViewManager::RoutineFactory>> looped;
  engine::Ref<InGameConsoleView> view;
  int initCount = 0;
};

Host& H() {
  static Host host;
  return host;
}

// Polled by the pumps; each check takes the host's mutex, so it must not be held by the caller.
bool HasRoutines() { return InGameConsoleViewManager::PendingRoutines() > 0; }
bool HasLoopedRoutines() { return InGameConsoleViewManager::PendingLoopedRoutines() > 0; }

// A panel's object, whether its set-up hands back the object or its component.
template <class Panel>
engine::GameObject* ObjectOf(Panel* panel) {
  // Only the matching branch is instantiated, so a panel type without gameObject() still compiles.
  if constexpr (std::is_base_of_v<engine::Component, Panel>)
    return panel ? panel->gameObject() : nullptr;
  else
    return panel;
}

constexpr engine::Color kButtonColor{1, 1, 1, 0.05f};
constexpr engine::Color kExceptionButtonColor{1, 0, 1, 1};

// The switching button: a nearly invisible square in the top-left corner, its side an eighth
// of the screen's smaller side in pixels, taken as canvas units.
engine::Button* MakeSwitchingButton(engine::Transform* parent) {
  auto* go = engine::GameObject::Create(InGameConsoleViewManager::kSwitchingButtonName, parent);
  auto* rect = go->AddComponent<engine::RectTransform>();
  // Anchors and pivot share the point (0, 1), so a zero position puts the button's corner exactly
  // on the parent's.
  rect->SetAnchors({0, 1}, {0, 1});
  rect->SetPivot({0, 1});
  rect->SetAnchoredPosition({0, 0});
  // The cast comes before the division to keep the fraction: a 2436 by 1125 screen gives 140.625,
  // not 140.
  const float side = static_cast<float>(std::min(engine::Screen::width(), engine::Screen::height())) / 8;
  rect->SetSizeDelta({side, side});
  go->AddComponent<engine::Image>()->color = kButtonColor;
  return go->AddComponent<engine::Button>();
}

}  // namespace

const char* ToString(ActivePanelTypes type) {
  switch (type) {
    case ActivePanelTypes::Logs: return "Logs";
    case ActivePanelTypes::Commands: return "Commands";
    default: return "None";
  }
}

engine::OwnedEvent<InGameConsoleView, ActivePanelTypes> InGameConsoleView::PanelChanged;

// Both setters keep the field and PanelsDict in step, because ShowActivePanel goes by the
// dictionary alone. A null panel leaves a null entry, which is skipped there.
void InGameConsoleView::SetLogsPanel(ViewElements::InGameConsoleLogsPanel* panel) {
  LogsPanel = panel;
  PanelsDict[ActivePanelTypes::Logs] = panel ? panel->gameObject() : nullptr;
}

void InGameConsoleView::SetCommandsPanel(engine::GameObject* panel) {
  CommandsPanel = panel;
  PanelsDict[ActivePanelTypes::Commands] = panel;
}

void InGameConsoleView::SwitchToNextPanel() {
  // Needs the enum values to run from 0 without gaps and kActivePanelTypesCount to match: from
  // Commands, (2 + 1) % 3 = 0 leads back to None.
  ActivePanel = static_cast<ActivePanelTypes>((static_cast<int>(ActivePanel) + 1) % kActivePanelTypesCount);
  ShowActivePanel();
  PanelChanged.Raise(ActivePanel);
}

void InGameConsoleView::ShowActivePanel() {
  // Over a copy: showing a panel runs its enable hooks, which may touch the view.
  const auto panels = PanelsDict;
  // With None active no object matches, so both panels are hidden.
  for (const auto& [type, panel] : panels)
    if (panel) panel->SetActive(type == ActivePanel);
}

void InGameConsoleView::Awake() {
  StartRoutine(RunOnMainRoutines());
  StartRoutine(RunOnMainRoutinesLooped());
}

engine::Routine InGameConsoleView::RunOnMainRoutines() {
  for (;;) {
    co_await engine::Wait::Until(&HasRoutines);
    // The queue is checked again under the lock when taking, as it may have been emptied since the
    // wait ended. The routine is started, not awaited, so a long one does not hold up the next
    // entry.
    if (auto factory = InGameConsoleViewManager::TakeRoutine()) StartRoutine(StartMainThreadRoutines(std::move(*factory)));
  }
}

engine::Routine InGameConsoleView::RunOnMainRoutinesLooped() {
  for (;;) {
    co_await engine::Wait::Until(&HasLoopedRoutines);
    if (auto entry = InGameConsoleViewManager::TakeLoopedRoutine())
      StartRoutine(StartMainThreadRoutinesConditionallyLooped(std::move(entry->first), std::move(entry->second)));
  }
}

// The factory is taken by value so that it lives in this coroutine's frame until the routine it
// made has ended; a lambda coroutine still reads its captures from it.
engine::Routine InGameConsoleView::StartMainThreadRoutines(RoutineFactory factory) {
  if (factory) co_await factory();
}

engine::Routine InGameConsoleView::StartMainThreadRoutinesConditionallyLooped(Condition condition, RoutineFactory factory) {
  // An entry missing either part is dropped here, since calling an empty std::function throws.
  if (!condition || !factory) co_return;
  for (;;) {
    co_await engine::Wait::Until(condition);
    // Awaited, so runs of one entry never overlap; the condition is waited for again before each
    // further run.
    co_await factory();
  }
}

void InGameConsoleViewManager::EnsureHost() {
  auto& h = H();
  if (!engine::Engine::Exists() || !engine::MainThread::IsMainThread()) return;
  {
    std::lock_guard lock(h.mutex);
    if (h.view) return;
  }
  // Created with the mutex released: the new view's pumps check the queues, which lock the same
  // non-recursive mutex. The gap lets no second host in, because only the main thread gets this
  // far.
  auto* object = engine::GameObject::Create(kObjectName);
  engine::DontDestroyOnLoad(object);
  auto* view = object->AddComponent<InGameConsoleView>();
  std::lock_guard lock(h.mutex);
  h.view = view;
}

void InGameConsoleViewManager::StartRoutineOnMain(RoutineFactory factory) {
  // Must come before the lock below, as it takes the same mutex. Off the main thread it does
  // nothing and the entry simply waits.
  EnsureHost();
  auto& h = H();
  std::lock_guard lock(h.mutex);
  h.routines.push_back(std::move(factory));
}

void InGameConsoleViewManager::StartLoopedRoutineOnMain(Condition condition, RoutineFactory factory) {
  EnsureHost();
  auto& h = H();
  std::lock_guard lock(h.mutex);
  h.looped.emplace_back(std::move(condition), std::move(factory));
}

void InGameConsoleViewManager::Initialize() { InGameConsole::RunOnMainThread(&Init); }

void InGameConsoleViewManager::Init() {
  {
    auto& h = H();
    std::lock_guard lock(h.mutex);
    // Counted before the early return, so calls that build nothing count too.
    ++h.initCount;
  }
  EnsureHost();
  auto* view = Instance();
  if (!view || view->Canvas) return;  // no engine, or built already
  auto* object = view->gameObject();
  auto* transform = object->transform();

  object->GetOrAddComponent<engine::RectTransform>();
  auto* canvas = object->AddComponent<engine::Canvas>();
  canvas->sortingOrder = kCanvasSortingOrder;
  auto* scaler = object->AddComponent<engine::CanvasScaler>();
  scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {2436, 1125};
  scaler->matchWidthOrHeight = 0.5f;
  // Marks the view as built: from here on a further Init returns early, which prevents a second
  // set of panels and a second subscription.
  view->Canvas = canvas;

  view->SetLogsPanel(ViewElements::InGameConsoleLogsPanel::InitializePanel(transform));
  view->SetCommandsPanel(ObjectOf(ViewElements::InGameConsoleCommandsPanel::InitializePanel(transform)));
  // Matches the initial ActivePanel of None, so the first click, (0 + 1) % 3 = 1, shows the logs.
  for (auto* panel : {view->PanelsDict[ActivePanelTypes::Logs].Get(), view->PanelsDict[ActivePanelTypes::Commands].Get()})
    if (panel) panel->SetActive(false);

  // Made last, so that it lies above both panels.
  auto* button = MakeSwitchingButton(transform);
  view->SwitchingButton = button;

  // Heard on the logging thread: only the queued action touches the button.
  engine::Ref<engine::Image> image = button->GetComponent<engine::Image>();
  // The image is captured as a Ref and tested when the action runs, because the button may be gone
  // by then. The connection is kept in the view.
  view->_connections += InGameConsole::ExceptionOccured.Subscribe([image] {
    InGameConsole::RunOnMainThread([image] {
      if (image) image->color = kExceptionButtonColor;
    });
  });

  // Cleared first so that one click moves exactly one panel on; a second listener would skip one.
  button->onClick.RemoveAllPersistent();
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener<&InGameConsoleView::SwitchToNextPanel>(view);
}

engine::Canvas* InGameConsoleViewManager::Canvas() {
  auto* view = Instance();
  return view ? view->Canvas.Get() : nullptr;
}

int InGameConsoleViewManager::InitCount() {
  auto& h = H();
  std::lock_guard lock(h.mutex);
  return h.initCount;
}

InGameConsoleView* InGameConsoleViewManager::Instance() {
  auto& h = H();
  std::lock_guard lock(h.mutex);
  return h.view.Get();
}

std::size_t InGameConsoleViewManager::PendingRoutines() {
  auto& h = H();
  std::lock_guard lock(h.mutex);
  return h.routines.size();
}

std::size_t InGameConsoleViewManager::PendingLoopedRoutines() {
  auto& h = H();
  std::lock_guard lock(h.mutex);
  return h.looped.size();
}

// The test and the removal share one lock, so an entry is handed out once, oldest first. The
// caller runs it after the lock is released, so the routine may queue more work itself.
std::optional<InGameConsoleViewManager::RoutineFactory> InGameConsoleViewManager::TakeRoutine() {
  auto& h = H();
  std::lock_guard lock(h.mutex);
  if (h.routines.empty()) return std::nullopt;
  auto factory = std::move(h.routines.front());
  h.routines.pop_front();
  return factory;
}

std::optional<std::pair<InGameConsoleViewManager::Condition, InGameConsoleViewManager::RoutineFactory>>
InGameConsoleViewManager::TakeLoopedRoutine() {
  auto& h = H();
  std::lock_guard lock(h.mutex);
  if (h.looped.empty()) return std::nullopt;
  auto entry = std::move(h.looped.front());
  h.looped.pop_front();
  return entry;
}

// Only the reference to the view is dropped, the object is not destroyed here; the next EnsureHost
// on the main thread makes a new one.
void InGameConsoleViewManager::Reset() {
  auto& h = H();
  std::lock_guard lock(h.mutex);
  h.routines.clear();
  h.looped.clear();
  h.view = nullptr;
  h.initCount = 0;
}

}  // namespace com::Quillop::InGameConsole
