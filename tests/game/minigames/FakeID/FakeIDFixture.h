#pragma once
// The ID check on the mini-game bench (the real scene, host and contract), on its authored
// level or on a line of the test's own, with the game's helpers: the level, the person at the
// desk, the buttons' state and presses on them.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/minigames/FakeID/FakeIDLevelManager.h"
#include "game/minigames/FakeID/FakeIDMinigameManager.h"
#include "game/minigames/FakeID/FakeIDTemplate.h"
#include "platform/engine/Haptics.h"
#include "platform/engine/Time.h"
#include "tests/gamebench/MiniGameBench.h"

namespace fakeidtest {

using namespace MiniGames::FakeID_Minigame::FakeIDScripts;
namespace GameData = MiniGameSystem::GameData;

class FakeIDFixture : public gamebench::MiniGameBench {
 protected:
  // The authored level. The game may already be playing under the loading screen when
  // this returns: startedAt is when the host started it.
  void StartAuthored() {
    WatchStart();
    Activate(GameData::MiniGameTypes::FakeID, 0);
    ASSERT_NE(Level(), nullptr);
  }
  // A level of the test's own: one line of cards.
  void StartOn(std::vector<Falsity> line) {
    Line() = std::move(line);
    auto module = FakeIDModule();
    module.RegisterTemplate = [](const std::string& address) {
      engine::Assets::RegisterTemplate(address, [](engine::Transform* parent) {
        return BuildFakeIDTemplate(parent, {FakeIDLevelSheet{"Level_Test", Line()}});
      });
    };
    WatchStart();
    Activate(module, 0);
    ASSERT_NE(Level(), nullptr);
  }

  FakeIDMinigameManager* Game() const { return MiniGameBench::Game<FakeIDMinigameManager>(); }
  FakeIDLevelManager* Level() const { return Game() ? Game()->CurrentLevel() : nullptr; }
  const ButtonContainer& Buttons() const { return Level()->Buttons(); }
  engine::GameObject* ButtonFor(Falsity answer) const {
    return (answer == Falsity::Real ? Buttons().realButton : Buttons().fakeButton)->gameObject();
  }
  engine::GameObject* Person(int index) const {
    return Level()->transform()->Find("Person_" + std::to_string(index))->gameObject();
  }

  // A finger down and up on the button.
  void PressButton(Falsity answer) { Tap(ButtonFor(answer)); }
  // Frames until the buttons are armed for the next person; false after the limit.
  bool UntilArmed(double limit = 5) {
    return AdvanceUntil([this] { return Level() && Buttons().IsArmed(); }, limit);
  }
  // Answers every listed person as the buttons arm for them.
  void Answer(const std::vector<Falsity>& answers) {
    for (std::size_t i = 0; i < answers.size(); ++i) {
      ASSERT_TRUE(UntilArmed()) << "person " << i << " never reached the desk; " << ContractJoined();
      PressButton(answers[i]);
    }
  }

  // The first time the host started the game.
  double startedAt = -1;

  void WatchStart() {
    MiniGameSystem::Managers::MiniGameSystemManager::MiniGameStarted.Subscribe([this](GameData::MiniGameTypes) {
      if (startedAt < 0) startedAt = engine::Time::unscaledTime();
    });
  }

  static std::vector<Falsity>& Line() {
    static std::vector<Falsity> line;
    return line;
  }
};

}  // namespace fakeidtest
