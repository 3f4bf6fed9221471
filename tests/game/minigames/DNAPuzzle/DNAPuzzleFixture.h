#pragma once
// The DNA game on the mini-game bench (the real scene, host and contract), with its own
// helpers: the level, the tablet's pieces and slots, the object sent to the analyser, a piece
// dragged by a board offset as a finger would, and a held piece put straight on a board point.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/minigames/DNAPuzzle/DNAPuzzleMinigameManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/input/TouchScript.h"
#include "platform/engine/tween/Tween.h"
#include "platform/engine/ui/Button.h"
#include "tests/gamebench/MiniGameBench.h"

namespace dnapuzzletest {

using namespace MiniGames::DNAPuzzle_Minigame;
using namespace MiniGames::DNAPuzzle_Minigame::DNAPuzzleScripts;
using Kind = MiniGameSystem::GameData::MiniGameTypes;

class DNAPuzzleFixture : public gamebench::MiniGameBench {
 protected:
  static constexpr double Frame = 1.0 / 60;
  static constexpr int Vase = 2;  // the level with two slots close together

  void StartOn(int levelIndex) {
    Activate(Kind::DNAPuzzle, levelIndex);
    ASSERT_NE(Game(), nullptr);
    ASSERT_NE(Level(), nullptr);
  }
  // Started, the object tapped into the box and every piece enabled.
  void StartOnTablet(int levelIndex) {
    StartOn(levelIndex);
    if (HasFatalFailure()) return;
    engine::GameObject* object = Level()->_objectBehaviour->gameObject();
    ASSERT_TRUE(AdvanceUntil([object] { return object->activeSelf(); }, 5)) << "the customer never put the object down";
    Tap(object);
    ASSERT_TRUE(AdvanceUntil([this] { return Part(0)->IsEnabled(); }, 5)) << "the tablet never came up";
  }

  DNAPuzzleMinigameManager* Game() const { return MiniGameBench::Game<DNAPuzzleMinigameManager>(); }
  DNAPuzzleLevelManager* Level() const { return Game()->CurrentLevel(); }
  DNAPuzzleTabletBehaviour* Tablet() const { return Level()->_tabletBehaviour.Get(); }
  DNAPuzzleInteractablePart* Part(int i) const { return Tablet()->_interactableParts[static_cast<std::size_t>(i)].Get(); }
  DNAPuzzleSlotBehaviour* Slot(int i) const { return Tablet()->_slotBehaviours[static_cast<std::size_t>(i)].Get(); }
  int PartCount() const { return static_cast<int>(Tablet()->_interactableParts.size()); }
  // The slot of the piece's own type, and one of another type.
  DNAPuzzleSlotBehaviour* RightSlot(const DNAPuzzleInteractablePart* part) const {
    for (const auto& s : Tablet()->_slotBehaviours)
      if (s->SlotType == part->SlotType) return s.Get();
    return nullptr;
  }
  DNAPuzzleSlotBehaviour* WrongSlot(const DNAPuzzleInteractablePart* part) const {
    for (const auto& s : Tablet()->_slotBehaviours)
      if (s->SlotType != part->SlotType && s->IsSlotEmpty) return s.Get();
    return nullptr;
  }
  engine::GameObject* Button(const char* name) const { return Game()->_endDecisionAnimator->transform()->Find(name)->gameObject(); }
  bool ButtonsShown() const { return Button("RealButton")->transform()->localScale().x > 0; }
  static bool Resting(DNAPuzzleInteractablePart* part) { return !engine::Tween::IsTweening(part->gameObject()); }
  static double Now() { return engine::Time::unscaledTime(); }

  // Pressed, dragged by the board offset (a hundredth of a unit a pixel) and released.
  void DragBy(DNAPuzzleInteractablePart* part, const engine::Vector3& offset, int finger = 0) {
    const engine::Vector2 from = ScreenOf(part->gameObject());
    Press(from, finger);
    MoveTo(from + engine::Vector2(offset.x, offset.y) / DNAPuzzleInteractablePart::DragStep, 0.2f, finger);
    Release(finger);
  }
  void DragInto(DNAPuzzleInteractablePart* part, const DNAPuzzleSlotBehaviour* slot) {
    DragBy(part, slot->transform()->localPosition() - part->transform()->localPosition());
    ASSERT_TRUE(AdvanceUntil([part] { return Resting(part); }, 1));
  }
  // Held by the finger (a short drag, so the piece counts as dragged), then put on the board
  // point and left there for a few physics steps.
  void Hold(DNAPuzzleInteractablePart* part, int finger) {
    const engine::Vector2 from = ScreenOf(part->gameObject());
    Press(from, finger);
    MoveTo(from + engine::Vector2(0, 20), 0.05f, finger);
  }
  void PutAt(DNAPuzzleInteractablePart* part, float x, float y) {
    part->transform()->SetLocalPosition(engine::Vector3(x, y, part->transform()->localPosition().z));
    Advance(0.1);
  }
  int Count(const std::string& text) const {
    const auto texts = ContractTexts();
    return static_cast<int>(std::count(texts.begin(), texts.end(), text));
  }
};

}  // namespace dnapuzzletest
