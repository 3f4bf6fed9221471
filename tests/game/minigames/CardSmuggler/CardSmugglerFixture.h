#pragma once
// The card-sorting game on the mini-game bench (the real scene, host and contract), with its
// helpers: the cards, the buttons, a drag over the screen, a wait for a card's arrival and for
// the buttons, and the times of each card's first drag.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/minigames/CardSmuggler/CardSmugglerGameplayManager.h"
#include "game/minigames/CardSmuggler/CardSmugglerMinigameManager.h"
#include "game/minigames/CardSmuggler/CardSmugglerTemplate.h"
#include "platform/engine/Haptics.h"
#include "platform/engine/Time.h"
#include "platform/engine/tween/Tween.h"
#include "tests/game/minigames/FinishDelayCheck.h"
#include "tests/gamebench/MiniGameBench.h"

namespace cardsmugglertest {

using namespace MiniGames::CardSmuggler_Minigame::CardSmugglerScripts;
namespace GameData = MiniGameSystem::GameData;

class CardSmugglerFixture : public gamebench::FinishDelayCheck<gamebench::MiniGameBench> {
 protected:
  static constexpr double Frame = 1.5 / 60;

  void Start(int levelIndex = 0) {
    Activate(GameData::MiniGameTypes::CardSmuggler, levelIndex);
    ASSERT_NE(Gameplay(), nullptr);
    for (std::size_t i = 0; i < Gameplay()->_cards.size(); ++i)
      Card(i)->OnFirstInteraction.Subscribe([this, i] { firstDragAt[i] = engine::Time::unscaledTime(); });
  }

  CardSmugglerMinigameManager* Game() const { return gamebench::MiniGameBench::Game<CardSmugglerMinigameManager>(); }
  CardSmugglerGameplayManager* Gameplay() const {
    return Game() ? Game()->gameObject()->GetComponentInChildren<CardSmugglerGameplayManager>(true) : nullptr;
  }
  CardController* Card(std::size_t i) const { return Gameplay()->_cards[i].Get(); }
  CardSmugglerDecisionButton* RealButton() const { return Gameplay()->_realButton.Get(); }
  CardSmugglerDecisionButton* FakeButton() const { return Gameplay()->_fakeButton.Get(); }
  CardSmugglerDecisionButton* ButtonFor(Originality o) const { return o == Originality::Real ? RealButton() : FakeButton(); }
  bool ButtonsUp() const {
    return RealButton()->transform()->localScale().x > 0 && FakeButton()->transform()->localScale().x > 0;
  }
  bool ButtonsFullyUp() const {
    return ButtonsUp() && !engine::Tween::IsTweening(RealButton()->gameObject()) &&
           !engine::Tween::IsTweening(FakeButton()->gameObject());
  }
  std::string Customer() const {
    return Gameplay()->_customerBehaviour->_animator->GetCurrentAnimatorStateInfo(0).name;
  }

  // Card i is the playable one: arrived, shown and listening.
  void UntilArrived(std::size_t i) {
    ASSERT_TRUE(AdvanceUntil(
        [this, i] { return Gameplay()->_cardIndex == static_cast<int>(i) && Card(i)->gameObject()->activeInHierarchy() && Card(i)->enabled(); },
        6))
        << "card " << i << " did not arrive; " << ContractJoined();
  }
  // A drag by the pixels from the middle of the screen, and back when asked.
  void Drag(engine::Vector2 by, bool andBack = true) {
    const engine::Vector2 from(540, 1000);
    Press(from);
    MoveTo(from + by, 0.3f);
    if (andBack) MoveTo(from, 0.3f);
    Release();
  }
  void UntilButtonsUp(double limit = 4) { ASSERT_TRUE(AdvanceUntil([this] { return ButtonsFullyUp(); }, limit)) << ContractJoined(); }
  // Card i arrives, is dragged and answered.
  void Answer(std::size_t i, Originality answer) {
    UntilArrived(i);
    Drag({200, 100});
    UntilButtonsUp();
    ASSERT_TRUE(Click(ButtonFor(answer)->_button.Get()));
    answeredAt.push_back(engine::Time::unscaledTime());
  }
  int Transients(float intensity, float sharpness) const {
    int n = 0;
    for (const auto& c : engine::Haptics::calls())
      n += c.operation == "Transient" && c.intensity == intensity && c.sharpness == sharpness;
    return n;
  }

  double firstDragAt[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
  std::vector<double> answeredAt;
};

}  // namespace cardsmugglertest
