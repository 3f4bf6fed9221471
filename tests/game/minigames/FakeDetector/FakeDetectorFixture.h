#pragma once
// The shoe-inspection mini-game in the real host: its template registered as the mini-game of
// kind 0, a level order of one level, the scripted player, and a journal of what the game did
// (stages, decision stage, scores, finish, popups, haptics) in order.
#include <string>

#include <gtest/gtest.h>

#include "game/minigames/FakeDetector/FakeDetectorPlayer.h"
#include "game/minigames/FakeDetector/FakeDetectorLevelManager.h"
#include "game/minigames/FakeDetector/FakeDetectorMinigameManager.h"
#include "game/minigames/FakeDetector/FakeDetectorTemplate.h"
#include "platform/engine/Haptics.h"
#include "platform/engine/input/TouchScript.h"
#include "tests/game/road/LevelRoadFixture.h"

namespace fakedetectortest {

using namespace MiniGames::FakeDetector_Minigame::FakeDetectorScripts;
using MiniGames::FakeDetector_Minigame::FakeDetectorScripts::FakeDetectorPlayer;
using roadtest::GameConfig;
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

class FakeDetectorFixture : public roadtest::LevelRoadFixture {
 protected:
  static constexpr const char* UnsupportedHaptics = "Continuous haptics are not supported";

  void SetUp() override {
    LevelRoadFixture::SetUp();
    RecordLevelEvents();
    RegisterFakeDetectorTemplate(TemplateAddress(0));
    // The fills ask for continuous haptics, which the devices log as unsupported.
    ExpectErrors();
  }

  void TearDown() override {
    for (const auto& e : log.Errors())
      EXPECT_NE(e.message.find(UnsupportedHaptics), std::string::npos) << "unexpected error: " << e.message;
    LevelRoadFixture::TearDown();
  }

  // Starts the game on this one level and waits for its mini-game.
  void StartOn(roadtest::LevelIDs id) {
    GameConfig::SetLevelOrder({id});
    StartGame();
    ASSERT_NE(Game(), nullptr);
    WatchGame();
  }

  FakeDetectorMinigameManager* Game() const {
    return dynamic_cast<FakeDetectorMinigameManager*>(MiniGameSystemManager::CurrentMiniGameManager.Get());
  }
  FakeDetectorLevelManager* Level() const { return Game() ? Game()->CurrentLevel() : nullptr; }

  void WatchGame() {
    auto* game = Game();
    auto* level = Level();
    ASSERT_NE(level, nullptr);
    level->OnStageCompleted.Subscribe([this](bool ok) { journal.Add(ok ? "stage completed true" : "stage completed false"); });
    game->Scored.Subscribe([this](int amount, const GameData::FeedbackTypeList&) { journal.Add("scored " + std::to_string(amount)); });
    game->ClosingMiniGameSequenceStarted.Subscribe([this](bool ok) { journal.Add(ok ? "finish true" : "finish false"); });
    game->DelayedClosingMiniGameSequenceStarted.Subscribe([this] { journal.Add("finish delay ended"); });
    auto* probe = level->_inputHandler->gameObject()->AddComponent<ActivationProbe>();
    probe->journal = &journal;
    probe->entry = "decision stage";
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

  FakeDetectorPlayer* Player() {
    if (!_player) {
      _player = engine::GameObject::Create("Player")->AddComponent<FakeDetectorPlayer>();
      _player->OnStep = [this](const std::string& step) { journal.Add("player " + step); };
    }
    return _player;
  }

  // Plays to the verdict.
  void PlayToVerdict(FakeDetectorPlayer::Options options, double limit = 40) {
    Player()->Play(Game(), options);
    for (double t = 0; t < limit && !Player()->Finished(); t += 0.1) Advance(0.1);
    ASSERT_TRUE(Player()->Finished()) << journal.Joined();
  }

  engine::Vector2 ScreenOf(const engine::Vector3& world) const {
    const auto p = Game()->_camera->WorldToScreenPoint(world);
    return {p.x, p.y};
  }
  engine::Vector2 ScreenOf(engine::GameObject* o) const { return ScreenOf(o->transform()->position()); }

  static engine::TouchScript& Touches() { return engine::TouchScript::Get(); }

  int HapticCount(engine::HapticTypes type) const {
    int n = 0;
    for (const auto& c : engine::Haptics::calls())
      if (c.operation == "Haptic" && c.type == type) ++n;
    return n;
  }
  double LastHapticTime(engine::HapticTypes type) const {
    double t = -1;
    for (const auto& c : engine::Haptics::calls())
      if (c.operation == "Haptic" && c.type == type) t = c.time;
    return t;
  }

 private:
  FakeDetectorPlayer* _player = nullptr;
};

}  // namespace fakedetectortest
