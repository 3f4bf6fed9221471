#pragma once
// The shoe inspection on the mini-game bench (the real scene, host and contract), with the
// shoe's own helpers: its level, the decision stage in the journal, the shoe's opening, the
// tutorial overlay's state and the game's scripted player.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/framework/config/GameConfig.h"
#include "game/framework/gamedata/LevelIDs.h"
#include "game/framework/managers/LevelManager.h"
#include "game/minigames/FakeDetector/FakeDetectorLevelManager.h"
#include "game/minigames/FakeDetector/FakeDetectorMinigameManager.h"
#include "game/minigames/FakeDetector/FakeDetectorPlayer.h"
#include "platform/engine/Haptics.h"
#include "platform/engine/input/TouchScript.h"
#include "platform/engine/tween/Tween.h"
#include "tests/gamebench/MiniGameBench.h"

namespace fakedetectortest {

using namespace MiniGames::FakeDetector_Minigame::FakeDetectorScripts;
using MiniGameSystem::Config::GameConfig;
using MiniGameSystem::GameData::LevelIDs;
using MiniGameSystem::Managers::LevelEndParameters;
using MiniGameSystem::Managers::LevelManager;
using MiniGameSystem::Managers::MiniGameSystemManager;
namespace GameData = MiniGameSystem::GameData;

// Adds a journal entry when its object becomes active.
class ActivationProbe : public engine::Behaviour {
 public:
  testsupport::Journal* journal = nullptr;
  std::string entry;
  void OnEnable() override {
    if (journal) journal->Add(entry);
  }
};

class FakeDetectorFixture : public gamebench::MiniGameBench {
 protected:
  // Starts the game on this one level and waits for its mini-game (and, unless asked not to,
  // for the start-up loading screen to go).
  void StartOn(LevelIDs id, bool untilLoadingScreenGone = true) {
    const std::string name(GameData::ToString(id));
    Activate(GameData::MiniGameTypes::FakeDetector, name.back() - 'a', untilLoadingScreenGone);
    ASSERT_NE(Game(), nullptr);
    WatchGame();
  }

  FakeDetectorMinigameManager* Game() const { return MiniGameBench::Game<FakeDetectorMinigameManager>(); }
  FakeDetectorLevelManager* Level() const { return Game() ? Game()->CurrentLevel() : nullptr; }

  // The decision stage in the journal, the level sessions' ends, and the haptics from here on.
  void WatchGame() {
    auto* level = Level();
    ASSERT_NE(level, nullptr);
    auto* probe = level->_inputHandler->gameObject()->AddComponent<ActivationProbe>();
    probe->journal = &journal;
    probe->entry = "decision stage";
    LevelManager::LevelSessionCompleted.Subscribe([this](const LevelEndParameters& p) {
      completed.push_back(p);
      journal.Add("level session completed");
    });
    engine::Haptics::ClearCalls();
  }

  // Frames until the shoe has opened.
  void WaitForShoe(double limit = 3) {
    for (double t = 0; t < limit; t += 1.0 / 60) {
      auto* shoe = Level()->_objectBehaviour->gameObject();
      if (shoe->transform()->localScale().x > 0 && !engine::Tween::IsTweening(shoe)) return;
      Frames(1);
    }
    FAIL() << "the shoe never opened";
  }

  std::string TutorialState() const { return Game()->_tutorialAnimator->GetCurrentAnimatorStateInfo(0).name; }
  // Frames until the tutorial overlay is in the state, or a second has passed.
  bool ReachesState(const std::string& state) {
    for (int i = 0; i < 60 && TutorialState() != state; ++i) Frames(1);
    return TutorialState() == state;
  }

  // The game's own player on its root.
  FakeDetectorPlayer* Player() {
    auto* player = dynamic_cast<FakeDetectorPlayer*>(Module().AddPlayer(*Game()));
    player->OnStep = [this](const std::string& step) { journal.Add("player " + step); };
    return player;
  }

  // Plays to the verdict, in steps of a tenth of a second.
  void PlayToVerdict(FakeDetectorPlayer::Options options, double limit = 40) {
    auto* player = Player();
    player->Play(Game(), options);
    for (double t = 0; t < limit && !player->Finished(); t += 0.1) Advance(0.1);
    ASSERT_TRUE(player->Finished()) << journal.Joined();
  }

  static engine::TouchScript& Touches() { return engine::TouchScript::Get(); }

  double LastHapticTime(engine::HapticTypes type) const {
    const auto times = HapticTimes(type);
    return times.empty() ? -1 : times.back();
  }

  std::vector<LevelEndParameters> completed;
};

}  // namespace fakedetectortest
