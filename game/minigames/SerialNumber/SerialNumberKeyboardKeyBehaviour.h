#pragma once
// One key of the 3D keyboard: a press while enabled plays its "True" clip and reports the key;
// it shows its character in upper case, answers right or wrong with its clip and a haptic, and
// its sprite can ping green.
#include "game/minigames/SerialNumber/SerialNumberTypes.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/input/PointerHandlers.h"
#include "platform/engine/ui/TextLabel.h"

namespace MiniGames::SerialNumber_Minigame::SerialNumberScripts {

class SerialNumberKeyboardKeyBehaviour : public engine::Behaviour, public engine::IPointerDownHandler {
 public:
  static constexpr float PingSeconds = 0.2f;
  static constexpr float UnpingSeconds = 0.1f;

  SerialNumberKeyboardKeyBehaviour() { SetFrameCallbacks(engine::CallbackNone); }

  engine::OwnedEvent<SerialNumberKeyboardKeyBehaviour, SerialNumberKeyboardKeyBehaviour*> OnKeyDown;

  KeyType Type = KeyType::Key;
  char16_t Char = 0;
  engine::Ref<engine::TextLabel3D> _text;
  bool IsHavingColoredSprite = false;
  engine::Ref<engine::SpriteRenderer> _spriteRenderer;
  bool IsEnabled = false;

  void Initialize();
  void PlayAnim(bool isTrue);
  void StartPing();
  void StopPing();

  engine::Animator* KeyAnimator() const { return _animator.Get(); }

  void OnPointerDown(const engine::PointerEventData& data) override;

 private:
  void Trigger(const char* trigger) {
    if (_animator) _animator->SetTrigger(trigger);
  }

  engine::Ref<engine::Animator> _animator;  // "True", "False"
};

}  // namespace MiniGames::SerialNumber_Minigame::SerialNumberScripts
