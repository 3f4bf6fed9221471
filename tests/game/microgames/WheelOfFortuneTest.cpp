// The wheel of fortune: which slice a draw brings under the pointer and where a turn may end,
// the haptic ticks, what the main slice pays, and visits through the real scene: the locked
// item won on the mega wheel (selected, stored, shown by the tools), money without one, the
// free turn's analytics event, the mega wheel's answers and presses during a turn.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "game/framework/gamedata/GameDataManager.h"
#include "game/microgames/Spinner/SpinnerTemplate.h"
#include "platform/engine/Random.h"
#include "platform/engine/SettingsStore.h"
#include "platform/engine/Time.h"
#include "sdk/core/bus/EventPayloads.h"
#include "tests/game/microgames/MicroGameFixture.h"
#include "tests/support/EngineFixture.h"

namespace microgametest {
namespace {

using MicroGames::Spinner::MainSlice;
using MicroGames::Spinner::RewardedWheel;
using MicroGames::Spinner::Slice;
using MicroGames::Spinner::SoftWheel;
using MiniGameSystem::GameData::GameDataManager;
using MiniGameSystem::GameData::ItemStatus;
using MiniGameSystem::GameData::MiniGameTypes;
namespace ps = platform::services;
namespace sdk = com::quillop::sdk;
using WheelBase = MicroGames::Spinner::Wheel;

// ---- the wheel alone ----

class WheelAlone : public testsupport::EngineFixture {
 protected:
  // The wheel is built without the game around it: the scope covers the construction, and the
  // manager is searched for with true so that it is found while its object is still inactive.
  // Tests that only call the wheel's arithmetic leave it that way; those that let frames run call
  // Show first.
  void SetUp() override {
    EngineFixture::SetUp();
    engine::BuildScope scope;
    root = MicroGames::Spinner::BuildSpinnerTemplate(nullptr);
    manager = root->GetComponentInChildren<WheelOfFortuneManager>(true);
  }
  // The wheel scene shown, as the micro-game's activation shows it.
  void Show() {
    root->SetActive(true);
    manager->_mainObject->SetActive(true);
  }
  SoftWheel* Free() const { return manager->_currentLevel->SoftWheel.Get(); }
  RewardedWheel* Mega() const { return manager->_currentLevel->RewardedWheel.Get(); }

