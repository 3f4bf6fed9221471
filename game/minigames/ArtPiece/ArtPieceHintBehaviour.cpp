/*
 * Animates a spot through tweens on two objects: scale on the spot's own, tint on the sprite's.
 * ShowUp leads into Pulse, and OnDeviceTrigger switches between holding still and pulsing. The
 * device drives the fill from outside through SetFloat and GetFloat.
 */
#include "game/minigames/ArtPiece/ArtPieceHintBehaviour.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::ArtPiece_Minigame::ArtPieceScripts {

using engine::Tween;
using engine::Vector3;

void ArtPieceHintBehaviour::StopTweens() {
  Tween::Cancel(gameObject());
  if (_fillSprite) Tween::Cancel(_fillSprite->gameObject());
}

void ArtPieceHintBehaviour::TintTo(const engine::Color& color, float seconds) {
  if (!_fillSprite) return;
  engine::Ref<engine::SpriteRenderer> sprite(_fillSprite.Get());
  Tween::Value(_fillSprite->gameObject(), sprite->color, color, seconds, [sprite](const engine::Color& c) {
    if (sprite) sprite->color = c;
  });
}

void ArtPieceHintBehaviour::Pulse() {
  const Vector3 from = transform()->localScale();
  transform()->SetLocalScale(from);
  // Swings between the scale at the call and 1.2 times it: from ShownScale 0.5 up to 0.6.
  Tween::Scale(gameObject(), from * PulseScale, PulseSeconds).SetLoopPingPong();
}

void ArtPieceHintBehaviour::ShowUp(std::function<void()> onShown) {
  // A Hide still shrinking would pull the scale against the growth, so it is cut first.
  StopTweens();
  engine::Ref<ArtPieceHintBehaviour> self(this);
  Tween::Scale(gameObject(), Vector3(ShownScale), 0.2f).SetEase(engine::Ease::OutBack).SetOnComplete([self, onShown] {
    if (!self) return;
    // Pulse takes its base from the current scale, so it waits until ShownScale is reached.
    self->Pulse();
    if (onShown) onShown();
  });
  TintTo(_defaultColor, 0.2f);
}

void ArtPieceHintBehaviour::Hide(std::function<void()> onHidden) {
  engine::Ref<ArtPieceHintBehaviour> self(this);
  Tween::Scale(gameObject(), Vector3(0.0f), 0.2f).SetOnComplete([self, onHidden] {
    if (self && onHidden) onHidden();
  });
}

void ArtPieceHintBehaviour::OnDeviceTrigger(bool entered) {
  if (entered) {
    // The pulse must end here, or it would keep writing the scale that is now brought to
    // ShownScale.
    StopTweens();
    Tween::Scale(gameObject(), Vector3(ShownScale), 0.1f);
    TintTo(_onTriggerColor, 0.2f);
  } else {
    Tween::Cancel(gameObject());
    Pulse();
    TintTo(_defaultColor, 0.2f);
  }
}

void ArtPieceHintBehaviour::SetFloat(float value) {
  if (_fillSprite && _fillSprite->material()) _fillSprite->material()->SetFloat(FillProperty, value);
}

float ArtPieceHintBehaviour::GetFloat() {
  auto* material = _fillSprite ? _fillSprite->material() : nullptr;
  return material ? material->GetFloat(FillProperty) : 0;
}

}  // namespace MiniGames::ArtPiece_Minigame::ArtPieceScripts
