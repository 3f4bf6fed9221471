// Each customer is judged on its own record and by one stamp: an entry that no row of the
// customer names is real for it and shows no verdict of the customer before; from a stamp to
// the next customer's set-up every entry and both stamps refuse, so no connection brings the
// stamps back and no second stamp judges the next customer (or anyone, after the last).
#include "tests/game/minigames/PassportsPlease/PassportsPleaseFixture.h"

namespace passportspleasetest {
namespace {

class PassportsPleaseOneVerdict : public PassportsPleaseFixture {};

TEST_F(PassportsPleaseOneVerdict, AnEntryNoRowNamesIsRealForTheNextCustomer) {
  StartOnSheet({"Level_FakeThenReal", {{"Ada Fern", "1990", "Noll", {{HintType::Name, true}}}, {"Per Sund", "1985", "Vale", {}}}});
  UntilAtDesk(0);
  Connect(HintType::Name);
  ASSERT_TRUE(P(HintType::Name)->_crossParent->activeSelf());
  UntilStampsEnabled();
  PressStamp(true);
  UntilAtDesk(1);
  for (Hint* h : AllEntries()) {
    EXPECT_FALSE(h->IsFake) << ToString(h->HintType);
    if (h->IsHavingCheckBox) {
      EXPECT_FALSE(h->_crossParent->activeSelf()) << "no verdict of the customer before";
      EXPECT_FALSE(h->_tickParent->activeSelf());
    }
  }
  engine::Haptics::ClearCalls();
  Connect(HintType::Name);
  EXPECT_TRUE(P(HintType::Name)->_tickParent->activeSelf());
  EXPECT_FALSE(P(HintType::Name)->_crossParent->activeSelf());
  EXPECT_TRUE(T(HintType::Name)->_realParticle->isPlaying());
  EXPECT_EQ(HapticCount(engine::HapticTypes::Warning), 0);
  UntilStampsEnabled();
  PressStamp(false);
  ASSERT_TRUE(AdvanceUntil([this] { return FinishDelay() >= 0; }, 3)) << ContractJoined();
  EXPECT_EQ(Outcome(), (std::vector<std::string>{"score 40", "stage true", "score 40", "stage true", "finish true", "score 50",
                                                 "finish delay 1.00"}));
}

TEST_F(PassportsPleaseOneVerdict, FromAStampToTheNextCustomerNothingIsTouchedOrStamped) {
  StartOn(1);
  UntilAtDesk(0);
  Connect(HintType::City);  // the first customer's fake city
  UntilStampsEnabled();
  // Another pair opened, the stamp pressed while both entries are on their way.
  Touch(P(HintType::Name));
  Tap(T(HintType::Name)->gameObject());
  PressStamp(true);
  Advance(0.7);  // the fades have ended; the next customer's set-up is a second after the verdict
  EXPECT_EQ(EnabledCount(), 0) << "every entry refuses until the next set-up";
  EXPECT_FALSE(Stamp(false)->IsEnabled());
  Tap(Stamp(false)->gameObject());
  Tap(T(HintType::Photo)->gameObject());
  Advance(Breath);
  EXPECT_FALSE(T(HintType::Photo)->IsOpen()) << "refused";
  EXPECT_EQ(ContractTexts(), (std::vector<std::string>{"score 40", "stage true"}));
  UntilAtDesk(1);
  EXPECT_EQ(EnabledCount(), 10);
  EXPECT_FALSE(Stamp(false)->IsEnabled()) << "the next customer's stamps wait for its own connection";
}

TEST_F(PassportsPleaseOneVerdict, AConnectionJustBeforeTheStampBringsNoSecondStamp) {
  StartOn(0);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE("customer " + std::to_string(i + 1));
    UntilAtDesk(i);
    Connect(HintType::Photo);
    UntilStampsEnabled();
    // A second connection calls the stamps in again; the stamp comes down before they arrive.
    Touch(P(HintType::City));
    Tap(T(HintType::City)->gameObject());
    Tap(Stamp(Customer(i)->IsFake())->gameObject());
    Advance(0.5);
    EXPECT_FALSE(Stamp(true)->IsEnabled());
    EXPECT_FALSE(Stamp(false)->IsEnabled());
    PressStamp(!Customer(i)->IsFake());
    Advance(0.5);
  }
  ASSERT_TRUE(AdvanceUntil([this] { return FinishDelay() >= 0; }, 3)) << ContractJoined();
  EXPECT_EQ(Outcome(), (std::vector<std::string>{"score 40", "stage true", "score 40", "stage true", "finish true", "score 50",
                                                 "finish delay 1.00"}))
      << "one verdict per customer, none after the last";
}

}  // namespace
}  // namespace passportspleasetest
