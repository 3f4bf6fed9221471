/*
 * Collects module registrations in one list and runs those of a stage when its turn comes. A
 * registration added after its stage has run is not called.
 */
#include "platform/engine/Bootstrap.h"

#include "platform/engine/Guard.h"

namespace engine {

const char* StartupStageName(StartupStage stage) {
  switch (stage) {
    case StartupStage::SubsystemRegistration: return "SubsystemRegistration";
    case StartupStage::AfterAssembliesLoaded: return "AfterAssembliesLoaded";
    case StartupStage::BeforeSplashScreen: return "BeforeSplashScreen";
    case StartupStage::BeforeSceneLoad: return "BeforeSceneLoad";
    case StartupStage::AfterSceneLoad: return "AfterSceneLoad";
  }
  return "?";
}

Bootstrap& Bootstrap::Add(StartupStage stage, std::string module, std::function<void()> registration) {
  _items.push_back({stage, std::move(module), std::move(registration)});
  return *this;
}

void Bootstrap::Run(StartupStage stage) {
  int i = static_cast<int>(stage);
  if (_ran[i]) return;
  // Set before the loop, so a registration that runs the same stage again returns at once.
  _ran[i] = true;
  for (auto& item : _items)
    if (item.stage == stage && item.registration) Guarded(item.registration);
}

void Bootstrap::RunThrough(StartupStage last) {
  // Relies on stages being numbered from 0 without gaps: BeforeSplashScreen runs 0, 1 and 2.
  for (int s = 0; s <= static_cast<int>(last); ++s) Run(static_cast<StartupStage>(s));
}

}  // namespace engine
