// The money bubbles over a FakeDetector level whose game code has both: taps in one frame ask
// for one video; the answers to the video (own placement watched or not, another placement,
// no video); both bubbles open together, each paying for its own placement; closing destroys
// the bubble and the next opening builds a fresh one; a player's tap under a bubble waits for it
// to drift off.
#include <gtest/gtest.h>

#include <string>

#include "game/framework/managers/ScreenCalls.h"
#include "game/ui/overlays/FloatingItemsAuthoring.h"
#include "platform/engine/input/TouchScript.h"
#include "tests/game/microgames/ChestFixture.h"

namespace microgametest {
namespace {

namespace sdk = com::quillop::sdk;
namespace ps = platform::services;
using MiniGameSystem::GameData::FeedbackType;
using MiniGameSystem::GameData::FeedbackTypeList;
using MiniGameSystem::Managers::ScreenCalls;

constexpr auto Primary = OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI;
constexpr auto Secondary = OverlayTypes::Floating3DRewardedSecondaryMoneyOverlayUI;

class MoneyBubbles : public ChestFixture {
 protected:
  // The helper returns void because ASSERT_TRUE may only be used in functions that do.
  void StartWithBubbles() {
    // The value A matches the first letter of both levels, Aa and Ab. It has to be in place before
    // StartGame so that the level finds it when it opens its overlays.
    remote["PrimaryMoneyBubbleGames"] = "A";
    remote["SecondaryMoneyBubbleGames"] = "A";
    StartGame("\"Aa\",\"Ab\"");
    // The tests use the bubble objects straight away, so the helper waits until both exist.
    ASSERT_TRUE(AdvanceUntil([this] { return MoneyBubble(Primary)->MoneyBubble() && MoneyBubble(Secondary)->MoneyBubble(); }, 3))
        << journal.Joined();
    // A payment of 10 by the secondary bubble would read "paid secondary 10 with particles". The
    // suffix needs a feedback list of exactly that one entry, so counting the full text checks
    // kind, amount and feedback together.
    Floating3DRewardedMoneyBubbleUIElement::RewardedWatched.Subscribe([this](int amount, bool secondary, const FeedbackTypeList& f) {
      journal.Add(std::string("paid ") + (secondary ? "secondary " : "primary ") + std::to_string(amount) +
                  (f == FeedbackTypeList{FeedbackType::ImageParticleFeedback} ? " with particles" : ""));
    });
  }
  // Uses up the loaded video elsewhere and holds further loads.
  void NoVideo() {
    ASSERT_TRUE(VideoReady());
    // Loads are held before the video is shown; otherwise a replacement could load as soon as the
    // first is used up, and a video would be ready again.
    Mediation().HoldLoads(ps::AdFormat::RewardedVideo, true);
    sdk::QuillopSDK::ShowRewardedAd("Elsewhere");
    ASSERT_TRUE(AdvanceUntil([this] { return !Mediation().showing() && !sdk::QuillopSDK::IsRewardedAdReady(); }, 5));
    Advance(1.5);
  }
  // An empty list, a missing collider or a disabled one gives false, so true means that the bubble
  // has colliders and all of them are enabled.
  static bool CollidersOn(Floating3DRewardedMoneyBubbleUIElement* bubble) {
    bool on = !bubble->Colliders().empty();
    for (const auto& c : bubble->Colliders()) on = on && c && c->enabled();
    return on;
  }
};

TEST_F(MoneyBubbles, TwoTapsInOneFrameAskForOneVideoAndSendOneEvent) {
  StartWithBubbles();
  ASSERT_TRUE(VideoReady());
  auto* bubble = MoneyBubble(Primary);
  engine::Ref<engine::GameObject> item(bubble->MoneyBubble());
  // The bubble floats about and has no tap point at times, so the test waits for one before
  // reading it.
  ASSERT_TRUE(AdvanceUntil([item] { return Autoplay::FloatingItemTapPoint(item.Get()).has_value(); }, 5));
  const auto at = *Autoplay::FloatingItemTapPoint(item.Get());
  // The two taps share one point and one frame but use different fingers, 5 and 7, so they arrive
  // as separate touches instead of one.
  engine::TouchScript::Get().Tap(at, 5);
  engine::TouchScript::Get().Tap(at, 7);
  AdvanceUntil([] { return engine::TouchScript::Get().Idle(); }, 1);
  Frames(2);
  EXPECT_EQ(Mediation().calls().Count("ShowRewardedVideo"), 1u);
  EXPECT_EQ(journal.Count("event GD_Rewarded_PrizeBalloon_Pop"), 1u);
  EXPECT_EQ(Parameter("GD_Rewarded_PrizeBalloon_Pop", "Type"), nlohmann::json("Primary"));
  // The video has not been answered yet, and until it is the bubble stays blocked, which is what
  // keeps the second tap from asking again.
  EXPECT_TRUE(bubble->IsBlocked());
}

// With the app's players' presses kept off the floating items, a player's tap on a point the
// bubble covers waits until the bubble has drifted off it and asks for nothing; the floating
// items' own finger still reaches the bubble.
TEST_F(MoneyBubbles, APlayersTapUnderTheBubbleWaitsForItToDriftOffAndAsksForNoVideo) {
  StartWithBubbles();
  ASSERT_TRUE(VideoReady());
  Autoplay::KeepPressesOffFloatingItems();
  auto* bubble = MoneyBubble(Primary);
  engine::Ref<engine::GameObject> item(bubble->MoneyBubble());
  ASSERT_TRUE(AdvanceUntil([item] { return Autoplay::FloatingItemTapPoint(item.Get()).has_value(); }, 5));
  const auto at = *Autoplay::FloatingItemTapPoint(item.Get());
  // The point must really be covered, or the tap below would have nothing to wait for.
  ASSERT_TRUE(Autoplay::FloatingItemUnder(at));
  engine::TouchScript::Get().Tap(at, 0);
  Frames(2);
  EXPECT_FALSE(engine::TouchScript::Get().Idle()) << "held while the bubble covers the point";
  ASSERT_TRUE(AdvanceUntil([] { return engine::TouchScript::Get().Idle(); }, 4)) << "down once the bubble has drifted off";
  Frames(2);
  // Nothing may have been asked for so far, so the single video counted at the end can only come
  // from the floating items' finger.
  EXPECT_EQ(Mediation().calls().Count("ShowRewardedVideo"), 0u);
  EXPECT_EQ(journal.Count("event GD_Rewarded_PrizeBalloon_Pop"), 0u);
  EXPECT_FALSE(bubble->IsBlocked());

  // The bubble has drifted away from the first point, so a new one is read for the second tap.
  ASSERT_TRUE(AdvanceUntil([item] { return Autoplay::FloatingItemTapPoint(item.Get()).has_value(); }, 5));
  engine::TouchScript::Get().Tap(*Autoplay::FloatingItemTapPoint(item.Get()), Autoplay::FloatingItemFinger);
  AdvanceUntil([] { return engine::TouchScript::Get().Idle(); }, 1);
  Frames(2);
  EXPECT_EQ(Mediation().calls().Count("ShowRewardedVideo"), 1u) << "the floating items' own finger";
  // The switch belongs to no object of this test and would otherwise stay on for the tests after
  // it.
  Autoplay::StopKeepingPressesOffFloatingItems();
}

// Only OwnWatched pays. The other three answers must leave the bubble unblocked and both scores as
// they were or the payment unsent.
enum class Answer { OwnWatched, OwnNotWatched, OtherPlacement, NoVideo };

// The name becomes the end of the generated test name, so it must be unique in the table and hold
// only letters, digits or underscores.
struct AnswerCase {
  const char* name;
  OverlayTypes type;
  Answer answer;
};

class MoneyBubbleAnswers : public MoneyBubbles, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(MoneyBubbleAnswers, TheBubbleAnswersTheVideosResult) {
  const auto& c = GetParam();
  StartWithBubbles();
  auto* bubble = MoneyBubble(c.type);
  const bool secondary = c.type == Secondary;
  const int amount = secondary ? MiniGameSystem::UI::Overlays::SecondaryBubbleAmount : MiniGameSystem::UI::Overlays::PrimaryBubbleAmount;
  EXPECT_EQ(bubble->RewardAmount(), amount);
  // The placement is the overlay's name with MoneyBubble added. It differs between the two
  // bubbles, so each can tell its own video result from another's.
  EXPECT_EQ(bubble->Placement(), std::string(secondary ? "Floating3DRewardedSecondaryMoneyOverlayUI" : "Floating3DRewardedPrimaryMoneyOverlayUI") + "MoneyBubble");
  const int primaryBefore = GameDataManager::Score(), secondaryBefore = GameDataManager::SecondaryScore();
  if (c.answer == Answer::NoVideo) {
    NoVideo();
  } else {
    ASSERT_TRUE(VideoReady());
    // The outcome applies to the next show, so it is scripted before the tap that starts the
    // video.
    if (c.answer == Answer::OwnNotWatched) Mediation().ScriptNextShow(ps::AdFormat::RewardedVideo, {ps::ShowOutcome::CloseWithoutReward, 0, ""});
  }
  ASSERT_TRUE(TapFloating(bubble->MoneyBubble()));
  AdvanceUntil([] { return engine::TouchScript::Get().Idle(); }, 1);
  Frames(1);
  // The pop event is expected for every answer, even when there is no video to show.
  EXPECT_EQ(Parameter("GD_Rewarded_PrizeBalloon_Pop", "Type"), nlohmann::json(secondary ? "Secondary" : "Primary"));
  switch (c.answer) {
    case Answer::NoVideo:
      // No video was started, so no result would ever come to lift a block; the player gets a
      // message instead.
      EXPECT_FALSE(bubble->IsBlocked());
      EXPECT_EQ(scene->canvas.feedback->_feedbackText->text, "No video available!");
      break;
    case Answer::OtherPlacement:
      ASSERT_TRUE(bubble->IsBlocked());
      // The result says watched but carries a foreign placement, so a bubble that looked only at
      // the flag would pay here.
      sdk::QuillopSDK::SendSDKEvent("MediationRVHandle_OnRewardedResulted", sdk::RewardedResult{"FakeDetectorChestroom", true});
      EXPECT_FALSE(bubble->IsBlocked()) << "any other result unblocks it";
      EXPECT_EQ(journal.Count("paid primary " + std::to_string(amount) + " with particles") +
                    journal.Count("paid secondary " + std::to_string(amount) + " with particles"),
                0u);
      // The case ends here without waiting for the bubble's real video, whose own result is not
      // part of it.
      return;
    case Answer::OwnNotWatched:
    case Answer::OwnWatched:
      // Both answers wait for the bubble's own video to close; only the outcome scripted above
      // makes them differ.
      ASSERT_TRUE(AdvanceUntil([this] { return !Mediation().showing(); }, 5));
      Frames(2);
      break;
  }
  // NoVideo and OwnNotWatched end here: the bubble floats on and can be tapped again.
  if (c.answer != Answer::OwnWatched) {
    EXPECT_FALSE(bubble->IsBlocked());
    EXPECT_TRUE(CollidersOn(bubble));
    EXPECT_TRUE(bubble->IsFloating());
    EXPECT_EQ(GameDataManager::Score(), primaryBefore);
    EXPECT_EQ(GameDataManager::SecondaryScore(), secondaryBefore);
    return;
  }
  EXPECT_EQ(journal.Count(std::string("paid ") + (secondary ? "secondary " : "primary ") + std::to_string(amount) + " with particles"), 1u)
      << journal.Joined();
  EXPECT_FALSE(CollidersOn(bubble));
  EXPECT_EQ(bubble->BubbleAnimator()->GetCurrentAnimatorStateInfo(0).name, "Pop");
  // Each bubble pays into its own score: for the secondary one the first score gains 0 and the
  // second gains the amount.
  EXPECT_EQ(GameDataManager::Score(), primaryBefore + (secondary ? 0 : amount));
  EXPECT_EQ(GameDataManager::SecondaryScore(), secondaryBefore + (secondary ? amount : 0));
  ASSERT_TRUE(AdvanceUntil([c] { return !ScreenCalls::IsOverlayOpen(c.type); }, 2)) << "the pop's end closes its overlay";
  Frames(1);
  EXPECT_EQ(bubble->MoneyBubble(), nullptr);
  EXPECT_TRUE(ScreenCalls::IsOverlayOpen(secondary ? Primary : Secondary)) << "the other bubble floats on";
}

// The paid answer runs for both bubbles because only there do the two scores part; each unpaid
// answer runs for one.
INSTANTIATE_TEST_SUITE_P(Table, MoneyBubbleAnswers,
                         ::testing::Values(AnswerCase{"PrimaryWatched", Primary, Answer::OwnWatched},
                                           AnswerCase{"SecondaryWatched", Secondary, Answer::OwnWatched},
                                           AnswerCase{"NotWatched", Primary, Answer::OwnNotWatched},
                                           AnswerCase{"OtherPlacement", Secondary, Answer::OtherPlacement},
                                           AnswerCase{"NoVideo", Primary, Answer::NoVideo}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MoneyBubbles, ClosingDestroysTheBubbleAndTheNextOpeningBuildsAFreshOne) {
  StartWithBubbles();
  auto* element = MoneyBubble(Primary);
  engine::Ref<engine::GameObject> first(element->MoneyBubble());
  ScreenCalls::CloseOverlay(Primary);
  // The element lets go of its bubble at once, while the object itself is only expected to be gone
  // a frame later, hence the wait before the Ref is checked.
  EXPECT_EQ(element->MoneyBubble(), nullptr);
  EXPECT_FALSE(element->IsFloating());
  Frames(1);
  EXPECT_FALSE(first) << "destroyed";
  ScreenCalls::OpenOverlay(Primary);
  ASSERT_NE(element->MoneyBubble(), nullptr);
  EXPECT_NE(element->MoneyBubble(), first.Get());
  // The element is the same component as before, so its block and colliders must be right again
  // for the new bubble.
  EXPECT_FALSE(element->IsBlocked());
  EXPECT_TRUE(CollidersOn(element));
  EXPECT_EQ(element->RewardAmount(), MiniGameSystem::UI::Overlays::PrimaryBubbleAmount);
  // The level's end closes both.
  ASSERT_TRUE(PlayToEnd(true));
  ASSERT_TRUE(AdvanceUntil([] { return !ScreenCalls::IsOverlayOpen(Primary) && !ScreenCalls::IsOverlayOpen(Secondary); }, 5));
  EXPECT_EQ(MoneyBubble(Secondary)->MoneyBubble(), nullptr);
}

TEST_F(MoneyBubbles, AnElementWithoutABubbleTemplateLogsAndDisablesQuietly) {
  AllowError("no bubble template");
  StartWithBubbles();
  auto* object = engine::GameObject::Create("BareBubble");
  // Switching the object off first puts off the component's enabling until SetActive(true) below,
  // where the absent template is met.
  object->SetActive(false);
  auto* bare = object->AddComponent<Floating3DRewardedMoneyBubbleUIElement>();
  object->SetActive(true);
  EXPECT_EQ(bare->MoneyBubble(), nullptr);
  // Disabling must also cope with there being no bubble to destroy.
  object->SetActive(false);
  EXPECT_FALSE(bare->IsBlocked());
}

}  // namespace
}  // namespace microgametest
