#pragma once
// The ring detector on the mini-game bench (the real scene, host and contract), with its own
// helpers: the controller, the detector and its lights, the detector put on a point or off
// it, and the waits for the control and the buttons.
#include <string>

#include <gtest/gtest.h>

#include "game/minigames/Proposal/DetectorTrigger.h"
#include "game/minigames/Proposal/DetectorVisual.h"
#include "game/framework/managers/VibrationManager.h"
#include "game/minigames/Proposal/ProposalMiniGameManager.h"
#include "platform/engine/Haptics.h"
#include "platform/engine/Time.h"
#include "platform/engine/input/TouchScript.h"
#include "platform/engine/ui/Button.h"
#include "tests/gamebench/MiniGameBench.h"

namespace proposaltest {

using namespace MiniGames::Proposal_Minigame::ProposalScripts;
using Kind = MiniGameSystem::GameData::MiniGameTypes;
using Light = DetectorVisual::DetectLightType;

class ProposalFixture : public gamebench::MiniGameBench {
 protected:
  static constexpr double Frame = 1.0 / 60;
  static constexpr double Step = 0.02;

  void StartOn(int levelIndex, bool untilLoadingScreenGone = true) {
    Activate(Kind::Proposal, levelIndex, untilLoadingScreenGone);
    ASSERT_NE(Game(), nullptr);
    ASSERT_NE(Ctrl()->CurrentLevel(), nullptr);
    engine::Haptics::ClearCalls();
  }

  ProposalMiniGameManager* Game() const { return MiniGameBench::Game<ProposalMiniGameManager>(); }
  Controller* Ctrl() const { return Game()->_controller.Get(); }
  Detector* Det() const { return Ctrl()->_detector.Get(); }
  DetectorVisual* Visual() const { return Det()->_detectorVisual.Get(); }
  DetectorTargetTrigger* Point(int i) const { return Ctrl()->CurrentLevel()->_detectorTargetTrigger[static_cast<std::size_t>(i)].Get(); }
  int PointCount() const { return static_cast<int>(Ctrl()->CurrentLevel()->_detectorTargetTrigger.size()); }
  bool SensorOn() const { return Det()->_detectorTrigger->gameObject()->activeSelf(); }
  static engine::TouchScript& Touches() { return engine::TouchScript::Get(); }
  static double Now() { return engine::Time::unscaledTime(); }

  void WaitForControl() {
    ASSERT_TRUE(AdvanceUntil([this] { return Det()->ControlEnabled(); }, 5)) << "the detector never came";
  }
  // The detector's target and model at a world point of the ring's plane.
  void PutDetectorAt(const engine::Vector3& world) {
    engine::Transform* target = Det()->_movementTargetTransform.Get();
    engine::Vector3 local = target->parent()->InverseTransformPoint(world);
    local.y = 0;
    target->SetLocalPosition(local);
    Det()->_objectTransform->SetPosition(target->position());
  }
  void PressDetector() {
    Touches().Press(0, engine::Vector2(540, 700));
    Frames(2);
  }
  void ReleaseDetector() {
    Touches().Release(0);
    Frames(2);
  }
  // The haptics front's priority window shrunk to nothing, so every request the game makes plays.
  static void EveryHapticPlays() {
    MiniGameSystem::Managers::VibrationManager::SetClock({[] { return engine::Time::unscaledTime() * 1000; }, {}});
  }
  // The outcome, the finish's measured delay left out (it is checked against a frame).
  std::vector<std::string> OutcomeWithoutDelay() const {
    auto outcome = Outcome();
    if (!outcome.empty() && outcome.back().rfind("finish delay", 0) == 0) {
      EXPECT_LE(FinishDelay(), ProposalMiniGameManager::FinishDelay + Frame);
      outcome.pop_back();
    }
    return outcome;
  }
  int MediumHaptics() const { return HapticCount(engine::HapticTypes::MediumImpact); }
  // Every point finished as the lights finish them, up to the verdict.
  void FinishAllPoints() {
    WaitForControl();
    for (int i = 0; i < PointCount(); ++i) Ctrl()->ActivateNextControlPointTrigger();
  }
  engine::Button* ButtonNamed(const char* name) const {
    auto* t = Ctrl()->_buttonsParent->transform()->Find(name);
    return t ? t->GetComponent<engine::Button>() : nullptr;
  }
};

}  // namespace proposaltest
