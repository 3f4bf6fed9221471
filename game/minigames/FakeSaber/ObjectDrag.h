#pragma once
// A loose object under the finger: a press (not within 0.35 s of the last one on it) takes it;
// a drag puts it where the finger's ray meets its holding depth, within its bounds; a release
// lets it go. Each object has its own input, so several can be held at once.
#include "game/framework/input/GenericInputHandler.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/ScopedConnections.h"

namespace MiniGames::FakeSaber_Minigame::FakeSaberScripts {

class PlacableObject;

using MiniGameSystem::Input::PointerData;

class ObjectDrag : public engine::Behaviour {
 public:
  static constexpr float BusySeconds = 0.35f, HoldDepth = 0.2f;

  ObjectDrag() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<MiniGameSystem::Input::GenericInputHandler> _inputHandler;
  engine::Ref<engine::Camera> _cam;
  float _zPosOnHold = 0;
  float _minX = -2, _maxX = 0.6f, _minY = 1.8f, _maxY = 6;

  void Init(PlacableObject* object);
  void Control_Activate();
  void Control_DeActivate() { _control.DisconnectAll(); }

  void OnSelect(const PointerData& pointer);
  void OnDrag(const PointerData& pointer);
  void OnRelease(const PointerData& pointer);

  bool Selected() const { return _selected; }
  bool ControlActive() const { return _control.Count() > 0; }

 private:
  engine::Ref<PlacableObject> _placableObject;
  bool _selected = false;
  bool _selectionFuncIsBusy = false;
  engine::ScopedConnections _control;
};

}  // namespace MiniGames::FakeSaber_Minigame::FakeSaberScripts
