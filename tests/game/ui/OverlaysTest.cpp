// Overlays: the tutorial hand's loops and their replacement, the hand hidden under a
// micro-game, the description's replay rules, the rate-us single answer and its stored key.
#include <gtest/gtest.h>

#include "game/framework/managers/GameManager.h"
#include "game/microgames/MicroGameSystemManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/SettingsStore.h"
#include "platform/engine/Time.h"
#include "tests/game/ui/ScreensFixture.h"
#include "tests/support/RaiseEvent.h"

namespace screentest {
namespace {

using Managers::TutorialManager;
using Hand = TutorialManager::HandMovementData;
using Action = TutorialManager::HandActionTypes;
using Loop = TutorialManager::LoopTypes;

// Gives the hand a camera and an animator with the four triggers, then works out where the two
// world points fall on the overlay. Tests can then express the hand's position as progress between
// them.
class OverlaysTest : public ScreensFixture {
 protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    StartScreens();
    auto* cameraObject = engine::GameObject::Create("Camera");
    camera = cameraObject->AddComponent<engine::Camera>();
    auto controller = std::make_shared<engine::AnimatorController>("Hand");
    controller->AddTrigger("Free").AddTrigger("Drag").AddTrigger("DragEnd").AddTrigger("Click");
    controller->AddState("Idle", engine::AnimationClip::Create("Idle", 1, true));
    hand->_handAnimator->SetController(controller);
    from = Screen(start);
    to = Screen(end);
  }
  // Turns a world point into overlay coordinates by scaling the camera's 0 to 1 viewport position
  // by the overlay's size. It needs the camera, so from and to are filled in after the camera is
  // created.
  engine::Vector2 Screen(const engine::Vector3& world) const {
    const auto v = camera->WorldToViewportPoint(world);
    const auto size = hand->gameObject()->GetComponent<engine::RectTransform>()->rect();
    return {v.x * size.width, v.y * size.height};
  }
  // Where the hand is, as a fraction of the way from the start to the end point.
  float Along() const {
    const auto p = hand->_handTransform->anchoredPosition();
    return (p.x - from.x) / (to.x - from.x);
  }
  Hand Movement(Action action, Loop loop, float time = 1) { return Hand(camera, action, start, end, loop, time); }

