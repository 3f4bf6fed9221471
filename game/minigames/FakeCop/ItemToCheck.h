#pragma once
// One item to check and its trigger zone. The zone tracks the tool's contact volume: while it
// touches, the item's check circle shows and every physics step of contact raises the fill; a
// full circle stamps the item as fake.
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/animation/Animator.h"

namespace engine {
class Collider;
}

namespace MiniGames::FakeCop_Minigame::FakeCopScripts {

class ItemToCheck : public engine::Behaviour {
 public:
  static constexpr const char* FillProperty = "_Fill";
  static constexpr float StampSeconds = 0.4f;

  ItemToCheck() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<engine::GameObject> _fakeImage;
  engine::Ref<engine::Renderer> _fillRenderer;
  engine::Ref<engine::Animator> _animator;  // "Checked"
  float _fillRaiseValue = 0;
  int _vibrateFrequency = 0;

  bool Checked() const { return _checked; }
  float CheckFillValue() const { return _checkFillValue; }

  void CheckRaised();
  void CheckCompleted();
  void Vibrate();
  void ShowFillCircles();
  void HideFillCircles();
  // Unbound: nothing calls it.
  void ShowFillCirclesFirst();

 private:
  void SetFill(float value);

  float _checkFillValue = 0;
  engine::Vector3 _fakeDefaultScale{1.0f};
  int _vibrateCounter = 0;
  bool _checked = false;
};

class ItemToCheckTrigger : public engine::Behaviour {
 public:
  ItemToCheckTrigger() { SetFrameCallbacks(engine::CallbackUpdate); }

  engine::Ref<ItemToCheck> _itemToCheck;

  bool checked() const { return _itemToCheck && _itemToCheck->Checked(); }
  bool FillCircleActive() const { return _fillCircleActive; }
  bool ToolTriggered() const { return _toolTriggered; }

  void FillCircle_Activate();
  void FillCircle_DeActivate();

  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerStay(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;
  void Update() override;

 private:
  bool _fillCircleActive = false;
  bool _toolTriggered = false;
};

}  // namespace MiniGames::FakeCop_Minigame::FakeCopScripts
