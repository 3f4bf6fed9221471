/*
 * Turns measured frame rates into a screen size. While a level session runs, Update folds one
 * ratio per window into AverageRatio; the next session start passes that mean to ResolutionSet,
 * which keeps the lowest value and applies it. The applied ratio feeds back through
 * CurrentSetRatio, so later measurements are judged against the size they were made at.
 */
#include "game/framework/screen/ResolutionOptimizer.h"

#include <algorithm>

#include "game/framework/managers/LevelManager.h"
#include "game/framework/ui/OverlayUI.h"
#include "game/framework/ui/overlays/Floating3DItemOverlayUIsHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGameSystem::Utilities {

using Managers::LevelManager;

void ResolutionOptimizer::ResetStatics() {
  AverageRatio = 0;
  CurrentSetRatio = 1;
  _onUpdateCalls = nullptr;
}

void ResolutionOptimizer::Awake() {
  // A function already set is kept, so a second instance does not replace it.
  if (!_onUpdateCalls)
    _onUpdateCalls = [] {
      UI::Overlays::Floating3DItemOverlayUIsHandler::UpdateBorders();
      UI::OverlayUI::UpdateOverlays();
    };
  _connections += LevelManager::LevelSessionStarted.Subscribe<&ResolutionOptimizer::OnLevelSessionStarted>(this);
  _connections += LevelManager::LevelSessionCompleted.Subscribe<&ResolutionOptimizer::OnLevelSessionCompleted>(this);
}

// The display size is read once, and every later size is computed from it, so reductions do not
// compound.
void ResolutionOptimizer::Start() {
  const auto display = engine::Screen::currentResolution();
  _width = static_cast<float>(display.width);
  _height = static_cast<float>(display.height);
  SetEnabled(false);
}

void ResolutionOptimizer::OnLevelSessionStarted() {
  if (_isFirstLevel) {
    _isFirstLevel = false;
    // The delayed call may outlive this component, so it checks the reference before using it.
    engine::Ref<ResolutionOptimizer> self(this);
    engine::Tween::DelayedCall(gameObject(), FirstLevelDelaySeconds, [self] {
      if (self) self->ResolutionSet();
    });
  } else {
    ResolutionSet();
  }
  SetEnabled(true);
}

void ResolutionOptimizer::OnLevelSessionCompleted(const Managers::LevelEndParameters&) { SetEnabled(false); }

void ResolutionOptimizer::Update() {
  const float delta = engine::Time::unscaledDeltaTime();
  if (delta <= 0) return;  // a frame without time has no rate
  _timePassed += delta;
  _totalRate += 1.0f / delta;
  _count += 1;
  if (_timePassed <= 1.0f) return;
  const float fps = _totalRate / static_cast<float>(_count);
  _frameRate = fps;
  _count = 0;
  _timePassed = 0;
  _totalRate = 0;
  // Scales the ratio in force by how far the rate misses the target: 45 fps at ratio 0.8 with
  // target 60 gives 45 x 0.8 / 60 = 0.6.
  const float ratio = std::max(fps * CurrentSetRatio / static_cast<float>(_targetFrameRate), _minRatio);
  const int n = _avg_ratioItemCount;
  // Running mean without a stored sum: with n = 3, mean 0.8 and a new 0.6, 3/4 x (0.8 + 0.2) =
  // 0.75. The first window has no mean to extend and would divide by 0.
  if (n > 0)
    AverageRatio = static_cast<float>(n) / static_cast<float>(n + 1) * (AverageRatio + ratio / static_cast<float>(n));
  else
    AverageRatio = ratio;
  ++_avg_ratioItemCount;
}

void ResolutionOptimizer::ResolutionSet() {
  if (AverageRatio <= 0) {
    // Nothing measured yet: a ratio of 0 would ask for an empty picture.
    engine::Debug::Log("ResolutionOptimizer: no frame rate measured yet; the resolution stays");
    return;
  }
  float s = _minSetRatio;
  // The minimum starts at the largest float, so the first measured mean is taken; afterwards it
  // can only fall.
  if (AverageRatio < s) s = _minSetRatio = AverageRatio;
  // A ratio above 1 is capped at the display size.
  _targetWidth = std::min(_width, s * _width);
  _targetHeight = std::min(_height, s * _height);
  CurrentSetRatio = s;
  engine::Screen::SetResolution(static_cast<int>(_targetWidth), static_cast<int>(_targetHeight), true);
  // Restarts the mean for the new size; AverageRatio keeps its old value until the next window
  // overwrites it.
  _avg_ratioItemCount = 0;
  engine::Tween::DelayedCall(gameObject(), UpdateCallsDelaySeconds, [] {
    if (_onUpdateCalls) _onUpdateCalls();
  });
}

}  // namespace MiniGameSystem::Utilities
