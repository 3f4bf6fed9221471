// Packing the box through the real host and contract: nothing can be taken in the first second
// (the start clip shows the objects before that) and a press within 0.35 s of the last one on
// an object is refused; a held object lights and arms the free places of its shape, two
// fingers hold two objects and releasing one leaves the other's places lit; a full place or one
// of another shape never takes an object, which falls when released; a held object is
// kinematic with speculative detection, a falling one dynamic with continuous detection; its
// bounds hold it in view. Every place full: the outros, the woman the rewarded item chose among
// them, and the finish 1.4 s later after 0.01 s. The game's own player wins every play, a
// failure play too, with no popup; the level index wraps over the list. No place is of the
// default shape.
#include <map>

#include <gtest/gtest.h>

#include "game/framework/gamedata/GameDataManager.h"
#include "game/framework/managers/VibrationManager.h"
#include "game/minigames/FakeSaber/FakeSaberTemplate.h"
#include "game/minigames/FakeSaber/TriggerOnDisable.h"
#include "platform/engine/Haptics.h"
#include "platform/engine/SettingsStore.h"
#include "tests/game/minigames/FakeSaber/FakeSaberFixture.h"

namespace fakesabertest {
namespace {

using MiniGameSystem::GameData::GameDataManager;
using MiniGameSystem::GameData::ItemStatus;
using MiniGameSystem::Managers::VibrationManager;

TEST_F(FakeSaberFixture, NothingIsTakenInTheFirstSecondAndTheStartClipShowsTheObjectsBefore) {
  Activate(Kind::FakeSaber, 0, false);
  ASSERT_NE(Game(), nullptr);
  const double started = Now();
  ASSERT_TRUE(AdvanceUntil([this] { return TheLevel()->ObjectModelParent()->activeSelf(); }, 2));
  const double shown = Now() - started;
  EXPECT_LT(shown, Controller::ArmDelay);
  // A touch now takes nothing.
  Take(Object(1), -1, 3);
  EXPECT_FALSE(Object(1)->_objectDrag->Selected());
  EXPECT_FALSE(GhostLit(PlaceOf(ObjectType::Short)));
  Release();
  ASSERT_TRUE(AdvanceUntil([this] { return Object(0)->_objectDrag->ControlActive(); }, 2));
  EXPECT_NEAR(Now() - started, Controller::ArmDelay, 3 * Frame);
  EXPECT_GT(Now() - started - shown, 0.3);
}

TEST_F(FakeSaberFixture, TwoFingersHoldTwoShapesAndReleasingOneLeavesTheOthersLit) {
  StartOn();
  WaitForArming();
  PlacableObject* shortOne = ObjectOf(ObjectType::Short);
  PlacableObject* fat = ObjectOf(ObjectType::Fat);
  TakeToBand(shortOne, -1.3f, 0);
  TakeToBand(fat, 0.2f, 1);
  ASSERT_EQ(Ctrl()->SelectedObjects().size(), 2u);
  EXPECT_TRUE(GhostLit(PlaceOf(ObjectType::Short, 0)));
  EXPECT_TRUE(GhostLit(PlaceOf(ObjectType::Short, 1)));
  EXPECT_TRUE(GhostLit(PlaceOf(ObjectType::Fat)));
  EXPECT_FALSE(GhostLit(PlaceOf(ObjectType::Long)));
  EXPECT_TRUE(PlaceOf(ObjectType::Fat)->_objectPlaceTrigger->gameObject()->activeSelf()) << "armed";
  Release(0);
  EXPECT_FALSE(GhostLit(PlaceOf(ObjectType::Short)));
  EXPECT_TRUE(GhostLit(PlaceOf(ObjectType::Fat))) << "the fat one is still held";
  // Both short ones held, one let go: the other's places light again.
  Release(1);
  Advance(1);
  PlacableObject* otherShort = ObjectOf(ObjectType::Short, 1);
  TakeToBand(shortOne, -1.3f, 0);
  TakeToBand(otherShort, 0, 1);
  ASSERT_EQ(Ctrl()->SelectedObjects().size(), 2u);
  Release(0);
  EXPECT_TRUE(GhostLit(PlaceOf(ObjectType::Short, 0)));
  EXPECT_TRUE(PlaceOf(ObjectType::Short, 0)->_objectPlaceTrigger->gameObject()->activeSelf());
  Release(1);
  EXPECT_FALSE(GhostLit(PlaceOf(ObjectType::Short, 0)));
}

TEST_F(FakeSaberFixture, AFullPlaceOrOneOfAnotherShapeNeverTakesTheObject) {
  StartOn();
  WaitForArming();
  PlacableObject* first = ObjectOf(ObjectType::Short, 0);
  PlacableObject* second = ObjectOf(ObjectType::Short, 1);
  // The short place straight above the first short object, so the carry meets no other.
  ObjectPlace* fullPlace = PlaceOf(ObjectType::Short, 1);
  ObjectPlace* freePlace = PlaceOf(ObjectType::Short, 0);
  Seat(first, fullPlace);
  EXPECT_TRUE(fullPlace->IsFull());
  EXPECT_FALSE(freePlace->IsFull());
  EXPECT_EQ(first->transform()->parent(), fullPlace->PlaceParent());
  // The fat place, then the full short place (the way between them meets no free short one):
  // neither takes the second short object.
  const engine::Vector3 fatAt = PlaceOf(ObjectType::Fat)->transform()->position();
  Take(second, fatAt.x, fatAt.y);
  Advance(0.5);
  EXPECT_FALSE(second->Seated());
  EXPECT_TRUE(second->_placableObjectTrigger->gameObject()->activeSelf()) << "its volume is out after the turn";
  const engine::Vector3 fullAt = fullPlace->transform()->position();
  MoveTo(engine::Vector3(fullAt.x, fullAt.y, second->_objectDrag->_zPosOnHold), 0.2f);
  Advance(0.5);
  EXPECT_FALSE(second->Seated());
  EXPECT_FALSE(PlaceOf(ObjectType::Fat)->IsFull());
  EXPECT_TRUE(second->_rigidbody->isKinematic);
  EXPECT_EQ(second->_rigidbody->collisionDetectionMode, engine::CollisionDetectionMode::ContinuousSpeculative);
  Release();
  EXPECT_FALSE(second->_rigidbody->isKinematic);
  EXPECT_EQ(second->_rigidbody->collisionDetectionMode, engine::CollisionDetectionMode::Continuous);
  EXPECT_FALSE(second->_placableObjectTrigger->gameObject()->activeSelf());
  ASSERT_TRUE(AdvanceUntil([second] { return second->transform()->position().y < 1; }, 3)) << "it falls";
  ASSERT_TRUE(AdvanceUntil([second] { return second->_rigidbody->isGrounded(); }, 3));
  // Taken again, it goes into the free short place.
  Seat(second, freePlace);
  EXPECT_TRUE(second->Seated());
  EXPECT_EQ(second->transform()->parent(), freePlace->PlaceParent());
}

TEST_F(FakeSaberFixture, AHeldObjectStaysWithinItsBounds) {
  StartOn();
  WaitForArming();
  // The fat object: its one place lies off the way between the two corners.
  PlacableObject* object = ObjectOf(ObjectType::Fat);
  Take(object, -9, 12);
  EXPECT_FLOAT_EQ(object->transform()->position().x, object->_objectDrag->_minX);
  EXPECT_FLOAT_EQ(object->transform()->position().y, object->_objectDrag->_maxY);
  MoveTo(engine::Vector3(9, -4, object->_objectDrag->_zPosOnHold), 0.2f);
  EXPECT_FLOAT_EQ(object->transform()->position().x, object->_objectDrag->_maxX);
  EXPECT_FLOAT_EQ(object->transform()->position().y, object->_objectDrag->_minY);
  EXPECT_FLOAT_EQ(object->transform()->position().z, object->_objectDrag->_zPosOnHold);
  EXPECT_FALSE(object->Seated());
  Release();
}

struct WomanCase {
  const char* name;
  int selected;  // -1: nothing stored
  bool rewarded;
};

class FakeSaberWoman : public FakeSaberFixture, public ::testing::WithParamInterface<WomanCase> {};

TEST_P(FakeSaberWoman, TheLastSeatPlaysTheOutrosWithTheChosenWomanAndFinishesLater) {
  const auto& c = GetParam();
  const auto kind = Kind::FakeSaber;
  if (c.selected >= 0) {
    engine::SettingsStore::SetInt(GameDataManager::CastItemDataToString(kind, 1 - c.selected), static_cast<int>(ItemStatus::Unlock));
    engine::SettingsStore::SetInt(GameDataManager::CastItemDataToString(kind, c.selected), static_cast<int>(ItemStatus::Selected));
  }
  StartOn();
  EXPECT_EQ(Ctrl()->_rewardedWomanAnimator->gameObject()->activeSelf(), c.rewarded);
  EXPECT_EQ(Ctrl()->_womanAnimator->gameObject()->activeSelf(), !c.rewarded);
  WaitForArming();
  for (const auto& o : TheLevel()->_placableObjects) {
    ObjectPlace* place = nullptr;
    for (const auto& p : TheLevel()->_objectPlaces)
      if (!p->IsFull() && p->TypeOfPlace() == o->TypeOfObject()) {
        place = p.Get();
        break;
      }
    ASSERT_NE(place, nullptr);
    Seat(o.Get(), place);
    if (!Ctrl()->GameFinished()) Advance(0.4);
  }
  const double last = Now();
  const int places = static_cast<int>(TheLevel()->_objectPlaces.size());
  EXPECT_TRUE(Ctrl()->GameFinished());
  Frames(1);
  auto* woman = c.rewarded ? Ctrl()->_rewardedWomanAnimator.Get() : Ctrl()->_womanAnimator.Get();
  EXPECT_EQ(woman->GetCurrentAnimatorStateInfo(0).name, "WomanOutro");
  EXPECT_EQ(Ctrl()->CurrentWomanAnimator(), woman);
  EXPECT_EQ(Ctrl()->_manAnimator->GetCurrentAnimatorStateInfo(0).name, "ManOutro");
  EXPECT_EQ(Ctrl()->_boxAnimator->GetCurrentAnimatorStateInfo(0).name, "BoxOutro");
  EXPECT_EQ(Ctrl()->_cameraAnimator->GetCurrentAnimatorStateInfo(0).name, "CameraOutro");
  ASSERT_TRUE(AdvanceUntil([this] { return Has("finish true"); }, 3));
  EXPECT_NEAR(TimeOf("finish true") - last, Controller::FinishWait, 3 * Frame);
  Advance(0.5);
  ExpectOnlyTheFinish();
  EXPECT_EQ(HapticCount(engine::HapticTypes::Success), places) << "one a seat";
}

INSTANTIATE_TEST_SUITE_P(Items, FakeSaberWoman,
                         ::testing::Values(WomanCase{"ItemOne", 1, true}, WomanCase{"ItemZero", 0, false}, WomanCase{"NothingSaved", -1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

class FakeSaberPlays : public FakeSaberFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(FakeSaberPlays, EveryPlayEndsInASuccessWithoutAPopup) {
  const bool success = GetParam();
  StartOn();
  EXPECT_EQ(TheLevel()->name(), "Level_Sabers");
  ASSERT_TRUE(PlayToEnd(success)) << journal.Joined();
  for (const auto& o : TheLevel()->_placableObjects) EXPECT_TRUE(o->Seated()) << o->name();
  Advance(0.3);
  ExpectOnlyTheFinish();
  EXPECT_EQ(journal.Count("player: the packing game cannot be lost: played to its end"), success ? 0u : 1u) << journal.Joined();
  // The failure play's wrong offer is refused.
  EXPECT_EQ(journal.Count("player: Object_0 offered to a short place: not taken"), success ? 0u : 1u) << journal.Joined();
}

INSTANTIATE_TEST_SUITE_P(Plays, FakeSaberPlays, ::testing::Values(true, false),
                         [](const auto& info) { return std::string(info.param ? "Win" : "Lose"); });

// A level that is only a name, for a list longer than the authored one.
engine::Template NamedLevel(const std::string& name) {
  return {"FakeSaberTest/" + name, [name](engine::Transform* parent) {
            auto* o = engine::GameObject::Create(name, parent);
            o->AddComponent<Level>();
            return o;
          }};
}

struct WrapCase {
  int index;
  bool authored;  // the template's own list, else three named levels
  const char* level;
};

class FakeSaberWrap : public FakeSaberFixture, public ::testing::WithParamInterface<WrapCase> {};

// The one authored level has one identifier; copies of the template run through the framework's
// steps with the index show the wrap.
TEST_P(FakeSaberWrap, AnIndexPastTheListWrapsToItsLevel) {
  const auto& c = GetParam();
  StartOn();
  auto* root = BuildFakeSaberTemplate(nullptr);
  auto* copy = root->GetComponent<FakeSaberMiniGameManager>();
  if (!c.authored) copy->_controller->_levels = {NamedLevel("Level_A"), NamedLevel("Level_B"), NamedLevel("Level_C")};
  copy->BeforeActivationMiniGame(c.index, false);
  copy->AfterActivationMiniGame();
  ASSERT_NE(copy->_controller->CurrentLevel(), nullptr);
  EXPECT_EQ(copy->_controller->CurrentLevel()->name(), c.level);
  EXPECT_EQ(copy->_controller->CurrentLevel()->transform()->parent(), copy->_controller->transform());
  engine::Destroy(root);
  Frames(1);
}

INSTANTIATE_TEST_SUITE_P(Indexes, FakeSaberWrap,
                         ::testing::Values(WrapCase{5, true, "Level_Sabers"}, WrapCase{5, false, "Level_C"},
                                           WrapCase{3, false, "Level_A"}, WrapCase{7, false, "Level_B"}));

struct PressCase {
  const char* name;
  double gap;  // seconds from the first press to the second
  bool taken;
};

class FakeSaberPressWindow : public FakeSaberFixture, public ::testing::WithParamInterface<PressCase> {};

// A press, a release at once, and a second press after the gap: within 0.35 s of the first it
// is refused (no hold, no lit place, no haptic) and its release does nothing.
TEST_P(FakeSaberPressWindow, ASecondPressWithinTheWindowIsRefused) {
  const auto& c = GetParam();
  StartOn();
  WaitForArming();
  PlacableObject* object = ObjectOf(ObjectType::Fat);
  ObjectPlace* place = PlaceOf(ObjectType::Fat);
  Press(object->gameObject());
  const double first = Now();
  ASSERT_TRUE(object->_objectDrag->Selected());
  Release();
  ASSERT_FALSE(object->_objectDrag->Selected());
  ASSERT_TRUE(AdvanceUntil([first, &c] { return Now() - first >= c.gap - Frame / 2; }, 2));
  engine::Haptics::ClearCalls();
  Press(object->gameObject());
  EXPECT_EQ(object->_objectDrag->Selected(), c.taken);
  EXPECT_EQ(GhostLit(place), c.taken);
  EXPECT_EQ(Ctrl()->SelectedObjects().size(), c.taken ? 1u : 0u);
  EXPECT_EQ(HapticCount(engine::HapticTypes::Selection), c.taken ? 1 : 0);
  EXPECT_EQ(object->_rigidbody->isKinematic, c.taken);
  Advance(VibrationManager::WindowSeconds);  // the haptics' window after the press
  Release();
  EXPECT_EQ(HapticCount(engine::HapticTypes::MediumImpact), c.taken ? 1 : 0);
  EXPECT_FALSE(GhostLit(place));
  EXPECT_FALSE(object->_rigidbody->isKinematic);
}

INSTANTIATE_TEST_SUITE_P(Gaps, FakeSaberPressWindow,
                         ::testing::Values(PressCase{"AFifthOfASecond", 0.2, false}, PressCase{"JustInside", 0.3, false},
                                           PressCase{"JustOutside", 0.4, true}, PressCase{"ASecond", 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FakeSaberFixture, TheLevelHasNoPlaceOfTheDefaultShapeAndAnObjectForEveryPlace) {
  StartOn();
  std::map<ObjectType, int> places, objects;
  for (const auto& p : TheLevel()->_objectPlaces) ++places[p->TypeOfPlace()];
  for (const auto& o : TheLevel()->_placableObjects) ++objects[o->TypeOfObject()];
  EXPECT_EQ(places.count(ObjectType::Default), 0u);
  EXPECT_EQ(places, (std::map<ObjectType, int>{{ObjectType::Short, 2}, {ObjectType::Fat, 1}, {ObjectType::Long, 1}}));
  EXPECT_EQ(objects, places);
}

// The host's pause freezes the arming wait and a carry under way: the objects arm only once the
// game has run its second, a held object stays held across the pause and is seated when the
// finger goes on, and the finish still comes 1.4 s of play after the last seat.
TEST_F(FakeSaberFixture, APauseMidPlayLeavesTheEndAsItWas) {
  Activate(Kind::FakeSaber, 0, false);
  ASSERT_NE(Game(), nullptr);
  const double started = Now();
  Advance(0.5);
  Pause();
  Advance(5);
  Resume();
  EXPECT_FALSE(Object(0)->_objectDrag->ControlActive()) << "armed during the pause";
  WaitForArming();
  EXPECT_NEAR(Now() - started, 5 + Controller::ArmDelay, 3 * Frame);
  PlacableObject* longOne = ObjectOf(ObjectType::Long);
  ObjectPlace* longPlace = PlaceOf(ObjectType::Long);
  TakeToBand(longOne, longPlace->transform()->position().x);
  Pause();
  Advance(5);
  Resume();
  EXPECT_TRUE(longOne->_objectDrag->Selected());
  EXPECT_FALSE(longOne->Seated());
  const engine::Vector3 at = longPlace->transform()->position();
  MoveTo(engine::Vector3(at.x, at.y, longOne->_objectDrag->_zPosOnHold), 0.2f);
  ASSERT_TRUE(AdvanceUntil([longOne] { return longOne->Seated(); }, 1));
  Release();
  ASSERT_TRUE(PlayToEnd(true)) << journal.Joined();
  Advance(0.5);
  ExpectOnlyTheFinish();
}

TEST_F(FakeSaberFixture, TriggerOnDisableRunsEachListOnceTheEnableOnlyAfterADisable) {
  StartOn();
  auto* o = engine::GameObject::Create("Switched", Game()->transform());
  auto* trigger = o->AddComponent<TriggerOnDisable>();
  int disabled = 0, enabled = 0;
  trigger->ActionOnDisable.AddListener([&disabled] { ++disabled; });
  trigger->ActionOnEnable.AddListener([&enabled] { ++enabled; });
  o->SetActive(true);
  EXPECT_EQ(enabled, 0) << "no enable before a disable";
  for (int i = 0; i < 2; ++i) {
    o->SetActive(false);
    o->SetActive(true);
  }
  EXPECT_EQ(disabled, 1);
  EXPECT_EQ(enabled, 1);
}

}  // namespace
}  // namespace fakesabertest
