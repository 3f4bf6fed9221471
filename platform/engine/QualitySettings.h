#pragma once
// Quality presets of the current run: "Very Low" 0 to "Ultra" 5, each with its shadow
// distance; choosing a preset resets the shadow distance to the preset's.
#include <string>
#include <vector>

namespace engine {

class QualitySettings {
 public:
  static const std::vector<std::string>& names();
  static int GetQualityLevel();
  // Clamped to the presets.
  static void SetQualityLevel(int level, bool applyExpensiveChanges = true);
  static float shadowDistance();
  static void SetShadowDistance(float distance);  // negative taken as 0
  static constexpr int kDefaultLevel = 2;
};

}  // namespace engine
