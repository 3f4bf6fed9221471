#pragma once
// The random player: random touches anywhere on the screen at a human rate, for as long as
// it is enabled. Gestures are taps, drags, long presses and flicks with finger 0, one at a
// time, and now and then a second-finger tap during a drag. Between the release of one
// gesture and the press of the next lies a pause of PauseMin..PauseMax seconds of unscaled
// time. Its random source is its own, seeded by `Seed` when it starts, so a seed plays the
// same gestures and the game's own randomness is left alone. Disabling or destroying it
// releases any finger it holds.
#include <cstdint>
#include <functional>
#include <random>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace Autoplay {

class MonkeyPlayer : public engine::Behaviour {
 public:
  static constexpr float PauseMin = 0.3f, PauseMax = 1.5f;
  static constexpr float TapMin = 0.05f, TapMax = 0.15f;
  static constexpr float DragMin = 0.2f, DragMax = 0.8f;
  static constexpr float LongPressMin = 0.5f, LongPressMax = 1.2f;
  static constexpr float FlickMin = 0.05f, FlickMax = 0.12f;
  static constexpr float FlickPixelsMin = 80, FlickPixelsMax = 250;

  MonkeyPlayer() { SetFrameCallbacks(engine::CallbackUpdate); }

  // Read when the behaviour starts.
  std::uint64_t Seed = 0;
  // One line per gesture as it begins, for the app's flow lines and the tests.
  std::function<void(const std::string&)> OnGesture;

  // Gestures begun, second-finger taps included.
  int GestureCount() const { return _gestureCount; }

  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  enum class Gesture { None, Tap, Drag, LongPress, Flick };
  static constexpr int MainFinger = 0, SecondFinger = 1;

  void BeginGesture(double now);
  void Report(const std::string& text);
  void ReleaseHeld();
  float Uniform(float min, float max);
  engine::Vector2 RandomPoint();
  engine::Vector2 OnScreen(engine::Vector2 point) const;

  std::mt19937_64 _random;
  int _gestureCount = 0;

  Gesture _gesture = Gesture::None;
  double _nextGestureAt = 0;  // unscaled time of the next press, while no gesture runs
  double _startedAt = 0;
  float _seconds = 0;  // how long the finger stays down
  engine::Vector2 _from{0.0f}, _to{0.0f};
  bool _mainDown = false;

  // A second-finger tap during a drag.
  bool _secondPlanned = false, _secondDown = false;
  double _secondPressAt = 0, _secondReleaseAt = 0;
  engine::Vector2 _secondPoint{0.0f};
};

}  // namespace Autoplay
