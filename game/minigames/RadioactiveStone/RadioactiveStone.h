/*
 * Declares a stone that takes no frame callbacks and moves only when a method starts a tween. The
 * measuring device reads its spectrum fields and its truth, lifts and spins it during a hold and
 * calls StopInspection after the release. The constants are the heights, times and scales those
 * moves share, so a change to one can upset the timing of another.
 */
#pragma once
// One stone: its truth, its spectrum's shape and colour, and its moves: floating onto the
// analysis spot, lifting and spinning while analysed, sinking back, exploding or being kept.
#include <functional>
#include <vector>

#include "game/minigames/RadioactiveStone/Radioactivity.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Transform.h"

namespace MiniGames::RadioactiveStone_Minigame::RadioactiveStoneScripts {

class RadioactiveStone : public engine::Behaviour {
 public:
  static constexpr float MoveInDelay = 0.25f;
  static constexpr float RiseBy = 2.5f;
  static constexpr float RiseSeconds = 0.5f;
  // The resting place for the analysis. StopInspection sinks back to SpotY, and LiftY lies 1 above
  // it.
  static constexpr float SpotZ = 1.645f;
  static constexpr float SpotX = 0;
  static constexpr float SpotY = 3.3f;
  static constexpr float ToSpotSeconds = 0.35f;
  static constexpr float DownSeconds = 0.25f;
  static constexpr float DownDelay = 0.1f;
  static constexpr float LiftY = 4.3f;
  static constexpr float LiftSeconds = 0.7f;
  static constexpr float BobBy = 0.2f;
  static constexpr float BobSeconds = 0.75f;
  // Whole-number bounds of the random spin, with the upper one left out: 80 to 149. RotateAround
  // divides the rate by 60 for the turn of one update.
  static constexpr int SpinMin = 80;
  static constexpr int SpinMaxExclusive = 150;
  static constexpr float SpinSeconds = 999;
  static constexpr float SinkSeconds = 0.25f;
  // Explode multiplies the scale by this and Collect divides by it.
  static constexpr float ExplodeScale = 1.5f;
  static constexpr float ExplodeSeconds = 0.35f;
  static constexpr float CollectSeconds = 0.25f;
  static constexpr float GlowFadeSeconds = 0.2f;

  RadioactiveStone() { SetFrameCallbacks(engine::CallbackNone); }

  // The member has the same name as its type and hides it inside the class, so the type is written
  // with its namespace.
  RadioactiveStoneScripts::Radioactivity Radioactivity = RadioactiveStoneScripts::Radioactivity::True;
  float Radioactivity_Y = 0;
  float Radioactivity_X = 0;
  float Radioactivity_Noise = 0;
  engine::Color Color = engine::Color::White();
  // May be unset; Explode then still vibrates and hides the stone.
  engine::Ref<engine::ParticleSystem> _explodeParticle;
  // The part that spins. If it is unset, RotateAround does nothing and the spin rate stays as it
  // was.
  engine::Ref<engine::Transform> _stone;
  std::vector<engine::Ref<engine::SpriteRenderer>> _glows;

  // The callback may be empty. It runs while the stone is still on its way to the spot.
  void MoveIn(std::function<void()> callback);
  void LiftUp();
  void RotateAround();
  void StartInspection() {
    LiftUp();
    RotateAround();
  }
  void StopInspection();
  void Explode();
  void Collect();

  // The degrees a frame of the current spin; 0 before the first.
  int SpinRate() const { return _spinRate; }

 private:
  // Covers both the stone's own object and _stone.
  void CancelTweens();

  int _spinRate = 0;
};

}  // namespace MiniGames::RadioactiveStone_Minigame::RadioactiveStoneScripts
