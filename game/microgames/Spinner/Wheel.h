#pragma once
// The wheels. A turn picks r in [0, 5] and 2 to 4 whole turns, and tweens the rotating part
// from its rest at Z 330° (−30°, slice 0 under the pointer) toward decreasing angles to
// −30 − (u + 360 × turns + 60 × r), u in [−22.5, 22.5], in 3 s (exponential ease-out, unscaled
// time), so that slice (6 − r) mod 6 stops under the pointer; a haptic tick sounds for about
// every 10 degrees. The mega wheel lands on its main slice (r 0) while an item is placed on it.
#include <functional>
#include <memory>
#include <vector>

#include "game/framework/tween/TweenWrapper.h"
#include "game/microgames/Spinner/Slice.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/animation/Animator.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames::Spinner {

class Wheel : public engine::Behaviour {
 public:
  using Action = std::function<void()>;
  static constexpr int SliceCount = 6;
  static constexpr float RestAngle = 330;
  static constexpr float TurnSeconds = 3;
  static constexpr float ShowSeconds = 0.5f;
  static constexpr float TickDegrees = 10;

  // The draw of one turn and where it ends.
  struct Turn {
    int r = 0;
    int turns = 0;
    float u = 0;
    float target = 0;
  };

  Wheel() { SetFrameCallbacks(engine::CallbackNone); }

  engine::OwnedEvent<Wheel, bool> OnTurnComplete;  // true for the mega wheel

  // ---- authored ----
  engine::Ref<engine::GameObject> WheelObject;
  std::vector<engine::Ref<Slice>> Slices;
  engine::Ref<engine::GameObject> Particles;

  bool rotateStarted = false;

  // The slice a draw of r brings under the pointer, and the angle a turn ends at.
  static int SliceIndexFor(int r) { return (SliceCount - r % SliceCount) % SliceCount; }
  static float TargetAngle(int r, int turns, float u) { return -30 - (u + 360.0f * turns + 60.0f * r); }

  // Shown and grown to full size in 0.5 s, then done; hidden the same way; hidden at once.
  void Initialize(Action done);
  void Deactivate(Action done);
  void StartDeactivated();
  virtual void RotateWheel();
  void CallRotateComplete();

  // The haptic ticks of one update of a turn at the rotating part's world Z angle (0 to 360):
  // the number of medium impacts requested.
  int TickHaptics(float worldZ);

  Slice* SelectedSlice() const { return _selectedSlice.Get(); }
  const Turn& LastTurn() const { return _lastTurn; }
  virtual bool IsRewardedWheel() const { return false; }

 protected:
  // Steps a turn once r is drawn and the slice chosen.
  void StartTurn(int r, int turns);

  engine::Ref<Slice> _selectedSlice;
  TweenWrapper _rotateTween;
  TweenWrapper _scaleTween;
  float _lastRotZ = RestAngle;
  Turn _lastTurn;
};

class SoftWheel : public Wheel {};

class RewardedWheel : public Wheel {
 public:
  static constexpr const char* ShineState = "Mega_Wheel_Gold_Shine";
  static constexpr const char* DirectionParameter = "Direction";

  engine::Ref<engine::Animator> _animator;
  engine::Ref<MainSlice> _mainSlice;  // entry 0 of Slices
  bool _notPickedYet = false;

  void RotateWheel() override;
  bool IsRewardedWheel() const override { return true; }
  void SetRewObject(engine::GameObject* objectTemplate);
  void SetRewObject(std::shared_ptr<engine::Sprite> picture);
};

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames::Spinner