  engine::Camera* camera = nullptr;
  engine::Vector3 start{-1, 0, 10};
  engine::Vector3 end{1, 0.5f, 10};
  engine::Vector2 from{0}, to{0};
};

// One action and loop type with the positions expected over time. Checkpoints must be in rising
// order of time, since the test advances by the difference between neighbours.
struct LoopCase {
  const char* name;
  Action action;
  Loop loop;
  std::vector<std::pair<double, float>> checkpoints;  // seconds since the start, fraction along
};

class HandLoopTest : public OverlaysTest, public ::testing::WithParamInterface<LoopCase> {};

// Plays a one-second movement and samples it at each checkpoint. The tolerance of 0.04 allows
// about 40 ms of drift from frame steps and restarts.
TEST_P(HandLoopTest, MovesAndPausesOnGameTime) {
  const auto& c = GetParam();
  hand->Open();
  hand->DoHandMovement(Movement(c.action, c.loop));
  EXPECT_TRUE(hand->_handTransform->gameObject()->activeSelf());
  EXPECT_NEAR(Along(), 0, 1e-3);
  double now = 0;
  for (const auto& [at, along] : c.checkpoints) {
    Advance(at - now);
    now = at;
    EXPECT_NEAR(Along(), along, 0.04) << c.name << " at " << at << " s";
  }
}

// Normal jumps back to the start, so a click is at 0.25 after 2.25 s. PingPong returns the way it
// came: 0.75 at 1.25 s is already on the way back. A drag adds a second of rest before and after
// each move, so its cycle is 3 s. None moves once and stays at the end.
INSTANTIATE_TEST_SUITE_P(
    Loops, HandLoopTest,
    ::testing::Values(
        // press and jump to the start, 1 s still, 1 s move, release, 1 s still, repeat
        LoopCase{"DragNormal", Action::Drag, Loop::Normal, {{0.5, 0}, {1.5, 0.5}, {2.5, 1}, {3.5, 0}, {4.5, 0.5}}},
        LoopCase{"ClickNormal", Action::Click, Loop::Normal, {{0.5, 0.5}, {1.5, 0.5}, {2.25, 0.25}}},
        LoopCase{"FreePingPong", Action::Free, Loop::PingPong, {{0.5, 0.5}, {1.25, 0.75}, {2.25, 0.25}}},
        LoopCase{"DragPingPong", Action::Drag, Loop::PingPong, {{1.5, 0.5}, {2.5, 1}, {4.5, 0.5}}},
        LoopCase{"ClickOnce", Action::Click, Loop::None, {{0.5, 0.5}, {2.0, 1}, {3.0, 1}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Unlike the popups and the loading bar, the hand follows game time, so it stops together with the
// game.
TEST_F(OverlaysTest, HandStandsStillAtTimeScaleZero) {
  hand->Open();
  hand->DoHandMovement(Movement(Action::Click, Loop::Normal));
  engine::Time::SetTimeScale(0);
  Advance(0.5);
  EXPECT_NEAR(Along(), 0, 1e-3);
}

// A drag loop restarts by a delayed call, here due at 3 s. Replacing the movement at 2.5 s must
// cancel that call too, not just the running tween.
TEST_F(OverlaysTest, NewMovementReplacesTheLoopAndNoStrayCallRestartsIt) {
  hand->Open();
  hand->DoHandMovement(Movement(Action::Drag, Loop::Normal));
  Advance(2.5);  // released, the delayed restart is pending
  const auto otherStart = Screen({0, -1, 10});
  // Start and end are the same point, so the hand has one correct position at any time. The 3 s
  // wait passes the old restart, which would pull the hand away from it.
  hand->DoHandMovement(Hand(camera, Action::Click, {0, -1, 10}, {0, -1, 10}, Loop::None, 1));
  Advance(3);
  const auto p = hand->_handTransform->anchoredPosition();
  EXPECT_NEAR(p.x, otherStart.x, 1e-3);
  EXPECT_NEAR(p.y, otherStart.y, 1e-3);
  hand->HideHand();
  EXPECT_FALSE(hand->_handTransform->gameObject()->activeSelf());
  EXPECT_FALSE(hand->CurrentTween().HasActiveTween());
}

// A value outside the enumeration must be reported and leave the hand untouched: nothing shown and
// no tween running. The error is announced as expected before it is logged.
TEST_F(OverlaysTest, LoopTypeOutOfRangeStartsNothing) {
  ExpectErrors();
  hand->Open();
  hand->DoHandMovement(Movement(Action::Click, static_cast<Loop>(7)));
  EXPECT_TRUE(log.Contains(UI::Overlays::TutorialHandOverlayUI::LoopTypeError));
  EXPECT_FALSE(hand->ShownHand().has_value());
  EXPECT_FALSE(hand->CurrentTween().HasActiveTween());
}

// Only the images are switched off, and the movement runs on underneath. After 0.5 s the hand is
// halfway, so it reappears in step when the micro-game finishes.
TEST_F(OverlaysTest, MicroGameHidesTheHandsImagesWithoutStoppingIt) {
  hand->Open();
  hand->DoHandMovement(Movement(Action::Click, Loop::Normal));
  using MicroGames = GameMechBehaviours::MicroGames::MicroGameSystemManager;
  testsupport::RaiseEvent(MicroGames::MicroGameStarted, nullptr);
  EXPECT_FALSE(hand->_handGraphics[0]->enabled());
  Advance(0.5);
  EXPECT_NEAR(Along(), 0.5, 0.04);
  testsupport::RaiseEvent(MicroGames::MicroGameFinished, false);
  EXPECT_TRUE(hand->_handGraphics[0]->enabled());
}

class DescriptionTest : public ScreensFixture {
 protected:
  // The setting and the level's text are put in place before the manager starts, because the
  // overlay is opened during Initialize when descriptions are on.
  void StartWithDescriptions(bool on) {
    Config::GameConfig::SetDescriptionStatus(on);
    RunningLevel::Set(0, 0, 0, "Which Vase Is Real?");
    manager->Initialize();
  }
  void MiniGameStarted() { testsupport::RaiseEvent(Managers::MiniGameSystemManager::MiniGameStarted, GameData::MiniGameTypes::FakeDetector); }
};

// With the setting off, neither a mini-game start nor a replay request may open the overlay.
TEST_F(DescriptionTest, OffNeverOpens) {
  StartWithDescriptions(false);
  MiniGameStarted();
  UI::Overlays::MiniGameDescriptionOverlayUI::RestartDescription();
  EXPECT_FALSE(description->IsOpen());
}

// A replay request is honoured only while the description is still running. Both halves clear the
// label first, so text coming back proves a replay and an empty label proves there was none.
TEST_F(DescriptionTest, ShownAtEachStartAndReplayedOnlyWhenUnfinished) {
  StartWithDescriptions(true);
  EXPECT_TRUE(description->IsOpen());
  MiniGameStarted();
  EXPECT_EQ(description->_descriptionText->text, "Which Vase Is Real?");
  Advance(1.0);
  description->_descriptionText->text.clear();
  UI::Overlays::MiniGameDescriptionOverlayUI::RestartDescription();
  EXPECT_EQ(description->_descriptionText->text, "Which Vase Is Real?") << "a pause during the description replays it";
  // The replay started the description from the beginning, so its full length is waited for again.
  Advance(UI::ScreenAnimations::DescriptionSeconds + 0.1);
  EXPECT_TRUE(UI::Overlays::MiniGameDescriptionOverlayUI::IsAlreadyFinished());
  description->_descriptionText->text.clear();
  UI::Overlays::MiniGameDescriptionOverlayUI::RestartDescription();
  EXPECT_EQ(description->_descriptionText->text, "") << "a finished description is not replayed";
}

// The level is changed after the overlay has opened, to one set without a text. The label must
// follow the level running when the mini-game starts, not the one present at Initialize.
TEST_F(DescriptionTest, EmptyDescriptionShowsNothing) {
  StartWithDescriptions(true);
  RunningLevel::Set(1);
  MiniGameStarted();
  UI::Overlays::MiniGameDescriptionOverlayUI::RestartDescription();
  EXPECT_EQ(description->_descriptionText->text, "");
}

// Opens the overlay through the manager and stops a test early if it is not open, as its buttons
// would then prove nothing.
class RateUsTest : public ScreensFixture {
 protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    manager->Initialize();
    manager->OpenOverlay(OverlayTypes::AndroidRateUsOverlayUI);
    ASSERT_TRUE(rateUs->IsOpen());
  }
};

// The first click decides. The later clicks arrive while the overlay is still on screen for its
// closing animation, and must neither count again nor undo the stored answer.
TEST_F(RateUsTest, RateCountsOnceStoresItsKeyAndClosesThroughTheAnimation) {
  rateUs->_rateButton->Click();
  rateUs->_noThanksButton->Click();
  rateUs->_rateButton->Click();
  EXPECT_EQ(rateEvents, 1);
  EXPECT_EQ(engine::SettingsStore::GetInt("__RATEUSANDROID__", 0), 1);
  EXPECT_TRUE(rateUs->IsOpen());
  // Twice the animation length, since the click comes before the opening has played and the
  // closing follows it.
  Advance(UI::ScreenAnimations::RateUsSeconds * 2 + 0.1);
  EXPECT_FALSE(rateUs->IsOpen());
  EXPECT_FALSE(UIManager::IsOverlayOpen(OverlayTypes::AndroidRateUsOverlayUI));
}

// The mirror case: declining first blocks a later rating, and the key keeps its default of 0.
TEST_F(RateUsTest, NoThanksClosesWithoutRating) {
  rateUs->_noThanksButton->Click();
  rateUs->_rateButton->Click();
  EXPECT_EQ(rateEvents, 0);
  EXPECT_EQ(engine::SettingsStore::GetInt("__RATEUSANDROID__", 0), 0);
  Advance(UI::ScreenAnimations::RateUsSeconds * 2 + 0.1);
  EXPECT_FALSE(rateUs->IsOpen());
  // Reopening resets the single-answer guard, so a player who declined before can still rate.
  manager->OpenOverlay(OverlayTypes::AndroidRateUsOverlayUI);
  rateUs->_rateButton->Click();
  EXPECT_EQ(rateEvents, 1) << "each opening accepts one answer";
}

}  // namespace
}  // namespace screentest
