#pragma once
// Turns the stream of fingers on its object into one tracked finger: the first finger down is
// followed through drag and release; with multi-touch support the earliest finger still down
// takes over when the tracked one lifts (it receives no select; its next movement arrives as
// a drag). Derived controllers implement the six hooks.
#include <vector>

#include "game/framework/input/InputEventHandler.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScopedConnections.h"

namespace MiniGameSystem::Input {

class PlayerInputBase : public engine::Behaviour {
 public:
  static constexpr int NoFinger = -1;

  engine::Ref<InputEventHandler> inputEventHandler;
  engine::Vector3 velocity{0.0f};
  bool MultiTouchSupport = false;

  // Finds the handler on its own object, adding one when there is none.
  void Awake() override;
  // Subscribes the dispatchers to the handler, then activates. Overrides call the base first.
  void Start() override;
  void OnDestroy() override;

  // Enables the handler, then InitOnActivate.
  virtual void ActivateController();
  // Disables the handler: no event reaches the controller.
  virtual void DeactivateController();

  int TouchingInputID() const { return _touchingInputID; }
  const std::vector<int>& TouchIDList() const { return _touchIDlist; }
  const PointerData& LastData() const { return _lastData; }

 protected:
  PlayerInputBase() { SetFrameCallbacks(engine::CallbackNone); }

  virtual void OnMultitouchOtherFingersDragged(const PointerData& data) = 0;
  virtual void OnObjectDragged(const PointerData& data) = 0;
  virtual void OnObjectSelected(const PointerData& data) = 0;
  virtual void OnObjectReleased(const PointerData& data) = 0;
  virtual void OnFingerChanged(const PointerData& oldFingerData, int newFingerID) = 0;
  virtual void InitOnActivate() = 0;

 private:
  void OnPointerDowned(const PointerData& data);
  void OnPointerDragged(const PointerData& data);
  void OnPointerUpped(const PointerData& data);
  void Subscribe(bool subscribe);

  int _touchingInputID = NoFinger;
  std::vector<int> _touchIDlist;
  PointerData _lastData;
  engine::ScopedConnections _handlerEvents;
};

}  // namespace MiniGameSystem::Input
