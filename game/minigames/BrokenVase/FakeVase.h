#pragma once
// The breakable body of a fake vase: its shards are kinematic bodies until the vase breaks,
// when the whole vase's meshes are hidden and the shards fall under physics.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Rigidbody.h"

namespace MiniGames::BrokenVase_Minigame::BrokenVaseScripts {

class FakeVase : public engine::Behaviour {
 public:
  FakeVase() { SetFrameCallbacks(engine::CallbackNone); }

  std::vector<engine::Ref<engine::Rigidbody>> _pieces;
  std::vector<engine::Ref<engine::Renderer>> _meshRenderersToClose;

  void Break();
};

}  // namespace MiniGames::BrokenVase_Minigame::BrokenVaseScripts
