// The random player: seeded and repeatable, human-paced gestures on the screen, one finger
// (a second only for a tap during a drag), and no finger left down when it stops.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/autoplay/MonkeyPlayer.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/input/Input.h"
#include "tests/support/EngineFixture.h"

namespace {

using Autoplay::MonkeyPlayer;
using engine::TouchPhase;

// The defaulted equality compares every field exactly, times and positions included, so two
// recordings are equal only if every touch fell on the same frame at the same spot.
struct TouchRecord {
  std::uint64_t frame;
  double time;  // unscaled
  int finger;
  TouchPhase phase;
  engine::Vector2 position;
  bool operator==(const TouchRecord&) const = default;
};

struct Recording {
  std::vector<std::string> gestures;
  std::vector<TouchRecord> touches;  // every touch of every frame that was not stationary
};

class MonkeyPlayerTest : public testsupport::EngineFixture {
 protected:
  static constexpr double Frame = 1.0 / 60.0;

  // The callback keeps a bare pointer to the caller's vector, so the vector must outlive the last
  // gesture the monkey tells. The seed is set before any frame runs.
  MonkeyPlayer* AddMonkey(std::uint64_t seed, std::vector<std::string>* gestures = nullptr) {
    auto* monkey = engine::GameObject::Create("Monkey")->AddComponent<MonkeyPlayer>();
    monkey->Seed = seed;
    if (gestures) monkey->OnGesture = [gestures](const std::string& g) { gestures->push_back(g); };
    return monkey;
  }

  // Runs frames for the seconds of unscaled time, recording the touches each frame reads.
  void Record(Recording& out, double seconds) {
    // Unscaled time keeps the recording advancing when the time scale is zero. The small tolerance
    // in the loop stops rounding in the summed frame times from adding one more frame.
    const double end = engine::Time::unscaledTime() + seconds;
    while (engine::Time::unscaledTime() < end - 1e-9) {
      Frames(1);
      // Touches are read after the frame has run. A finger held still adds nothing between its
      // Began and Ended records, so times must be taken from the records and not from their
      // number.
      for (const auto& t : engine::Input::touches())
        if (t.phase != TouchPhase::Stationary)
          out.touches.push_back({engine::Time::frameCount(), engine::Time::unscaledTime(), t.fingerId, t.phase, t.position});
    }
  }

  Recording Play(std::uint64_t seed, double seconds) {
    Recording r;
    AddMonkey(seed, &r.gestures);
    Record(r, seconds);
    return r;
  }

