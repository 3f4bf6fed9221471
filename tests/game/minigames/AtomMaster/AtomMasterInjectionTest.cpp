// An injection through the real host: held, it takes 1.5 s (the atom turns to its colour,
// the blend shape fills, the plunger goes down), then the injector settles back and follows
// the finger again; lifted at weight 50 it waits where it is, and the next press anywhere
// finishes it in the remaining 0.75 s while drags leave the injector at the atom; a press
// while an injection runs changes nothing; an injected atom counts once and leaves the
// aimed-at layers.
#include <gtest/gtest.h>

#include "platform/engine/Material.h"
#include "tests/game/minigames/AtomMaster/AtomMasterFixture.h"

namespace atommastertest {
namespace {

class AtomMasterInjection : public AtomMasterFixture {
 protected:
  engine::Color ColourOf(int i) const { return Atom(i)->_mesh->material()->color(); }
  float PusherY() const { return Injector()->_pusher->transform()->localPosition().y; }
  static void ExpectColour(const engine::Color& actual, const engine::Color& expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-3f);
    EXPECT_NEAR(actual.g, expected.g, 1e-3f);
    EXPECT_NEAR(actual.b, expected.b, 1e-3f);
  }
};

TEST_F(AtomMasterInjection, HeldItTakesOneAndAHalfSecondsThenTheInjectorSettlesBack) {
  Start();
  EXPECT_FLOAT_EQ(PusherY(), InjectorBehaviour::PusherRestY);
  const double startedAt = UntilInjecting(0);
  EXPECT_TRUE(Atom(0)->Injected()) << "marked at once";
  EXPECT_FALSE(Controller()->enabled()) << "the injector stops following the finger";
  EXPECT_TRUE(Injector()->_splash->isPlaying());
  ASSERT_TRUE(AdvanceUntil([this] { return Injector()->Weight() >= 50; }, 2));
  EXPECT_NEAR(engine::Time::unscaledTime() - startedAt, 0.75, 2 * Frame) << "the weight fills evenly";
  EXPECT_EQ(injections[0], 0);

  ASSERT_TRUE(AdvanceUntil([this] { return injections[0] > 0; }, 2)) << ContractJoined();
  EXPECT_NEAR(injectedAt[0] - startedAt, InjectorBehaviour::FullInjectionSeconds, 2 * Frame);
  ExpectColour(ColourOf(0), Atom(0)->_targetColor);
  EXPECT_EQ(Atom(0)->gameObject()->layer, AtomBehaviour::InjectedLayer);
  Frames(1);
  EXPECT_FALSE(Injector()->_injecting);
  EXPECT_TRUE(Controller()->enabled());
  EXPECT_FALSE(Injector()->_splash->isPlaying());
  EXPECT_EQ(Transients(0.6f, 0.6f), 1) << "the completion haptic";
  Advance(0.4 + Frame);
  EXPECT_NEAR(Injector()->Weight(), 0, 1e-3f) << "back to rest in 0.15 s";
  EXPECT_NEAR(PusherY(), InjectorBehaviour::PusherRestY, 1e-4f);
  EXPECT_NEAR(Atom(0)->_pivot->transform()->localScale().x, AtomBehaviour::PivotScale, 1e-4f);
  EXPECT_NEAR(Atom(0)->_elementName->transform()->localScale().x, AtomBehaviour::LabelScale, 1e-4f);
  EXPECT_NEAR(Atom(0)->transform()->localScale().x, Atom(0)->_initialScale.x, 1e-4f);
  EXPECT_EQ(Gameplay()->_injectAmount, 1);
}

TEST_F(AtomMasterInjection, LiftedAtHalfTheRestTakesThreeQuartersOfASecondAndDragsLeaveTheInjector) {
  Start();
  UntilInjecting(0);
  ASSERT_TRUE(AdvanceUntil([this] { return Injector()->Weight() >= 50; }, 2));
  Lift();
  Frames(1);
  const float weight = Injector()->Weight();
  EXPECT_NEAR(weight, 50, 3);
  ASSERT_TRUE(Injector()->Paused());
  const engine::Color colour = ColourOf(0);
  const engine::Vector3 at = InjectorAt();
  const float pusher = PusherY();
  Advance(1);
  EXPECT_FLOAT_EQ(Injector()->Weight(), weight) << "the injection waits";
  ExpectColour(ColourOf(0), colour);
  EXPECT_FLOAT_EQ(PusherY(), pusher);
  EXPECT_FALSE(Injector()->_splash->isPlaying());
  EXPECT_EQ(injections[0], 0);

  // Pressed again elsewhere on the screen: the injection goes on from where it stopped.
  finger = PressAt + engine::Vector2(200, -300);
  PressFinger();
  const double resumedAt = engine::Time::unscaledTime();
  EXPECT_FALSE(Injector()->Paused());
  const engine::Vector3 targetBefore = Target();
  MoveTo(finger + engine::Vector2(15, 15), 0.3f);
  EXPECT_NE(Target(), targetBefore) << "the drag moves the target";
  EXPECT_EQ(InjectorAt(), at) << "but not the injector";
  ASSERT_TRUE(AdvanceUntil([this] { return injections[0] > 0; }, 2)) << ContractJoined();
  const double rest = injectedAt[0] - resumedAt;
  EXPECT_NEAR(rest, (100 - weight) / 100 * InjectorBehaviour::FullInjectionSeconds, 2 * Frame);
  EXPECT_NEAR(rest, 0.75, 4 * Frame);
  EXPECT_EQ(InjectorAt(), at);
  Advance(1.5);
  EXPECT_LT(glm::length(InjectorAt() - Target()), 0.01f) << "the injector follows the finger again";
  EXPECT_EQ(injections[0], 1);
}

TEST_F(AtomMasterInjection, APressWhileAnInjectionRunsChangesNothing) {
  Start();
  // A quick drag lifted at once: the injector reaches the atom after the finger is up.
  DragTargetTo(Atom(0)->transform()->position(), 0.05f);
  Lift();
  ASSERT_FALSE(Injector()->_injecting) << "the injector is still on its way";
  ASSERT_TRUE(AdvanceUntil([this] { return Injector()->_injecting; }, 2));
  const double startedAt = engine::Time::unscaledTime();
  ASSERT_FALSE(Injector()->Paused());
  PressFinger();
  Advance(2.5);
  EXPECT_EQ(injections[0], 1) << "counted once";
  EXPECT_NEAR(injectedAt[0] - startedAt, InjectorBehaviour::FullInjectionSeconds, 2 * Frame);
  EXPECT_EQ(Gameplay()->_injectAmount, 1);
  EXPECT_FALSE(Injector()->_injecting);
}

TEST_F(AtomMasterInjection, AnInjectedAtomCountsOnceAndIsNoLongerAimedAt) {
  Start();
  // Within reach of the first atom (not touching it), level with it and nearer the camera.
  const engine::Vector3 near = Atom(0)->transform()->position() + engine::Vector3(0, 0, -1.4f);
  const engine::Quaternion faced = engine::Quat::Euler(InjectorBehaviour::FacedXAngle, 0, 0);
  DragTargetTo(near);
  Advance(1);
  EXPECT_LT(engine::Quat::Angle(Injector()->transform()->rotation(), faced), 0.5f) << "faces the atom";

  Inject(0);
  EXPECT_EQ(Atom(0)->gameObject()->layer, AtomBehaviour::InjectedLayer);
  DragTargetTo(near);
  Advance(1);
  EXPECT_LT(engine::Quat::Angle(Injector()->transform()->rotation(), Injector()->_initialRotation), 0.5f)
      << "an injected atom is not aimed at";
  DragTargetTo(Atom(0)->transform()->position());
  Advance(1);
  EXPECT_LT(glm::length(InjectorAt() - Atom(0)->transform()->position()), 0.05f) << "back on the atom";
  EXPECT_FALSE(Injector()->_injecting) << "an injected atom is not injected again";
  EXPECT_EQ(injections[0], 1);
  EXPECT_EQ(Gameplay()->_injectAmount, 1);
}

}  // namespace
}  // namespace atommastertest
