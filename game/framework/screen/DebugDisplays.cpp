/*
 * Draws debug readings and measures frame rate in two separate ways. The FPSDisplay inside the
 * namespace smooths unscaled frame time in Update, turns it into a rate in OnGui and lets a
 * delayed routine judge that rate. The global FPSDisplay averages per-frame rates over an interval
 * of game time and writes them to a text label.
 */
#include "game/framework/screen/DebugDisplays.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "game/framework/gamedata/LevelIDs.h"
#include "game/framework/gamedata/MiniGameTypes.h"
#include "game/framework/managers/LevelManager.h"
#include "game/framework/screen/ResolutionOptimizer.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/QualitySettings.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"

namespace MiniGameSystem::Utilities {

namespace {
std::string Format(const char* format, double a, double b) {
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, format, a, b);
  return buffer;
}
}  // namespace

// Integer arithmetic, multiplied before dividing: a height of 1080 gives 2160 / 100 = 21 pixels.
engine::Rect DebugLineRect() {
  const int fontSize = engine::Screen::height() * 2 / 100;
  return engine::Rect{0, 0, static_cast<float>(engine::Screen::width()), static_cast<float>(fontSize)};
}

void FPSDisplay::Start() {
  _testName = engine::Application::version() + "  " + _buildNote;
  StartRoutine(CheckSlowDevice());
}

// Checks once. The rate is set only in OnGui, so a display that was never drawn leaves the quality
// level alone.
engine::Routine FPSDisplay::CheckSlowDevice() {
  co_await engine::Wait::Seconds(SlowCheckSeconds);
  if (_fps && *_fps < SlowFps) engine::QualitySettings::SetQualityLevel(0);
}

// Moves a tenth of the way to the newest frame time. It climbs from 0, so steady 0.02 s frames
// give 0.002 after the first one; the wait before the slow check lets it settle.
void FPSDisplay::Update() { _deltaTime += (engine::Time::unscaledDeltaTime() - _deltaTime) * 0.1f; }

void FPSDisplay::OnGui() {
  const auto rect = DebugLineRect();
  if (_deltaTime > 0) _fps = 1.0f / _deltaTime;
  const std::string reading = _fps ? Format("%.1f ms (%.0f fps)", _deltaTime * 1000.0, *_fps) : std::string("- ms (- fps)");
  // The labels share one rectangle, so the leading line breaks, one more for each label, put them
  // on separate rows.
  engine::DebugGui::Label(rect, "\n \n \n \n" + reading);
  engine::DebugGui::Label(rect, "\n \n \n \n \nRESOLUTION : " + engine::Screen::currentResolution().ToString());
  engine::DebugGui::Label(rect, "\n \n \n \n \n \n Avg Ratio : " + std::to_string(ResolutionOptimizer::AverageRatio));
  engine::DebugGui::Label(rect, "\n \n \n \n \n \n \n BUILD : " + _testName);
}

void GameNameGuiDisplay::OnGui() {
  using Managers::LevelManager;
  engine::DebugGui::Label(DebugLineRect(), "\n \n \n \nGAME :  " +
                                               std::string(GameData::ToString(LevelManager::Session.MiniGameType())) +
                                               "  " + std::string(GameData::ToString(LevelManager::Session.CurrentLevelID())));
}

// Switching off sets the scale to 1, whatever it was before.
void SlowmoToggler::Slowmo(bool on) { engine::Time::SetTimeScale(on ? 0.25f : 1.0f); }

}  // namespace MiniGameSystem::Utilities

void FPSDisplay::Start() {
  uguiText = gameObject()->GetComponent<engine::TextLabel>();
  timeleft = updateInterval;
}

void FPSDisplay::Update() {
  const float delta = engine::Time::deltaTime();
  if (delta <= 0) return;  // time scale 0: no reading from this frame
  timeleft -= delta;
  // Dividing the time scale by the scaled delta gives the real rate: at scale 0.25 a 0.02 s frame
  // has a delta of 0.005, and 0.25 / 0.005 = 50.
  accum += engine::Time::timeScale() / delta;
  frames += 1;
  if (timeleft > 0) return;
  currentFPS = accum / static_cast<float>(frames);
  average += (std::fabs(currentFPS) - average) * 0.1f;
  const float difference = currentFPS - median;
  const float sign = difference > 0 ? 1.0f : (difference < 0 ? -1.0f : 0.0f);
  // The median is approached in steps of at most average x medianLearnrate, capped by the distance
  // left so it cannot overshoot. With average 60 and rate 0.05 the step is 3, so a median of 50
  // moves to 53 for a reading of 60.
  median += sign * std::min(average * medianLearnrate, std::fabs(difference));
  const float value = showMedian ? median : currentFPS;
  // The label is optional; without one the readings are still kept for the getters.
  if (uguiText) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f FPS (%.1f ms)", value, value > 0 ? 1000.0 / value : 0.0);
    uguiText->text = buffer;
  }
  accum = 0;
  frames = 0;
  timeleft = updateInterval;
}
