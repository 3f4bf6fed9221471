#pragma once
// The earpods on the mini-game bench (the real scene, host and contract), with the game's
// helpers: the earpods, a carry from the box to the ear by a finger, the buttons, the customer
// and the camera rig.
#include <string>

#include <gtest/gtest.h>

#include "game/minigames/EarpodTester/EarpodTesterGameplayManager.h"
#include "game/minigames/EarpodTester/EarpodTesterMinigameManager.h"
#include "game/minigames/EarpodTester/EarpodTesterTemplate.h"
#include "platform/engine/Time.h"
#include "platform/engine/input/TouchScript.h"
#include "platform/engine/tween/Tween.h"
#include "tests/game/minigames/FinishDelayCheck.h"
#include "tests/gamebench/MiniGameBench.h"

namespace earpodtestertest {

using namespace MiniGames::EarpodTester_Minigame::EarpodTesterScripts;
namespace GameData = MiniGameSystem::GameData;

class EarpodTesterFixture : public gamebench::FinishDelayCheck<gamebench::MiniGameBench> {
 protected:
  static constexpr double Frame = 1.0 / 60;

  void Start(int level = 0) {
    Activate(GameData::MiniGameTypes::EarpodTester, level);
    ASSERT_NE(Gameplay(), nullptr);
    for (auto& earpod : Gameplay()->_earpods)
      earpod->OnFit.Subscribe([this](EarpodsController*, EarpodType) { fitAt = engine::Time::unscaledTime(); });
  }

  EarpodTesterMinigameManager* Game() const { return MiniGameBench::Game<EarpodTesterMinigameManager>(); }
  EarpodTesterGameplayManager* Gameplay() const { return Game() ? Game()->_gameplayManager.Get() : nullptr; }
  EarpodsController* Earpod(int i) const { return Gameplay()->_earpods[static_cast<std::size_t>(i)].Get(); }
  EarpodTesterButton* ButtonFor(Originality o) const {
    return o == Originality::Real ? Gameplay()->_realButton.Get() : Gameplay()->_fakeButton.Get();
  }
  bool ButtonsUp() const { return ButtonFor(Originality::Real)->Shown() && ButtonFor(Originality::Fake)->Shown(); }
  bool ButtonsDown() const {
    return ButtonFor(Originality::Real)->transform()->localScale().x == 0 && ButtonFor(Originality::Fake)->transform()->localScale().x == 0;
  }
  std::string CustomerState() const { return Gameplay()->_customer->_animator->GetCurrentAnimatorStateInfo(0).name; }
  engine::Camera* Camera() const { return Game()->_camera.Get(); }
  engine::Vector3 Ear() const { return Earpod(0)->_targetPosition->position(); }

  // Presses the earpod and lets it rise (the finger stays down); false when nothing took it.
  bool Take(int i) {
    pressedAt = ScreenOf(Spot(Earpod(i)->gameObject()));
    Press(pressedAt);
    Advance(0.2);
    return Earpod(i)->_fingerSelectable->isSelected();
  }
  // Carries the held earpod in front of the ear, on its own depth.
  void CarryToEar(int i) {
    const engine::Vector3 at = Earpod(i)->transform()->position();
    const engine::Vector3 here = Camera()->WorldToScreenPoint(at);
    const engine::Vector3 there = Camera()->WorldToScreenPoint(engine::Vector3(Ear().x, Ear().y, at.z));
    MoveTo(pressedAt + engine::Vector2(there.x - here.x, there.y - here.y), 0.5f);
  }
  // Earpod i taken, carried to the ear and fitted; the buttons up.
  void Fit(int i) {
    ASSERT_TRUE(AdvanceUntil([this] { return Gameplay()->_touchSelection->enabled() && !engine::Tween::IsTweening(Camera()->gameObject()); }, 3));
    ASSERT_TRUE(Take(i)) << "earpod " << i << " was not taken";
    CarryToEar(i);
    ASSERT_TRUE(AdvanceUntil([this, i] { return Earpod(i)->IsFit(); }, 3)) << "earpod " << i << " did not fit";
    Release();
    ASSERT_TRUE(AdvanceUntil([this] { return ButtonsUp(); }, 3)) << ContractJoined();
  }
  // Fits earpod i and calls it; the time of the call (both buttons taken away).
  double FitAndCall(int i, Originality call) {
    Fit(i);
    EXPECT_TRUE(Click(ButtonFor(call)->_button.Get()));
    EXPECT_TRUE(AdvanceUntil([this] { return !ButtonFor(Originality::Real)->Registered(); }, 0.5)) << "the call did not land";
    return engine::Time::unscaledTime();
  }

  double fitAt = -1;
  engine::Vector2 pressedAt{0.0f};  // where the finger took the earpod
};

}  // namespace earpodtestertest
