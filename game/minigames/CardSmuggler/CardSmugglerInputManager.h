#pragma once
// The drag input the held item listens to: the tracked finger's press, drags (with their
// movement in pixels) and release. Other fingers and finger changes are ignored.
#include "game/framework/input/PlayerInputBase.h"
#include "platform/engine/Event.h"

namespace MiniGames::CardSmuggler_Minigame::CardSmugglerScripts {

class CardSmugglerInputManager : public MiniGameSystem::Input::PlayerInputBase {
 public:
  using PointerData = MiniGameSystem::Input::PointerData;

  bool _multiTouchSupport = true;

  engine::OwnedEvent<CardSmugglerInputManager, const PointerData&> OnDrag;
  engine::OwnedEvent<CardSmugglerInputManager> OnSelected;
  engine::OwnedEvent<CardSmugglerInputManager> OnReleased;

 protected:
  void OnMultitouchOtherFingersDragged(const PointerData&) override {}
  void OnObjectDragged(const PointerData& data) override { OnDrag.Raise(data); }
  void OnObjectSelected(const PointerData&) override { OnSelected.Raise(); }
  void OnObjectReleased(const PointerData&) override { OnReleased.Raise(); }
  void OnFingerChanged(const PointerData&, int) override {}
  void InitOnActivate() override { MultiTouchSupport = _multiTouchSupport; }
};

}  // namespace MiniGames::CardSmuggler_Minigame::CardSmugglerScripts