  engine::GameObject* root = nullptr;
  WheelOfFortuneManager* manager = nullptr;
};

// Six slices share the circle, so draw 0 takes slice 0 and any other r takes 6 - r, as in r 2
// giving slice 4. The bounds follow from the angles: the nearest end is -30 - 720 + 22.5 = -727.5,
// and the furthest is -30 - 1440 - 300 - 22.5 = -1792.5. That is two to four whole turns, up to
// five more slices of 60 degrees, and 22.5 degrees of play either way, which keeps the pointer off
// a slice's edge.
TEST_F(WheelAlone, ADrawOfRSelectsSliceSixMinusRAndEveryTurnEndsInRange) {
  const std::vector<std::pair<int, int>> slices = {{0, 0}, {1, 5}, {2, 4}, {3, 3}, {4, 2}, {5, 1}};
  for (const auto& [r, slice] : slices) EXPECT_EQ(WheelBase::SliceIndexFor(r), slice) << "r " << r;
  EXPECT_FLOAT_EQ(WheelBase::TargetAngle(0, 2, 0), -30 - 720);

  auto* wheel = Free();
  std::vector<bool> seenR(6, false);
  for (std::uint32_t seed = 1; seed <= 300; ++seed) {
    // A fixed seed per round makes a failing turn repeatable from the seed in the message.
    engine::Random::InitState(seed);
    wheel->RotateWheel();
    const auto turn = wheel->LastTurn();
    seenR[static_cast<std::size_t>(turn.r)] = true;
    EXPECT_GE(turn.target, -1792.5f) << "seed " << seed;
    EXPECT_LE(turn.target, -727.5f) << "seed " << seed;
    EXPECT_GE(turn.turns, 2);
    EXPECT_LE(turn.turns, 4);
    EXPECT_FLOAT_EQ(turn.target, WheelBase::TargetAngle(turn.r, turn.turns, turn.u));
    EXPECT_EQ(wheel->SelectedSlice(), wheel->Slices[static_cast<std::size_t>(WheelBase::SliceIndexFor(turn.r))].Get());
    // The turn is dropped before a frame runs. The flag has to be cleared along with the tween,
    // since a wheel whose turn has started ignores RotateWheel and LastTurn would go on returning
    // the old turn.
    engine::Tween::Cancel(wheel->gameObject());
    wheel->rotateStarted = false;
  }
  // An even draw would miss a given value 300 times running with a chance of (5/6)^300, so a gap
  // here means a value that cannot come up.
  for (int r = 0; r < 6; ++r) EXPECT_TRUE(seenR[static_cast<std::size_t>(r)]) << "r " << r << " never drawn";
}

// Checks the selection against the geometry: the slice is found from world positions after the
// turn has really run, without SliceIndexFor or the target angle, so an error shared by those two
// would still show.
TEST_F(WheelAlone, AfterEachTurnTheSliceUnderThePointerIsTheSelectedOne) {
  Show();
  auto* wheel = Free();
  // At a scale of zero all slices would lie on the centre and none would be highest; full scale
  // keeps their offsets apart.
  wheel->transform()->SetLocalScale(engine::Vector3(1));
  const auto centre = wheel->transform()->position();
  for (std::uint32_t seed : {3u, 8u, 21u, 34u, 55u, 89u}) {
    engine::Random::InitState(seed);
    wheel->RotateWheel();
    // The frame the turn stops, before the slice comes forward.
    ASSERT_TRUE(wheel->Particles);
    // The particles becoming active mark the stop. Stepping one frame at a time catches that very
    // frame, and the cap of 400 turns a wheel that never stops into a failure instead of an
    // endless loop.
    for (int frame = 0; frame < 400 && !wheel->Particles->activeSelf(); ++frame) Frames(1);
    ASSERT_TRUE(wheel->Particles->activeSelf());
    Slice* top = nullptr;
    // The pointer is at the top, so the slice with the greatest height above the centre is the one
    // under it. The start value lies below any real offset, so the first slice always replaces it.
    float best = -1e9f;
    for (const auto& slice : wheel->Slices) {
      const auto offset = slice->transform()->position() - centre;
      if (offset.y > best) best = offset.y, top = slice.Get();
    }
    EXPECT_EQ(top, wheel->SelectedSlice()) << "seed " << seed << ", r " << wheel->LastTurn().r;
    // The turn counts as running until the selected slice has finished coming forward; a
    // RotateWheel before that would be ignored.
    for (int frame = 0; frame < 200 && wheel->rotateStarted; ++frame) Frames(1);
    ASSERT_FALSE(wheel->rotateStarted);
    // Particles left active would end the next seed's wait at once, and the slices would be
    // measured before the wheel had turned.
    wheel->Particles->SetActive(false);
  }
}

// The expected ticks fit whole tens of degrees counted from the last angle that ticked, with the
// remainder dropped. From 330, 325 is only 5 away and gives none; 318 is 12 away and gives one;
// 290 is 28 from 318 and gives two; 12 is 278 further and gives 27. Angle 4 gives none, so 355 is
// counted from 12: 17 degrees through zero, one tick.
TEST_F(WheelAlone, HapticTicksSoundAboutEveryTenDegreesAlsoPastZero) {
  struct Step {
    float angle;
    int ticks;
  };
  // From the rest angle 330 toward decreasing angles, wrapping from 4 to 355.
  const std::vector<Step> steps = {{325, 0}, {318, 1}, {290, 2}, {12, 27}, {4, 0}, {355, 1}, {350, 0}, {344, 1}};
  // One wheel takes all the steps in order, because each count depends on the angle left by the
  // steps before; a row moved or removed changes the rows after it.
  auto* wheel = Free();
  for (const auto& step : steps) EXPECT_EQ(wheel->TickHaptics(step.angle), step.ticks) << "at " << step.angle;
}

// One row of the main slice's table. The amount in paid is what SliceGot must raise, where -1
// marks an item given in place of money.
struct MainSliceCase {
  const char* name;
  bool itemPlaced;
  int paid;
};

class MainSlicePays : public WheelAlone, public ::testing::WithParamInterface<MainSliceCase> {};

// Selects the slice directly, with no turn before it. The payment and the completion callback are
// separate moments: the amount must be out after 1.1 seconds, the callback must still be pending
// then and must have come by 2.1 seconds.
TEST_P(MainSlicePays, ItsAnimationPathPaysWhatItHolds) {
  const auto& c = GetParam();
  Show();
  auto* mega = Mega();
  // No free turn has been played here to bring the mega wheel up, so the test activates it itself.
  mega->gameObject()->SetActive(true);
  auto* slice = mega->_mainSlice.Get();
  // Without this flag the slice would take the tween path and the timings below would measure
  // something else.
  ASSERT_TRUE(slice && slice->_playSelectedAnimNotTween);
  if (c.itemPlaced) mega->SetRewObject(engine::Sprite::Create("item", nullptr));
  std::vector<int> paid;
  slice->SliceGot.Subscribe([&](int amount) { paid.push_back(amount); });
  bool done = false;
  slice->OnSelected([&] { done = true; });
  Advance(1.1);
  // Comparing the whole list also proves that the slice pays exactly once.
  EXPECT_EQ(paid, std::vector<int>{c.paid});
  EXPECT_FALSE(done) << "done a second after the animation's end";
  Advance(1.0);
  EXPECT_TRUE(done);
}

// The row's name becomes part of the test's name, so it may hold only letters, digits and
// underscores and must be unique in the table.
INSTANTIATE_TEST_SUITE_P(Table, MainSlicePays,
                         ::testing::Values(MainSliceCase{"WithoutAnItem", false, 250}, MainSliceCase{"WithAnItem", true, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- visits on the real scene ----

class WheelVisit : public MicroGameFixture {
 protected:
  // With this sequence the wheel comes up without a mini-game being played to its end first.
  void StartWithFrontWheel() {
    StartGame("\"3Aa\"");
    ASSERT_TRUE(AdvanceUntil([this] { return Wheel() != nullptr; }, 2)) << journal.Joined();
  }
  // The analytics events sent, by name.
  void WatchAnalytics() {
    // Events go into the same journal as the game's own entries, so their order can be compared.
    // The pointer form of any_cast gives null for another payload type, which is then skipped
    // instead of throwing. Call it before the game starts, or early events are missed.
    sdk::QuillopSDK::AddListener(sdk::QuillopEvent::InternalAnalytic::EventOccured, sdk::SdkObjectCallback([this](const std::any& p) {
                                   if (const auto* e = std::any_cast<sdk::AnalyticEventData>(&p))
                                     journal.Add("event " + e->eventName);
                                 }));
  }
  // True when every active skin under the live game is the rewarded one.
  bool ToolsShowTheRewardedSkin() const {
    // Inactive objects are searched too, but a skin counts only if its own switch is on, whatever
    // its parents' state. Requiring at least one rewarded skin keeps a game without any skins from
    // passing.
    int rewarded = 0, standard = 0;
    for (auto* t : LiveGame()->gameObject()->GetComponentsInChildren<engine::Transform>(true)) {
      if (!t->gameObject()->activeSelf()) continue;
      rewarded += t->gameObject()->name == "Skin_Rewarded";
      standard += t->gameObject()->name == "Skin_Standard";
    }
    return rewarded > 0 && standard == 0;
  }
};

// Follows a locked item from the slice's picture through the free turn, the video and the mega
// turn to the saved state. Item 1 becomes the selected one and item 0 drops to merely unlocked, so
// the selection moves instead of doubling.
TEST_F(WheelVisit, WithALockedItemTheMegaTurnGivesItAsTheSelectedItem) {
  StartWithFrontWheel();
  auto* wheel = Wheel();
  auto* mega = wheel->_currentLevel->RewardedWheel.Get();
  auto* slice = mega->_mainSlice.Get();
  EXPECT_EQ(wheel->ItemToChange(), 1);
  ASSERT_TRUE(slice->_objImage->sprite);
  EXPECT_EQ(slice->_objImage->sprite, LiveGame()->RewardedObjectSprites()[0]) << "item 1 shows picture entry 0";
  EXPECT_EQ(slice->_objImage->sprite->name, "FakeDetector_RewardedItem_1");
  // The picture takes the place of the money text on the slice; the two are not shown together.
  EXPECT_TRUE(slice->_objImage->transform()->parent()->gameObject()->activeSelf());
  EXPECT_FALSE(slice->_text->gameObject()->activeSelf());

  int selectionChanges = 0;
  GameDataManager::SelectedObjectChanged.Subscribe([&] { ++selectionChanges; });
  std::vector<int> megaPaid;
  Slice* landed = nullptr;
  // The handler keeps its own copy of the slice pointer, because the loop variable is gone by the
  // time a slice pays; the list and landed outlive the visit and are taken by reference.
  for (const auto& s : mega->Slices)
    s->SliceGot.Subscribe([&, s = s.Get()](int amount) {
      megaPaid.push_back(amount);
      landed = s;
    });
  ASSERT_TRUE(SpinFreeWheel());
  ASSERT_TRUE(VideoReady());
  // Read after the free turn, whose money is already in, so any difference later could come only
  // from the mega turn.
  const int moneyBefore = GameDataManager::Score();
  Click(wheel->_rewardedButton.Get());
  ASSERT_TRUE(AdvanceUntil([this] { return Wheel() == nullptr; }, 15)) << journal.Joined();
  EXPECT_EQ(megaPaid, std::vector<int>{-1});
  EXPECT_EQ(landed, slice) << "the mega turn lands on the main slice";
  EXPECT_EQ(journal.Count("micro finished true"), 1u);
  EXPECT_EQ(GameDataManager::Score(), moneyBefore) << "the item, no money";
  EXPECT_EQ(selectionChanges, 1);
  EXPECT_EQ(GameDataManager::GetRewardedItemData(MiniGameTypes::FakeDetector, 0), ItemStatus::Unlock);
  EXPECT_EQ(GameDataManager::GetRewardedItemData(MiniGameTypes::FakeDetector, 1), ItemStatus::Selected);
  // Checks the store itself, so a change held only in memory would fail; -1 comes back for a key
  // that was never written.
  EXPECT_EQ(engine::SettingsStore::GetInt("FakeDetector_RewardedItem_0", -1), static_cast<int>(ItemStatus::Unlock));
  EXPECT_EQ(engine::SettingsStore::GetInt("FakeDetector_RewardedItem_1", -1), static_cast<int>(ItemStatus::Selected));

  // The skins are read from the live game, so the next level has to start before they can be
  // judged.
  ASSERT_TRUE(AdvanceUntil([this] { return journal.Count("level started") > 0; }, 3));
  ASSERT_TRUE(AdvanceUntil([this] { return ToolsShowTheRewardedSkin(); }, 5)) << "the tools show the item won";
}

// With item 1 already unlocked nothing is left to win, and both turns pay money that must add up
// in the score. The free turn's event must follow its payment and be sent once.
TEST_F(WheelVisit, WithoutALockedItemTheMegaTurnPaysASlicesMoneyAndTheFreeTurnsEndIsReported) {
  engine::SettingsStore::SetInt("FakeDetector_RewardedItem_1", static_cast<int>(ItemStatus::Unlock));
  WatchAnalytics();
  StartWithFrontWheel();
  auto* wheel = Wheel();
  EXPECT_EQ(wheel->ItemToChange(), -1);
  auto* mega = wheel->_currentLevel->RewardedWheel.Get();
  EXPECT_FALSE(mega->_notPickedYet);
  std::vector<int> freePaid, megaPaid;
  // The payment is journalled as well as collected, so that InOrder can place it before the
  // analytics event.
  for (const auto& s : wheel->_currentLevel->SoftWheel->Slices)
    s->SliceGot.Subscribe([&](int amount) {
      freePaid.push_back(amount);
      journal.Add("free slice paid");
    });
  for (const auto& s : mega->Slices) s->SliceGot.Subscribe([&](int amount) { megaPaid.push_back(amount); });
  const int moneyAtStart = GameDataManager::Score();
  ASSERT_TRUE(SpinFreeWheel());
  EXPECT_TRUE(journal.InOrder({"free slice paid", "event GD_Wheel_LastSpin_Completed"})) << journal.Joined();
  EXPECT_EQ(journal.Count("event GD_Wheel_LastSpin_Completed"), 1u);
  ASSERT_EQ(freePaid.size(), 1u);
  EXPECT_EQ(GameDataManager::Score(), moneyAtStart + freePaid[0]);
  ASSERT_TRUE(VideoReady());
  Click(wheel->_rewardedButton.Get());
  ASSERT_TRUE(AdvanceUntil([this] { return Wheel() == nullptr; }, 15)) << journal.Joined();
  ASSERT_EQ(megaPaid.size(), 1u);
  // A positive amount rules out -1, the mark of an item.
  EXPECT_GT(megaPaid[0], 0);
  EXPECT_EQ(GameDataManager::Score(), moneyAtStart + freePaid[0] + megaPaid[0]);
  EXPECT_EQ(GameDataManager::GetRewardedItemData(MiniGameTypes::FakeDetector, 0), ItemStatus::Selected);
  EXPECT_EQ(journal.Count("event UI_Button_Rewarded_SpinMega"), 1u);
}

// A locked item alone is not enough: without a picture the wheel treats it as no item, logs the
// reason and leaves the main slice its money.
TEST_F(WheelVisit, ALockedItemWithoutAPictureIsNotPlacedAndTheMegaWheelPaysMoney) {
  StartGame("\"Aa3\"");
  // The list belongs to the live game and must be emptied before the wheel appears, which is why
  // this sequence has a game to play first.
  LiveGame()->RewardedObjectSpritesHideable.clear();
  ASSERT_TRUE(PlayToEnd(true));
  ASSERT_TRUE(AdvanceUntil([this] { return Wheel() != nullptr; }, 5)) << journal.Joined();
  auto* wheel = Wheel();
  EXPECT_EQ(wheel->ItemToChange(), -1);
  EXPECT_FALSE(wheel->_currentLevel->RewardedWheel->_notPickedYet);
  EXPECT_TRUE(log.Contains("has no picture or object to show")) << "logged";
  EXPECT_TRUE(wheel->_currentLevel->RewardedWheel->_mainSlice->_text->gameObject()->activeSelf()) << "the slice keeps its money";
}

enum class MegaAnswer { Decline, Watched, NotWatched, NoVideo };

// One answer and its result. closed says whether the wheel goes away, turned whether the mega
// wheel completes a turn; rewarded is read only when the wheel closes and picks the expected
// finish entry.
struct MegaCase {
  const char* name;
  MegaAnswer answer;
  bool closed;
  bool rewarded;
  bool turned;
  const char* event;
};

class WheelMegaAnswers : public WheelVisit, public ::testing::WithParamInterface<MegaCase> {};

TEST_P(WheelMegaAnswers, TheMegaWheelAnswersItsButtons) {
  const auto& c = GetParam();
  WatchAnalytics();
  StartWithFrontWheel();
  auto* wheel = Wheel();
  // The reference turns false once the manager is destroyed, which the raw pointer cannot show.
  engine::Ref<WheelOfFortuneManager> ref(wheel);
  auto* mega = wheel->_currentLevel->RewardedWheel.Get();
  bool turned = false;
  mega->OnTurnComplete.Subscribe([&](bool) { turned = true; });
  ASSERT_TRUE(SpinFreeWheel());
  ASSERT_TRUE(VideoReady());
  if (c.answer == MegaAnswer::NotWatched)
    Mediation().ScriptNextShow(ps::AdFormat::RewardedVideo, {ps::ShowOutcome::CloseWithoutReward, 0, ""});
  // Loads are held first, then a show elsewhere uses up the ready video. The other way round, a
  // replacement could load before the hold and the press would find a video after all.
  if (c.answer == MegaAnswer::NoVideo) {
    Mediation().HoldLoads(ps::AdFormat::RewardedVideo, true);
    sdk::QuillopSDK::ShowRewardedAd("Elsewhere");
    ASSERT_TRUE(AdvanceUntil([this] { return !Mediation().showing() && !sdk::QuillopSDK::IsRewardedAdReady(); }, 5));
    Advance(1.5);
  }
  Click(c.answer == MegaAnswer::Decline ? wheel->_noThanksButton.Get() : wheel->_rewardedButton.Get());
  // The result is ignored on purpose: in the rows where the wheel stays open this runs its full 12
  // seconds, and the next check judges either outcome.
  AdvanceUntil([this] { return Wheel() == nullptr; }, 12);
  EXPECT_EQ(Wheel() == nullptr, c.closed) << journal.Joined();
  EXPECT_EQ(turned, c.turned);
  // The press itself is reported, so the event is expected once even when no video is shown or
  // watched.
  EXPECT_EQ(journal.Count(std::string("event ") + c.event), 1u) << journal.Joined();
  if (c.closed) {
    EXPECT_EQ(journal.Count(c.rewarded ? "micro finished true" : "micro finished false"), 1u) << journal.Joined();
  } else {
    ASSERT_TRUE(ref);
    EXPECT_TRUE(wheel->_rewardedButton->isActiveAndEnabled()) << "the buttons stay available";
    EXPECT_TRUE(wheel->_noThanksButton->isActiveAndEnabled());
    // The feedback popup is for a missing video only; a video closed early leaves just the
    // buttons.
    EXPECT_EQ(c.answer == MegaAnswer::NoVideo, scene->canvas.feedback->IsOpen());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, WheelMegaAnswers,
    ::testing::Values(MegaCase{"Decline", MegaAnswer::Decline, true, false, false, "UI_Button_SpinMega_NoThanks"},
                      MegaCase{"Watched", MegaAnswer::Watched, true, true, true, "UI_Button_Rewarded_SpinMega"},
                      MegaCase{"NotWatched", MegaAnswer::NotWatched, false, false, false, "UI_Button_Rewarded_SpinMega"},
                      MegaCase{"NoVideo", MegaAnswer::NoVideo, false, false, false, "UI_Button_Rewarded_SpinMega"}),
    [](const auto& info) { return std::string(info.param.name); });

// Tries to disturb both turns, through the manager's handler or buttons and by calling the wheel
// directly, so the guard must hold at each level. An unchanged target shows that no new turn was
// drawn.
TEST_F(WheelVisit, APressDuringATurnDoesNothing) {
  StartWithFrontWheel();
  auto* wheel = Wheel();
  engine::Ref<WheelOfFortuneManager> ref(wheel);
  ASSERT_TRUE(AdvanceUntil([ref] { return ref->_freeSpinButton->isActiveAndEnabled(); }, 2));
  Click(wheel->_freeSpinButton.Get());
  Frames(5);
  auto* free = wheel->_currentLevel->SoftWheel.Get();
  ASSERT_TRUE(free->rotateStarted);
  const float target = free->LastTurn().target;
  wheel->FreeSpinButton();
  free->RotateWheel();
  EXPECT_FLOAT_EQ(free->LastTurn().target, target) << "the running turn goes on";

  // Ends also if the wheel has gone, so the reference is not followed after destruction.
  ASSERT_TRUE(AdvanceUntil([ref] { return !ref || ref->CurrentIsRewarded(); }, 10));
  ASSERT_TRUE(VideoReady());
  Click(wheel->_rewardedButton.Get());
  auto* mega = wheel->_currentLevel->RewardedWheel.Get();
  ASSERT_TRUE(AdvanceUntil([mega] { return mega->rotateStarted; }, 5));
  // Counted once the mega turn is under way, so the video that earned it is included and any
  // further show would raise the number.
  const auto shows = Mediation().calls().Count("ShowRewardedVideo");
  const float megaTarget = mega->LastTurn().target;
  Click(wheel->_rewardedButton.Get());
  Click(wheel->_noThanksButton.Get());
  mega->RotateWheel();
  Frames(3);
  EXPECT_EQ(Mediation().calls().Count("ShowRewardedVideo"), shows);
  EXPECT_FLOAT_EQ(mega->LastTurn().target, megaTarget);
  ASSERT_TRUE(AdvanceUntil([this] { return Wheel() == nullptr; }, 10));
  // A decline accepted during the turn would have ended the visit unrewarded; the one rewarded
  // finish shows that it was ignored.
  EXPECT_EQ(journal.Count("micro finished true"), 1u) << journal.Joined();
}

}  // namespace
}  // namespace microgametest
