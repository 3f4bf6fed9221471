#pragma once
// The start-up bootstrap: five stages before the first frame, each a list of module
// registrations run once, in the order they were listed. Nothing registers itself.
#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class StartupStage {
  SubsystemRegistration = 0,
  AfterAssembliesLoaded = 1,
  BeforeSplashScreen = 2,
  BeforeSceneLoad = 3,
  AfterSceneLoad = 4,
};
const char* StartupStageName(StartupStage stage);

class Bootstrap {
 public:
  Bootstrap& Add(StartupStage stage, std::string module, std::function<void()> registration);
  // Runs the stage's registrations once (a second call does nothing); each is guarded.
  void Run(StartupStage stage);
  // Runs every stage up to and including the given one that has not run yet.
  void RunThrough(StartupStage last);
  bool HasRun(StartupStage stage) const { return _ran[static_cast<int>(stage)]; }

 private:
  struct Item {
    StartupStage stage;
    std::string module;
    std::function<void()> registration;
  };
  std::vector<Item> _items;
  bool _ran[5] = {false, false, false, false, false};
};

}  // namespace engine
