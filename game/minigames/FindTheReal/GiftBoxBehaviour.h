#pragma once
// One gift box: a tap gives its haptic and reports the box while anything listens; it opens to
// show its item at the display point (a wiggle there), and puts the item back and closes.
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/input/PointerHandlers.h"

namespace MiniGames::FindTheReal_Minigame::FindTheRealScripts {

class GiftBoxBehaviour : public engine::Behaviour, public engine::IPointerClickHandler {
 public:
  static constexpr float OpenDelay = 0.9f;
  static constexpr float ShowSeconds = 0.5f;
  static constexpr float WiggleSeconds = 0.275f;
  static constexpr int WiggleLoops = 2;
  static constexpr float PutBackDelay = 1.1f;
  static inline const engine::Vector3 DisplayPoint{0, 9.5f, -7.25f};
  static inline const engine::Vector3 DisplayAngles{-30, -20, -225};
  static inline const engine::Vector3 WiggleAngles{-30, -20, -215};

  GiftBoxBehaviour() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Event<GiftBoxBehaviour*> OnSelected;
  engine::Ref<engine::Animator> _animator;  // "Open", "Close"
  engine::Ref<engine::GameObject> _watch;
  bool IsReal = false;
  engine::Vector3 _initialPosition{0.0f};
  engine::Vector3 _initialRotation{0.0f};

  void TakeOut(std::function<void()> onCompleted);
  void PutBack(std::function<void()> onCompleted);

  void Awake() override;
  void OnPointerClick(const engine::PointerEventData& data) override;

 private:
  void SetTrigger(const char* trigger) {
    if (_animator) _animator->SetTrigger(trigger);
  }
};

}  // namespace MiniGames::FindTheReal_Minigame::FindTheRealScripts
