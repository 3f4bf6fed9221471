// The two stages. Drag and drop: a part is dragged on the plane z = -2 within its bounds; one
// released exactly _distanceToAccept from its place goes back (transient haptic 0.8 / 0.2),
// one released nearer settles; the last placed part sends one completed stage. Spray: the
// bottle ignores the d-pad in the stage's first second; a spot foamed twice counts once; the
// reveal starts at the first release after the last spot (the chronometer then does
// nothing), or 2.5 s after it with the finger down, and never before every spot is foamed.
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "tests/game/minigames/FakeJewel/FakeJewelFixture.h"

namespace fakejeweltest {
namespace {

// Projects through the mini-game's own camera and drops the depth, which leaves the pixel point a
// simulated touch needs.
engine::Vector2 ScreenOfWorld(FakeJewel_Minigame* game, const engine::Vector3& world) {
  const auto p = game->MiniGameCamera()->WorldToScreenPoint(world);
  return {p.x, p.y};
}

struct ReleaseCase {
  const char* name;
  // Zero makes the accept distance equal to the distance at the release; 0.001 leaves the part
  // just inside it.
  float acceptMargin;  // _distanceToAccept minus the distance at the release
  bool placed;
};

class FakeJewelPartRelease : public FakeJewelFixture, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(FakeJewelPartRelease, PlacedOnlyNearerThanTheAcceptDistance) {
  const auto& c = GetParam();
  StartOn(0);
  auto* part = DragDrop()->_objects[0].Get();
  const engine::Vector3 start = part->transform()->position();
  const engine::Vector3 place = part->_place->transform()->position();
  Touches().Press(0, ScreenOfWorld(Game(), start));
  // The finger stops 0.3 to the side of the place, so the part is let go at some distance from it
  // and the accept comparison has something to compare.
  Touches().MoveOver(0, ScreenOfWorld(Game(), place + engine::Vector3(0.3f, 0, 0)), 0.3f);
  // The wait outlasts the 0.3 s move, so that the part has caught up with the finger. A part still
  // moving would make the distance read below differ from the one at the release.
  Advance(1.2);
  EXPECT_TRUE(part->_place->_ghost->activeSelf()) << "the ghost shows while the part is held";
  EXPECT_NEAR(part->TargetMovementPosition().z, -2, 1e-4f);
  // The threshold is fitted to the part's distance instead of steering the finger to an exact
  // spot. At a distance of 0.4, margin 0 gives 0.4 and the part must go back, while margin 0.001
  // gives 0.401 and it must be placed.
  part->_distanceToAccept = part->DistanceToPlace() + c.acceptMargin;
  Touches().Release(0);
  Frames(1);
  EXPECT_FALSE(part->_place->_ghost->activeSelf());
  // Placing a part turns its input off, so the flag tells the two outcomes apart; a part that goes
  // back keeps its input on.
  EXPECT_EQ(!part->enableInput, c.placed);
  if (c.placed) {
    Advance(0.8);
    EXPECT_NEAR(engine::Vec::Distance(part->transform()->position(), part->_place->correctTransform->position()), 0, 1e-3f);
    EXPECT_EQ(TransientCalls(0.8f, 0.2f), 0);
    return;
  }
  EXPECT_EQ(TransientCalls(0.8f, 0.2f), 1);
  Advance(1);
  EXPECT_NEAR(engine::Vec::Distance(part->transform()->position(), start), 0, 1e-3f) << "back where it started";
  EXPECT_FALSE(Has("stage true"));
}

INSTANTIATE_TEST_SUITE_P(Releases, FakeJewelPartRelease,
                         ::testing::Values(ReleaseCase{"ExactlyAtTheAcceptDistanceGoesBack", 0, false},
                                           ReleaseCase{"JustNearerIsPlaced", 0.001f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FakeJewelFixture, DraggedPartStopsAtTheBounds) {
  StartOn(0);
  auto* part = DragDrop()->_objects[0].Get();
  Touches().Press(0, ScreenOfWorld(Game(), part->transform()->position()));
  struct Case {
    engine::Vector2 to;
    float x, y;  // the clamped drag point
  };
  // Two points near opposite corners reach all four limits: the first gives the least x and y, the
  // second the greatest. The z must stay at -2 both times, since clamping works only within the
  // drag plane.
  for (const Case& k : {Case{{5, 5}, -2.6f, 1.6f}, Case{{1075, 1915}, 2.6f, 6.0f}}) {
    Touches().MoveOver(0, k.to, 0.2f);
    Advance(0.3);
    EXPECT_NEAR(part->TargetMovementPosition().x, k.x, 1e-4f);
    EXPECT_NEAR(part->TargetMovementPosition().y, k.y, 1e-4f);
    EXPECT_NEAR(part->TargetMovementPosition().z, -2, 1e-4f);
  }
  Touches().Release(0);
  Frames(2);
}

TEST_F(FakeJewelFixture, LastPlacedPartSendsOneCompletedStage) {
  StartOn(1);
  Player()->Play(Game(), true);
  ASSERT_TRUE(AdvanceUntil([this] { return Level()->CurrentState() == JewelStages::Fisfis; }, 20)) << journal.Joined();
  // The index has moved past the last part, so it equals the number of parts.
  EXPECT_EQ(DragDrop()->ObjectIndex(), static_cast<int>(DragDrop()->_objects.size()));
  EXPECT_EQ(ContractTexts(), (std::vector<std::string>{"stage true"}));
  ASSERT_TRUE(AdvanceUntil([this] { return Gameplay()->_fakeReal->gameObject()->activeSelf(); }, 20));
  // Counted again once the answer panel shows, when the spray stage is over too; a second message
  // from either stage would raise the count to 2.
  EXPECT_EQ(journal.Count("stage true"), 1u) << "the spray stage sends none";
}

TEST_F(FakeJewelFixture, BottleIgnoresTheDpadInItsFirstSecondAndBeforeAPress) {
  StartOn(0);
  auto& parts = DragDrop()->_objects;
  // The parts are placed by touch here so that the test catches the change to Fisfis itself. The
  // bottle's first second is counted from that moment, and the checks below must fall within it.
  for (std::size_t i = 0; i < parts.size(); ++i) {
    auto* part = parts[i].Get();
    const auto from = Game()->MiniGameCamera()->WorldToScreenPoint(part->transform()->position());
    const auto to = Game()->MiniGameCamera()->WorldToScreenPoint(part->_place->transform()->position());
    Touches().Press(0, engine::Vector2(from.x, from.y));
    Touches().MoveOver(0, engine::Vector2(to.x, to.y), 0.3f);
    Advance(0.7);
    Touches().Release(0);
    Frames(1);
  }
  ASSERT_TRUE(AdvanceUntil([this] { return Level()->CurrentState() == JewelStages::Fisfis; }, 2));
  const engine::Vector3 rest = Bottle()->transform()->localPosition();
  Touches().Press(0, DpadPoint());
  Touches().MoveOver(0, DpadPoint() + engine::Vector2(150, 150), 0.3f);
  // With the finger down all along, this is still only about 0.5 s into the stage, so neither the
  // press nor the drag may have reached the bottle.
  Advance(0.5);
  EXPECT_FALSE(Bottle()->updateGo);
  EXPECT_FALSE(Bottle()->FirstClick());
  EXPECT_NEAR(engine::Vec::Distance(Bottle()->transform()->localPosition(), rest), 0, 1e-5f);
  // The finger is lifted before the bottle is enabled, so that the direct drag below comes without
  // a press.
  Touches().Release(0);
  ASSERT_TRUE(AdvanceUntil([this] { return Bottle()->updateGo; }, 1));
  // Enabled, but dragged before any press: nothing moves.
  Bottle()->DragObject(engine::Vector3(1, 1, 0));
  EXPECT_EQ(Bottle()->TargetPos(), rest);
  Touches().Press(0, DpadPoint());
  Touches().MoveOver(0, DpadPoint() + engine::Vector2(100, 0), 0.2f);
  Advance(0.4);
  EXPECT_TRUE(Bottle()->FirstClick());
  EXPECT_GT(Bottle()->transform()->localPosition().x, rest.x + 0.3f);
  Touches().Release(0);
  Frames(2);
}

TEST_F(FakeJewelFixture, SpotFoamedTwiceCountsOnceAndAnEarlyReleaseOnlyStopsTheSpray) {
  StartOn(0);
  ToSpray();
  auto* first = Spray()->_reveables[0].Get();
  Touches().Press(0, DpadPoint());
  Frames(2);
  Foam(first);
  // The second foaming of the same spot must leave the count at 1, or the stage could be ready to
  // reveal with spots still bare.
  Foam(first);
  EXPECT_EQ(Spray()->CurrentFoamedCount(), 1);
  EXPECT_TRUE(first->_animator->gameObject()->activeSelf());
  // Takes the bottle away from its start, so that its return after the release can be told from
  // never having moved.
  Touches().MoveOver(0, DpadPoint() + engine::Vector2(80, 0), 0.2f);
  Advance(0.3);
  Touches().Release(0);
  Frames(2);
  EXPECT_FALSE(Spray()->ReadyToReveal());
  EXPECT_FALSE(Spray()->StageCompletedFlag());
  EXPECT_TRUE(Bottle()->updateGo) << "the bottle stays in play";
  EXPECT_EQ(Bottle()->TargetPos(), Bottle()->InitialPos()) << "and goes back to where it started";
  EXPECT_FALSE(Bottle()->_fisfisses->isPlaying());
  // Three seconds is more than the 2.5 s limit, so a chronometer wrongly started by a single spot
  // would have ended by now and completed the stage.
  Advance(3);
  EXPECT_FALSE(Spray()->StageCompletedFlag());
}

struct RevealCase {
  const char* name;
  double releaseAfter;  // seconds after the last spot; negative: the finger stays down
  // The smaller of the release time and the 2.5 s limit: 0.05 and 2.0 stand as they are, and no
  // release gives 2.5.
  double revealAt;      // when the stage's reveal starts, after the last spot
};

class FakeJewelReveal : public FakeJewelFixture, public ::testing::WithParamInterface<RevealCase> {};

TEST_P(FakeJewelReveal, StartsAtTheFirstReleaseOrAtTheTimeLimit) {
  const auto& c = GetParam();
  StartOn(0);  // the real ring
  ToSpray();
  Touches().Press(0, DpadPoint());
  Frames(2);
  for (const auto& spot : Spray()->_reveables) Foam(spot.Get());
  const double lastFoamed = Now();
  ASSERT_TRUE(Spray()->ReadyToReveal());
  // The chronometer must be running here, or its being stopped at the end would prove nothing.
  ASSERT_TRUE(Spray()->_timer->IsRunning());
  bool released = false;
  double startedAt = -1;
  // The loop goes on after the reveal has started. The latest start, 2.5 s, plus the 2 s to
  // completion makes 4.5 s, so the final states can be checked after 5 s in every case.
  while (Now() - lastFoamed < 5) {
    if (!released && c.releaseAfter >= 0 && Now() - lastFoamed >= c.releaseAfter) {
      Touches().Release(0);
      released = true;
    }
    Frames(1);
    // Keeps only the first moment the flag is seen; -1 means it has not been seen yet.
    if (startedAt < 0 && Spray()->StageCompletedFlag()) startedAt = Now() - lastFoamed;
  }
  ASSERT_GE(startedAt, 0);
  // The release is made on the first frame at or after its time and the flag is read a frame
  // later, hence the two frames of tolerance.
  EXPECT_NEAR(startedAt, c.revealAt, 2 * Frame);
  EXPECT_FALSE(Spray()->_timer->IsRunning()) << "the chronometer's end does nothing more";
  EXPECT_FALSE(Bottle()->updateGo);
  EXPECT_EQ(Bottle()->_anim->GetCurrentAnimatorStateInfo(0).name, "Exit");
  // 1 s after the start the spots revealed: the genuine parts on a real ring.
  for (const auto& spot : Spray()->_reveables) {
    EXPECT_EQ(spot->_animator->GetCurrentAnimatorStateInfo(0).name, "Vanish");
    // Only a spot with gonnaReveal swaps its old object for the original one; the others keep the
    // old object. The fake object stays hidden on both kinds, because this ring is real.
    EXPECT_EQ(spot->_oldObject->activeSelf(), !spot->gonnaReveal);
    EXPECT_EQ(spot->_revealedOriginalObject->activeSelf(), spot->gonnaReveal);
    EXPECT_FALSE(spot->_revealedFakeObject->activeSelf());
  }
  EXPECT_TRUE(Gameplay()->_fakeReal->gameObject()->activeSelf()) << "the stage completed 2 s after the start";
  // In the case without a release the finger is still down, so it is lifted before the test ends.
  if (!released) Touches().Release(0);
  Frames(2);
}

INSTANTIATE_TEST_SUITE_P(Moments, FakeJewelReveal,
                         ::testing::Values(RevealCase{"ReleaseAtOnce", 0.05, 0.05}, RevealCase{"ReleaseWithinTheLimit", 2.0, 2.0},
                                           RevealCase{"NoRelease", -1, 2.5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FakeJewelFixture, OnlyTheFirstTapOnThePanelDecides) {
  StartOn(1);  // the fake necklace
  ToSpray();
  Touches().Press(0, DpadPoint());
  Frames(2);
  for (const auto& spot : Spray()->_reveables) Foam(spot.Get());
  // Every spot is foamed, so this release starts the reveal at once, and the 3 s below cover the 2
  // s until the panel.
  Touches().Release(0);
  auto* panel = Gameplay()->_fakeReal.Get();
  ASSERT_TRUE(AdvanceUntil([panel] { return panel->gameObject()->activeSelf(); }, 3));
  EXPECT_FALSE(Gameplay()->_glitters->activeSelf());
  EXPECT_TRUE(Click(panel->_fake.Get()));
  Frames(2);
  // One late tap on each button: neither a changed answer nor a repeated one may count. The
  // results are not checked, as only the outcome matters.
  Click(panel->_real.Get());
  Click(panel->_fake.Get());
  ASSERT_TRUE(AdvanceUntil([this] { return Has("finish true"); }, 3));
  Advance(0.5);
  // The whole list is compared in order, so a second score or finish caused by the late taps would
  // fail it.
  EXPECT_EQ(Outcome(), (std::vector<std::string>{"stage true", "score 80", "finish true", "score 50", "finish delay 0.10"}));
}

}  // namespace
}  // namespace fakejeweltest

namespace fakejeweltest {
namespace {

TEST_F(FakeJewelFixture, LevelWithoutItsSprayStageLogsAContentErrorAndGoesNoFurther) {
  StartOn(0);
  // Allowed before the stage is removed, as the error is logged during play. One stage is left,
  // index 0, and the level asks for index 1.
  AllowError("FakeJewel content: level Level_Ring has no stage 1 among its 1");
  Level()->_stages.pop_back();
  for (const auto& part : DragDrop()->_objects) {
    const auto from = Game()->MiniGameCamera()->WorldToScreenPoint(part->transform()->position());
    const auto to = Game()->MiniGameCamera()->WorldToScreenPoint(part->_place->transform()->position());
    Touches().Press(0, engine::Vector2(from.x, from.y));
    Touches().MoveOver(0, engine::Vector2(to.x, to.y), 0.3f);
    Advance(0.7);
    Touches().Release(0);
    Frames(2);
  }
  Advance(1);
  EXPECT_EQ(ContractTexts(), (std::vector<std::string>{"stage true"}));
  // The state still moves on to Fisfis, but no stage stands behind it, so the panel never opens.
  EXPECT_EQ(Level()->CurrentState(), JewelStages::Fisfis);
  EXPECT_EQ(Level()->CurrentStage(), nullptr);
  EXPECT_FALSE(Gameplay()->_fakeReal->gameObject()->activeSelf());
}

TEST_F(FakeJewelFixture, InstanceLastsAsLongAsItsGame) {
  StartOn(1);
  EXPECT_EQ(FakeJewel_Minigame::Instance(), Game());
  // The reference turns empty when the game is destroyed, which a plain pointer could not show.
  engine::Ref<FakeJewel_Minigame> first(Game());
  ASSERT_TRUE(PlayToEnd(true));
  ASSERT_TRUE(AdvanceUntil([&first] { return !first; }, 5)) << "the host destroys the finished game";
  // Empty, or the game of the next level.
  auto* instance = FakeJewel_Minigame::Instance();
  EXPECT_TRUE(instance == nullptr || instance == Game());
}

}  // namespace
}  // namespace fakejeweltest
