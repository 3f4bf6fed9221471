// Haptics front: the priority window on a fake clock, pulse trains, the vibration switch and
// the stop before an advertisement.
#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/framework/managers/VibrationManager.h"
#include "game/ui/panels/GamePanelUI.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Haptics.h"
#include "sdk/core/QuillopSDK.h"
#include "tests/game/GameDataFixture.h"
#include "tests/support/RaiseEvent.h"

namespace {

using engine::HapticTypes;
using engine::Haptics;
using MiniGameSystem::Managers::VibrationManager;

class HapticsWindow : public gametest::GameDataFixture {
 protected:
  // The clock is set after Reset, as it is wherever a test resets the manager again. Without a
  // host object no driver ticks the manager, so time passes only through RunTo. The recorded calls
  // are cleared last, so that each test sees only its own.
  void SetUp() override {
    GameDataFixture::SetUp();
    StartManager();
    VibrationManager::Reset();
    VibrationManager::SetClock({[this] { return now; }, [this] { return scaledNow; }});
    VibrationManager::Initialize(nullptr);
    Haptics::ClearCalls();
  }
  void TearDown() override {
    // The clock functions point into this fixture, so the manager is reset while the fixture still
    // exists.
    VibrationManager::Reset();
    GameDataFixture::TearDown();
  }

  // "Haptic:<kind>", "Vibrate", "Transient", "StopAll", ...
  static std::vector<std::string> Calls() {
    std::vector<std::string> out;
    for (const auto& c : Haptics::calls())
      out.push_back(c.operation == "Haptic" ? "Haptic:" + std::string(engine::HapticTypeName(c.type)) : c.operation);
    return out;
  }

  // Moves both clocks to t in small steps, ticking at each, and notes when haptics played.
  void RunTo(double t, double step = 0.01) {
    while (now < t) {
      const double dt = std::min(step, t - now);
      // Snaps to t when the step lands within rounding of it. Sums of 0.01 would otherwise miss
      // values such as 0.2 by a hair, and the checks made exactly at the end of a window depend on
      // landing there.
      now = now + dt >= t - 1e-9 ? t : now + dt;
      // Scaled time follows at timeScale, so 0 freezes it while real time runs on.
      scaledNow += dt * timeScale;
      std::size_t before = Haptics::calls().size();
      VibrationManager::Tick();
      // Notes only what a tick played. A haptic that plays straight from a request is missing
      // here, and a test that wants it adds the time itself.
      for (std::size_t i = before; i < Haptics::calls().size(); ++i) playedAt.push_back(now);
    }
  }

  // Goes through the panel's button event, the same path as a click, so the manager must already
  // be listening.
  static void SwitchVibrationOff() { testsupport::RaiseEvent(MiniGameSystem::UI::Panels::GamePanelUI::VibrationButtonClicked); }