  static std::vector<TouchRecord> OfFinger(const Recording& r, int finger) {
    std::vector<TouchRecord> out;
    std::copy_if(r.touches.begin(), r.touches.end(), std::back_inserter(out),
                 [finger](const TouchRecord& t) { return t.finger == finger; });
    return out;
  }
};

// Restart has to bring the frame count, the clock and the engine's random source back to the same
// start. The records hold absolute frames and times, so without that even equal seeds would
// compare unequal.
TEST_F(MonkeyPlayerTest, ASeedPlaysTheSameTouchesAnotherSeedDiffersAndTheGameRandomIsLeftAlone) {
  const float gameRandomFirst = engine::Random::Value();
  const Recording first = Play(7, 20);
  Restart();
  const Recording again = Play(7, 20);
  // Drawn before the next Restart, so it is the first engine draw after twenty seconds of play.
  // Had the monkey taken a single value, this one would differ from the draw made before any play.
  const float gameRandomAfterPlay = engine::Random::Value();
  Restart();
  const Recording other = Play(8, 20);

  // Guards the comparisons below, since two empty recordings would also be equal.
  ASSERT_FALSE(first.gestures.empty());
  EXPECT_EQ(first.gestures, again.gestures);
  EXPECT_EQ(first.touches, again.touches);
  EXPECT_NE(first.gestures, other.gestures);
  EXPECT_NE(first.touches, other.touches);
  EXPECT_EQ(gameRandomAfterPlay, gameRandomFirst);  // the monkey drew nothing from the engine's source
}

TEST_F(MonkeyPlayerTest, SixtySecondsStayAtAHumanRateOnTheScreen) {
  engine::Screen::SetSize(720, 1280);
  Recording r;
  auto* monkey = AddMonkey(42, &r.gestures);
  Record(r, 60);

  const float w = 720, h = 1280;
  for (const auto& t : r.touches) {
    EXPECT_GE(t.position.x, 0);
    EXPECT_LE(t.position.x, w);
    EXPECT_GE(t.position.y, 0);
    EXPECT_LE(t.position.y, h);
  }

  // Finger 0: a press, then its release, gesture after gesture, as the callback told them.
  std::vector<TouchRecord> presses, releases;
  // The last position seen before a release replaces the one the Ended touch reports, so movement
  // is measured over the time the finger was down. A tap that never moves ends with its press
  // position and a movement of zero.
  engine::Vector2 last{0.0f};
  for (const auto& t : OfFinger(r, 0)) {
    if (t.phase == TouchPhase::Began) {
      // Equal counts mean the finger is up, and one press more than releases means it is down.
      // These two checks make presses[i] and releases[i] belong to the same gesture.
      ASSERT_EQ(presses.size(), releases.size()) << "pressed while down at frame " << t.frame;
      presses.push_back(t);
    } else if (t.phase == TouchPhase::Ended) {
      ASSERT_EQ(presses.size(), releases.size() + 1) << "released while up at frame " << t.frame;
      releases.push_back(t);
      releases.back().position = last;
    } else {
      EXPECT_EQ(t.phase, TouchPhase::Moved);
    }
    last = t.position;
  }
  std::vector<std::string> mainGestures;
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  // Second-finger taps are told in the middle of a drag and would shift the pairing of gesture i
  // with press i.
  for (const auto& g : r.gestures)
    if (g.rfind("second finger", 0) != 0) mainGestures.push_back(g);
  ASSERT_GE(presses.size(), 20u);
  // Not an equality, because the recording may end after a gesture is told and before its press is
  // read.
  ASSERT_GE(mainGestures.size(), presses.size());
  EXPECT_EQ(monkey->GestureCount(), static_cast<int>(r.gestures.size()));

  // One row for each kind of gesture, with its allowed holding time in seconds. The seen counter
  // shows afterwards that no kind went unchecked.
  struct Bounds {
    const char* prefix;
    float min, max;
    int seen = 0;
  } kinds[] = {{"tap at", MonkeyPlayer::TapMin, MonkeyPlayer::TapMax},
               {"drag from", MonkeyPlayer::DragMin, MonkeyPlayer::DragMax},
               {"long press at", MonkeyPlayer::LongPressMin, MonkeyPlayer::LongPressMax},
               {"flick from", MonkeyPlayer::FlickMin, MonkeyPlayer::FlickMax}};
  // Counting by releases leaves out a last press that was still down when the recording ended.
  for (std::size_t i = 0; i < releases.size(); ++i) {
    SCOPED_TRACE(mainGestures[i]);
    auto kind = std::find_if(std::begin(kinds), std::end(kinds),
                             [&](const Bounds& b) { return mainGestures[i].rfind(b.prefix, 0) == 0; });
    ASSERT_NE(kind, std::end(kinds));
    ++kind->seen;
    const double held = releases[i].time - presses[i].time;
    EXPECT_GE(held, kind->min - 1e-6);
    // A release shows only on a frame, so a hold may run up to one frame, about 0.017 s, past its
    // maximum. It may not fall short of its minimum. The pauses below follow the same rule.
    EXPECT_LE(held, kind->max + Frame + 1e-6);
    const engine::Vector2 moved = releases[i].position - presses[i].position;
    // A gesture covers at most a third of the screen on each axis, 240 by about 427 pixels here,
    // with half a pixel for rounding.
    EXPECT_LE(std::abs(moved.x), w / 3 + 0.5f);
    EXPECT_LE(std::abs(moved.y), h / 3 + 0.5f);
    if (i + 1 < presses.size()) {
      const double pause = presses[i + 1].time - releases[i].time;
      EXPECT_GE(pause, MonkeyPlayer::PauseMin - 1e-6);
      EXPECT_LE(pause, MonkeyPlayer::PauseMax + Frame + 1e-6);
    }
  }
  for (const auto& k : kinds) EXPECT_GT(k.seen, 0) << k.prefix;
}

TEST_F(MonkeyPlayerTest, ASecondFingerOnlyTapsWhileTheFirstDrags) {
  engine::Application::SetMultiTouchEnabled(true);
  // Five minutes of play, because second-finger taps are rare and the test needs at least one.
  const Recording r = Play(3, 300);
  const auto seconds = std::count_if(r.gestures.begin(), r.gestures.end(),
                                     [](const std::string& g) { return g.rfind("second finger tap at", 0) == 0; });
  ASSERT_GT(seconds, 0);
  // Fewer than one gesture in ten: of 300 gestures 29 may be second taps, as 290 < 300, but 30 may
  // not.
  EXPECT_LT(seconds * 10, static_cast<long>(r.gestures.size()));  // rare

  bool firstDown = false;
  double secondPressedAt = -1;
  for (const auto& t : r.touches) {
    // Stationary touches are not recorded, so the state from finger 0's last record holds until
    // its Ended.
    if (t.finger == 0) firstDown = t.phase != TouchPhase::Ended;
    ASSERT_TRUE(t.finger == 0 || t.finger == 1) << t.finger;
    if (t.finger != 1) continue;
    if (t.phase == TouchPhase::Began) {
      EXPECT_TRUE(firstDown) << "frame " << t.frame;
      // A value of -1 means finger 1 is up. Any phase for it other than Began must be Ended, so a
      // second finger that moves fails the test.
      secondPressedAt = t.time;
    } else {
      ASSERT_EQ(t.phase, TouchPhase::Ended);
      ASSERT_GE(secondPressedAt, 0);
      EXPECT_LE(t.time - secondPressedAt, MonkeyPlayer::TapMax + Frame + 1e-6);
      secondPressedAt = -1;
    }
  }
}

TEST_F(MonkeyPlayerTest, KeepsPlayingWhileTheGameIsPaused) {
  engine::Time::SetTimeScale(0);
  auto* monkey = AddMonkey(5);
  // 600 frames are ten seconds at 60 frames a second. With game time frozen, gestures can come
  // only if the monkey is paced by unscaled time.
  Frames(600);
  EXPECT_GE(monkey->GestureCount(), 4);
}

TEST_F(MonkeyPlayerTest, StoppingMidDragLeavesNoFingerDown) {
  struct Case {
    const char* name;
    void (*stop)(MonkeyPlayer*);
    // Whether the monkey can be switched on again. After destruction its pointer must not be used,
    // so that case only checks the reference.
    bool resumes;
  } cases[] = {
      {"disabled", [](MonkeyPlayer* m) { m->SetEnabled(false); }, true},
      {"object deactivated", [](MonkeyPlayer* m) { m->gameObject()->SetActive(false); }, true},
      {"destroyed", [](MonkeyPlayer* m) { engine::Destroy(m); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    engine::Application::SetMultiTouchEnabled(true);
    std::vector<std::string> gestures;
    MonkeyPlayer* monkey = AddMonkey(11, &gestures);
    engine::Ref<MonkeyPlayer> alive(monkey);
    // Runs until the newest gesture is a drag, for at most 3600 frames. The asserts after the loop
    // tell a found drag from a run that gave up.
    for (int i = 0; i < 60 * 60 && (gestures.empty() || gestures.back().rfind("drag from", 0) != 0); ++i) Frames(1);
    ASSERT_FALSE(gestures.empty());
    ASSERT_EQ(gestures.back().rfind("drag from", 0), 0u);
    // Lets the drag get under way, so that the stop comes while the finger is moving and not on
    // its press.
    Frames(6);
    ASSERT_EQ(engine::Input::touchCount(), 1);
    EXPECT_EQ(engine::Input::GetTouch(0).phase, TouchPhase::Moved);

    c.stop(monkey);
    Frames(4);  // a deferred destruction, the last move, the release, its frame
    EXPECT_EQ(engine::Input::touchCount(), 0);
    // Counted after the finger is up. Five more seconds must add no gesture, which shows that the
    // playing stopped and not just the touch.
    const auto made = gestures.size();
    Advance(5);
    EXPECT_EQ(engine::Input::touchCount(), 0);
    EXPECT_EQ(gestures.size(), made);

    if (c.resumes) {
      // Both switches are turned on whichever way the monkey was stopped, so one path serves the
      // two cases that resume.
      monkey->SetEnabled(true);
      monkey->gameObject()->SetActive(true);
      Advance(3);
      EXPECT_GT(gestures.size(), made);
    } else {
      EXPECT_FALSE(alive);
    }
  }
}

}  // namespace
