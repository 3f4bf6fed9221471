#pragma once
// A decision button on the screen: a pointer going down on it raises the answer it stands for.
#include "game/minigames/FakeCreditCard/Falsity.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/input/PointerHandlers.h"

namespace MiniGames::FakeCreditCard_Minigame::FakeCreditCardScripts {

class FakeCCButtonHandler : public engine::Behaviour, public engine::IPointerDownHandler {
 public:
  FakeCCButtonHandler() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Event<Falsity> OnButtonClicked;
  Falsity _falsity = Falsity::Real;

  void OnPointerDown(const engine::PointerEventData&) override { OnButtonClicked.Raise(_falsity); }
};

}  // namespace MiniGames::FakeCreditCard_Minigame::FakeCreditCardScripts