  double now = 0;
  double scaledNow = 0;
  double timeScale = 1;
  std::vector<double> playedAt;
};

// A call and the moment to make it, in seconds from the start of its case.
struct Request {
  double at;
  std::function<void()> call;
};

struct WindowCase {
  const char* name;
  std::vector<Request> requests;
  std::vector<std::string> expected;
};

// Plain functions, so that the table of cases below can name them as values.
void Success() { VibrationManager::Vibrate(HapticTypes::Success); }
void Failure() { VibrationManager::Vibrate(HapticTypes::Failure); }
void Light() { VibrationManager::Vibrate(HapticTypes::LightImpact); }
void Plain() { VibrationManager::Vibrate(); }
void Transient() { VibrationManager::TransientVibration(1, 0.5f); }

TEST_F(HapticsWindow, PriorityCases) {
  // The cases rank the requests: plain vibration lowest, then a kind haptic, then a transient.
  // Within a running window only a higher rank plays, so a transient gets through over a light
  // impact, while a success after a transient is dropped. An equal rank is dropped at 0.1 s and
  // plays at 0.25 s, when the window is over.
  const std::vector<WindowCase> cases = {
      {"same level within the window is dropped", {{0, Success}, {0.1, Failure}}, {"Haptic:Success"}},
      {"after the window any request plays", {{0, Success}, {0.25, Failure}}, {"Haptic:Success", "Haptic:Failure"}},
      {"transient over a kind haptic plays", {{0, Light}, {0, Transient}}, {"Haptic:LightImpact", "Transient"}},
      {"kind haptic under a transient is dropped", {{0, Transient}, {0, Success}}, {"Transient"}},
      {"plain under plain is dropped", {{0, Plain}, {0.1, Plain}}, {"Vibrate"}},
      {"plain under a kind haptic is dropped", {{0, Success}, {0.05, Plain}}, {"Haptic:Success"}},
      {"a takeover restarts the window",
       {{0, Plain}, {0.15, Success}, {0.3, Failure}, {0.36, Failure}},
       {"Vibrate", "Haptic:Success", "Haptic:Failure"}},
      {"a takeover of a transient window restarts it too",
       {{0, Light}, {0.1, Transient}, {0.25, Success}, {0.31, Success}},
       {"Haptic:LightImpact", "Transient", "Haptic:Success"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts with an idle window. The clocks jump back to 100 below, so a window left
    // from the case before would otherwise seem to end in the future.
    VibrationManager::Reset();
    VibrationManager::SetClock({[this] { return now; }, [this] { return scaledNow; }});
    Haptics::ClearCalls();
    now = scaledNow = 100;
    for (const auto& r : c.requests) {
      RunTo(100 + r.at);
      // RunTo has already brought real time here. Setting both clocks again removes the rounding
      // that gathers in the scaled one, and covers a request at 0, for which RunTo takes no step.
      now = scaledNow = 100 + r.at;
      r.call();
    }
    EXPECT_EQ(Calls(), c.expected);
  }
}

TEST_F(HapticsWindow, WindowReturnsToIdleAfterItsLength) {
  Success();
  EXPECT_EQ(VibrationManager::ActiveLevel(), VibrationManager::KindLevel);
  // The window is 0.2 s long and its end is exclusive: still taken at 0.19 s, idle at exactly 0.2
  // s.
  RunTo(0.19);
  EXPECT_EQ(VibrationManager::ActiveLevel(), VibrationManager::KindLevel);
  RunTo(0.2);
  EXPECT_EQ(VibrationManager::ActiveLevel(), VibrationManager::IdleLevel);
}

TEST_F(HapticsWindow, TrainBlocksForItsDurationWithPulsesApartAndALastPulseAtTheEnd) {
  VibrationManager::TriggerVibration(HapticTypes::MediumImpact, 1, 5, true);
  // The first pulse plays inside TriggerVibration, before any tick, so RunTo cannot note it.
  playedAt.push_back(now);
  RunTo(0.5);
  const std::size_t beforeOthers = Haptics::calls().size();
  // At 0.5 s the train is halfway through. Even a transient, which gets through over a kind
  // haptic, is dropped, and so is a second train.
  Success();
  Transient();
  Plain();
  VibrationManager::TriggerVibration(HapticTypes::HeavyImpact, 1, 5, true);
  EXPECT_EQ(Haptics::calls().size(), beforeOthers) << "every request is dropped while the train runs";
  RunTo(1.3);

  // Five pulses a second are 0.2 s apart. The start pulse, four between and the last one at 1.0 s
  // make six.
  const std::vector<double> expected = {0, 0.2, 0.4, 0.6, 0.8, 1.0};
  ASSERT_EQ(playedAt.size(), expected.size()) << ::testing::PrintToString(playedAt);
  // A pulse can come only on a tick, so it may be late by one step of 0.01 s, with a little more
  // for rounding.
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(playedAt[i], expected[i], 0.011) << i;
  for (const auto& c : Calls()) EXPECT_EQ(c, "Haptic:MediumImpact");
  EXPECT_EQ(VibrationManager::ActiveLevel(), VibrationManager::IdleLevel);

  Success();
  EXPECT_EQ(Calls().back(), "Haptic:Success") << "the window is free once the train has ended";
}

TEST_F(HapticsWindow, TrainOverAKindHapticTakesTheWindow) {
  Success();
  // A train takes over a kind haptic's window at once. Four pulses a second over half a second
  // fall at 0, 0.25 and 0.5 s, so three follow the success.
  VibrationManager::TriggerVibration(HapticTypes::SoftImpact, 0.5f, 4, true);
  RunTo(0.6);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Haptic:Success", "Haptic:SoftImpact", "Haptic:SoftImpact",
                                               "Haptic:SoftImpact"}));
}

TEST_F(HapticsWindow, ArrayTrainTakesItsKindsInTurn) {
  VibrationManager::TriggerVibration({HapticTypes::LightImpact, HapticTypes::HeavyImpact}, 1, false, 5, true);
  RunTo(1.1);
  // The closing pulse takes its turn like the others: the sixth of the alternating kinds is the
  // heavy one.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Haptic:LightImpact", "Haptic:HeavyImpact", "Haptic:LightImpact",
                                               "Haptic:HeavyImpact", "Haptic:LightImpact", "Haptic:HeavyImpact"}));
}

TEST_F(HapticsWindow, RandomArrayTrainOnlyPlaysItsKinds) {
  VibrationManager::TriggerVibration({HapticTypes::Warning, HapticTypes::RigidImpact}, 2, true, 10, true);
  RunTo(2.1);
  // Two seconds at ten a second give the start pulse, 19 between and the last one. The kinds are
  // random but the number is not.
  EXPECT_EQ(Calls().size(), 21u);
  for (const auto& c : Calls()) EXPECT_TRUE(c == "Haptic:Warning" || c == "Haptic:RigidImpact") << c;
}

TEST_F(HapticsWindow, ScaledTrainPausesWithGameTimeButTheWindowEndsOnRealTime) {
  timeScale = 0;
  // The last argument chooses the clock that spaces the pulses, and false means scaled time. That
  // clock stands still here, so no pulse falls between the first and the last, while the train's
  // end still comes after one real second.
  VibrationManager::TriggerVibration(HapticTypes::MediumImpact, 1, 5, false);
  RunTo(1.2);
  EXPECT_EQ(Calls().size(), 2u) << "the start pulse and the last pulse only";
  EXPECT_EQ(VibrationManager::ActiveLevel(), VibrationManager::IdleLevel);
}

TEST_F(HapticsWindow, ZeroOrInvalidPulseRateGivesNoPulses) {
  // A rate that gives no usable interval must suppress the start and closing pulses too, not only
  // those between. NaN needs its own case because each ordered comparison with it is false.
  for (float rate : {0.0f, -3.0f, std::numeric_limits<float>::quiet_NaN()}) {
    SCOPED_TRACE(rate);
    VibrationManager::Reset();
    VibrationManager::SetClock({[this] { return now; }, [this] { return scaledNow; }});
    Haptics::ClearCalls();
    VibrationManager::TriggerVibration(HapticTypes::MediumImpact, 1, rate, true);
    // Counted from now, because the clock is not set back between the rates.
    RunTo(now + 1.5);
    EXPECT_TRUE(Calls().empty()) << ::testing::PrintToString(Calls());
    EXPECT_EQ(VibrationManager::ActiveLevel(), VibrationManager::IdleLevel);
  }
}

