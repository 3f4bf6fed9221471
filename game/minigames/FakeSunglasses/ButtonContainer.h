#pragma once
// The real-or-fake decision panel, a value: the game keeps the authored one and each level
// works on its own copy. A copy shares the panel's animator and buttons but has its own
// OnClicked, with no listeners. While its inputs are on, one forwarder per button (owned by
// the object given to ActivateInputs) passes the answer on to OnClicked.
#include "game/minigames/FakeSunglasses/FakeSunglassesButtonHandler.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/animation/Animator.h"

namespace MiniGames::FakeSunglasses_Minigame::FakeSunglassesScripts {

class ButtonContainer {
 public:
  ButtonContainer() = default;
  ButtonContainer(const ButtonContainer& other);
  ButtonContainer& operator=(const ButtonContainer& other);
  ~ButtonContainer() { DeActivateInputs(); }

  engine::Event<Falsity> OnClicked;
  engine::Ref<engine::Animator> _animation;
  engine::Ref<FakeSunglassesButtonHandler> realButton;
  engine::Ref<FakeSunglassesButtonHandler> fakeButton;

  // ActivateInputs, then the trigger "Enter".
  void Open(const engine::Object* owner);
  // Subscribes the forwarders to both buttons (once; a second call keeps the first ones).
  void ActivateInputs(const engine::Object* owner);
  // Removes exactly this copy's forwarders.
  void DeActivateInputs();
  void Close() { DeActivateInputs(); }
  // DeActivateInputs, then "FakeTap" for Fake, else "RealTap".
  void ClickAnim(Falsity falsity);

  bool InputsActive() const { return _realToken != 0 || _fakeToken != 0; }

 private:
  void SetTrigger(const char* trigger);

  engine::ListenerId _realToken = 0;
  engine::ListenerId _fakeToken = 0;
};

}  // namespace MiniGames::FakeSunglasses_Minigame::FakeSunglassesScripts
