#pragma once
// Lowers the render resolution toward the target frame rate during levels: it measures the
// real frame rate in windows of 1 s while a level runs and, at each level start (1.5 s after
// the first), applies the lowest running mean of the ratio seen so far, never below half the
// display size and never upward. 0.1 s after a change the overlays recompute their borders.
#include <functional>
#include <limits>

#include "game/framework/managers/LevelEndParameters.h"
#include "platform/engine/Component.h"
#include "platform/engine/ScopedConnections.h"

namespace MiniGameSystem::Utilities {

class ResolutionOptimizer : public engine::Behaviour {
 public:
  static constexpr float FirstLevelDelaySeconds = 1.5f;
  static constexpr float UpdateCallsDelaySeconds = 0.1f;

  static inline float AverageRatio = 0;
  static inline float CurrentSetRatio = 1;
  // Run 0.1 s after each change: the floating overlays' borders, then the overlays' update.
  static inline std::function<void()> _onUpdateCalls;

  float _minRatio = 0.5f;
  int _targetFrameRate = 60;

  ResolutionOptimizer() = default;

  void Awake() override;
  void Start() override;
  void Update() override;

  // Applies the lowest mean ratio so far; with nothing measured yet it keeps the ratio in force.
  void ResolutionSet();

  float FrameRate() const { return _frameRate; }
  int WindowCount() const { return _avg_ratioItemCount; }
  // Forgets the static values (a new run).
  static void ResetStatics();

 private:
  void OnLevelSessionStarted();
  void OnLevelSessionCompleted(const Managers::LevelEndParameters&);

  int _avg_ratioItemCount = 0;
  int _count = 0;
  float _frameRate = 0;
  float _width = 0;
  float _height = 0;
  bool _isFirstLevel = true;
  float _minSetRatio = std::numeric_limits<float>::max();
  float _targetWidth = 0;
  float _targetHeight = 0;
  float _timePassed = 0;
  float _totalRate = 0;
  engine::ScopedConnections _connections;
};

}  // namespace MiniGameSystem::Utilities
