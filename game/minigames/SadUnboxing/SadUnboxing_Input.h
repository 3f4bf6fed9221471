#pragma once
// The unboxing's two inputs. The scrub input of a drag step: its time runs at real speed from
// the first movement of a touch until the finger is lifted. The revealed item's input: the
// drag deltas that turn it.
#include "game/framework/input/DragRelayInput.h"
#include "game/framework/input/PlayerInputBase.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"

namespace MiniGames::SadUnboxing {

using MiniGameSystem::Input::PointerData;

class SadUnboxing_Input : public MiniGameSystem::Input::PlayerInputBase {
 public:
  SadUnboxing_Input() { SetFrameCallbacks(engine::CallbackUpdate); }

  engine::OwnedEvent<SadUnboxing_Input> OnDragging;
  engine::OwnedEvent<SadUnboxing_Input> OnRelease;
  engine::OwnedEvent<SadUnboxing_Input> OnSelected;

  bool _inputActivated = false;
  float CurrentTime = 0;
  bool _updateGo = false;

  // A step starts or ends: the time stops; at the end it returns to zero and the input is off.
  void ResetForStart() {
    _updateGo = false;
    _inputActivated = true;
  }
  void ResetForEnd() {
    CurrentTime = 0;
    _updateGo = false;
    _inputActivated = false;
  }
  void Update() override;

 protected:
  void OnMultitouchOtherFingersDragged(const PointerData&) override {}
  void OnObjectDragged(const PointerData& data) override;
  void OnObjectSelected(const PointerData&) override { OnSelected.Raise(); }
  void OnObjectReleased(const PointerData&) override;
  void OnFingerChanged(const PointerData&, int) override {}
  void InitOnActivate() override { MultiTouchSupport = true; }
};

class SadUnboxing_InputRevealedObject
    : public MiniGameSystem::Input::DragRelayInput<SadUnboxing_InputRevealedObject> {};

}  // namespace MiniGames::SadUnboxing
