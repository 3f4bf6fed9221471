// Comparing by touch: the locking between the two devices (an open entry leaves only its own
// type touchable, a second touch closes it and frees everything), a connection's fill, verdict
// and fade, no second line while an entry fades, the stamps only after each customer's first
// connection, the tutorial's four steps once and in order, and the locking for later
// customers.
#include "tests/game/minigames/PassportsPlease/PassportsPleaseFixture.h"

namespace passportspleasetest {
namespace {

using engine::HapticTypes;

class PassportsPleaseEntries : public PassportsPleaseFixture {};

// A three-customer level whose first customer has a fake name.
PassportsPleaseLevelSheet FakeNameFirst() {
  // An empty last list means no fake rows, so the second and third customers are real. The right
  // stamps for this sheet are therefore true, false, false.
  return {"Level_FakeNameFirst",
          {{"Ada Fern", "1990", "Noll", {{HintType::Name, true}}}, {"Per Sund", "1985", "Vale", {}}, {"Ulla Rime", "1977", "Moss", {}}}};
}

TEST_F(PassportsPleaseEntries, AnOpenEntryLeavesOnlyItsTypeTouchableOnBothDevices) {
  struct Case {
    const char* what;
    bool firstOnPassport;
    HintType first;
    bool secondOnPassport;
    HintType second;
    // Exactly one of refused and connected is true in each case: types that differ are refused,
    // equal types connect. Both outcomes are tried starting from either device.
    bool refused;     // the second touch gives the refusal haptic only
    bool connected;   // the second touch makes the connection
  };
  const Case cases[] = {
      {"passport name, then tablet city", true, HintType::Name, false, HintType::City, true, false},
      {"passport name, then tablet name", true, HintType::Name, false, HintType::Name, false, true},
      {"tablet city, then passport photo", false, HintType::City, true, HintType::Photo, true, false},
      {"tablet stamp, then passport stamp", false, HintType::Stamp, true, HintType::Stamp, false, true},
  };
  StartOn(0);
  UntilAtDesk(0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Hint* first = c.firstOnPassport ? P(c.first) : T(c.first);
    Hint* second = c.secondOnPassport ? P(c.second) : T(c.second);
    // Haptics add up over the cases, so each case compares with the counts at its own start.
    const int refusals = RefusalCount();
    const int light = HapticCount(HapticTypes::LightImpact);
    Touch(first);
    EXPECT_TRUE(first->IsOpen());
    // Five types on two devices make 10 entries; with one open, 2 stay enabled and 8 are locked.
    EXPECT_EQ(EnabledCount(), 2) << "only the pair of the open type takes touches";
    Touch(second);
    EXPECT_EQ(RefusalCount() - refusals, c.refused ? 1 : 0);
    // The first touch gives one light impact. An accepted second touch gives another, making 2; a
    // refused one gives the refusal haptic instead, so the count stays at 1.
    EXPECT_EQ(HapticCount(HapticTypes::LightImpact) - light, c.refused ? 1 : 2);
    EXPECT_EQ(second->IsOpen(), c.connected);
    EXPECT_EQ(first->Fill() > 0, c.connected) << "the line fills on a connection only";
    // After a refusal the first entry is still open and has to be touched again to close. A
    // connected pair closes by itself within the second that follows.
    if (!c.connected) Touch(first);  // closes it
    Advance(1);
    EXPECT_FALSE(first->IsOpen());
    EXPECT_EQ(EnabledCount(), 10) << "closed or hidden, every entry of both devices takes touches again";
  }
}

TEST_F(PassportsPleaseEntries, AConnectionFillsThenShowsTheVerdictAndBothFade) {
  struct Case {
    HintType type;
    bool fake;
  };
  StartOnSheet(FakeNameFirst());
  UntilAtDesk(0);
  for (const Case c : {Case{HintType::Name, true}, Case{HintType::City, false}}) {
    SCOPED_TRACE(ToString(c.type));
    Hint* p = P(c.type);
    Hint* t = T(c.type);
    EXPECT_EQ(p->IsFake, c.fake);
    // Cleared for each connection, so the single verdict haptic counted below belongs to this one.
    engine::Haptics::ClearCalls();
    Touch(p);
    // The connection's time is read directly after this tap, as the checks that follow are
    // measured from it in hundredths of a second.
    Tap(t->gameObject());
    const double connected = engine::Time::time();
    // The line takes about 0.6 s to fill, so at 0.3 s it is half full and no verdict may show yet.
    // The tolerance of 0.05 in fill is 0.03 s, or about two frames.
    AdvanceUntil([&] { return engine::Time::time() - connected >= 0.3; }, 1);
    EXPECT_NEAR(p->Fill(), 0.5f, 0.05f);
    EXPECT_FALSE(p->_tickParent->activeSelf());
    EXPECT_FALSE(p->_crossParent->activeSelf());
    // Just after the line is full: the verdict is out and the fade has begun, but it is not over
    // until the check at 0.95 s.
    AdvanceUntil([&] { return engine::Time::time() - connected >= 0.62; }, 1);
    EXPECT_EQ(p->_crossParent->activeSelf(), c.fake);
    EXPECT_EQ(p->_tickParent->activeSelf(), !c.fake);
    EXPECT_EQ(t->_fakeParticle->isPlaying(), c.fake);
    EXPECT_EQ(t->_realParticle->isPlaying(), !c.fake);
    EXPECT_EQ(HapticCount(c.fake ? HapticTypes::Warning : HapticTypes::Success), 1);
    EXPECT_FALSE(p->IsOpen()) << "both close as they start to fade";
    EXPECT_FALSE(t->IsOpen());
    AdvanceUntil([&] { return engine::Time::time() - connected >= 0.95; }, 1);
    for (Hint* h : {p, t}) {
      EXPECT_FLOAT_EQ(h->Fill(), 0);
      EXPECT_FALSE(h->_highLight->activeSelf());
    }
    EXPECT_EQ(EnabledCount(), 10);
    EXPECT_EQ(p->_crossParent->activeSelf(), c.fake) << "the verdict stays until the next customer";
  }
}

TEST_F(PassportsPleaseEntries, AConnectionOnAPairStillFadingDrawsNoLineAgain) {
  StartOn(0);
  UntilAtDesk(0);
  Touch(P(HintType::Name));
  Tap(T(HintType::Name)->gameObject());
  const double connected = engine::Time::time();
  AdvanceUntil([&] { return engine::Time::time() - connected >= 0.62; }, 1);
  // Guards the test's premise: had the fade already ended, the taps below would make an ordinary
  // new connection.
  ASSERT_TRUE(engine::Tween::IsTweening(P(HintType::Name)->gameObject())) << "the fade is under way";
  // Both touched again during the fade: open, but the line only keeps fading.
  Tap(P(HintType::Name)->gameObject());
  Tap(T(HintType::Name)->gameObject());
  // Taken after both taps. A restarted fill would make the value rise over the next three frames,
  // while the old fade makes it fall.
  const float during = P(HintType::Name)->Fill();
  EXPECT_LT(during, 1.0f);
  Frames(3);
  EXPECT_LT(P(HintType::Name)->Fill(), during) << "no new fill started";
  Advance(1);
  EXPECT_FLOAT_EQ(P(HintType::Name)->Fill(), 0);
  EXPECT_FLOAT_EQ(T(HintType::Name)->Fill(), 0);
}

TEST_F(PassportsPleaseEntries, TheStampsComeOnlyAfterEachCustomersFirstConnection) {
  StartOn(1);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE("customer " + std::to_string(i + 1));
    UntilAtDesk(i);
    // The journal as it stands at this customer's start: it must be unchanged after the early
    // stamp and longer by exactly two entries after the valid one.
    const auto before = ContractTexts();
    Advance(1);
    EXPECT_FALSE(Stamp(false)->IsEnabled());
    PressStamp(false);
    Advance(1);
    EXPECT_EQ(ContractTexts(), before) << "a stamp before the first connection does nothing";
    Touch(P(HintType::Photo));
    Touch(T(HintType::Photo));
    UntilStampsEnabled();
    EXPECT_NEAR((Level()->_stampsParent->transform()->position() - Level()->_stampShowPoint->position()).y, 0, 0.01);
    // Passing the customer's own IsFake makes this the right stamp for either kind, so the loop
    // does not depend on who is real in this level.
    PressStamp(Customer(i)->IsFake());
    ASSERT_TRUE(AdvanceUntil([this, before] { return ContractTexts().size() == before.size() + 2; }, 2)) << ContractJoined();
    EXPECT_FALSE(Stamp(false)->IsEnabled());
    EXPECT_FALSE(Stamp(true)->IsEnabled());
  }
}

TEST_F(PassportsPleaseEntries, TheTutorialStepsRunOnceInOrderOverTheLevel) {
  StartOn(2);
  auto* tutorial = Game()->_tutorialAnimation.Get();
  std::vector<std::string> steps;
  // Adds a state only when it differs from the last one noted, so a state lasting many frames
  // gives one entry, while a return to an earlier state would add it again. That is how the list
  // shows each step running once.
  auto record = [&] {
    const auto state = tutorial->GetCurrentAnimatorStateInfo(0);
    for (const char* s : {"Hidden", "Enter", "Stage2", "Stage3", "Exit"})
      if (state.IsName(s) && (steps.empty() || steps.back() != s)) steps.push_back(s);
  };
  Player()->Play(Game(), true);
  ASSERT_TRUE(AdvanceUntil(
      [&] {
        // Called from inside the wait's condition, so the animator is sampled each time the
        // condition is checked during the whole play, until the finish is journalled.
        record();
        return FinishDelay() >= 0;
      },
      40))
      << ContractJoined();
  EXPECT_EQ(steps, (std::vector<std::string>{"Enter", "Stage2", "Stage3", "Exit"}));
  EXPECT_TRUE(Level()->TutorialCompleted());
}

TEST_F(PassportsPleaseEntries, TheLockingHoldsForTheSecondAndThirdCustomers) {
  StartOnSheet(FakeNameFirst());
  UntilAtDesk(0);
  Connect(HintType::Name);
  UntilStampsEnabled();
  PressStamp(true);
  for (int i = 1; i < 3; ++i) {
    SCOPED_TRACE("customer " + std::to_string(i + 1));
    UntilAtDesk(i);
    // Checked anew for each customer, since the locking has to survive the change from one to the
    // next.
    EXPECT_TRUE(Passport()->LockingConnected());
    const int refusals = RefusalCount();
    Touch(P(HintType::Name));
    EXPECT_EQ(EnabledCount(), 2);
    Touch(T(HintType::City));
    EXPECT_EQ(RefusalCount() - refusals, 1);
    Touch(T(HintType::Name));
    Advance(1);
    EXPECT_EQ(EnabledCount(), 10);
    // These customers have no fake rows, so the name gets a tick here, although the first
    // customer's name was fake.
    EXPECT_TRUE(P(HintType::Name)->_tickParent->activeSelf());
    UntilStampsEnabled();
    PressStamp(false);
  }
  // The finish may come only after the third stamp, the last of this sheet's three customers.
  ASSERT_TRUE(AdvanceUntil([this] { return Has("finish true"); }, 3)) << ContractJoined();
}

}  // namespace
}  // namespace passportspleasetest
