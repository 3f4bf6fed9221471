// The scraping game's sequence through the real host and contract: nothing before the
// character's start event; each object armed (its Warning haptic) 0.8 s after the start event
// or 2.6 s after the previous done report; a done report gives Success and "Defeat" at once
// and hides the object 1.4 s later; the finish asked 2.4 s after the last report; only the
// armed object's report counts; an empty level finishes a second after the start.
#include <gtest/gtest.h>

#include "tests/game/minigames/FakeSignature/FakeSignatureFixture.h"

namespace fakesignaturetest {
namespace {

using engine::HapticTypes;

// The timing checks allow their error in frames of this length: 2 * Frame is about 0.033 s.
constexpr double Frame = 1.0 / 60;

class FakeSignatureLevels : public FakeSignatureFixture, public ::testing::WithParamInterface<int> {};

// The parameter is the index of the authored level. Each expected time is counted from the start
// event or from reportedAt, which ReportScraped sets, so an error on one object does not add up
// over the next ones.
TEST_P(FakeSignatureLevels, ArmsReportsAndFinishesOnTheAuthoredTimes) {
  StartAuthored(GetParam());
  UntilStarted();
  EXPECT_TRUE(Contract().empty()) << "nothing before the start event: " << ContractJoined();
  for (std::size_t i = 0; i < ObjectCount(); ++i) {
    SCOPED_TRACE("object " + std::to_string(i));
    // On later turns reportedAt still holds the previous object's report. A report at 10 s hides
    // that object at 11.4 s and arms the next at 12.6 s.
    const double expectedArming = i == 0 ? startedAt + 0.8 : reportedAt + 2.6;
    UntilArmed(i);
    EXPECT_NEAR(LastHaptic(HapticTypes::Warning), expectedArming, 2 * Frame);
    // Lets the Warning haptic's window pass, so that the Success haptic of the report is not held
    // back by it.
    Advance(0.3);
    // The haptic count runs on over the objects, so the check is on the growth by one.
    const int successes = Haptics(HapticTypes::Success);
    ReportScraped(i);
    EXPECT_EQ(Haptics(HapticTypes::Success), successes + 1);
    // The haptic is asked inside the report call itself, with no frame between them, hence the
    // tiny tolerance.
    EXPECT_NEAR(LastHaptic(HapticTypes::Success), reportedAt, 1e-9);
    Frames(1);
    EXPECT_EQ(CharacterState(), "Defeat");
    auto* model = Object(i)->_objectModel.Get();
    ASSERT_TRUE(AdvanceUntil([model] { return !model->activeSelf(); }, 2));
    EXPECT_NEAR(engine::Time::unscaledTime() - reportedAt, 1.4, 2 * Frame);
  }
  ASSERT_TRUE(AdvanceUntil([this] { return Has("finish true"); }, 3)) << ContractJoined();
  // After the loop reportedAt is the last object's report: 1.4 s until it is hidden, then the
  // finish wait of 1 s.
  EXPECT_NEAR(TimeOf("finish true") - reportedAt, 2.4, 2 * Frame);
  Advance(0.5);
  EXPECT_NEAR(FinishDelay(), 0.01, 2 * Frame);
  EXPECT_EQ(OutcomeWithoutDelay(), (std::vector<std::string>{"finish true", "score 50"}));
  EXPECT_EQ(journal.Count("start event"), 1u);
}

INSTANTIATE_TEST_SUITE_P(Authored, FakeSignatureLevels, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? std::string("Qa") : std::string("Qb"); });

TEST_F(FakeSignatureFixture, OnlyTheArmedObjectsReportCounts) {
  StartAuthored(1);
  UntilStarted();
  // Half of the 0.8 s before the first object is armed.
  Advance(0.4);
  ReportScraped(0);  // still coming up
  Frames(1);
  EXPECT_EQ(Haptics(HapticTypes::Success), 0);
  EXPECT_NE(CharacterState(), "Defeat");

  UntilArmed(0);
  Advance(0.3);
  ReportScraped(1);  // not brought up yet
  ReportScraped(2);
  EXPECT_EQ(Haptics(HapticTypes::Success), 0);
  EXPECT_TRUE(Control()->IsArmed());

  ReportScraped(0);
  // Kept apart because ReportScraped overwrites reportedAt even when the game ignores the report.
  const double doneAt = reportedAt;
  Advance(0.3);
  // Had this one counted, the next object would be armed about 2.9 s after doneAt, well outside
  // the tolerance below.
  ReportScraped(0);  // a second report of the same object
  EXPECT_EQ(Haptics(HapticTypes::Success), 1);
  UntilArmed(1);
  EXPECT_NEAR(engine::Time::unscaledTime() - doneAt, 2.6, 2 * Frame) << "the second report moved nothing on";
}

TEST_F(FakeSignatureFixture, TextureChangesFromTheTenthOfTheRunAskForAHapticPreviewsNeverCount) {
  StartAuthored(0);
  UntilArmed(0);
  Advance(0.3);
  // Raises the texture's change event directly, without painting, so the number of changes is
  // exact and the object is never scraped by them.
  auto change = [this](std::size_t object, bool preview) {
    Object(object)->PaintableTexture()->OnChanged.Raise(preview);
    Advance(0.25);  // past the haptics window
  };
  for (int i = 0; i < 5; ++i) change(0, true);
  EXPECT_EQ(Control()->VibrationCounter(), 0);
  for (int n = 1; n <= 9; ++n) change(0, false);
  EXPECT_EQ(Haptics(HapticTypes::SoftImpact), 0) << "changes 1 to 9 are silent";
  change(0, false);
  EXPECT_EQ(Haptics(HapticTypes::SoftImpact), 1) << "the tenth asks";
  // A preview between two real changes neither asks for a haptic nor moves the count: the next
  // real change is the eleventh.
  change(0, true);
  change(0, false);
  EXPECT_EQ(Haptics(HapticTypes::SoftImpact), 2);

  ReportScraped(0);
  change(0, false);  // no longer armed: not heard
  EXPECT_EQ(Haptics(HapticTypes::SoftImpact), 2);
  UntilArmed(1);
  Advance(0.3);
  change(1, false);
  EXPECT_EQ(Haptics(HapticTypes::SoftImpact), 3) << "the count runs on over the objects";
  // Ten real changes, one after the preview and one on the second object make 12; the previews and
  // the change after the report are left out.
  EXPECT_EQ(Control()->VibrationCounter(), 12);
}

TEST_F(FakeSignatureFixture, ThePaintingToolIsOnOnlyWhileAFingerIsDownOnAnArmedObject) {
  StartAuthored(0);
  UntilStarted();
  const engine::Vector2 middle(540, 960);
  Press(middle);
  Frames(2);
  EXPECT_FALSE(Tool(0)->activeSelf()) << "not armed yet";
  Release();
  UntilArmed(0);
  Press(middle);
  Frames(1);
  EXPECT_TRUE(Tool(0)->activeSelf());
  Release();
  Frames(1);
  EXPECT_FALSE(Tool(0)->activeSelf());
  Press(middle);
  Frames(1);
  EXPECT_TRUE(Tool(0)->activeSelf()) << "a new touch shows it again";
  // The finger stays down from here through the report, so only the report can turn the tool off.
  Advance(0.3);
  ReportScraped(0);
  Frames(1);
  EXPECT_FALSE(Tool(0)->activeSelf()) << "done: off although the finger is down";
  Release();
}

// Here the report comes from real painting through the authored binding, not from ReportScraped.
TEST_F(FakeSignatureFixture, RubbingTheArmedObjectScrapesItAndReportsItDone) {
  StartAuthored(0);
  UntilArmed(0);
  auto* object = Object(0);
  auto* camera = Control()->GameCamera();
  // Turns a point in the model's own space into a screen point, worked out anew at each call, so
  // the rubbing follows the model wherever it stands.
  auto screen = [&](float x, float y) {
    const auto p = camera->WorldToScreenPoint(object->_objectModel->transform()->TransformPoint({x, y, 0}));
    return engine::Vector2(p.x, p.y);
  };
  Press(screen(-0.45f, 0.45f));
  // A back-and-forth path from the top left: even rows run to the right, odd rows to the left,
  // each followed by a short step down on the same side. Row 0 runs at y 0.45 and steps to 0.30;
  // row 6 runs at -0.45 and steps to -0.60.
  for (int row = 0; row < 7; ++row) {
    const float y = 0.45f - 0.15f * static_cast<float>(row);
    MoveTo(screen(row % 2 == 0 ? 0.45f : -0.45f, y), 0.15f);
    MoveTo(screen(row % 2 == 0 ? 0.45f : -0.45f, y - 0.15f), 0.05f);
  }
  Release();
  EXPECT_GE(object->PaintableTexture()->changedRatio(), ScrapedRatio);
  // The change counter reported it (its Success haptic may fall in a SoftImpact's window).
  EXPECT_FALSE(Control()->IsArmed());
  EXPECT_EQ(CharacterState(), "Defeat");
  EXPECT_GT(Haptics(HapticTypes::SoftImpact), 0) << "the rubbing's changes from the tenth on";
}

TEST_F(FakeSignatureFixture, AnEmptyLevelFinishesASecondAfterTheStart) {
  // A level sheet with a name and no objects.
  StartOn({{"Level_Empty", 0}});
  UntilStarted();
  ASSERT_TRUE(AdvanceUntil([this] { return Has("finish true"); }, 3)) << ContractJoined();
  // With no object to bring up or hide, only the finish wait of 1 s is left.
  EXPECT_NEAR(TimeOf("finish true") - startedAt, 1.0, 2 * Frame);
}

TEST_F(FakeSignatureFixture, AnEmptyObjectEntryIsAContentErrorAndTheNextObjectComes) {
  AllowError("FakeSignature content: level Level_ThreePapers has an empty object entry 0");
  StartAuthored(1);
  // Emptied after the level is built but before the start event, so the sequence meets the gap on
  // its first step.
  Control()->CurrentLevel()->_objectToControls[0] = nullptr;
  UntilStarted();
  UntilArmed(1);
  EXPECT_TRUE(log.ContainsError("FakeSignature content: level Level_ThreePapers has an empty object entry 0"));
  // A later object is armed 2.6 s after a report, 1.4 s of which is the wait to hide the previous
  // one. Nothing is hidden here, so 1.2 s remain, not the first object's 0.8 s.
  EXPECT_NEAR(LastHaptic(HapticTypes::Warning) - startedAt, 1.2, 2 * Frame) << "brought up as a later object";
}

struct PlayCase {
  int level;
  bool success;
};

class FakeSignaturePlays : public FakeSignatureFixture, public ::testing::WithParamInterface<PlayCase> {};

// The game's own player rubs every object until it is done; a failure play wins all the same.
TEST_P(FakeSignaturePlays, ThePlayerScrapesEveryObjectToTheFinish) {
  StartAuthored(GetParam().level);
  const std::size_t objects = ObjectCount();
  ASSERT_TRUE(PlayToEnd(GetParam().success, 60)) << ContractJoined();
  Advance(0.5);
  EXPECT_EQ(OutcomeWithoutDelay(), (std::vector<std::string>{"finish true", "score 50"}));
  // The player's journal numbers the objects from 1, so index 0 is looked up as "object 1".
  // Exactly one entry each shows that none was skipped or scraped twice.
  for (std::size_t i = 0; i < objects; ++i) EXPECT_EQ(journal.Count("player: object " + std::to_string(i + 1) + " scraped"), 1u) << journal.Joined();
}

INSTANTIATE_TEST_SUITE_P(Levels, FakeSignaturePlays,
                         ::testing::Values(PlayCase{0, true}, PlayCase{0, false}, PlayCase{1, true}, PlayCase{1, false}),
                         [](const auto& info) {
                           // Level 1 with success false gives "Qb_Lose"; the names must differ
                           // within the suite.
                           return std::string("Q") + static_cast<char>('a' + info.param.level) + (info.param.success ? "_Win" : "_Lose");
                         });

}  // namespace
}  // namespace fakesignaturetest
