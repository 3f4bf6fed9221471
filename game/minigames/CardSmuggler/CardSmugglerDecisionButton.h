#pragma once
// A Real or Fake button: a click plays its haptic, reports the button's answer and takes the
// click away until the button is registered again. It scales up to show and down to hide.
#include "game/minigames/CardSmuggler/Originality.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/ui/Button.h"

namespace MiniGames::CardSmuggler_Minigame::CardSmugglerScripts {

class CardSmugglerDecisionButton : public engine::Behaviour {
 public:
  static constexpr float ShownScale = 3.9f;
  static constexpr float ScaleSeconds = 0.2f;

  CardSmugglerDecisionButton() { SetFrameCallbacks(engine::CallbackNone); }

  engine::OwnedEvent<CardSmugglerDecisionButton, Originality> OnClick;
  engine::Ref<engine::Button> _button;
  Originality _originality = Originality::Real;

  // Clears the button's click listeners and listens with Click.
  void Register();
  void Unregister();
  bool Registered() const { return _registered; }
  void Click();
  void Activate();
  void Deactivate();

  void OnEnable() override;

 private:
  bool _registered = false;
  bool _firstEnable = true;
};

}  // namespace MiniGames::CardSmuggler_Minigame::CardSmugglerScripts
