// The serial-number game's stages through the real host and contract: Enter with every slot
// right shows the page that the object's truth names, stops the countdown and brings the
// second stage 1.2 s later; the decision table (a drag step above 10 pixels up or down, a
// release on the upper or lower half) against the object's truth, only the first decision
// counting: a right one finishes after 1 s, a wrong one costs 80 and opens the second chance
// 1 s later; the customer's one reaction.
#include <gtest/gtest.h>

#include "tests/game/minigames/SerialNumber/SerialNumberFixture.h"

namespace serialnumbertest {
namespace {

using engine::HapticTypes;
using engine::Vector2;

constexpr double Frame = 1.0 / 60;

class SerialNumberEnter : public SerialNumberFixture, public ::testing::WithParamInterface<int> {};

TEST_P(SerialNumberEnter, ShowsThePageStopsTheCountdownAndBringsTheSecondStage) {
  StartOn(GetParam());
  Type(Level()->_serialId + ">", true);
  ASSERT_EQ(entered, 1);
  EXPECT_FALSE(Level()->_countdownTimerBehaviour->IsCounting());
  const float remaining = Level()->_countdownTimerBehaviour->RemainingTime();
  for (const auto& key : Computer()->KeyBehaviours) EXPECT_FALSE(key->IsEnabled);
  UntilSecondStage();
  EXPECT_NEAR(engine::Time::unscaledTime() - enteredAt, 1.2, 2 * Frame);
  EXPECT_FLOAT_EQ(Shoe()->transform()->position().y, SerialNumberObjectBehaviour::RiseY);
  const bool fake = Shoe()->IsFake;
  EXPECT_FLOAT_EQ(Computer()->_emptyPage->localScale().x, fake ? SerialNumberComputerController::PageScale : 0);
  EXPECT_FLOAT_EQ(Computer()->_realPage->localScale().x, fake ? 0 : SerialNumberComputerController::PageScale);
  EXPECT_FLOAT_EQ(Computer()->_computerTextPage->localScale().x, 0);
  Advance(40);
  EXPECT_FLOAT_EQ(Level()->_countdownTimerBehaviour->RemainingTime(), remaining) << "the second stage has no time limit";
  EXPECT_TRUE(Contract().empty()) << ContractJoined();
}

INSTANTIATE_TEST_SUITE_P(Levels, SerialNumberEnter, ::testing::Values(0, 1, 2),
                         [](const auto& info) { return std::string(1, static_cast<char>('a' + info.param)); });

struct Gesture {
  const char* name;
  Vector2 press;
  Vector2 move;  // zero: a tap
  bool fake;     // the decision it makes
};

struct DecisionCase {
  Gesture gesture;
  int level;  // 0: a real object, 1: a fake one
};

class SerialNumberDecision : public SerialNumberFixture, public ::testing::WithParamInterface<DecisionCase> {};

TEST_P(SerialNumberDecision, TheFirstDecisionAgainstTheTruthEndsTheLevel) {
  const auto& [gesture, level] = GetParam();
  StartOn(level);
  Type(Level()->_serialId + ">", true);
  UntilSecondStage();
  Press(gesture.press);
  if (gesture.move != Vector2(0.0f)) MoveTo(gesture.press + gesture.move, 1.0f / 60);
  Release();
  ASSERT_TRUE(Level()->IsFinished());
  const bool won = gesture.fake == Shoe()->IsFake;
  Frames(1);
  if (!gesture.fake) {
    EXPECT_EQ(CustomerState(), "Happy");
  }

  // A second gesture, the other way, changes nothing.
  Tap(Vector2(540, gesture.fake ? 300 : 1600));
  Advance(2.5);
  if (won) {
    auto outcome = Outcome();
    std::erase_if(outcome, [](const std::string& e) { return e.rfind("finish delay", 0) == 0; });
    EXPECT_EQ(outcome, (std::vector<std::string>{"finish true", "score 50"}));
    EXPECT_NEAR(FinishDelay(), 1.0, 2 * Frame);
  } else {
    EXPECT_EQ(Outcome(), (std::vector<std::string>{"score -80", "second chance opening"}));
    EXPECT_NEAR(TimeOf("second chance opening") - TimeOf("score -80"), 1.0, 2 * Frame);
    EXPECT_EQ(HapticCount(HapticTypes::Failure), 1);
  }
}

const Gesture Gestures[] = {
    {"StepUp11", {540, 500}, {0, 11}, true},
    {"StepUp10ThenReleaseLow", {540, 500}, {0, 10}, false},
    {"StepDown11", {540, 1500}, {0, -11}, false},
    {"ReleaseAtHalf", {540, 960}, {0, 0}, true},
    {"ReleaseBelowHalf", {540, 959}, {0, 0}, false},
};

std::vector<DecisionCase> DecisionCases() {
  std::vector<DecisionCase> cases;
  for (const auto& g : Gestures)
    for (int level : {0, 1}) cases.push_back({g, level});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Gestures, SerialNumberDecision, ::testing::ValuesIn(DecisionCases()), [](const auto& info) {
  return std::string(info.param.gesture.name) + (info.param.level == 0 ? "_OnReal" : "_OnFake");
});

// Thrown back, the shoe reaches the customer within 0.6 s: the customer is "Sad", once. On a
// real shoe (a loss) the hit's HeavyImpact plays; on a fake one (a win) the end score's haptic
// train holds the haptics window at that moment.
class SerialNumberThrow : public SerialNumberFixture, public ::testing::WithParamInterface<int> {};

TEST_P(SerialNumberThrow, AThrownShoeHitsTheCustomerWhoIsSadOnce) {
  StartOn(GetParam());
  Type(Level()->_serialId + ">", true);
  UntilSecondStage();
  Press(Vector2(540, 900));
  MoveTo(Vector2(540, 920), 1.0f / 60);
  const double at = engine::Time::unscaledTime();
  ASSERT_TRUE(Level()->IsFinished());
  ASSERT_TRUE(AdvanceUntil([this] { return Customer()->IsFinished(); }, 1)) << "no hit";
  EXPECT_LT(engine::Time::unscaledTime() - at, 0.6);
  Frames(1);
  EXPECT_EQ(CustomerState(), "Sad");
  if (!Shoe()->IsFake) {
    EXPECT_EQ(HapticCount(HapticTypes::HeavyImpact), 1);
  }
  Customer()->PlayAnim(AnimStates::Happy);
  Frames(1);
  EXPECT_EQ(CustomerState(), "Sad") << "only the first reaction";
  for (const auto& part : Shoe()->_joints) EXPECT_TRUE(part->isKinematic);
  Release();
}

INSTANTIATE_TEST_SUITE_P(Shoes, SerialNumberThrow, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? std::string("Real") : std::string("Fake"); });

TEST_F(SerialNumberFixture, ATakenShoeMakesTheCustomerHappyAndGoesAway) {
  StartOn(0);  // real
  Type(Level()->_serialId + ">", true);
  UntilSecondStage();
  const float z = Shoe()->transform()->position().z;
  Press(Vector2(540, 1200));
  MoveTo(Vector2(540, 1000), 0.1f);
  Release();
  Frames(1);
  EXPECT_EQ(CustomerState(), "Happy");
  Advance(0.5);
  EXPECT_NEAR(Shoe()->transform()->position().z, z - SerialNumberObjectBehaviour::TakeDistance, 1e-3f);
  EXPECT_EQ(HapticCount(HapticTypes::HeavyImpact), 0);
  Customer()->PlayAnim(AnimStates::Sad);
  Frames(1);
  EXPECT_EQ(CustomerState(), "Happy");
}

}  // namespace
}  // namespace serialnumbertest
