/*
 * Cleans the authored steps and works out the tap total that the controller's progress is measured
 * against.
 */
#include "game/minigames/SuperFakeCar/Level.h"

#include <string>

#include "platform/engine/Log.h"

namespace MiniGames::SuperFakeCar_Minigame::SuperFakeCarScripts {

void Level::Init() {
  for (std::size_t s = 0; s < _steps.size(); ++s) {
    auto& points = _steps[s].StepControlPoints;
    std::erase_if(points, [&](const engine::Ref<ControlPoint>& point) {
      if (point) return false;
      engine::Debug::LogError("SuperFakeCar content: level " + name() + " step " + std::to_string(s) + " has an empty control point");
      return true;
    });
    for (const auto& point : points) {
      point->Init();
      ++_processTotal;
    }
  }
  // Holds for a single Init: three points give 9, but a second call would give (9 + 3) * 3 = 36.
  _processTotal *= ControlPoint::TapsNeeded;
}

}  // namespace MiniGames::SuperFakeCar_Minigame::SuperFakeCarScripts
