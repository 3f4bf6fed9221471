#pragma once
// The credit-card game on the mini-game bench (the real scene, host and contract), with the
// game's own helpers: its level, cards, terminal and buttons, the answers' times, and cards
// carried over the reading zone or into the slot and swiped by touches.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/minigames/FakeCreditCard/FakeCCLevelManager.h"
#include "game/minigames/FakeCreditCard/FakeCreditCardMinigameManager.h"
#include "game/minigames/FakeCreditCard/FakeCreditCardPlayer.h"
#include "platform/engine/Time.h"
#include "platform/engine/input/TouchScript.h"
#include "platform/engine/tween/Tween.h"
#include "tests/gamebench/MiniGameBench.h"

namespace fakecreditcardtest {

using namespace MiniGames::FakeCreditCard_Minigame::FakeCreditCardScripts;
using Kind = MiniGameSystem::GameData::MiniGameTypes;

class FakeCreditCardFixture : public gamebench::MiniGameBench {
 protected:
  static constexpr double Frame = 1.0 / 60;

  // Starts the one level and waits until its cards have appeared; answers are journaled with
  // their times.
  void StartLevel() {
    Activate(Kind::FakeCreditCard, 0);
    ASSERT_NE(Game(), nullptr);
    ASSERT_NE(Level(), nullptr);
    for (auto* button : {Button(Falsity::Real), Button(Falsity::Fake)}) {
      ASSERT_NE(button, nullptr);
      button->OnButtonClicked.Subscribe([this](Falsity answer) {
        answerTimes.push_back(Now());
        journal.Add(answer == Falsity::Real ? "answer real" : "answer fake");
      });
    }
    Advance(FakeCCLevelManager::AppearDelay);
  }

  FakeCreditCardMinigameManager* Game() const { return MiniGameBench::Game<FakeCreditCardMinigameManager>(); }
  FakeCCLevelManager* Level() const { return Game() ? Game()->CurrentLevel() : nullptr; }
  FakeCCPosBehaviour* Terminal() const { return Level()->_posBehaviour.Get(); }
  // The authored cards, paid ones included.
  FakeCCardController* Card(int i) const {
    auto* found = Level()->transform()->Find("Card_" + std::to_string(i));
    return found ? found->gameObject()->GetComponent<FakeCCardController>() : nullptr;
  }
  FakeCCButtonHandler* Button(Falsity f) const {
    const auto& buttons = Level()->Buttons();
    return (f == Falsity::Real ? buttons.realButton : buttons.fakeButton).Get();
  }
  bool ButtonsIn() const { return Button(Falsity::Real)->transform()->localScale().x > 0; }
  engine::Vector3 ReadingPoint() const { return Card(0)->CardBehaviour()->_contactlessPoint->position(); }
  double Now() const { return engine::Time::unscaledTime(); }
  int SegmentsOn() const {
    int on = 0;
    for (const auto& s : Terminal()->_barFills) on += s->activeSelf() ? 1 : 0;
    return on;
  }
  static engine::TouchScript& Touches() { return engine::TouchScript::Get(); }

  // Picks the card up and carries it over the world point; the finger stays down.
  void Carry(FakeCCardController* card, const engine::Vector3& to, float seconds = 0.3f) {
    Press(card->gameObject());
    MoveTo(to, seconds);
    finger = ScreenOf(to);
  }
  // Carries the card into the slot and waits for its snaps (one starts each frame the card is
  // in the entry zone before the first ends); the finger stays down.
  void IntoSlot(FakeCCardController* card) {
    Carry(card, card->_triggerChangePosition);
    ASSERT_TRUE(AdvanceUntil([card] { return card->IsOnSwipe() && !engine::Tween::IsTweening(card->gameObject()); }, 2))
        << "the card never snapped into the slot";
  }
  // One drag event by the pixels, in this frame.
  void DragBy(engine::Vector2 pixels) {
    finger += pixels;
    Touches().Move(0, finger);
    Frames(1);
  }
  // Swipes the card in the slot down until it pays (or the limit); true when paid.
  bool SwipeDown(FakeCCardController* card, int limit = 120) {
    for (int i = 0; i < limit && !card->IsDisabled; ++i) DragBy({0, -8});
    return card->IsDisabled;
  }
  // Pays the card by its pay type, releases it and waits for the buttons.
  void Pay(FakeCCardController* card, bool throughTheSlot) {
    if (throughTheSlot) {
      IntoSlot(card);
      ASSERT_TRUE(SwipeDown(card));
    } else {
      Carry(card, ReadingPoint());
      ASSERT_TRUE(AdvanceUntil([card] { return card->IsDisabled; }, 3)) << "the bar never filled";
    }
    Release();
    ASSERT_TRUE(AdvanceUntil([this] { return ButtonsIn(); }, 1));
  }
  // Pays card i as its pay type allows and answers it.
  void PayAndAnswer(int i, bool right) {
    auto* card = Card(i);
    ASSERT_TRUE(AdvanceUntil([card] { return !card->IsDisabled; }, 2));
    Pay(card, card->CardBehaviour()->Payment() == PayType::Slide);
    const Falsity truth = card->CardBehaviour()->GetFalsity();
    Tap(Button(right ? truth : (truth == Falsity::Real ? Falsity::Fake : Falsity::Real))->gameObject());
  }

  std::vector<std::string> ScoreEntries() const {
    std::vector<std::string> out;
    for (const auto& text : ContractTexts())
      if (text.rfind("score ", 0) == 0) out.push_back(text);
    return out;
  }

  std::vector<double> answerTimes;
  engine::Vector2 finger{0.0f};
};

}  // namespace fakecreditcardtest
