#pragma once
// The packing game on the mini-game bench (the real scene, host and contract), with its own
// helpers: the controller, the level's places and objects, an object taken by a finger and
// carried onto a world point of its holding depth.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/minigames/FakeSaber/FakeSaberMiniGameManager.h"
#include "game/minigames/FakeSaber/ObjectDrag.h"
#include "platform/engine/Time.h"
#include "tests/gamebench/MiniGameBench.h"

namespace fakesabertest {

using namespace MiniGames::FakeSaber_Minigame::FakeSaberScripts;
using Kind = MiniGameSystem::GameData::MiniGameTypes;

class FakeSaberFixture : public gamebench::MiniGameBench {
 protected:
  static constexpr double Frame = 1.0 / 60;
  // A held object's height in the band between the lying objects and the row of places: it
  // touches no place there, so a carry through the band seats nothing.
  static constexpr float BandY = 1.9f;

  void StartOn(int levelIndex = 0) {
    Activate(Kind::FakeSaber, levelIndex);
    ASSERT_NE(Game(), nullptr);
    ASSERT_NE(Ctrl()->CurrentLevel(), nullptr);
  }
  void WaitForArming() {
    ASSERT_TRUE(AdvanceUntil([this] { return Object(0)->_objectDrag->ControlActive(); }, 3)) << "the objects were never armed";
  }

  FakeSaberMiniGameManager* Game() const { return MiniGameBench::Game<FakeSaberMiniGameManager>(); }
  Controller* Ctrl() const { return Game()->_controller.Get(); }
  Level* TheLevel() const { return Ctrl()->CurrentLevel(); }
  ObjectPlace* Place(int i) const { return TheLevel()->_objectPlaces[static_cast<std::size_t>(i)].Get(); }
  PlacableObject* Object(int i) const { return TheLevel()->_placableObjects[static_cast<std::size_t>(i)].Get(); }
  // The first object or place of the shape.
  PlacableObject* ObjectOf(ObjectType type, int nth = 0) const {
    for (const auto& o : TheLevel()->_placableObjects)
      if (o->TypeOfObject() == type && nth-- == 0) return o.Get();
    return nullptr;
  }
  ObjectPlace* PlaceOf(ObjectType type, int nth = 0) const {
    for (const auto& p : TheLevel()->_objectPlaces)
      if (p->TypeOfPlace() == type && nth-- == 0) return p.Get();
    return nullptr;
  }
  static bool GhostLit(const ObjectPlace* place) { return place->_ghostObject->activeSelf(); }
  static double Now() { return engine::Time::unscaledTime(); }

  // Pressed where it lies, then carried onto the point (x, y) at its holding depth, and held.
  void Take(PlacableObject* object, float x, float y, int finger = 0) {
    Press(object->gameObject(), finger);
    MoveTo(engine::Vector3(x, y, object->_objectDrag->_zPosOnHold), 0.3f, finger);
  }
  // Held in the band at x.
  void TakeToBand(PlacableObject* object, float x, int finger = 0) { Take(object, x, BandY, finger); }
  void Seat(PlacableObject* object, const ObjectPlace* place, int finger = 0) {
    const engine::Vector3 at = place->transform()->position();
    Take(object, at.x, at.y, finger);
    ASSERT_TRUE(AdvanceUntil([object] { return object->Seated(); }, 2)) << object->name();
    Release(finger);
  }
  // The run's outcome is a success alone: no stage, no score of the game's own, the finish
  // after its 0.01 s delay, then the framework's end score.
  void ExpectOnlyTheFinish() {
    auto outcome = Outcome();
    ASSERT_FALSE(outcome.empty()) << ContractJoined();
    EXPECT_EQ(outcome.back().rfind("finish delay", 0), 0u) << ContractJoined();
    outcome.pop_back();
    EXPECT_EQ(outcome, (std::vector<std::string>{"finish true", "score 50"})) << ContractJoined();
    EXPECT_LE(FinishDelay(), FakeSaberMiniGameManager::FinishDelay + Frame);
    EXPECT_FALSE(Has("second chance opening"));
  }
};

}  // namespace fakesabertest
