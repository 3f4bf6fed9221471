#pragma once
// Haptics front: every mini-game, micro-game and screen plays haptic feedback through it.
// Silent while the player has switched vibration off; within a priority window a request
// plays only when it is more important than the one that opened the window; every haptic
// stops just before an advertisement starts.
//
// The window and the pulse trains read a clock (the engine's frame clocks unless a test sets
// another) and are advanced every frame by a driver placed on the host object given to
// Initialize; each request also brings them up to date first.
#include <functional>
#include <vector>

#include "platform/engine/Haptics.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace MiniGameSystem::Managers {

class VibrationManager {
 public:
  using HapticTypes = engine::HapticTypes;

  // Priority levels of the requests.
  static constexpr int IdleLevel = -1;
  static constexpr int PlainLevel = 1;
  static constexpr int KindLevel = 2;
  static constexpr int TransientLevel = 3;
  static constexpr int TriggerLevel = 6;
  static constexpr double WindowSeconds = 0.2;

  // Seconds on the unscaled and the scaled (game) clock. An empty member reads the engine.
  struct Clock {
    std::function<double()> Unscaled;
    std::function<double()> Scaled;
  };
  static void SetClock(Clock clock);

  // Prepares the haptics package, places the timer driver on the host object (the assets
  // manager's in the game) and stops every haptic on the two "just before an advertisement
  // starts" bus events. The bus subscription is made once.
  static void Initialize(engine::GameObject* host);

  static bool IsVibrateEnabled();

  static void Vibrate();
  static void Vibrate(HapticTypes kind);
  // Intensity and sharpness from 0 to 1.
  static void TransientVibration(float intensity, float sharpness);
  // A train of pulses, vibrateAmountForSecond a second, owning the window for `seconds`;
  // one pulse at the start, one every 1 / rate seconds before the window ends and one last
  // pulse when it ends. A rate of zero or less gives no pulses.
  static void TriggerVibration(HapticTypes kind, float seconds, float vibrateAmountForSecond, bool ignoreTimeScale);
  // Each pulse's kind: uniformly at random among the entries with isRandom, else in turn.
  static void TriggerVibration(const std::vector<HapticTypes>& kinds, float seconds, bool isRandom,
                               float vibrateAmountForSecond, bool ignoreTimeScale);

  // Not supported on the target devices: plays nothing, logs an error while vibration is on.
  static void ContinuousHaptic(float intensity, float sharpness, float duration, engine::Component* host,
                               bool threaded);
  static void UpdateContinuousHaptic(float intensity, float sharpness, float duration, bool threaded);
  static void StopContinuousHaptic();
  // While vibration is on: stops every playing haptic (the window is left as it is).
  static void StopAllHaptics();
  // Ends the window and any pulse train (its last pulse plays), then stops every haptic of
  // the package whatever the vibration switch says.
  static void ReleaseVibration();
  // The plain device vibration.
  static void ManifestAdder();

  // Brings the window and the pulse train up to the clock's time; the driver calls it each frame.
  static void Tick();

  // The level of the request that owns the window; IdleLevel when none does.
  static int ActiveLevel();

  // Forgets the window, the train, the clock and the host (a new run).
  static void Reset();
};

}  // namespace MiniGameSystem::Managers
