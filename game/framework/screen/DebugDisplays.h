#pragma once
// Developer displays on the engine's debug drawing pass: frame time, resolution, average
// ratio and build label (which also drops the quality preset on a slow device), the running
// mini-game and level, a frame-rate label on a canvas, and the slow-motion switch.
#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/DebugGui.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ui/TextLabel.h"

namespace MiniGameSystem::Utilities {

class FPSDisplay : public engine::DebugGuiDrawer {
 public:
  static constexpr float SlowCheckSeconds = 8.0f;
  static constexpr float SlowFps = 23.0f;

  std::string _buildNote = "T1_32_2";

  FPSDisplay() { SetFrameCallbacks(engine::CallbackUpdate); }
  void Start() override;
  void Update() override;
  void OnGui() override;

  // Frames per second at the last drawing; no value before a frame time was measured.
  std::optional<float> Fps() const { return _fps; }
  const std::string& TestName() const { return _testName; }

 private:
  engine::Routine CheckSlowDevice();
  float _deltaTime = 0;
  std::optional<float> _fps;
  std::string _testName;
};

class GameNameGuiDisplay : public engine::DebugGuiDrawer {
 public:
  void OnGui() override;
};

class SlowmoToggler : public engine::Behaviour {
 public:
  SlowmoToggler() { SetFrameCallbacks(engine::CallbackNone); }
  static void Slowmo(bool on);
};

// The debug style: red, left-aligned at the top, font size screen height x 2 / 100.
engine::Rect DebugLineRect();

}  // namespace MiniGameSystem::Utilities

// A frame-rate label on the canvas text of its object, one reading per half second of game
// time; a frame without game time adds nothing.
class FPSDisplay : public engine::Behaviour {
 public:
  float updateInterval = 0.5f;
  bool showMedian = false;
  float medianLearnrate = 0.05f;

  void Start() override;
  void Update() override;
  void ResetMedianAndAverage() { median = average = 0; }

  float CurrentFPS() const { return currentFPS; }
  float FPSMedian() const { return median; }
  float FPSAverage() const { return average; }

 private:
  float accum = 0;
  int frames = 0;
  float timeleft = 0;
  float currentFPS = 0;
  float median = 0;
  float average = 0;
  engine::Ref<engine::TextLabel> uguiText;
};
