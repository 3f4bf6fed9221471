#pragma once
// The banknote game on the mini-game bench (the real scene, host and contract), on its
// authored template or on one with more notes in the controller's list, with its helpers: the
// notes, the rig, the buttons, drags over the screen and the waits for a note's arrival and
// for the buttons.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/minigames/FakeMoney/FakeMoneyGameplayManager.h"
#include "game/minigames/FakeMoney/FakeMoneyMinigameManager.h"
#include "game/minigames/FakeMoney/FakeMoneyTemplate.h"
#include "platform/engine/Time.h"
#include "platform/engine/tween/Tween.h"
#include "tests/game/minigames/FinishDelayCheck.h"
#include "tests/gamebench/MiniGameBench.h"

namespace fakemoneytest {

using namespace MiniGames::FakeMoney_Minigame::FakeMoneyScripts;
namespace GameData = MiniGameSystem::GameData;

class FakeMoneyFixture : public gamebench::FinishDelayCheck<gamebench::MiniGameBench> {
 protected:
  static constexpr double Frame = 1.5 / 60;

  void Start(int levelIndex = 0) {
    Activate(GameData::MiniGameTypes::FakeMoney, levelIndex);
    ASSERT_NE(Gameplay(), nullptr);
  }
  void StartWithNotes(int notes) {
    NoteCount() = notes;
    auto module = FakeMoneyModule();
    module.RegisterTemplate = [](const std::string& address) {
      engine::Assets::RegisterTemplate(address, [](engine::Transform* parent) { return BuildFakeMoneyTemplate(parent, NoteCount()); });
    };
    Activate(module, 0);
    ASSERT_NE(Gameplay(), nullptr);
  }

  FakeMoneyMinigameManager* Game() const { return gamebench::MiniGameBench::Game<FakeMoneyMinigameManager>(); }
  FakeMoneyGameplayManager* Gameplay() const {
    return Game() ? Game()->gameObject()->GetComponentInChildren<FakeMoneyGameplayManager>(true) : nullptr;
  }
  MoneyCamController* Controller() const { return Gameplay()->_moneyCamController.Get(); }
  MoneyBehaviour* Note(std::size_t i) const { return Controller()->MoneyList[i].Get(); }
  TutorialMoneyBehaviour* FirstNote() const { return dynamic_cast<TutorialMoneyBehaviour*>(Note(0)); }
  engine::Transform* Rig() const { return Controller()->_camera->transform(); }
  FakeMoneyDecisionButton* ButtonFor(Originality o) const {
    return o == Originality::Real ? Gameplay()->_realButton.Get() : Gameplay()->_fakeButton.Get();
  }
  bool ButtonsUp() const {
    return ButtonFor(Originality::Real)->transform()->localScale().x > 0 && ButtonFor(Originality::Fake)->transform()->localScale().x > 0;
  }
  bool ButtonsFullyUp() const {
    return ButtonsUp() && !engine::Tween::IsTweening(ButtonFor(Originality::Real)->gameObject()) &&
           !engine::Tween::IsTweening(ButtonFor(Originality::Fake)->gameObject());
  }
  std::string Customer() const { return Gameplay()->_customerBehaviour->_animator->GetCurrentAnimatorStateInfo(0).name; }
  // The note's height over the sun.
  float OverSun() const { return FirstNote()->transform()->position().y - FirstNote()->_sun->position().y; }

  void UntilArrived(int i) {
    ASSERT_TRUE(AdvanceUntil(
        [this, i] {
          return Gameplay()->_moneyIndex == i && Controller()->enabled() &&
                 Note(static_cast<std::size_t>(i))->gameObject()->activeInHierarchy();
        },
        6))
        << "note " << i << " did not arrive; " << ContractJoined();
  }
  // A drag from low on the screen by the pixels.
  void Drag(engine::Vector2 by) {
    const engine::Vector2 from(540, 600);
    Press(from);
    MoveTo(from + by, 0.4f);
    Release();
  }
  void UntilButtonsUp(double limit = 4) { ASSERT_TRUE(AdvanceUntil([this] { return ButtonsFullyUp(); }, limit)) << ContractJoined(); }
  // Note i arrives, is looked at (the first held up to the light) and answered.
  void Answer(int i, Originality answer) {
    UntilArrived(i);
    Drag({0, i == 0 ? 600.0f : 120.0f});
    UntilButtonsUp();
    ASSERT_TRUE(Click(ButtonFor(answer)->_button.Get()));
    answeredAt.push_back(engine::Time::unscaledTime());
  }


  std::vector<double> answeredAt;

  static int& NoteCount() {
    static int count = 2;
    return count;
  }
};

}  // namespace fakemoneytest
