/*
 * Runs a small state machine from Update: while no gesture is active it waits out a random pause,
 * then BeginGesture draws a kind, its points and its duration and presses the main finger. Later
 * updates move that finger along a straight line for drags and flicks, play the planned
 * second-finger tap, and release once the duration has passed. ReleaseHeld is the common exit to
 * the idle state, whether the gesture ran its course or the player was disabled or destroyed.
 */
#include "game/autoplay/MonkeyPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "platform/engine/Guard.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/input/Input.h"

namespace Autoplay {

namespace {

// Shares of the gestures; a second-finger tap rides on a few of the drags.
constexpr float TapShare = 0.45f, DragShare = 0.30f, LongPressShare = 0.13f;
constexpr float SecondFingerChance = 0.08f;
// Means that no pause has been drawn yet; the next Update draws one, so enabling the player never
// presses at once.
constexpr double NotScheduled = -1;

std::string Point(const engine::Vector2& p) {
  char text[48];
  std::snprintf(text, sizeof text, "(%.0f, %.0f)", p.x, p.y);
  return text;
}

std::string Seconds(float s) {
  char text[24];
  std::snprintf(text, sizeof text, "%.2f s", s);
  return text;
}

}  // namespace

void MonkeyPlayer::Start() {
  _random.seed(Seed);
  _nextGestureAt = NotScheduled;
}

float MonkeyPlayer::Uniform(float min, float max) { return std::uniform_real_distribution<float>(min, max)(_random); }

engine::Vector2 MonkeyPlayer::RandomPoint() {
  return {Uniform(0, static_cast<float>(engine::Screen::width())), Uniform(0, static_cast<float>(engine::Screen::height()))};
}

engine::Vector2 MonkeyPlayer::OnScreen(engine::Vector2 p) const {
  p.x = std::clamp(p.x, 0.0f, static_cast<float>(engine::Screen::width()));
  p.y = std::clamp(p.y, 0.0f, static_cast<float>(engine::Screen::height()));
  return p;
}

// The callback may disable this player, so callers set their finger flags before reporting and
// must expect the gesture to be over afterwards.
void MonkeyPlayer::Report(const std::string& text) {
  ++_gestureCount;
  if (OnGesture) engine::Guarded([&] { OnGesture(text); });
}

void MonkeyPlayer::BeginGesture(double now) {
  const float kind = Uniform(0, 1);
  _startedAt = now;
  _from = _to = RandomPoint();
  _secondPlanned = false;
  // One draw picks the kind against running sums of the shares: 0.50 is past the 0.45 for taps but
  // under 0.75, so it drags; 0.80 is under 0.88, so it presses long; anything from 0.88 up flicks.
  if (kind < TapShare) {
    _gesture = Gesture::Tap;
    _seconds = Uniform(TapMin, TapMax);
  } else if (kind < TapShare + DragShare) {
    _gesture = Gesture::Drag;
    _seconds = Uniform(DragMin, DragMax);
    const float w = static_cast<float>(engine::Screen::width()) / 3, h = static_cast<float>(engine::Screen::height()) / 3;
    _to = OnScreen(_from + engine::Vector2(Uniform(-w, w), Uniform(-h, h)));
    if (Uniform(0, 1) < SecondFingerChance) {
      _secondPlanned = true;
      // The tap may outlast the drag: in a 0.2 s drag it can start at 0.1 s and be due for release
      // at 0.25 s. ReleaseHeld then lifts it early, together with the main finger.
      _secondPressAt = Uniform(0.1f, 0.5f) * _seconds;
      _secondReleaseAt = _secondPressAt + Uniform(TapMin, TapMax);
      _secondPoint = RandomPoint();
    }
  } else if (kind < TapShare + DragShare + LongPressShare) {
    _gesture = Gesture::LongPress;
    _seconds = Uniform(LongPressMin, LongPressMax);
  } else {
    _gesture = Gesture::Flick;
    _seconds = Uniform(FlickMin, FlickMax);
    const float angle = Uniform(0, 2 * std::numbers::pi_v<float>), length = Uniform(FlickPixelsMin, FlickPixelsMax);
    _to = OnScreen(_from + engine::Vector2(std::cos(angle), std::sin(angle)) * length);
  }

  engine::Input::FeedPress(MainFinger, _from);
  _mainDown = true;
  switch (_gesture) {
    case Gesture::Tap: Report("tap at " + Point(_from)); break;
    case Gesture::Drag: Report("drag from " + Point(_from) + " to " + Point(_to) + " over " + Seconds(_seconds)); break;
    case Gesture::LongPress: Report("long press at " + Point(_from) + " for " + Seconds(_seconds)); break;
    case Gesture::Flick: Report("flick from " + Point(_from) + " to " + Point(_to)); break;
    case Gesture::None: break;
  }
}

void MonkeyPlayer::Update() {
  const double now = engine::Time::unscaledTime();
  if (_gesture == Gesture::None) {
    if (_nextGestureAt == NotScheduled) _nextGestureAt = now + Uniform(PauseMin, PauseMax);
    // The tiny tolerance keeps rounding in the summed times from delaying the press by a frame.
    if (now + 1e-9 >= _nextGestureAt) BeginGesture(now);
    return;
  }

  const double elapsed = now - _startedAt;
  if (_secondPlanned && !_secondDown && elapsed >= _secondPressAt) {
    _secondPlanned = false;
    _secondDown = true;
    engine::Input::FeedPress(SecondFinger, _secondPoint);
    Report("second finger tap at " + Point(_secondPoint));
    if (_gesture == Gesture::None) return;  // the report stopped the player
  }
  if (_secondDown && elapsed >= _secondReleaseAt) {
    _secondDown = false;
    engine::Input::FeedRelease(SecondFinger);
  }
  if (_gesture == Gesture::Drag || _gesture == Gesture::Flick) {
    // Capped at 1 so that a late frame puts the finger on the end point and not past it. A drag of
    // 0.4 s is a quarter of the way after 0.1 s.
    const float f = std::min(1.0f, static_cast<float>(elapsed / _seconds));
    engine::Input::FeedMove(MainFinger, _from + (_to - _from) * f);
  }
  // Comes after the move, so the finger reaches its end point before it is lifted.
  if (elapsed + 1e-9 >= _seconds) {
    ReleaseHeld();
    _nextGestureAt = now + Uniform(PauseMin, PauseMax);
  }
}

// Releases only fingers that are down and clears the flags, so a second call, as when OnDestroy
// follows OnDisable, feeds nothing more.
void MonkeyPlayer::ReleaseHeld() {
  if (_mainDown) engine::Input::FeedRelease(MainFinger);
  if (_secondDown) engine::Input::FeedRelease(SecondFinger);
  _mainDown = _secondDown = _secondPlanned = false;
  _gesture = Gesture::None;
}

void MonkeyPlayer::OnDisable() {
  ReleaseHeld();
  _nextGestureAt = NotScheduled;  // a pause first when enabled again
}

void MonkeyPlayer::OnDestroy() { ReleaseHeld(); }

}  // namespace Autoplay
