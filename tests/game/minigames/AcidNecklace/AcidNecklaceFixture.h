#pragma once
// The acid necklaces on the mini-game bench (the real scene, host and contract), with the
// game's helpers: the necklaces, a dip into the acid and a way out by drags over the screen,
// the buttons and the customer.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/minigames/AcidNecklace/AcidNecklaceGameplayManager.h"
#include "game/minigames/AcidNecklace/AcidNecklaceMinigameManager.h"
#include "game/minigames/AcidNecklace/AcidNecklaceTemplate.h"
#include "platform/engine/Haptics.h"
#include "platform/engine/Time.h"
#include "platform/engine/tween/Tween.h"
#include "tests/game/minigames/FinishDelayCheck.h"
#include "tests/gamebench/MiniGameBench.h"

namespace acidnecklacetest {

using namespace MiniGames::AcidNecklace_Minigame::AcidNecklaceScripts;
namespace GameData = MiniGameSystem::GameData;

class AcidNecklaceFixture : public gamebench::FinishDelayCheck<gamebench::MiniGameBench> {
 protected:
  static constexpr double Frame = 1.0 / 60;
  static inline const engine::Vector2 DragFrom{540, 1100};

  void Start() {
    Activate(GameData::MiniGameTypes::AcidNecklace, 0);
    ASSERT_NE(Gameplay(), nullptr);
    WatchCompletions();
  }

  AcidNecklaceMinigameManager* Game() const { return MiniGameBench::Game<AcidNecklaceMinigameManager>(); }
  AcidNecklaceGameplayManager* Gameplay() const { return Game() ? Game()->_gameplayManager.Get() : nullptr; }
  ChainLink* Link(int necklace) const {
    return necklace == 0 ? static_cast<ChainLink*>(Gameplay()->_specialChainOg.Get()) : Gameplay()->_specialChainOptimus.Get();
  }
  ChainController* Controller(int necklace) const {
    return necklace == 0 ? Gameplay()->_controllerOG.Get() : Gameplay()->_controllerOptimus.Get();
  }
  AcidNecklaceButton* ButtonFor(Originality o) const {
    return o == Originality::Real ? Gameplay()->_realButton.Get() : Gameplay()->_fakeButton.Get();
  }
  bool ButtonsDown() const {
    return ButtonFor(Originality::Real)->transform()->localScale().x == 0 && ButtonFor(Originality::Fake)->transform()->localScale().x == 0;
  }
  bool ButtonsUp() const { return ButtonFor(Originality::Real)->Shown() && ButtonFor(Originality::Fake)->Shown(); }
  std::string CustomerState() const { return Gameplay()->_currentCustomer->_animator->GetCurrentAnimatorStateInfo(0).name; }

  // The necklace can be dragged: shown, its controller on.
  void UntilLive(int necklace, double limit = 3) {
    ASSERT_TRUE(AdvanceUntil([this, necklace] { return Controller(necklace)->isActiveAndEnabled(); }, limit))
        << "necklace " << necklace << " never came; " << ContractJoined();
  }
  // Presses and drags the necklace down into the acid (the finger stays down).
  void Dip(int necklace) {
    Press(DragFrom);
    MoveTo(DragFrom - engine::Vector2(0, 60), 0.3f);
    ASSERT_TRUE(AdvanceUntil([this, necklace] { return Controller(necklace)->Chain->transform()->position().y < -0.8f; }, 2))
        << "the necklace did not go down";
  }
  // Drags it up out of the acid and lets go; the time it left.
  double TakeOut(int necklace) {
    MoveTo(DragFrom + engine::Vector2(0, 60), 0.3f);
    Release();
    EXPECT_TRUE(AdvanceUntil([this, necklace] { return Controller(necklace)->Chain->transform()->position().y > 0.5f; }, 2));
    return leftAt[necklace];
  }
  void UntilButtonsUp(double limit = 3) { ASSERT_TRUE(AdvanceUntil([this] { return ButtonsUp(); }, limit)) << ContractJoined(); }
  // The necklace dipped, taken out and called once the buttons are up; the time of the call
  // (its necklace disposed of).
  double Judge(int necklace, Originality call) {
    UntilLive(necklace);
    Dip(necklace);
    TakeOut(necklace);
    UntilButtonsUp();
    EXPECT_TRUE(Click(ButtonFor(call)->_button.Get()));
    EXPECT_TRUE(AdvanceUntil([this, necklace] { return Controller(necklace)->Disposed(); }, 0.5)) << "the call did not land";
    return engine::Time::unscaledTime();
  }

  // Times each necklace's completion is raised (its first way out of the acid).
  void WatchCompletions() {
    Gameplay()->_specialChainOg->OnCompleted.Subscribe([this] { Left(0); });
    Gameplay()->_specialChainOptimus->OnCompleted.Subscribe([this] { Left(1); });
  }
  void Left(int necklace) {
    if (leftAt[necklace] < 0) leftAt[necklace] = engine::Time::unscaledTime();
    ++completions[necklace];
  }

  double leftAt[2] = {-1, -1};
  int completions[2] = {0, 0};
};

}  // namespace acidnecklacetest
