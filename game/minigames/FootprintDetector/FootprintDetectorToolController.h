#pragma once
// What the driller and the brush share: they listen to the one input area while active, enter
// the scene by flying to their working pose in 0.5 s, and a drag moves them over the table:
// world x by _speed × the horizontal movement / the screen width, world z by _speed × the
// vertical movement / the screen height, each clamped to its bounds.
#include <functional>

#include "game/framework/input/GenericInputHandler.h"
#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"

namespace MiniGames::FootprintDetector_Minigame::FootprintDetectorScripts {

using MiniGameSystem::Input::GenericInputHandler;
using MiniGameSystem::Input::PointerData;

class FootprintDetectorToolController : public engine::Behaviour {
 public:
  static constexpr float EnterSeconds = 0.5f;
  static constexpr float LeaveSeconds = 0.2f;

  engine::Ref<engine::Transform> _transform;
  float _speed = 0;
  engine::Ref<engine::Transform> _startTransform;
  float _minX = 0, _maxX = 0, _minZ = 0, _maxZ = 0;

  void EnterScene(std::function<void()> onEntered = nullptr);
  virtual void OnSelect(const PointerData& data) = 0;
  virtual void OnDrag(const PointerData& data) = 0;
  virtual void OnRelease(const PointerData& data) = 0;

  bool IsActive() const { return _isActive; }
  // The moved transform: _transform, else this object's.
  engine::Transform* Moved() const { return _transform ? _transform.Get() : transform(); }

 protected:
  FootprintDetectorToolController() { SetFrameCallbacks(engine::CallbackNone); }

  void Listen(GenericInputHandler* inputHandler);
  void StopListening();
  void Move(const PointerData& data);

  engine::Ref<GenericInputHandler> _inputHandler;
  bool _isActive = false;
};

}  // namespace MiniGames::FootprintDetector_Minigame::FootprintDetectorScripts
