#include "tools/console/InGameConsoleViewManager.h"

#include <deque>
#include <mutex>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Canvas.h"
#include "tools/console/InGameConsole.h"

namespace com::Quillop::InGameConsole {
namespace {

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

bool HasRoutines() { return InGameConsoleViewManager::PendingRoutines() > 0; }
bool HasLoopedRoutines() { return InGameConsoleViewManager::PendingLoopedRoutines() > 0; }

}  // namespace

void InGameConsoleView::Awake() {
  StartRoutine(RunOnMainRoutines());
  StartRoutine(RunOnMainRoutinesLooped());
}

engine::Routine InGameConsoleView::RunOnMainRoutines() {
  for (;;) {
    co_await engine::Wait::Until(&HasRoutines);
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

engine::Routine InGameConsoleView::StartMainThreadRoutines(RoutineFactory factory) {
  if (factory) co_await factory();
}

engine::Routine InGameConsoleView::StartMainThreadRoutinesConditionallyLooped(Condition condition, RoutineFactory factory) {
  if (!condition || !factory) co_return;
  for (;;) {
    co_await engine::Wait::Until(condition);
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
  auto* object = engine::GameObject::Create(kObjectName);
  engine::DontDestroyOnLoad(object);
  auto* view = object->AddComponent<InGameConsoleView>();
  std::lock_guard lock(h.mutex);
  h.view = view;
}

void InGameConsoleViewManager::StartRoutineOnMain(RoutineFactory factory) {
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
  auto& h = H();
  std::lock_guard lock(h.mutex);
  ++h.initCount;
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

engine::Canvas* InGameConsoleViewManager::Canvas() {
  InGameConsoleView* view = Instance();
  return view ? view->GetComponent<engine::Canvas>() : nullptr;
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

void InGameConsoleViewManager::Reset() {
  auto& h = H();
  std::lock_guard lock(h.mutex);
  h.routines.clear();
  h.looped.clear();
  h.view = nullptr;
  h.initCount = 0;
}

}  // namespace com::Quillop::InGameConsole
