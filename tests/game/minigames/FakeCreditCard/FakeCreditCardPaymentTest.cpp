// The payment's response: the screen's colour and text, the slip, the "Paper" animation, the
// decision buttons open, the paid card gone home and switched off, the other cards disabled
// and deaf to touches until 0.5 s after a right answer.
#include <gtest/gtest.h>

#include "tests/game/minigames/FakeCreditCard/FakeCreditCardFixture.h"

namespace fakecreditcardtest {
namespace {

// One parameterised test pays a card through the fixture's Pay, over the reader or through the
// slot, and then follows the level along one clock. It checks the terminal and buttons first, the
// other cards while they are switched off next, and their return after the answer last. The steps
// can't be reordered, since the tap on the answer resets the screen and starts the wait that gives
// the cards back.
struct ResponseCase {
  const char* name;
  int card;
  bool throughTheSlot;
  engine::Color color;
  bool approved;
};

class PaymentResponse : public FakeCreditCardFixture, public ::testing::WithParamInterface<ResponseCase> {};

TEST_P(PaymentResponse, TheTerminalAnswersAndTheOtherCardsAreDeaf) {
  const auto& c = GetParam();
  StartLevel();
  auto* card = Card(c.card);
  Pay(card, c.throughTheSlot);
  auto* terminal = Terminal();
  EXPECT_EQ(terminal->ScreenColor(), c.color);
  EXPECT_EQ(terminal->ScreenText(), c.approved ? terminal->_approvedText : terminal->_rejectedText);
  EXPECT_EQ(terminal->_approvedPaper->activeSelf(), c.approved);
  EXPECT_EQ(terminal->_rejectedPaper->activeSelf(), !c.approved);
  EXPECT_EQ(terminal->_animator->GetCurrentAnimatorStateInfo(0).name, "Paper");
  EXPECT_TRUE(ButtonsIn());
  EXPECT_TRUE(Level()->Buttons().InputsActive()) << "the buttons listen";
  // Pay has already released the card, so one snap's length covers its way home, and 0.05 s is the
  // margin. The list then holds two cards, so the loops below see only the unpaid ones.
  Advance(FakeCCardController::SnapSeconds + 0.05);
  EXPECT_FALSE(card->gameObject()->activeSelf()) << "the paid card went home and off";
  EXPECT_EQ(Level()->_cardControllers.size(), 2u);

  for (const auto& other : Level()->_cardControllers) {
    EXPECT_TRUE(other->IsDisabled);
    const auto at = other->transform()->position();
    // The position is compared exactly: a drag of 2 units must not shift the card at all.
    DragTo(other->gameObject(), at + engine::Vector3(0, 0, 2), 0.2f);
    EXPECT_EQ(other->transform()->position(), at) << other->name() << " is deaf to touches";
  }

  // The right answer is tapped because a wrong one ends the level and leaves the others disabled.
  const Falsity truth = card->CardBehaviour()->GetFalsity();
  Tap(Button(truth)->gameObject());
  EXPECT_EQ(terminal->ScreenText(), terminal->_defaultText) << "the answer resets the screen";
  // The two advances check 0.05 s before the delay ends and 0.05 s after it.
  Advance(FakeCCLevelManager::NextCardDelay - 0.05);
  for (const auto& other : Level()->_cardControllers) EXPECT_TRUE(other->IsDisabled);
  Advance(0.1);
  for (const auto& other : Level()->_cardControllers) EXPECT_FALSE(other->IsDisabled) << "back 0.5 s after a right answer";
}

INSTANTIATE_TEST_SUITE_P(Payment, PaymentResponse,
                         ::testing::Values(ResponseCase{"RealCardContactless", 0, false, engine::Color::Green(), true},
                                           ResponseCase{"FakeCardThroughTheSlot", 1, true, engine::Color::Red(), false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fakecreditcardtest
