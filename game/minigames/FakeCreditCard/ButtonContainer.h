#pragma once
// The real-or-fake decision buttons, a value: the game keeps the authored one and the level
// works on its own copy. A copy shares the animator and the buttons but has its own
// OnClicked, with no listeners. While its inputs are on, one forwarder per button (owned by
// the object given to ActivateInputs) passes the answer on to OnClicked.
#include "game/minigames/FakeCreditCard/FakeCCButtonHandler.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/animation/Animator.h"

namespace MiniGames::FakeCreditCard_Minigame::FakeCreditCardScripts {

class ButtonContainer {
 public:
  ButtonContainer() = default;
  ButtonContainer(const ButtonContainer& other);
  ButtonContainer& operator=(const ButtonContainer& other);
  ~ButtonContainer() { DeActivateInputs(); }

  engine::Event<Falsity> OnClicked;
  engine::Ref<engine::Animator> _animator;
  engine::Ref<FakeCCButtonHandler> realButton;
  engine::Ref<FakeCCButtonHandler> fakeButton;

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

}  // namespace MiniGames::FakeCreditCard_Minigame::FakeCreditCardScripts
