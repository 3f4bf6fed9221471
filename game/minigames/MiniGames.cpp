#include "game/minigames/MiniGames.h"

#include <array>

#include "game/minigames/FakeDetector/FakeDetectorTemplate.h"
#include "game/minigames/FakeWatch/FakeWatchTemplate.h"

namespace MiniGames {

std::span<const MiniGameModule> AllMiniGames() {
  static const std::array Modules{
      FakeDetector_Minigame::FakeDetectorScripts::FakeDetectorModule(),
      FakeWatch::FakeWatchModule(),
  };
  return Modules;
}

const MiniGameModule* FindMiniGame(MiniGameSystem::GameData::MiniGameTypes kind) {
  for (const auto& module : AllMiniGames())
    if (module.Kind == kind) return &module;
  return nullptr;
}

}  // namespace MiniGames
