/*
 * Follows one finger at a time on its object and reports it to derived classes through select,
 * drag, release and finger-change hooks. Awake obtains the event handler, then Start connects to
 * it and activates the controller. In multi-touch mode the pressed fingers are also listed in
 * order of arrival, so that another can take over when the tracked one lifts.
 */
#include "game/framework/input/PlayerInputBase.h"

#include <algorithm>

#include "platform/engine/GameObject.h"

namespace MiniGameSystem::Input {

void PlayerInputBase::Awake() {
  inputEventHandler = gameObject()->GetOrAddComponent<InputEventHandler>();
  _touchIDlist.clear();
}

void PlayerInputBase::Start() {
  Subscribe(true);
  ActivateController();
}

void PlayerInputBase::OnDestroy() { Subscribe(false); }

void PlayerInputBase::Subscribe(bool subscribe) {
  // Old connections are dropped first, so subscribing again does not deliver an event twice.
  _handlerEvents.DisconnectAll();
  auto* handler = inputEventHandler.Get();
  if (!handler || !subscribe) return;
  _handlerEvents += handler->PointerDowned.Subscribe<&PlayerInputBase::OnPointerDowned>(this);
  _handlerEvents += handler->PointerDragged.Subscribe<&PlayerInputBase::OnPointerDragged>(this);
  _handlerEvents += handler->PointerUpped.Subscribe<&PlayerInputBase::OnPointerUpped>(this);
}

void PlayerInputBase::ActivateController() {
  if (inputEventHandler) inputEventHandler->SetEnabled(true);
  InitOnActivate();
}

void PlayerInputBase::DeactivateController() {
  if (inputEventHandler) inputEventHandler->SetEnabled(false);
}

void PlayerInputBase::OnPointerDowned(const PointerData& data) {
  _lastData = data;
  const int finger = data.pointerId;
  if (MultiTouchSupport) {
    _touchIDlist.push_back(finger);
    // The first finger down becomes the tracked one; later fingers only wait in the list and raise
    // no select.
    if (_touchingInputID == NoFinger) _touchingInputID = finger;
    if (_touchingInputID == finger) OnObjectSelected(data);
    return;
  }
  if (_touchingInputID != NoFinger) return;
  OnObjectSelected(data);
  _touchingInputID = finger;
}

void PlayerInputBase::OnPointerDragged(const PointerData& data) {
  _lastData = data;
  if (data.pointerId == _touchingInputID)
    OnObjectDragged(data);
  else if (MultiTouchSupport)
    OnMultitouchOtherFingersDragged(data);
}

void PlayerInputBase::OnPointerUpped(const PointerData& data) {
  _lastData = data;
  const int finger = data.pointerId;
  if (MultiTouchSupport) {
    if (auto it = std::find(_touchIDlist.begin(), _touchIDlist.end(), finger); it != _touchIDlist.end())
      _touchIDlist.erase(it);
    // Lifting a waiting finger only removes it from the list.
    if (finger != _touchingInputID) return;
    if (!_touchIDlist.empty()) {
      // The longest-held remaining finger takes over: with 0 and 1 down, lifting 0 tracks 1. The
      // hook receives the lifted finger's data with the new finger's id, and release waits for the
      // last finger.
      _touchingInputID = _touchIDlist.front();
      OnFingerChanged(data, _touchingInputID);
    } else {
      _touchingInputID = NoFinger;
      OnObjectReleased(data);
    }
    return;
  }
  if (finger != _touchingInputID) return;
  _touchingInputID = NoFinger;
  OnObjectReleased(data);
}

}  // namespace MiniGameSystem::Input
