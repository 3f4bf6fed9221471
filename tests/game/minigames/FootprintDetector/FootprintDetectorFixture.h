#pragma once
// The footprint game on the mini-game bench (the real scene, host and contract), with its own
// helpers: the level, the rock and the two tools, the waits for each tool and the game's
// scripted player.
#include <string>

#include <gtest/gtest.h>

#include "game/minigames/FootprintDetector/FootprintDetectorLevelManager.h"
#include "game/minigames/FootprintDetector/FootprintDetectorMinigameManager.h"
#include "game/minigames/FootprintDetector/FootprintDetectorPlayer.h"
#include "platform/engine/Haptics.h"
#include "platform/engine/Screen.h"
#include "platform/engine/input/TouchScript.h"
#include "tests/gamebench/MiniGameBench.h"

namespace footprintdetectortest {

using namespace MiniGames::FootprintDetector_Minigame::FootprintDetectorScripts;
using Kind = MiniGameSystem::GameData::MiniGameTypes;

class FootprintDetectorFixture : public gamebench::MiniGameBench {
 protected:
  static constexpr double Frame = 1.0 / 60;

  void StartOn(int levelIndex) {
    Activate(Kind::FootprintDetector, levelIndex);
    ASSERT_NE(Game(), nullptr);
    ASSERT_NE(Level(), nullptr);
    engine::Haptics::ClearCalls();
  }

  FootprintDetectorMinigameManager* Game() const { return MiniGameBench::Game<FootprintDetectorMinigameManager>(); }
  FootprintDetectorLevelManager* Level() const { return Game() ? Game()->CurrentLevel() : nullptr; }
  FootprintDetectorObjectBehaviour* Rock() const { return Level()->_objectBehaviour.Get(); }
  FootprintDetectorDrillerController* Driller() const { return Level()->_drillerController.Get(); }
  FootprintDetectorBrushController* Brush() const { return Level()->_brushController.Get(); }
  static engine::TouchScript& Touches() { return engine::TouchScript::Get(); }
  static engine::Vector2 Centre() {
    return {static_cast<float>(engine::Screen::width()) / 2, static_cast<float>(engine::Screen::height()) / 2};
  }

  void WaitFor(FootprintDetectorToolController* tool, const char* what) {
    ASSERT_TRUE(AdvanceUntil([tool] { return tool->IsActive(); }, 5)) << what << " never became active";
  }
  // Every loose piece made to fly by the drill's trigger, and their flights ended.
  void DrillAll() {
    WaitFor(Driller(), "the drill");
    for (const auto& piece : Rock()->_rockPieceBehaviours) Driller()->OnTriggerEnter(piece->GetComponent<engine::Collider>());
    ASSERT_TRUE(AdvanceUntil([this] { return Brush()->IsActive(); }, 3));
  }
  FootprintDetectorPlayer* Player() {
    auto* player = dynamic_cast<FootprintDetectorPlayer*>(Module().AddPlayer(*Game()));
    player->OnStep = [this](const std::string& step) { journal.Add("player " + step); };
    return player;
  }
  // The player to the armed verdict.
  void PlayToVerdict() {
    auto* player = Player();
    FootprintDetectorPlayer::Options options;
    options.stopBeforeVerdict = true;
    player->Play(Game(), options);
    ASSERT_TRUE(AdvanceUntil([player] { return player->Finished(); }, 30)) << journal.Joined();
  }
};

}  // namespace footprintdetectortest
