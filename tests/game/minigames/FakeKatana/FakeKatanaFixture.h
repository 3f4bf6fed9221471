#pragma once
// The katana test on the mini-game bench, with its own helpers: the level, the katana and
// vase in play, the swing area's input, aiming and striking by touches, the answer panel.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/minigames/FakeKatana/FakeKatana_FakeOrReal.h"
#include "game/minigames/FakeKatana/FakeKatana_Gameplay.h"
#include "game/minigames/FakeKatana/FakeKatana_InputController.h"
#include "game/minigames/FakeKatana/FakeKatana_KatanaController.h"
#include "game/minigames/FakeKatana/FakeKatana_Level.h"
#include "game/minigames/FakeKatana/FakeKatana_Minigame.h"
#include "game/minigames/FakeKatana/FakeKatana_Slicer.h"
#include "game/minigames/FakeKatana/FakeKatana_VaseController.h"
#include "platform/engine/Haptics.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "tests/gamebench/MiniGameBench.h"

namespace fakekatanatest {

using namespace MiniGames::FakeKatana;
namespace GameData = MiniGameSystem::GameData;

class FakeKatanaFixture : public gamebench::MiniGameBench {
 protected:
  static constexpr float AimY = 700;

  void StartOn(int levelIndex = 0) {
    Activate(GameData::MiniGameTypes::FakeKatana, levelIndex);
    ASSERT_NE(Game(), nullptr);
    engine::Haptics::ClearCalls();
  }

  FakeKatana_Minigame* Game() const { return MiniGameBench::Game<FakeKatana_Minigame>(); }
  FakeKatana_Level* Level() const { return Game()->_gameplay->CurrentLevel(); }
  FakeKatana_KatanaController* Katana() const { return Level()->CurrentKatana(); }
  FakeKatana_VaseController* Vase() const { return Level()->CurrentVase(); }
  FakeKatana_InputController* Input() const { return Katana()->_input.Get(); }
  FakeKatana_FakeOrReal* Panel() const { return Level()->_decision.Get(); }
  bool PanelShown() const { return Panel()->gameObject()->activeInHierarchy(); }
  // The screen x that aims at the ratio's x, by the stick's centre and radius.
  float AimX(float r) const { return Input()->DpadCenter().x + r * Input()->DpadRadius(); }

  // Frames until the katana in play has had its entry event.
  void WaitForEntry() { ASSERT_TRUE(AdvanceUntil([this] { return Katana() && !Katana()->disableInput; }, 2)); }
  // Aims at the ratio from a little to its side, holding until the katana is there.
  void Aim(float r, double hold = 0.6) {
    Press(engine::Vector2(AimX(r) + 60, AimY));
    MoveTo(engine::Vector2(AimX(r), AimY), 0.2f);
    Advance(hold);
  }
  // Aims straight up and lifts: a strike.
  void Strike() {
    Aim(0);
    Release();
  }
  // Strikes and waits for the panel, then answers.
  void StrikeAndAnswer(bool real) {
    Strike();
    ASSERT_TRUE(AdvanceUntil([this] { return PanelShown(); }, 2.5)) << ContractJoined();
    Advance(0.1);
    ASSERT_TRUE(Click(real ? Panel()->_real.Get() : Panel()->_fake.Get()));
  }
  // A right answer on the katana in play, then the next one's entry.
  void AnswerRightAndNext() {
    auto* katana = Katana();
    StrikeAndAnswer(katana->isReal);
    ASSERT_TRUE(AdvanceUntil([this, katana] { return Katana() != katana; }, 2.5)) << ContractJoined();
    WaitForEntry();
  }
};

}  // namespace fakekatanatest
