// The hand tools and the clues, played by touches in the real host: pick-up, drag and return;
// fills cancelled by leaving and restarted from zero; one fill at a time on a detector; found
// clues reporting once; the material display over a found clue; the smell that survives
// leaving its clue and dies on release.
#include <gtest/gtest.h>

#include "game/minigames/FakeDetector/FakeDetectorFillBehaviour.h"
#include "platform/engine/input/PointerRouter.h"
#include "tests/game/minigames/FakeDetector/FakeDetectorFixture.h"

namespace fakedetectortest {
namespace {


// The tests drive one finger, pointer 0, through a fixed sequence: Open starts the level and waits
// for the shoe, PickUp presses a tool, CarryTo and CarryBy move the held finger, and LetGo
// releases it. The helpers advance time themselves, so their waits count towards any fill that is
// running. Results are read from the clues and tools, the recorded haptics and the journal.
class FakeDetectorToolsTest : public FakeDetectorFixture {
 protected:
  void Open(LevelIDs id) {
    StartOn(id);
    WaitForShoe();
    // StartOn has already cleared the haptics, but the shoe opens after that. Clearing again keeps
    // anything fired during the opening out of the tests' counts.
    engine::Haptics::ClearCalls();
  }
  engine::GameObject* Clue(std::size_t i) { return Level()->_clueBehaviours.at(i)->gameObject(); }
  // The cast gives null when the clue at this index is of another class, and at() throws when the
  // index is out of range.
  FakeDetectorClueBehaviour* FullClue(std::size_t i) {
    return dynamic_cast<FakeDetectorClueBehaviour*>(Level()->_clueBehaviours.at(i).Get());
  }
  // Presses the tool and waits for its lift.
  void PickUp(engine::GameObject* tool) {
    // The finger stays down when this returns. The carry helpers move this same pointer, so they
    // belong between PickUp and LetGo.
    Touches().Press(0, ScreenOf(tool));
    Advance(0.25);
  }
  void CarryTo(const engine::Vector3& world) {
    Touches().MoveOver(0, ScreenOf(world), 0.2f);
    Advance(0.25);
  }
  // The offset is added to the pointer's current position, so (0, -300) followed by (0, 300)
  // brings the finger back to where it was. A failed assertion here leaves this helper only; the
  // calling test runs on.
  void CarryBy(const engine::Vector2& pixels) {
    const auto* data = engine::PointerRouter::Get()->PointerData(0);
    ASSERT_NE(data, nullptr);
    Touches().MoveOver(0, data->position + pixels, 0.1f);
    Advance(0.15);
  }
  // The default wait outlasts the flight home, which ToolHandling places between 0.25 and 0.35 s
  // after the release.
  void LetGo(double settle = 0.4) {
    Touches().Release(0);
    Advance(settle);
  }
  // Counts reports and not clues, so a clue that reported twice would show up as one too many.
  std::size_t Stages() const { return journal.Count("stage true"); }
};

// One tool with a level that contains it and its expected held pose. The lamp's row, for example,
// expects it 2 units higher on y and turned by 55 degrees.
struct ToolCase {
  const char* name;
  LevelIDs level;
  ToolType tool;
  float lift;
  float turn;  // degrees between the held and the rest rotation
};

engine::GameObject* ToolObject(FakeDetectorLevelManager* level, ToolType t) {
  switch (t) {
    case ToolType::UVLight: return level->UVLighterController->gameObject();
    case ToolType::MagnifyingGlass: return level->MagnifyingGlassController->gameObject();
    case ToolType::MaterialChecker: return level->MaterialCheckerController->gameObject();
    case ToolType::SmellDetector: return level->SmellDetector->gameObject();
  }
  // Reached only when the value is none of the four tools above.
  return nullptr;
}

class ToolHandling : public FakeDetectorToolsTest, public ::testing::WithParamInterface<ToolCase> {};

TEST_P(ToolHandling, PressLiftsAndTurnsDragMovesAndReleaseSendsHome) {
  const auto& c = GetParam();
  Open(c.level);
  auto* tool = ToolObject(Level(), c.tool);
  // The rest pose has to be read before the press, because the lift, the turn and the landing are
  // all measured against it.
  const auto start = tool->transform()->position();
  const auto startRotation = tool->transform()->rotation();
  PickUp(tool);
  EXPECT_NEAR(tool->transform()->position().y, start.y + c.lift, 1e-4);
  EXPECT_NEAR(engine::Quat::Angle(tool->transform()->rotation(), startRotation), c.turn, 0.1);
  EXPECT_EQ(HapticCount(engine::HapticTypes::LightImpact), 1);

  const auto before = tool->transform()->position();
  // The press was at the tool's rest point on screen, so the finger moves by exactly (100, 50)
  // pixels. The tool must follow by 1.0 on x and 0.5 on z, a hundred pixels to the unit, and keep
  // its lifted height.
  Touches().Move(0, ScreenOf(start) + engine::Vector2(100, 50));
  Frames(3);
  const auto after = tool->transform()->position();
  EXPECT_NEAR(after.x - before.x, 1.0f, 1e-4);
  EXPECT_NEAR(after.z - before.z, 0.5f, 1e-4);
  EXPECT_NEAR(after.y, before.y, 1e-4);

  // The two waits bracket the landing: no soft impact at 0.25 s after the release, exactly one at
  // 0.35 s.
  LetGo(0.25);
  EXPECT_EQ(HapticCount(engine::HapticTypes::SoftImpact), 0) << "still flying home";
  Advance(0.1);
  EXPECT_NEAR(engine::Vec::Distance(tool->transform()->position(), start), 0.0f, 1e-4);
  EXPECT_NEAR(engine::Quat::Angle(tool->transform()->rotation(), startRotation), 0.0f, 0.1);
  EXPECT_EQ(HapticCount(engine::HapticTypes::SoftImpact), 1) << "the landing";
}

INSTANTIATE_TEST_SUITE_P(Tools, ToolHandling,
                         ::testing::Values(ToolCase{"Lamp", LevelIDs::Ab, ToolType::UVLight, 2, 55},
                                           ToolCase{"MagnifyingGlass", LevelIDs::Ab, ToolType::MagnifyingGlass, 3, 55},
                                           ToolCase{"MaterialChecker", LevelIDs::Ab, ToolType::MaterialChecker, 2, 35},
                                           ToolCase{"SmellDetector", LevelIDs::Ac, ToolType::SmellDetector, 1, 25}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FakeDetectorToolsTest, LeavingAHalfFilledClueCancelsTheFillAndComingBackTakesTheFullTime) {
  Open(LevelIDs::Aa);
  auto* clue = FullClue(0);  // the lamp's
  auto* bar = clue->GetFillBehaviour()->_fillObjParent.Get();
  // Read from the detector, so the waits below follow the authored fill time.
  const float fill = Level()->UVLighterController->uvLightTriggerDetector->_delayTimeToDetect;
  PickUp(Level()->UVLighterController->gameObject());
  CarryTo(clue->transform()->position());
  EXPECT_TRUE(bar->activeSelf()) << "filling";
  Advance(fill * 0.5);
  CarryBy(engine::Vector2(0, -300));
  EXPECT_FALSE(bar->activeSelf()) << "the bar hides when the lamp leaves";
  // A whole fill time away from the clue: a fill that had merely hidden its bar and run on would
  // finish here.
  Advance(fill);
  EXPECT_FALSE(clue->IsFound);
  CarryBy(engine::Vector2(0, 300));
  // With the 0.15 s wait inside CarryBy this comes to fill - 0.05 s, just short of a full fill but
  // more than the half that would be left if the earlier progress had been kept. The next 0.3 s
  // takes it past the full time.
  Advance(fill - 0.2);
  EXPECT_FALSE(clue->IsFound) << "the fill starts again from zero";
  Advance(0.3);
  EXPECT_TRUE(clue->IsFound);
  EXPECT_EQ(Stages(), 1u);
  EXPECT_TRUE(clue->GetFillBehaviour()->_realParticle->isPlaying()) << "a real clue";
  EXPECT_FALSE(clue->GetFillBehaviour()->_fakeParticle->isPlaying());
}

TEST_F(FakeDetectorToolsTest, ADetectorFillsOneClueAtATimeAndAFoundClueNeverReportsAgain) {
  Open(LevelIDs::Ac);
  auto* first = FullClue(0);
  auto* second = FullClue(3);  // both the magnifier's, side by side; one real, one fake
  // The midpoint keeps both clues within the glass's reach, so the second can fill later without
  // the finger moving.
  const auto between = (first->transform()->position() + second->transform()->position()) * 0.5f;
  const float fill = Level()->MagnifyingGlassController->magnifyingGlassTriggerDetector->_delayTimeToDetect;
  PickUp(Level()->MagnifyingGlassController->gameObject());
  CarryTo(between);
  Advance(fill * 0.5);
  // Either clue may be taken first, so the test counts active bars and does not expect a
  // particular one.
  const int filling = (first->GetFillBehaviour()->_fillObjParent->activeSelf() ? 1 : 0) +
                      (second->GetFillBehaviour()->_fillObjParent->activeSelf() ? 1 : 0);
  EXPECT_EQ(filling, 1) << "one fill at a time";
  Advance(fill * 0.5 + 0.1);
  EXPECT_EQ(Stages(), 1u);
  EXPECT_NE(first->IsFound, second->IsFound);
  // The magnifier's icons open in list order, each with the result of the clue just found.
  auto* firstIcon = Level()->_checkpoints[0].Get();
  auto* secondIcon = Level()->_checkpoints[3].Get();
  // Must be worked out while just one clue is found; once both are, IsFound no longer tells which
  // came first.
  const bool foundFake = first->IsFound ? first->IsFake : second->IsFake;
  EXPECT_TRUE(firstIcon->IsOpen());
  EXPECT_FALSE(secondIcon->IsOpen());
  Advance(0.1);
  Advance(fill + 0.1);
  EXPECT_EQ(Stages(), 2u) << "the other clue fills once the first is done";
  EXPECT_TRUE(first->IsFound && second->IsFound);
  EXPECT_TRUE(secondIcon->IsOpen());
  // Gives the icons time to grow to full scale. As one clue is real and the other fake, the icons
  // must show opposite results: if the first find was fake, icon 0 shows its fake side and icon 3
  // its real side.
  Advance(2);
  EXPECT_FLOAT_EQ((foundFake ? firstIcon->_fakeParent : firstIcon->_realParent)->transform()->localScale().x, 1.0f);
  EXPECT_FLOAT_EQ((foundFake ? secondIcon->_realParent : secondIcon->_fakeParent)->transform()->localScale().x, 1.0f);
  // Leaves both clues and comes back, then waits, to give a repeated fill or report the chance to
  // happen.
  CarryBy(engine::Vector2(0, -300));
  CarryBy(engine::Vector2(0, 300));
  Advance(2);
  EXPECT_EQ(Stages(), 2u) << "found clues never report again";
  EXPECT_FALSE(first->GetFillBehaviour()->_fillObjParent->activeSelf());
  EXPECT_FALSE(second->GetFillBehaviour()->_fillObjParent->activeSelf());
}

TEST_F(FakeDetectorToolsTest, AFoundMaterialShowsAgainWheneverTheCheckerComesBack) {
  Open(LevelIDs::Ab);
  auto* clue = FullClue(1);  // the material clue, first display
  auto* checker = Level()->MaterialCheckerController.Get();
  const float fill = checker->materialCheckerTrigger->_delayTimeToDetect;
  PickUp(checker->gameObject());
  CarryTo(clue->transform()->position());
  // The label reads "wait" during a scan and goes back to "scan" after the release.
  EXPECT_EQ(checker->_text->text, "wait");
  EXPECT_TRUE(checker->IsScanning);
  Advance(fill + 0.1);
  ASSERT_TRUE(clue->IsFound);
  EXPECT_TRUE(checker->_obj1_mat->activeSelf());
  EXPECT_FALSE(checker->_obj2_mat->activeSelf());
  CarryBy(engine::Vector2(0, -300));
  EXPECT_FALSE(checker->_obj1_mat->activeSelf()) << "hidden when the checker leaves";
  EXPECT_FALSE(clue->_scanBody->activeSelf());
  // No fill time is waited for here: a found clue shows its material on contact, and the stage
  // count stays at one.
  CarryBy(engine::Vector2(0, 300));
  EXPECT_TRUE(checker->_obj1_mat->activeSelf()) << "shown again over the found clue";
  EXPECT_TRUE(clue->_scanBody->activeSelf());
  EXPECT_EQ(Stages(), 1u);
  // Released while still over the clue, so it is the release that hides the display and not
  // leaving the clue.
  LetGo();
  EXPECT_FALSE(checker->_obj1_mat->activeSelf()) << "hidden on release";
  EXPECT_FALSE(checker->materialCheckerTrigger->gameObject()->activeSelf());
  EXPECT_EQ(checker->_text->text, "scan");
  // The gauge's blend shape runs backwards: weight 100 is the empty gauge.
  EXPECT_NEAR(checker->_filler->GetBlendShapeWeight(0), 100.0f, 1e-3) << "the gauge empties";
}

TEST_F(FakeDetectorToolsTest, ASmellGoesOnAfterLeavingTheClueAndDiesOnRelease) {
  Open(LevelIDs::Ac);
  auto* clue = FullClue(2);  // the smell clue, fake
  auto* smell = Level()->SmellDetector.Get();
  PickUp(smell->gameObject());
  CarryTo(clue->transform()->position());
  Advance(0.2);
  EXPECT_EQ(smell->State(), FakeDetectorSmellDetector::SmellState::Smelling);
  // The detector stays in the hand. The state goes back to Normal while the smell is still
  // running, so Normal does not mean that nothing is pending.
  CarryBy(engine::Vector2(0, -300));
  EXPECT_EQ(smell->State(), FakeDetectorSmellDetector::SmellState::Normal) << "leaving shows the normal state";
  // A full delay counted from after the leaving, which covers whatever was left of the smell.
  Advance(smell->_delayTimeToDetect);
  EXPECT_TRUE(clue->IsFound) << "the smell completes away from the clue";
  EXPECT_EQ(smell->State(), FakeDetectorSmellDetector::SmellState::SmelledFake);
  EXPECT_EQ(Stages(), 1u);
}

TEST_F(FakeDetectorToolsTest, ReleasingTheSmellDetectorLosesTheSmell) {
  Open(LevelIDs::Ac);
  auto* clue = FullClue(2);
  auto* smell = Level()->SmellDetector.Get();
  PickUp(smell->gameObject());
  CarryTo(clue->transform()->position());
  Advance(0.3);
  LetGo();
  // Twice the delay, so a smell that had survived the release would have completed by now.
  Advance(smell->_delayTimeToDetect * 2);
  EXPECT_FALSE(clue->IsFound);
  EXPECT_EQ(smell->State(), FakeDetectorSmellDetector::SmellState::Normal);
  EXPECT_EQ(Stages(), 0u);
}

TEST_F(FakeDetectorToolsTest, ClueOfAnotherToolIsIgnored) {
  Open(LevelIDs::Ab);
  auto* clue = FullClue(0);  // the lamp's
  PickUp(Level()->MagnifyingGlassController->gameObject());
  CarryTo(clue->transform()->position());
  // The inactive bar checked below rules out a fill still under way after this wait, as well as a
  // completed find.
  Advance(3);
  EXPECT_FALSE(clue->IsFound);
  EXPECT_FALSE(clue->GetFillBehaviour()->_fillObjParent->activeSelf());
  EXPECT_EQ(Stages(), 0u);
}

}  // namespace
}  // namespace fakedetectortest
