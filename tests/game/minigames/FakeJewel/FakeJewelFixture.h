/*
 * Drives a jewel level from activation to any point a test needs. StartOn activates the level, and
 * the accessors then walk from the game through its gameplay to the current level, its stages and
 * the bottle, so they may be used only after it. From there a test either hands the round to the
 * scripted player, whose steps go into the shared journal, or calls ToSpray to place the parts by
 * touch and then works the bottle itself.
 */
#pragma once
// The jewel inspection on the mini-game bench (the real scene, host and contract), with its
// own helpers: the level and its two stages, the bottle, the d-pad, the decision panel, and
// the game's scripted player.
#include <string>

#include <gtest/gtest.h>

#include "game/framework/widgets/General_Chronometer.h"
#include "game/minigames/FakeJewel/FakeJewelPlayer.h"
#include "game/minigames/FakeJewel/FakeJewel_DragObject.h"
#include "game/minigames/FakeJewel/FakeJewel_FisfisBehaviour.h"
#include "game/minigames/FakeJewel/FakeJewel_Gameplay.h"
#include "game/minigames/FakeJewel/FakeJewel_InputManager.h"
#include "game/minigames/FakeJewel/FakeJewel_Level.h"
#include "game/minigames/FakeJewel/FakeJewel_Minigame.h"
#include "game/minigames/FakeJewel/FakeJewel_ParticableObjects.h"
#include "game/minigames/FakeJewel/FakeJewel_RealOrFakeState.h"
#include "game/minigames/FakeJewel/FakeJewel_Stage.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Haptics.h"
#include "platform/engine/Time.h"
#include "platform/engine/input/TouchScript.h"
#include "tests/gamebench/MiniGameBench.h"

namespace fakejeweltest {

using namespace MiniGames::FakeJewel;
using Kind = MiniGameSystem::GameData::MiniGameTypes;

class FakeJewelFixture : public gamebench::MiniGameBench {
 protected:
  // One frame at 60 per second, about 0.0167 s, used as the unit for timing tolerances.
  static constexpr double Frame = 1.0 / 60;

  // A failed ASSERT leaves only this helper, not the calling test. The haptic calls are cleared
  // last, so counts leave out those made during activation.
  void StartOn(int levelIndex) {
    Activate(Kind::FakeJewel, levelIndex);
    ASSERT_NE(Game(), nullptr);
    ASSERT_NE(Level(), nullptr);
    engine::Haptics::ClearCalls();
  }

  FakeJewel_Minigame* Game() const { return MiniGameBench::Game<FakeJewel_Minigame>(); }
  FakeJewel_Gameplay* Gameplay() const { return Game()->_gameplay.Get(); }
  FakeJewel_Level* Level() const { return Gameplay()->CurrentLevel(); }
  // The parts come first in the stage list and the spray second; the cast gives null if a level is
  // built in another order.
  FakeJewel_DragDropStage* DragDrop() const { return dynamic_cast<FakeJewel_DragDropStage*>(Level()->_stages[0].Get()); }
  FakeJewel_FisfisStage* Spray() const { return dynamic_cast<FakeJewel_FisfisStage*>(Level()->_stages[1].Get()); }
  FakeJewel_FisfisBehaviour* Bottle() const { return Spray()->_fisfis.Get(); }
  static engine::TouchScript& Touches() { return engine::TouchScript::Get(); }
  static double Now() { return engine::Time::unscaledTime(); }

  // Calls AddPlayer each time, so keep the pointer instead of calling again. The step callback
  // holds this fixture and writes to its journal.
  FakeJewelPlayer* Player() {
    auto* player = dynamic_cast<FakeJewelPlayer*>(Module().AddPlayer(*Game()));
    player->OnStep = [this](const std::string& step) { journal.Add("player " + step); };
    return player;
  }
  // Every part dragged onto its place, up to the bottle taking input; the d-pad free.
  void ToSpray() {
    for (const auto& part : DragDrop()->_objects) {
      // Touches are in screen pixels, so the world positions of the part and its place go through
      // the game's own camera; the depth is dropped.
      const auto from = Game()->MiniGameCamera()->WorldToScreenPoint(part->transform()->position());
      const auto to = Game()->MiniGameCamera()->WorldToScreenPoint(part->_place->transform()->position());
      Touches().Press(0, engine::Vector2(from.x, from.y));
      Touches().MoveOver(0, engine::Vector2(to.x, to.y), 0.3f);
      // Longer than the 0.3 s move, so the finger is already over the place when it lifts.
      Advance(0.7);
      Touches().Release(0);
      Frames(2);
      // A part still taking input was not placed; stopping here names it, where the wait below
      // would only time out.
      ASSERT_FALSE(part->enableInput) << part->name() << " was not placed";
    }
    // Waits for the bottle as well as the state, since the state alone doesn't show that the
    // bottle is running.
    ASSERT_TRUE(AdvanceUntil([this] { return Level()->CurrentState() == JewelStages::Fisfis && Bottle()->updateGo; }, 5));
  }
  // Calls the bottle's trigger handler directly with the spot's collider, so a test can foam a
  // chosen spot without steering the bottle to it.
  void Foam(FakeJewel_ParticableObjects* spot) { Bottle()->OnTriggerEnter(spot->GetComponent<engine::Collider>()); }
  engine::Vector2 DpadPoint() const { return {540, 640}; }
  // Counts the transient haptics since the last clear whose two values both match within 0.0001,
  // as floats may differ slightly: for 0.5, a call with 0.50005 counts and one with 0.501 doesn't.
  int TransientCalls(float intensity, float sharpness) const {
    int n = 0;
    for (const auto& c : engine::Haptics::calls())
      if (c.operation == "Transient" && std::abs(c.intensity - intensity) < 1e-4f && std::abs(c.sharpness - sharpness) < 1e-4f) ++n;
    return n;
  }
};

}  // namespace fakejeweltest
