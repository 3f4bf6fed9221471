// The follow component alone: over one frame Rigid puts it at the target plus the offset,
// Lerp moves it by the frame's share (clamped) of the way, Slerp along the spherical path by
// that share; the method can change on the way; without a target it logs
// "TargetToFollow is null" once and stays where it is.
#include <gtest/gtest.h>

#include "game/minigames/FakeMoney/FakeMoneyCameraFollower.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "tests/support/EngineFixture.h"

namespace fakemoneytest {
namespace {

using MiniGames::FakeMoney_Minigame::FakeMoneyScripts::FakeMoneyCameraFollower;
using FollowType = FakeMoneyCameraFollower::FollowType;
using engine::Vector3;

constexpr float Dt = 1.0f / 60;
const Vector3 Start{0, 2, 5};
const Vector3 TargetAt{10, 0, 0};

class FakeMoneyCameraFollowerTest : public testsupport::EngineFixture {
 protected:
  FakeMoneyCameraFollower* Follower(FollowType type, bool withTarget = true, float speed = 5) {
    auto* target = engine::GameObject::Create("Target");
    target->transform()->SetPosition(TargetAt);
    auto* o = engine::GameObject::Create("Follower");
    o->transform()->SetPosition(Start);
    o->SetActive(false);
    auto* follower = o->AddComponent<FakeMoneyCameraFollower>();
    follower->FollowMethod = type;
    follower->FollowSpeed = speed;
    if (withTarget) follower->TargetToFollow = target->transform();
    o->SetActive(true);
    return follower;
  }
  static Vector3 Goal(const FakeMoneyCameraFollower* f) { return TargetAt + f->FollowOffset; }
};

struct ModeCase {
  const char* name;
  FollowType type;
  float speed;
};

class FollowModes : public FakeMoneyCameraFollowerTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(FollowModes, OneFrameMovesByTheMethodsRule) {
  const auto& c = GetParam();
  auto* f = Follower(c.type, true, c.speed);
  ASSERT_TRUE(f->Enabled);
  Frames(1);
  ASSERT_FLOAT_EQ(engine::Time::deltaTime(), Dt);
  const Vector3 goal = Goal(f);
  const float share = std::min(1.0f, Dt * c.speed);
  Vector3 expected = goal;
  if (c.type == FollowType::Lerp) expected = Start + (goal - Start) * share;
  if (c.type == FollowType::Slerp) expected = engine::Vec::Slerp(Start, goal, share);
  EXPECT_LT(engine::Vec::Distance(f->transform()->position(), expected), 1e-4f);
  if (c.type == FollowType::Slerp) {
    // On the spherical path the length changes linearly and differs from the straight line's.
    EXPECT_NEAR(engine::Vec::Magnitude(f->transform()->position()),
                engine::Mathf::Lerp(engine::Vec::Magnitude(Start), engine::Vec::Magnitude(goal), share), 1e-4f);
    EXPECT_GT(engine::Vec::Distance(expected, Start + (goal - Start) * share), 1e-3f);
  }
}

INSTANTIATE_TEST_SUITE_P(Methods, FollowModes,
                         ::testing::Values(ModeCase{"Rigid", FollowType::Rigid, 5}, ModeCase{"Lerp", FollowType::Lerp, 5},
                                           ModeCase{"LerpClampedAtTheTarget", FollowType::Lerp, 600},
                                           ModeCase{"Slerp", FollowType::Slerp, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FakeMoneyCameraFollowerTest, TheMethodAndOffsetChangeOnTheWay) {
  auto* f = Follower(FollowType::Lerp);
  Frames(1);
  f->ChangeFollowMethod(FollowType::Rigid);
  f->SetOffset(Vector3(0, 3, 0));
  Frames(1);
  EXPECT_LT(engine::Vec::Distance(f->transform()->position(), TargetAt + Vector3(0, 3, 0)), 1e-5f);
}

TEST_F(FakeMoneyCameraFollowerTest, WithoutATargetItLogsOnceAndStaysWhereItIs) {
  ExpectErrors();
  auto* f = Follower(FollowType::Lerp, false);
  Frames(5);
  EXPECT_EQ(log.Count("TargetToFollow is null"), 1u);
  EXPECT_EQ(f->transform()->position(), Start);
}

}  // namespace
}  // namespace fakemoneytest
