#pragma once
// The atom to judge: its label grows in when the small atoms are done; a fake one explodes
// when the answer reveals it.
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Renderer.h"

namespace MiniGames::AtomMaster_Minigame::AtomMasterScripts {

class BigAtomBehaviour : public engine::Behaviour {
 public:
  static constexpr float LabelScale = 1.125f;
  static constexpr float LabelSeconds = 0.4f;

  BigAtomBehaviour() { SetFrameCallbacks(engine::CallbackNone); }

  bool Fake = false;
  engine::Ref<engine::GameObject> _elementName;
  engine::Ref<engine::Renderer> _mesh;
  engine::Ref<engine::ParticleSystem> _explode;

  void ShowElementName();
  // A transient haptic, the mesh hidden, the label off and the explosion played.
  void Explode();
};

}  // namespace MiniGames::AtomMaster_Minigame::AtomMasterScripts
