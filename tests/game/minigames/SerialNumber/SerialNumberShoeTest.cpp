// The shoe under the finger and the countdown: the shoe turns only on physics steps after a
// fresh drag of 2 pixels or more (a 100-pixel drag turns it visibly, its spin capped) and
// stands still as soon as the finger rests and at the end of the drag; without a confirmed
// serial the level is lost on the frame after the 30 s have run out (the host's pause holds
// the countdown); the content: every authored serial typeable on the keyboard, and a keyboard
// without Enter or an empty serial logged as content errors.
#include <gtest/gtest.h>

#include <cctype>

#include "tests/game/minigames/SerialNumber/SerialNumberFixture.h"

namespace serialnumbertest {
namespace {

using engine::Vector2;

constexpr double Frame = 1.0 / 60;

float AngleBetween(const engine::Quaternion& a, const engine::Quaternion& b) {
  return glm::degrees(glm::angle(glm::normalize(glm::inverse(a) * b)));
}

TEST_F(SerialNumberFixture, TheShoeTurnsOnlyOnFreshDragsAndStopsWhenTheFingerRests) {
  StartOn(1);
  auto* body = Shoe()->_rigidbody.Get();
  const engine::Quaternion start = Shoe()->transform()->rotation();
  const Vector2 at = ScreenOf(Shoe()->gameObject());
  Press(at);
  float fastest = 0;
  for (int step = 1; step <= 18; ++step) {
    MoveTo(at + Vector2(100.0f * static_cast<float>(step) / 18, 0), 1.0f / 60);
    fastest = std::max(fastest, glm::length(body->angularVelocity));
  }
  const engine::Quaternion turned = Shoe()->transform()->rotation();
  EXPECT_GT(AngleBetween(start, turned), 20.0f) << "a 100-pixel drag turns it visibly";
  EXPECT_LE(fastest, body->maxAngularVelocity + 1e-4f);

  Advance(0.2);  // the finger rests
  EXPECT_EQ(body->angularVelocity, engine::Vector3(0.0f));
  EXPECT_LT(AngleBetween(turned, Shoe()->transform()->rotation()), 0.01f);

  const engine::Quaternion before = Shoe()->transform()->rotation();
  for (int step = 1; step <= 10; ++step) MoveTo(at + Vector2(100.0f + static_cast<float>(step), 0), 1.0f / 60);
  EXPECT_LT(AngleBetween(before, Shoe()->transform()->rotation()), 0.01f) << "moves under 2 pixels turn nothing";

  MoveTo(at + Vector2(150, 40), 0.1f);
  Release();
  EXPECT_EQ(body->angularVelocity, engine::Vector3(0.0f)) << "the end of the drag stops it";
}

TEST_F(SerialNumberFixture, TheFirstDragEndsTheTutorial) {
  StartOn(0);
  auto* tutorial = Game()->_tutorialAnimator.Get();
  Frames(1);
  EXPECT_EQ(tutorial->GetCurrentAnimatorStateInfo(0).name, "Enter");
  DragTo(Shoe()->gameObject(), ScreenOf(Shoe()->gameObject()) + Vector2(60, 0), 0.2f);
  Frames(1);
  EXPECT_EQ(tutorial->GetCurrentAnimatorStateInfo(0).name, "Exit");
}

TEST_F(SerialNumberFixture, WithoutAConfirmedSerialTheLevelIsLostAfterThirtySeconds) {
  StartOn(2);
  ASSERT_TRUE(AdvanceUntil([this] { return Has("score -80"); }, 32)) << ContractJoined();
  // The widget completes on the frame after the one on which the time ran out.
  EXPECT_NEAR(TimeOf("score -80") - openedAt, 30 + Frame, 1.5 * Frame);
  ASSERT_TRUE(AdvanceUntil([this] { return Has("second chance opening"); }, 2));
  EXPECT_NEAR(TimeOf("second chance opening") - TimeOf("score -80"), 1.0, 2 * Frame);
  EXPECT_EQ(Outcome(), (std::vector<std::string>{"score -80", "second chance opening"}));
  // The keyboard stays on, but a serial confirmed now decides nothing.
  Type(Level()->_serialId + ">");
  Advance(2);
  EXPECT_EQ(Outcome(), (std::vector<std::string>{"score -80", "second chance opening"}));
}

TEST_F(SerialNumberFixture, TheHostsPauseHoldsTheCountdown) {
  StartOn(0);
  Advance(10);
  const double counted = engine::Time::unscaledTime() - openedAt;
  Pause();
  Advance(20);
  Resume();
  const double resumedAt = engine::Time::unscaledTime();
  ASSERT_TRUE(AdvanceUntil([this] { return Has("score -80"); }, 25)) << ContractJoined();
  EXPECT_NEAR(TimeOf("score -80") - resumedAt, 30 - counted, 3 * Frame);
}

TEST(SerialNumberContent, EveryAuthoredSerialCanBeTypedOnTheKeyboard) {
  std::string keys;
  for (const auto& row : KeyboardRows()) keys += row;
  for (char c = 'A'; c <= 'Z'; ++c) EXPECT_NE(keys.find(c), std::string::npos) << c;
  for (char c = '0'; c <= '9'; ++c) EXPECT_NE(keys.find(c), std::string::npos) << c;
  ASSERT_EQ(SerialNumberLevels().size(), static_cast<std::size_t>(SerialNumberLevelCount));
  for (const auto& level : SerialNumberLevels()) {
    EXPECT_FALSE(level.serial.empty()) << level.name;
    for (const char c : level.serial) EXPECT_NE(keys.find(c), std::string::npos) << level.name << ": " << c;
  }
}

TEST_F(SerialNumberFixture, AKeyboardWithoutEnterIsAContentErrorAndTheLevelEndsByTheCountdown) {
  AllowError("SerialNumber content: the keyboard has no Enter key");
  StartOnSheet({"Level_NoEnter", "AB", false, false}, false);
  EXPECT_TRUE(log.ContainsError("SerialNumber content: the keyboard has no Enter key"));
  EXPECT_EQ(KeyOf(KeyType::Enter), nullptr);
  Type("AB");
  EXPECT_EQ(Computer()->CorrectLetterCount(), 2);
  ASSERT_TRUE(AdvanceUntil([this] { return Has("score -80"); }, 32));
  EXPECT_EQ(entered, 0);
}

TEST_F(SerialNumberFixture, AnEmptySerialIsAContentError) {
  AllowError("SerialNumber content: the level's serial is empty");
  StartOnSheet({"Level_Empty", "", false, false});
  EXPECT_TRUE(log.ContainsError("SerialNumber content: the level's serial is empty"));
  EXPECT_TRUE(Computer()->Letters().empty());
}

}  // namespace
}  // namespace serialnumbertest
