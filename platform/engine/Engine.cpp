/*
 * Runs one engine per process: Create builds it, Tick advances it one frame at a time, and
 * Shutdown takes it down so that a later Create starts afresh. A frame turns one clock reading
 * into time deltas, then takes the scene, routines and systems through fixed phases, each of which
 * relies on the ones before it. The post queue and the worker list sit outside the engine object
 * behind their own mutexes, so other threads reach them without touching the engine.
 */
#include "platform/engine/Engine.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "platform/engine/Application.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Guard.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SettingsStore.h"
#include "platform/engine/Time.h"

namespace engine {
namespace {

Engine* g_engine = nullptr;

struct PostedWork {
  std::function<void()> work;
  std::shared_ptr<detail::Life> owner;  // null: no owner
};

struct PostQueue {
  std::mutex mutex;
  std::deque<PostedWork> queue;
  bool open = false;
  std::thread::id mainThread;
};

// The queue outlives each engine, so Post can be called when none runs; `open` is what makes it
// refuse.
PostQueue& Posts() {
  static PostQueue q;
  return q;
}

struct Workers {
  std::mutex mutex;
  std::vector<std::thread> threads;
};

Workers& W() {
  static Workers w;
  return w;
}

}  // namespace

// ---- engine lifetime ----

Engine& Engine::Create(const EngineOptions& options) {
  if (g_engine) throw std::logic_error("Engine::Create: an engine is already running");
  // The pointer is set only after the constructor returns, so Instance() throws for code that runs
  // during construction.
  g_engine = new Engine(options);
  return *g_engine;
}

Engine& Engine::Instance() {
  if (!g_engine) throw std::logic_error("Engine::Instance: no engine is running");
  return *g_engine;
}

bool Engine::Exists() { return g_engine != nullptr; }

void Engine::Shutdown() {
  if (!g_engine) return;
  // Closing first makes posts from workers still finishing fail instead of pile up. Joining before
  // the delete means no worker started here outlives the engine it may be using.
  MainThread::Close();
  WorkerThreads::JoinAll();
  delete g_engine;  // destroys the scene while Instance() still answers
  g_engine = nullptr;
  {
    auto& q = Posts();
    std::lock_guard lock(q.mutex);
    // Drops work accepted before Close that no frame got to run.
    q.queue.clear();
  }
}

Engine::Engine(const EngineOptions& options)
    : _options(options), _scene(std::make_unique<Scene>()), _routines(std::make_unique<RoutineScheduler>()) {
  Debug::SetMainThread();
  auto& t = Time::S();
  t = Time::State{};
  // A default utcStart (the clock's epoch) stands for the current time.
  t.startUtc = options.utcStart == std::chrono::system_clock::time_point{} ? std::chrono::system_clock::now()
                                                                            : options.utcStart;
  _realStart = std::chrono::steady_clock::now();
  Screen::Reset();
  Screen::SetSize(options.screenWidth, options.screenHeight);
  Random::InitState(options.randomSeed);
  Application::Reset(options.dataFolder);
  SettingsStore::Open(options.dataFolder);
  MainThread::Open();
  _scene->AddDestroyHook([this](GameObject* go) {
    ForSystems([go](EngineSystem& s) { s.OnObjectDestroyed(go); });
  });
  _scene->AddFreezeHook([this](const std::vector<GameObject*>& objects, bool frozen) {
    ForSystems([&](EngineSystem& s) { frozen ? s.OnObjectsFrozen(objects) : s.OnObjectsThawed(objects); });
  });
}

// Systems must outlive DestroyAll, because the scene's destroy hook calls into them. The second
// StopEverything catches routines started while objects were being destroyed.
Engine::~Engine() {
  _routines->StopEverything();
  _scene->DestroyAll();
  _routines->StopEverything();
  _systems.clear();
  _scene.reset();
  SettingsStore::Close();
  Assets::ResetRun();
}

void Engine::AddSystem(std::type_index type, std::unique_ptr<EngineSystem> system) {
  // The sequence number breaks ties: two systems of Order() 0 run in creation order, and both run
  // before one of order 40.
  _systems.push_back({type, std::move(system), _systemSequence++});
  std::stable_sort(_systems.begin(), _systems.end(), [](const SystemEntry& a, const SystemEntry& b) {
    int oa = a.system->Order(), ob = b.system->Order();
    return oa != ob ? oa < ob : a.sequence < b.sequence;
  });
}

template <class F>
void Engine::ForSystems(F&& f) {
  // Systems made during a phase join from the next phase on.
  std::vector<EngineSystem*> snapshot;
  // A phase may create a system, which grows and re-sorts _systems. The copied pointers stay good
  // because each system is held by its own unique_ptr.
  snapshot.reserve(_systems.size());
  for (auto& s : _systems) snapshot.push_back(s.system.get());
  for (EngineSystem* s : snapshot) Guarded([&] { f(*s); });
}

// ---- clock ----

double Engine::ReadClock() {
  if (_options.clock == ClockKind::Simulated) {
    // Each read moves the simulated clock on by a frame, so Tick must read it exactly once.
    _simulatedNow += _options.simulatedFrameSeconds;
    return _simulatedNow + _clockOffset;
  }
  std::chrono::duration<double> d = std::chrono::steady_clock::now() - _realStart;
  return d.count() + _clockOffset;
}

void Engine::SkipClock(double seconds) {
  // Moving the offset and the last reading together hides the gap from the next delta. With a last
  // reading of 10 s and a skip of 30 s, the next frame reads 40.017 against 40 and still gets
  // 0.017 s.
  _clockOffset += seconds;
  _lastClock += seconds;
  Time::S().realtime += seconds;
}

// ---- the frame ----

void Engine::Tick() {
  if (_inFrame) throw std::logic_error("Engine::Tick called from inside a frame");
  _inFrame = true;
  auto& t = Time::S();

  // 1. clocks
  double now = ReadClock();
  // A long stall counts as at most kMaxDelta in the scaled and unscaled times, while realtime
  // takes the full reading.
  double real = std::clamp(now - _lastClock, 0.0, static_cast<double>(Time::kMaxDelta));
  _lastClock = now;
  t.realtime = now;
  t.frameCount += 1;
  t.unscaledDeltaTime = static_cast<float>(real);
  t.unscaledTime += real;
  t.deltaTime = static_cast<float>(real * t.timeScale);
  t.time += t.deltaTime;

  // 2. posted work and log entries from other threads
  MainThread::RunPosted();
  Debug::DeliverQueued();
  Assets::CompleteDueLoads();

  // 3. Starts
  _scene->RunPendingStarts();

  // 4. input, then Starts of what the handlers activated
  ForSystems([](EngineSystem& s) { s.OnInput(); });
  ForSystems([](EngineSystem& s) { s.OnAfterInput(); });
  _scene->RunPendingStarts();

  // 5. fixed steps
  t.fixedAccumulator += t.deltaTime;
  int steps = 0;
  // Time of 2.5 fixed deltas runs two steps and carries half a delta to the next frame. The 1e-9
  // lets a step run when rounding leaves the sum just short.
  while (t.fixedAccumulator + 1e-9 >= Time::kFixedDelta && steps < Time::kMaxFixedStepsPerFrame) {
    t.fixedAccumulator -= Time::kFixedDelta;
    t.fixedTime += Time::kFixedDelta;
    t.fixedSteps += 1;
    ++steps;
    t.inFixed = true;
    _scene->RunFixedUpdate();
    _routines->ResumeFixedStep();
    ForSystems([](EngineSystem& s) { s.OnFixedStep(); });
    t.inFixed = false;
  }
  if (steps == Time::kMaxFixedStepsPerFrame && t.fixedAccumulator > Time::kFixedDelta)
    t.fixedAccumulator = 0;  // do not spiral: drop what does not fit

  // 6. Update, routines, tweens and animators
  _scene->RunUpdate();
  _routines->ResumeFrame();
  ForSystems([](EngineSystem& s) { s.OnAfterUpdate(); });

  // 7. LateUpdate, end of frame
  _scene->RunLateUpdate();
  _routines->ResumeEndOfFrame();

  // 8. destruction and the settings store
  ForSystems([](EngineSystem& s) { s.OnEndOfFrame(); });
  _scene->FlushDestroyQueue();
  SettingsStore::FlushIfDirty();
  _inFrame = false;
}

void Engine::Frames(int count) {
  for (int i = 0; i < count; ++i) Tick();
}

void Engine::AdvanceSeconds(double seconds) {
  // The small allowance keeps rounding from costing an extra frame: 0.05 s at 60 frames a second
  // takes three. At least one frame runs even for 0 seconds.
  double target = Time::realtimeSinceStartup() + seconds - 1e-9;
  int guard = 0;
  do {
    Tick();
  } while (Time::realtimeSinceStartup() < target && ++guard < 10'000'000);
}

// ---- main thread ----

bool MainThread::Post(std::function<void()> work) {
  auto& q = Posts();
  std::lock_guard lock(q.mutex);
  if (!q.open) return false;
  q.queue.push_back({std::move(work), nullptr});
  return true;
}

bool MainThread::Post(std::function<void()> work, const Object* owner) {
  auto& q = Posts();
  std::lock_guard lock(q.mutex);
  if (!q.open) return false;
  // The life handle is taken now, while the owner exists; a null owner means the work runs
  // unconditionally.
  q.queue.push_back({std::move(work), owner ? owner->LifeHandle() : nullptr});
  return true;
}

bool MainThread::IsMainThread() { return Debug::IsMainThread(); }

void MainThread::RunPosted() {
  std::deque<PostedWork> work;
  {
    auto& q = Posts();
    std::lock_guard lock(q.mutex);
    // Swapping the queue out lets work run without the lock, so it can post again; what it posts
    // waits for the next frame.
    work.swap(q.queue);
  }
  for (auto& w : work) {
    // Tested just before each item, so work that destroys an owner also cancels that owner's later
    // items in the same batch.
    if (w.owner && !w.owner->object) continue;
    Guarded([&] { w.work(); });
  }
}

void MainThread::Open() {
  auto& q = Posts();
  std::lock_guard lock(q.mutex);
  q.open = true;
  q.queue.clear();
}

void MainThread::Close() {
  auto& q = Posts();
  std::lock_guard lock(q.mutex);
  q.open = false;
}

// ---- worker threads ----

void WorkerThreads::Start(std::function<void()> work) {
  auto& w = W();
  std::lock_guard lock(w.mutex);
  w.threads.emplace_back([work = std::move(work)] { Guarded(work); });
}

void WorkerThreads::JoinAll() {
  std::vector<std::thread> threads;
  {
    auto& w = W();
    std::lock_guard lock(w.mutex);
    // The joins happen outside the lock, since a worker calling Start or Running would otherwise
    // block on it while being waited for.
    threads.swap(w.threads);
  }
  for (auto& t : threads)
    if (t.joinable()) t.join();
}

std::size_t WorkerThreads::Running() {
  auto& w = W();
  std::lock_guard lock(w.mutex);
  // Counts threads not yet joined, including those whose work has ended.
  return w.threads.size();
}

}  // namespace engine
