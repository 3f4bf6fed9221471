#pragma once
// The engine: one per process, reachable statically. The app and the test fixture create
// it; Shutdown destroys the scene (every Ref tests false), joins worker threads, and a
// later Create starts a clean run.
//
// Frame order of Tick:
//  1. clocks advance;  2. posted work runs;  3. pending Starts;
//  4. touches and typed text are read and pointer events dispatched, held selections follow
//     their fingers, then Starts again;
//  5. fixed steps: FixedUpdate, fixed-step routines, physics and contacts;
//  6. Update, routines (next frame, times, conditions), tweens, animators, the paint step;
//  7. LateUpdate, end-of-frame routines;
//  8. deferred destruction, settings store flush.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/Scene.h"

namespace engine {

enum class ClockKind { Simulated, Real };

struct EngineOptions {
  ClockKind clock = ClockKind::Simulated;
  double simulatedFrameSeconds = 1.0 / 60.0;
  std::filesystem::path dataFolder;  // empty: settings kept in memory only
  int screenWidth = 1080;
  int screenHeight = 1920;
  std::uint32_t randomSeed = 12345;
  // Start of the clock as wall time; default: now.
  std::chrono::system_clock::time_point utcStart{};
};

// Engine parts that take part in the frame (physics, input, tweens, animators, painting). Each is made
// once per run on first use through Engine::System<T>() and runs in its phases in the
// order of Order(), then creation.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual int Order() const { return 0; }
  virtual void OnInput() {}         // step 4
  virtual void OnAfterInput() {}    // step 4, once every system has read its input
  virtual void OnFixedStep() {}     // step 5, after FixedUpdate and fixed-step routines
  virtual void OnAfterUpdate() {}   // step 6, after Update and routines
  virtual void OnEndOfFrame() {}    // step 8, before deferred destruction
  virtual void OnObjectDestroyed(GameObject*) {}
  // The objects of a tree that GameObject::Freeze froze, and later thawed.
  virtual void OnObjectsFrozen(const std::vector<GameObject*>&) {}
  virtual void OnObjectsThawed(const std::vector<GameObject*>&) {}
};

class Engine {
 public:
  static Engine& Create(const EngineOptions& options = {});
  static Engine& Instance();
  static bool Exists();
  static void Shutdown();

  void Tick();
  void Frames(int count);
  // Runs frames until at least the given game (or real) seconds have passed.
  void AdvanceSeconds(double seconds);

  Scene& scene() { return *_scene; }
  RoutineScheduler& routines() { return *_routines; }
  const EngineOptions& options() const { return _options; }

  template <class T>
  T& System() {
    auto key = std::type_index(typeid(T));
    for (auto& s : _systems)
      if (s.type == key) return static_cast<T&>(*s.system);
    auto owned = std::make_unique<T>();
    T& ref = *owned;
    AddSystem(key, std::move(owned));
    return ref;
  }
  template <class T>
  T* FindSystem() {
    auto key = std::type_index(typeid(T));
    for (auto& s : _systems)
      if (s.type == key) return static_cast<T*>(s.system.get());
    return nullptr;
  }

  // Background time between frames (see Application::SimulateBackground).
  void SkipClock(double seconds);
  bool InFrame() const { return _inFrame; }

 private:
  explicit Engine(const EngineOptions& options);
  ~Engine();
  struct SystemEntry {
    std::type_index type;
    std::unique_ptr<EngineSystem> system;
    std::uint64_t sequence;
  };
  void AddSystem(std::type_index type, std::unique_ptr<EngineSystem> system);
  double ReadClock();
  template <class F>
  void ForSystems(F&& f);

  EngineOptions _options;
  std::unique_ptr<Scene> _scene;
  std::unique_ptr<RoutineScheduler> _routines;
  std::vector<SystemEntry> _systems;
  std::uint64_t _systemSequence = 0;
  std::chrono::steady_clock::time_point _realStart;
  double _clockOffset = 0;    // background time added to the real clock
  double _simulatedNow = 0;   // the simulated clock
  double _lastClock = 0;
  bool _inFrame = false;
};

// Work handed to the main thread from other threads; it runs at step 2 of the next frame.
// Refused (false) when no engine runs.
class MainThread {
 public:
  static bool Post(std::function<void()> work);
  static bool Post(std::function<void()> work, const Object* owner);  // skipped once owner is gone
  static bool IsMainThread();

 private:
  friend class Engine;
  static void RunPosted();
  static void Open();
  static void Close();
};

// Worker threads that the engine joins at shutdown.
class WorkerThreads {
 public:
  static void Start(std::function<void()> work);
  static void JoinAll();
  static std::size_t Running();
};

}  // namespace engine
