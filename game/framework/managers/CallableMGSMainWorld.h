#pragma once
// The main world of host mode: a product derives its own; every operation here does nothing.
#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/Light.h"
#include "platform/engine/Object.h"

namespace MiniGameSystem::Managers {

class CallableMGSMainWorld : public engine::Behaviour {
 public:
  CallableMGSMainWorld() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<engine::Camera> _camera;
  engine::Ref<engine::Light> _light;

  engine::Camera* Camera() const { return _camera.Get(); }
  engine::Light* Light() const { return _light.Get(); }

  virtual void Enable() {}
  virtual void Disable() {}
  virtual void Initialize() {}
  virtual void RefreshWorld() {}
};

}  // namespace MiniGameSystem::Managers
