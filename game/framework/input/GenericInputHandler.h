/*
 * Turns the protected hooks of the input base class into public events, so other objects can
 * listen without deriving from it. The first-touch notice is a temporary subscription of the
 * handler to its own select event.
 */
#pragma once
// The general input controller: re-raises the tracked finger's select, drag and release.
// RegisterFirstTouch makes the next select raise OnFirstTouch once.
#include "game/framework/input/PlayerInputBase.h"

namespace MiniGameSystem::Input {

class GenericInputHandler : public PlayerInputBase {
 public:
  bool _multiTouchEnabled = false;

  engine::OwnedEvent<GenericInputHandler, const PointerData&> OnDrag;
  engine::OwnedEvent<GenericInputHandler, const PointerData&> OnSelect;
  engine::OwnedEvent<GenericInputHandler, const PointerData&> OnRelease;
  engine::OwnedEvent<GenericInputHandler, const PointerData&> OnFirstTouch;

  void RegisterFirstTouch() { OnSelect.Subscribe<&GenericInputHandler::FirstTouch>(this); }
  void FirstTouch(const PointerData& data) {
    // Unsubscribing comes before raising, so a listener that calls RegisterFirstTouch again from
    // OnFirstTouch keeps its new registration.
    OnSelect.Unsubscribe<&GenericInputHandler::FirstTouch>(this);
    OnFirstTouch.Raise(data);
  }

 protected:
  void OnMultitouchOtherFingersDragged(const PointerData&) override {}
  void OnObjectDragged(const PointerData& data) override { OnDrag.Raise(data); }
  void OnObjectSelected(const PointerData& data) override { OnSelect.Raise(data); }
  void OnObjectReleased(const PointerData& data) override { OnRelease.Raise(data); }
  void OnFingerChanged(const PointerData&, int) override {}
  // The flag is read only when the controller is activated; a later change takes effect at the
  // next ActivateController.
  void InitOnActivate() override { MultiTouchSupport = _multiTouchEnabled; }
};

}  // namespace MiniGameSystem::Input