TEST_F(HapticsWindow, VibrationOffPlaysNothingAndKeepsTheWindowIdle) {
  SwitchVibrationOff();
  ASSERT_FALSE(VibrationManager::IsVibrateEnabled());
  // Each kind of request is tried, and the stop calls too: with the switch off neither may reach
  // the haptics package or take the window.
  Plain();
  Success();
  Transient();
  VibrationManager::TriggerVibration(HapticTypes::MediumImpact, 1, 5, true);
  VibrationManager::ContinuousHaptic(1, 1, 1, nullptr, false);
  VibrationManager::StopContinuousHaptic();
  VibrationManager::StopAllHaptics();
  RunTo(1.2);
  EXPECT_TRUE(Calls().empty()) << ::testing::PrintToString(Calls());
  EXPECT_EQ(VibrationManager::ActiveLevel(), VibrationManager::IdleLevel);

  VibrationManager::ReleaseVibration();
  EXPECT_EQ(Calls(), std::vector<std::string>{"StopAll"}) << "release stops the package whatever the switch says";
}

TEST_F(HapticsWindow, ReleaseEndsTheTrainWithItsLastPulseAndFreesTheWindow) {
  VibrationManager::TriggerVibration(HapticTypes::MediumImpact, 1, 5, true);
  RunTo(0.3);
  VibrationManager::ReleaseVibration();
  // By 0.3 s the pulses at 0 and 0.2 s have played. The release adds the closing pulse and only
  // then stops everything. In the other order the stop would come before that last pulse.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Haptic:MediumImpact", "Haptic:MediumImpact", "Haptic:MediumImpact",
                                               "StopAll"}));
  // Runs past the train's planned end at 1 s, where a train that was still alive would pulse
  // again.
  RunTo(1.5);
  EXPECT_EQ(Calls().size(), 4u) << "no pulse after the release";
  Success();
  EXPECT_EQ(Calls().back(), "Haptic:Success");
}

TEST_F(HapticsWindow, ContinuousHapticsOnlyLogAnError) {
  ExpectErrors();
  VibrationManager::ContinuousHaptic(0.5f, 0.5f, 2, nullptr, false);
  VibrationManager::UpdateContinuousHaptic(0.5f, 0.5f, 2, false);
  EXPECT_TRUE(Calls().empty());
  // The two calls together log a single error, and neither reaches the haptics package.
  EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(HapticsWindow, AdvertisementStartStopsHapticsOnBothBusEvents) {
  using com::quillop::sdk::QuillopEvent;
  using com::quillop::sdk::QuillopSDK;
  for (auto name : {QuillopEvent::MediationInt::OnJustBeforeAdStartEvent,
                    QuillopEvent::MediationRV::OnJustBeforeAdStartEvent}) {
    SCOPED_TRACE(std::string(name));
    Haptics::ClearCalls();
    QuillopSDK::SendSDKEvent(name);
    // The calls are cleared before each event, so each event must cause its own stop.
    EXPECT_EQ(Calls(), std::vector<std::string>{"StopAll"});
  }
  SwitchVibrationOff();
  Haptics::ClearCalls();
  QuillopSDK::SendSDKEvent(QuillopEvent::MediationRV::OnJustBeforeAdStartEvent);
  EXPECT_TRUE(Calls().empty()) << "with vibration off nothing is stopped";
}

// The driver on the host advances the train on the engine's own frames.
class HapticsOnEngineFrames : public gametest::GameDataFixture {};

TEST_F(HapticsOnEngineFrames, HostDriverPlaysTheTrainFrameByFrame) {
  StartManager();
  auto* host = engine::GameObject::Create("AssetsManager");
  // With a host object the engine's frames do the ticking. This test sets no fake clock and never
  // calls Tick itself, so the six pulses show that the driver is in place.
  VibrationManager::Initialize(host);
  Haptics::ClearCalls();
  VibrationManager::TriggerVibration(HapticTypes::MediumImpact, 1, 5, true);
  Advance(1.2);
  EXPECT_EQ(Haptics::calls().size(), 6u);
  EXPECT_EQ(VibrationManager::ActiveLevel(), VibrationManager::IdleLevel);
}

}  // namespace
