/*
 * Bridges the engine's pointer interfaces to subscribable events, so input controllers can react
 * to touches without implementing those interfaces. Each callback passes the engine's pointer data
 * on unchanged and keeps no state. Down and up are raised on the instance first and then on a
 * shared static event, while drags stay on the instance.
 */
#pragma once
// Receives the engine's pointer-down, drag and pointer-up events of its object and re-raises
// them; the static events hear every handler of the scene.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/input/PointerHandlers.h"

namespace MiniGameSystem::Input {

using PointerData = engine::PointerEventData;

class InputEventHandler : public engine::Behaviour,
                          public engine::IPointerDownHandler,
                          public engine::IDragHandler,
                          public engine::IPointerUpHandler {
 public:
  // All work here starts from pointer events, so the component asks for no frame callbacks.
  InputEventHandler() { SetFrameCallbacks(engine::CallbackNone); }

  engine::OwnedEvent<InputEventHandler, const PointerData&> PointerDowned;
  engine::OwnedEvent<InputEventHandler, const PointerData&> PointerDragged;
  engine::OwnedEvent<InputEventHandler, const PointerData&> PointerUpped;
  // One event object is shared by all handlers and outlives each of them, so its subscriptions are
  // not tied to one handler's lifetime.
  static inline engine::OwnedEvent<InputEventHandler, const PointerData&> PointerDownStatic;
  static inline engine::OwnedEvent<InputEventHandler, const PointerData&> PointerUpStatic;

  void OnPointerDown(const PointerData& data) override {
    // The object's own listeners run before the scene-wide ones, so a PlayerInputBase on this
    // object has already handled the press when the static event is heard.
    PointerDowned.Raise(data);
    PointerDownStatic.Raise(data);
  }
  void OnDrag(const PointerData& data) override { PointerDragged.Raise(data); }
  void OnPointerUp(const PointerData& data) override {
    PointerUpped.Raise(data);
    PointerUpStatic.Raise(data);
  }
};

// Adds the pointer entering and leaving the object.
class ExtendedInputEventHandler : public InputEventHandler,
                                  public engine::IPointerEnterHandler,
                                  public engine::IPointerExitHandler {
 public:
  engine::OwnedEvent<ExtendedInputEventHandler, const PointerData&> PointerEntered;
  engine::OwnedEvent<ExtendedInputEventHandler, const PointerData&> PointerExited;

  void OnPointerEnter(const PointerData& data) override { PointerEntered.Raise(data); }
  void OnPointerExit(const PointerData& data) override { PointerExited.Raise(data); }
};

}  // namespace MiniGameSystem::Input
