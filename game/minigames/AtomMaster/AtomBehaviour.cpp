/*
 * Runs an atom's injection as a chain of tweens: OnInjection sets the flag and fades the colour,
 * its completion calls Complete, and Complete raises OnInjected.
 */
#include "game/minigames/AtomMaster/AtomBehaviour.h"

#include "platform/engine/Material.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::AtomMaster_Minigame::AtomMasterScripts {

void AtomBehaviour::OnInjection(float seconds) {
  _injected = true;
  // References, not raw pointers: the callbacks fire later, when the atom or its mesh may be gone.
  engine::Ref<AtomBehaviour> self(this);
  engine::Ref<engine::Renderer> mesh(_mesh.Get());
  engine::Material* material = _mesh ? _mesh->material() : nullptr;
  // Without a material the tween runs from target to target, so completion still comes after the
  // same seconds.
  const engine::Color from = material ? material->color() : _targetColor;
  engine::Tween::Value(gameObject(), from, _targetColor, seconds, [mesh](engine::Color c) {
    if (mesh && mesh->material()) mesh->material()->SetColor(c);
  }).SetOnComplete([self] {
    if (self) self->Complete();
  });
}

void AtomBehaviour::Complete() {
  engine::Tween::Scale(gameObject(), _initialScale, SettleSeconds);
  if (_pivot) engine::Tween::Scale(_pivot.Get(), engine::Vector3(PivotScale), GrowSeconds);
  if (_elementName) engine::Tween::Scale(_elementName.Get(), engine::Vector3(LabelScale), GrowSeconds).SetEase(engine::Ease::OutBack);
  gameObject()->layer = InjectedLayer;
  // Raised last, so listeners find the layer already changed; the scale tweens are still running.
  OnInjected.Raise();
}

void AtomBehaviour::ScaleUp() {
  engine::Tween::Scale(gameObject(), _initialScale * PunchScale, PunchSeconds).SetLoopPingPong(1);
}

void AtomBehaviour::Explode() {
  if (_mesh) _mesh->SetEnabled(false);
  if (_elementName) _elementName->SetActive(false);
  if (_pivot) _pivot->SetActive(false);
  if (_explode) _explode->Play();
}

}  // namespace MiniGames::AtomMaster_Minigame::AtomMasterScripts
