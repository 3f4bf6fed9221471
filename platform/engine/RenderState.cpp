/*
 * Gives the static settings classes their storage: RenderSettings and QualitySettings hold no
 * state here and read and write the engine's RenderState system. Calling Current makes that system
 * when it is missing, while IfExists leaves things as they are.
 */
#include "platform/engine/RenderState.h"

#include <algorithm>
#include <array>

#include "platform/engine/QualitySettings.h"

namespace engine {
namespace {
// Indexed by quality level, and its size sets the clamp range, so it must stay as long as names().
// RenderState's starting level 2 and distance 40 repeat entry 2.
constexpr std::array<float, 6> kPresetShadowDistance{15.0f, 20.0f, 40.0f, 70.0f, 150.0f, 150.0f};
}  // namespace

RenderState& RenderState::Current() { return Engine::Instance().System<RenderState>(); }

RenderState* RenderState::IfExists() { return Engine::Exists() ? Engine::Instance().FindSystem<RenderState>() : nullptr; }

RenderSettings& RenderSettings::Current() { return RenderState::Current().settings; }

void RenderSettings::RefreshEnvironmentLighting() { ++RenderState::Current().environmentRefreshes; }

int RenderSettings::environmentRefreshCount() { return RenderState::Current().environmentRefreshes; }

const std::vector<std::string>& QualitySettings::names() {
  static const std::vector<std::string> n{"Very Low", "Low", "Medium", "High", "Very High", "Ultra"};
  return n;
}

int QualitySettings::GetQualityLevel() { return RenderState::Current().qualityLevel; }

void QualitySettings::SetQualityLevel(int level, bool /*applyExpensiveChanges*/) {
  auto& s = RenderState::Current();
  // Clamped before it is used as an index: level 9 becomes 5 with distance 150, level -1 becomes 0
  // with distance 15.
  s.qualityLevel = std::clamp(level, 0, static_cast<int>(kPresetShadowDistance.size()) - 1);
  s.shadowDistance = kPresetShadowDistance[static_cast<std::size_t>(s.qualityLevel)];
}

float QualitySettings::shadowDistance() { return RenderState::Current().shadowDistance; }

void QualitySettings::SetShadowDistance(float distance) {
  RenderState::Current().shadowDistance = distance > 0 ? distance : 0.0f;
}

}  // namespace engine
