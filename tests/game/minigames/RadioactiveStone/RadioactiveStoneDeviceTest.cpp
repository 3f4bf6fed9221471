// The measuring device under the finger: letting go before 0.8 s starts nothing; a hold let go
// midway keeps the bar where it was and the next hold finishes the remaining share after its
// own 0.8 s; once analysed the device takes no hold while the stone floats and spins on; the
// decisions by truth and answer; and the spectrum's frame step.
#include <gtest/gtest.h>

#include <cmath>

#include "game/framework/widgets/LineSmoother.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/tween/Tween.h"
#include "tests/game/minigames/RadioactiveStone/RadioactiveStoneFixture.h"
#include "tests/support/EngineFixture.h"

namespace radioactivestonetest {
namespace {

class RadioactiveStoneDeviceTest : public RadioactiveStoneFixture {
 protected:
  void Wait(double seconds) { AdvanceUntil([] { return false; }, seconds); }
};

TEST_F(RadioactiveStoneDeviceTest, LettingGoBeforeEightTenthsStartsNothing) {
  StartAuthored();
  // Without a settled stone and a registered device, the hold below could do nothing for the wrong
  // reason and the test would still pass.
  UntilOnSpot(0);
  HoldDevice();
  // One frame is taken off because the press counts as one, so the finger is down for about 0.7 s,
  // 0.1 s short of the start.
  Wait(0.7 - 1.0 / 60);
  Release();
  Wait(1.5);
  EXPECT_FLOAT_EQ(Device()->BarWeight(), RadioDeviceBehaviour::EmptyBar);
  EXPECT_EQ(Stone(0)->SpinRate(), 0) << "the stone never spun";
  EXPECT_FLOAT_EQ(Device()->_spectrumBehaviour->SinY, SpectrumBehaviour::RestSinY);
  EXPECT_TRUE(Label().empty());
}

// The bar weight falls as the bar fills, from 100 to 0 over 3 s of holding after the 0.8 s start.
// A 2.0 s hold therefore fills for 1.2 s, or 40 %, and leaves 60.
TEST_F(RadioactiveStoneDeviceTest, ASecondHoldResumesTheBarAndFinishesItsShareAfterItsOwnStart) {
  StartAuthored();
  UntilOnSpot(0);
  HoldDevice();
  Wait(2.0 - 1.0 / 60);
  Release();
  EXPECT_NEAR(Device()->BarWeight(), 60, 1.0f) << "1.2 s of a 3 s bar";
  Wait(1.0);
  EXPECT_NEAR(Device()->BarWeight(), 60, 1.0f) << "the bar waits where it was";
  EXPECT_TRUE(Label().empty());
  HoldDevice();
  const double pressed = engine::Time::unscaledTime() - 1.0 / 60;
  ASSERT_TRUE(AdvanceUntil([this] { return !Label().empty(); }, 4));
  // The second hold pays the 0.8 s start again, then the 60 % left takes 1.8 s: 2.6 s in all. A
  // bar begun afresh would take 3.8 s, which still fits the 4 s limit above and so fails here.
  EXPECT_NEAR(engine::Time::unscaledTime() - pressed, 0.8 + 1.8, 2.5 / 60);
  EXPECT_EQ(Label(), "REAL");
  Release();
}

TEST_F(RadioactiveStoneDeviceTest, OnceAnalysedHoldsDoNothingWhileTheStoneSpinsOn) {
  StartAuthored();
  Analyse(0);
  auto* body = Stone(0)->_stone.Get();
  const auto before = body->rotation();
  Wait(0.5);
  HoldDevice();
  // Well past the 0.8 s start, so a hold that the device accepted would have begun by now.
  Wait(1.5);
  Release();
  EXPECT_EQ(Device()->BarWeight(), 0) << "the bar stays full";
  EXPECT_EQ(Label(), "REAL");
  // The spin turns the inner body while the float is a tween on the stone's own object, so the two
  // are checked separately.
  EXPECT_NE(body->rotation(), before) << "still spinning";
  EXPECT_TRUE(engine::Tween::IsTweening(Stone(0)->gameObject())) << "still floating";
  EXPECT_TRUE(Device()->_radioWavesParticle->isPlaying()) << "the waves play until the decision";
  EXPECT_EQ(Device()->_light->color, engine::Color::Black());
  EXPECT_TRUE(Outcome().empty());
}

struct DecisionCase {
  const char* name;
  Radioactivity truth;
  // True keeps the stone and False blows it up, whatever its truth.
  Radioactivity answer;
  std::vector<std::string> scores;
  int shape;  // -1: none
  bool dies;
};

class RadioactiveStoneDecisions : public RadioactiveStoneFixture, public ::testing::WithParamInterface<DecisionCase> {};

TEST_P(RadioactiveStoneDecisions, TruthAndAnswerGiveTheScoreTheFaceAndWhatFollows) {
  const auto& c = GetParam();
  // The second stone gives play something to go on with when the customer survives.
  StartOn({c.truth, Radioactivity::False});
  Analyse(0);
  Decide(c.answer);
  // Past the customer's death at 0.35 s and the popup at 1 s, so a popup found missing below was
  // not merely looked for too early.
  AdvanceUntil([] { return false; }, 1.2);
  std::vector<std::string> scores;
  for (const auto& text : Outcome())
    if (text.rfind("score", 0) == 0) scores.push_back(text);
  EXPECT_EQ(scores, c.scores) << ContractJoined();
  for (int shape = 0; shape < 3; ++shape) EXPECT_FLOAT_EQ(Shape(shape), shape == c.shape ? 100 : 0) << "shape " << shape;
  EXPECT_EQ(Gameplay()->IsCompleted(), c.dies);
  EXPECT_EQ(CustomerState() == "Death", c.dies);
  EXPECT_EQ(Stone(0)->gameObject()->activeSelf(), c.answer == Radioactivity::True) << "blown up stones are gone";
  if (!c.dies) {
    EXPECT_EQ(Device()->RadioactiveStone, Stone(1)) << "play goes on with the second stone";
    EXPECT_FALSE(Has("second chance opening"));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, RadioactiveStoneDecisions,
    ::testing::Values(DecisionCase{"RadioactiveKept", Radioactivity::True, Radioactivity::True, {"score 80"}, 0, false},
                      DecisionCase{"RadioactiveBlownUp", Radioactivity::True, Radioactivity::False, {}, -1, true},
                      DecisionCase{"InertKept", Radioactivity::False, Radioactivity::True, {"score -80"}, 2, false},
                      DecisionCase{"InertBlownUp", Radioactivity::False, Radioactivity::False, {"score 80"}, 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

class SpectrumStepTest : public testsupport::EngineFixture {};

TEST_F(SpectrumStepTest, TheFrameStepEasesEachPointTowardsTheWaveThenSmoothsTheBuffer) {
  auto* o = engine::GameObject::Create("Spectrum");
  auto* line = o->AddComponent<engine::LineRenderer>();
  auto* spectrum = o->AddComponent<SpectrumBehaviour>();
  spectrum->Length = 24;
  spectrum->Start();
  // With the noise off each point depends on time and index alone, so the expected values can be
  // computed here.
  spectrum->Noise = 0;
  spectrum->SinX = 0.5f;
  spectrum->SinY = 0.3f;
  engine::Random::InitState(11);
  const float dt = 1.0f / 60, time = 2.25f;
  // The first step eases from the origin; it takes the second to show easing from where a point
  // already was.
  spectrum->Step(dt, time);
  spectrum->Step(dt, time + dt);
  // The share of the way covered in one step, here 1/6. Point 2 has an x target of 1.0: it reaches
  // 0.167 after the first step and 0.167 + 0.833 / 6 = 0.306 after the second.
  const float t = 10 * dt;
  for (int i = 0; i < 24; ++i) {
    const float x = static_cast<float>(i);
    const engine::Vector3 first = engine::Vector3(0.5f * x, 0.3f * std::sin(3 * time + x), 0) * t;
    const engine::Vector3 target(0.5f * x, 0.3f * std::sin(3 * (time + dt) + x), 0);
    const engine::Vector3 expected = first + (target - first) * t;
    EXPECT_NEAR(glm::distance(spectrum->LinePositions()[static_cast<std::size_t>(i)], expected), 0.0f, 1e-5f) << "point " << i;
  }
  for (std::size_t i = 24; i < SpectrumBehaviour::BufferLength; ++i)
    EXPECT_EQ(spectrum->LinePositions()[i], engine::Vector3(0.0f)) << "beyond Length the buffer rests";
  // The smoothing runs over the whole buffer, resting zeros included, and the cut to 24 comes
  // after it; cutting first could give the last points other neighbours.
  const std::vector<engine::Vector3> buffer(spectrum->LinePositions().begin(), spectrum->LinePositions().end());
  auto smoothed = MiniGameSystem::Widgets::LineSmoother::SmoothLine(buffer, SpectrumBehaviour::SmoothSegment);
  smoothed.resize(24);
  EXPECT_EQ(line->positions(), smoothed) << "the line shows the first Length points of the smoothed buffer";
}

}  // namespace
}  // namespace radioactivestonetest
