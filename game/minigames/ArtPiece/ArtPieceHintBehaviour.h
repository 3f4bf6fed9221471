#pragma once
// A hint spot on the painting, under its area's trigger volume: it pops up and pulses at the
// device stage, shrinks and takes its trigger colour while the device measures it, and shows
// the measuring progress in its sprite's "_Fill".
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Renderer.h"

namespace MiniGames::ArtPiece_Minigame::ArtPieceScripts {

class ArtPieceHintBehaviour : public engine::Behaviour {
 public:
  static constexpr const char* FillProperty = "_Fill";
  static constexpr float ShownScale = 0.5f;
  static constexpr float PulseScale = 1.2f;
  static constexpr float PulseSeconds = 0.5f;

  ArtPieceHintBehaviour() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<engine::SpriteRenderer> _fillSprite;
  engine::Color _defaultColor = engine::Color::White();
  engine::Color _onTriggerColor = engine::Color::White();
  float Strength = 0;  // the reading, 0..99
  bool IsFake = false;
  bool IsFound = false;

  void ShowUp(std::function<void()> onShown = {});
  void Hide(std::function<void()> onHidden = {});
  // The device came over the spot (true) or left it (false).
  void OnDeviceTrigger(bool entered);
  void SetFloat(float value);
  float GetFloat();

 private:
  void StopTweens();
  void Pulse();
  void TintTo(const engine::Color& color, float seconds);
};

}  // namespace MiniGames::ArtPiece_Minigame::ArtPieceScripts
