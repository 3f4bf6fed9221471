#pragma once
// Render state of the run (an engine system, made on first use): the render settings, the
// quality level, the enabled cameras and raycasters, and a record of camera renders.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/RenderSettings.h"

namespace engine {

class Camera;
class PhysicsRaycaster;

struct RenderRecord {
  std::uint64_t frame = 0;
  std::string camera;
  std::string target;  // empty for the screen
};

class RenderState : public EngineSystem {
 public:
  static RenderState& Current();
  static RenderState* IfExists();

  RenderSettings settings;
  int environmentRefreshes = 0;
  int qualityLevel = 2;
  float shadowDistance = 40.0f;
  std::vector<Camera*> cameras;
  std::vector<PhysicsRaycaster*> raycasters;
  std::vector<RenderRecord> renders;
};

}  // namespace engine
