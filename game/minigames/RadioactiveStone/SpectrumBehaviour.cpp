/*
 * Animates a line as a noisy sine wave. Start fixes the point count, and each Update eases the
 * stored points towards freshly computed targets, then smooths a copy for the renderer. Changes to
 * SinY, SinX or Noise therefore show gradually, while colour changes at once.
 */
#include "game/minigames/RadioactiveStone/SpectrumBehaviour.h"

#include <algorithm>
#include <cmath>

#include "game/framework/widgets/LineSmoother.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"

namespace MiniGames::RadioactiveStone_Minigame::RadioactiveStoneScripts {

engine::Color SpectrumBehaviour::Color() const {
  auto* material = _line ? _line->sharedMaterial() : nullptr;
  return material ? material->color() : engine::Color::White();
}

void SpectrumBehaviour::SetColor(const engine::Color& color) {
  if (auto* material = _line ? _line->material() : nullptr) material->SetColor(color);
}

void SpectrumBehaviour::ResetWave() {
  Noise = RestNoise;
  SinY = RestSinY;
  SinX = RestSinX;
  SetColor(engine::Color::White());
}

void SpectrumBehaviour::Start() {
  if (Length > BufferLength) {
    engine::Debug::LogError("RadioactiveStone content: the spectrum's Length " + std::to_string(Length) +
                            " is more than its " + std::to_string(BufferLength) + " points; " + std::to_string(BufferLength) +
                            " are shown");
    Length = BufferLength;
  }
  _line = GetComponent<engine::LineRenderer>();
  if (_line) _line->SetPositionCount(Length);
}

void SpectrumBehaviour::Update() { Step(engine::Time::deltaTime(), engine::Time::time()); }

void SpectrumBehaviour::Step(float deltaTime, float time) {
  const int length = std::clamp(Length, 0, BufferLength);
  // At 60 frames a second this is 10 / 60, about 0.17 of the way. From 0.1 seconds upward the
  // clamp gives 1, so a long frame lands on the target instead of overshooting.
  const float t = std::clamp(EaseRate * deltaTime, 0.0f, 1.0f);
  for (int i = 0; i < length; ++i) {
    const float x = static_cast<float>(i);
    // The index is also the phase in radians, so one wave spans about 6.28 points whatever the
    // spacing.
    const engine::Vector3 target(SinX * x, Noise * engine::Random::Range(-1.0f, 1.0f) + SinY * std::sin(WaveSpeed * time + x), 0);
    auto& p = _linePositions[static_cast<std::size_t>(i)];
    p += (target - p) * t;
  }
  _buffer.assign(_linePositions.begin(), _linePositions.end());
  _shown = MiniGameSystem::Widgets::LineSmoother::SmoothLine(_buffer, SmoothSegment);
  if (!_line) return;
  // The minimum only trims; a shorter smoothed line is not padded with zero points.
  _shown.resize(std::min(_shown.size(), static_cast<std::size_t>(length)));
  _line->SetPositions(_shown);
}

}  // namespace MiniGames::RadioactiveStone_Minigame::RadioactiveStoneScripts
