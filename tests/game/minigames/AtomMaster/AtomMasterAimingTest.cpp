// The injector's aiming, one physics step at a time: with no atom in reach it turns back to
// its rotation at start by a third of the remaining angle each step; with one in reach it
// turns the same way towards facing it level (the height between them left out) with x at
// 90 degrees; of two in reach, the earlier made is faced; while it injects it does not turn.
#include <gtest/gtest.h>

#include "platform/engine/Collider.h"
#include "tests/game/minigames/AtomMaster/AtomMasterFixture.h"

namespace atommastertest {
namespace {

class AtomMasterAiming : public AtomMasterFixture {
 protected:
  // Puts the injector (and its target, so it stays) at the point.
  void PlaceInjector(const engine::Vector3& at) {
    Controller()->_targetPosWithoutLerp->SetPosition(at);
    Injector()->transform()->SetPosition(at);
  }
  float AngleTo(const engine::Quaternion& q) const { return engine::Quat::Angle(Injector()->transform()->rotation(), q); }
  // Each step leaves two thirds of the angle to the goal.
  void ExpectThirdPerStep(const engine::Quaternion& goal) {
    for (int step = 0; step < 4; ++step) {
      const float before = AngleTo(goal);
      ASSERT_GT(before, 1.0f);
      Injector()->Aim();
      EXPECT_NEAR(AngleTo(goal), before * 2 / 3, 0.05f) << "step " << step;
    }
  }
};

TEST_F(AtomMasterAiming, WithNoAtomInReachItTurnsBackAThirdOfTheRemainingAnglePerStep) {
  Start();
  Frames(2);
  const engine::Quaternion initial = Injector()->_initialRotation;
  EXPECT_LT(engine::Quat::Angle(initial, engine::Quat::Euler(20, 0, 0)), 0.01f) << "the authored rotation";
  Injector()->transform()->SetRotation(engine::Quat::Euler(80, 120, 10));
  ExpectThirdPerStep(initial);
  Advance(1);
  EXPECT_LT(AngleTo(initial), 0.01f) << "the physics steps aim";
}

TEST_F(AtomMasterAiming, WithOneInReachItFacesItLevelWithXAtNinety) {
  Start();
  Frames(2);
  // Beside the third atom, to its right and higher: it looks left (y 270), tipped down.
  const engine::Vector3 atom = Atom(2)->transform()->position();
  PlaceInjector(atom + engine::Vector3(1.2f, 0.5f, 0));
  const engine::Quaternion faced = engine::Quat::Euler(InjectorBehaviour::FacedXAngle, 270, 0);
  ExpectThirdPerStep(faced);
  Advance(1);
  EXPECT_LT(AngleTo(faced), 0.05f);
  EXPECT_NEAR(engine::Quat::EulerAngles(Injector()->transform()->rotation()).x, 90, 0.05f);
  EXPECT_FALSE(Injector()->_injecting) << "in reach is not touching";
}

TEST_F(AtomMasterAiming, OfTwoInReachTheEarlierMadeIsFaced) {
  Start();
  Frames(2);
  const engine::Vector3 atom = Atom(2)->transform()->position();
  // Made now, on the atoms' layer, on the other side of the injector.
  auto* later = engine::GameObject::Create("LaterAtom", Gameplay()->transform());
  later->layer = AtomLayer;
  later->transform()->SetPosition(atom + engine::Vector3(2.4f, 0, 0));
  auto* volume = later->AddComponent<engine::SphereCollider>();
  volume->SetRadius(0.35f);
  volume->isTrigger = true;
  PlaceInjector(atom + engine::Vector3(1.2f, 0, 0));
  Advance(1);
  EXPECT_LT(AngleTo(engine::Quat::Euler(InjectorBehaviour::FacedXAngle, 270, 0)), 0.05f) << "faces the authored atom";
}

TEST_F(AtomMasterAiming, WhileInjectingItDoesNotTurn) {
  Start();
  UntilInjecting(0);
  const engine::Quaternion during = Injector()->transform()->rotation();
  Advance(0.5);
  EXPECT_LT(AngleTo(during), 1e-4f);
}

}  // namespace
}  // namespace atommastertest
