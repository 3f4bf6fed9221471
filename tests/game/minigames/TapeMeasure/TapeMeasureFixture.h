#pragma once
// The tape measure game on the mini-game bench (the real scene, host and contract), with its
// helpers: the level, its points, the tape and its head, the display and the clipboard; a
// finger that hooks the tape on a point and pulls it past the other, and the values the
// display froze at.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/minigames/TapeMeasure/Measure_Minigame.h"
#include "game/minigames/TapeMeasure/TapeMeasureTemplate.h"
#include "platform/engine/Time.h"
#include "tests/game/minigames/FinishDelayCheck.h"
#include "tests/gamebench/MiniGameBench.h"

namespace tapemeasuretest {

using namespace MiniGames::TapeMeasure_Minigame::TapeMeasureScripts;
namespace GameData = MiniGameSystem::GameData;

class TapeMeasureFixture : public gamebench::FinishDelayCheck<gamebench::MiniGameBench> {
 protected:
  static constexpr double Frame = 1.5 / 60;
  // The points of a level, as authored: width first, then height; the first of each pair is
  // the one the tape is hooked on here.
  static constexpr std::size_t WidthNear = 0, HeightNear = 2;

  void Start(int levelIndex = 0) {
    Activate(GameData::MiniGameTypes::TapeMeasure, levelIndex);
    ASSERT_NE(Level(), nullptr);
    for (const auto& p : Level()->_points)
      p->TapeSnapped.Subscribe([this](bool far, Measure_SnapPoint*) {
        if (far) farContactAt.push_back(engine::Time::unscaledTime());
      });
  }

  Measure_Minigame* Game() const { return gamebench::MiniGameBench::Game<Measure_Minigame>(); }
  Measure_Gameplay* Gameplay() const { return Game() ? Game()->_gameplay.Get() : nullptr; }
  Measure_Level* Level() const { return Gameplay() ? Gameplay()->CurrentLevel() : nullptr; }
  Measure_TapeMovement* Tape() const { return Gameplay()->Tape(); }
  Measure_HeadMovement* Head() const { return Tape()->_tapeHead.Get(); }
  Measure_DeviceController* Device() const { return Gameplay()->_device.Get(); }
  Measure_SnapPoint* Point(std::size_t i) const { return Level()->_points[i].Get(); }
  Measure_RealOrFakeState* Decision() const { return Gameplay()->_realOrFakeState.Get(); }
  std::string Shown(Dimension d) const { return (d == Dimension::Width ? Device()->_widthText : Device()->_heightText)->text; }
  std::string Claimed(Dimension d) const {
    return (d == Dimension::Width ? Level()->_clipBoard->_widthText : Level()->_clipBoard->_heightText)->text;
  }
  ControlState State() const { return Tape()->State; }

  void UntilHome() {
    ASSERT_TRUE(AdvanceUntil(
        [this] {
          return State() == ControlState::Released &&
                 engine::Vec::Distance(Tape()->transform()->position(), Tape()->_initialPosition) < 0.05f;
        },
        4));
  }
  // A press on the point; the body runs there and hooks on.
  void Hook(std::size_t near) {
    Press(engine::Vector3(Point(near)->transform()->position()));
    ASSERT_TRUE(AdvanceUntil([this] { return State() == ControlState::Snapped && !Tape()->_blockSnapControl; }, 2))
        << "the tape did not hook on point " << near;
  }
  // Pulls the finger past the near point's counterpart by the distance.
  void PullPast(std::size_t near, float beyond = 1.0f, float seconds = 0.6f) {
    const auto from = Point(near)->transform()->position();
    const auto to = Point(near)->_counterCouple->transform()->position();
    MoveTo(engine::Vector3(to + engine::Vec::Normalize(to - from) * beyond), seconds);
  }
  // One dimension measured: hooked, pulled until the far contact, let go; notes the value the
  // display froze at.
  void Measure(std::size_t near) {
    UntilHome();
    Hook(near);
    PullPast(near);
    ASSERT_TRUE(AdvanceUntil([this] { return State() == ControlState::Wait; }, 2)) << "no far contact";
    frozen.push_back(Device()->_currentMeasurment);
    frozenText.push_back(Shown(Point(near)->_dimension));
    Release();
  }
  void UntilDecision() {
    ASSERT_TRUE(AdvanceUntil([this] { return Decision()->gameObject()->activeInHierarchy(); }, 3));
  }

  std::vector<double> farContactAt;
  std::vector<float> frozen;
  std::vector<std::string> frozenText;
};

}  // namespace tapemeasuretest
