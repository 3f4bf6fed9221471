#pragma once
// The spectrum line: every frame each of its Length points eases towards a wave of the current
// height, spacing and noise; the whole 400-point buffer is smoothed and the line shows its
// first Length points. A Length above the buffer is a content error and taken as 400.
#include <array>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Renderer.h"

namespace MiniGames::RadioactiveStone_Minigame::RadioactiveStoneScripts {

class SpectrumBehaviour : public engine::Behaviour {
 public:
  static constexpr int BufferLength = 400;
  static constexpr float SmoothSegment = 0.15f;
  static constexpr float EaseRate = 10;   // of the frame time
  static constexpr float WaveSpeed = 3;   // radians a second
  static constexpr float RestNoise = 0.5f;
  static constexpr float RestSinY = 0.15f;
  static constexpr float RestSinX = 0.5f;

  SpectrumBehaviour() { SetFrameCallbacks(engine::CallbackUpdate); }

  int Length = 0;
  float SinY = RestSinY;
  float SinX = RestSinX;
  float Noise = RestNoise;

  engine::Color Color() const;
  void SetColor(const engine::Color& color);
  // Back to the resting wave in white.
  void ResetWave();

  // One frame of the line at the frame time and the game time given.
  void Step(float deltaTime, float time);
  const std::array<engine::Vector3, BufferLength>& LinePositions() const { return _linePositions; }
  engine::LineRenderer* Line() const { return _line.Get(); }

  void Start() override;
  void Update() override;

 private:
  engine::Ref<engine::LineRenderer> _line;
  std::array<engine::Vector3, BufferLength> _linePositions{};
  std::vector<engine::Vector3> _buffer;
  std::vector<engine::Vector3> _shown;
};

}  // namespace MiniGames::RadioactiveStone_Minigame::RadioactiveStoneScripts
