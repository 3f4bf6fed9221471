#pragma once
// Tries one micro-game in a scene of its own: when its object wakes it takes the first
// micro-game under MicroManagerObject, records the scene's render settings as the defaults,
// places a 2D micro-game under the 2D canvas or applies a 3D one's render settings, and
// activates it for the given mini-game (none is allowed).
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace MiniGameSystem::Managers {
class MiniGameManager;
}

namespace MiniGameSystem::GameMechBehaviours::MicroGames {

class MicroGameManager;

class MicroGameManipulator : public engine::Behaviour {
 public:
  MicroGameManipulator() { SetFrameCallbacks(engine::CallbackNone); }

  // ---- authored ----
  engine::Ref<engine::GameObject> MicroManagerObject;
  engine::Ref<Managers::MiniGameManager> MiniGameManager;
  engine::Ref<engine::Transform> _2dCanvas;

  MicroGameManager* Manager() const { return _manager.Get(); }

  void Awake() override;

 private:
  engine::Ref<MicroGameManager> _manager;
};

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames
