#pragma once
// A decision button on the screen: a press raises the answer it stands for.
#include "game/minigames/FakeSunglasses/Falsity.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/input/PointerHandlers.h"

namespace MiniGames::FakeSunglasses_Minigame::FakeSunglassesScripts {

class FakeSunglassesButtonHandler : public engine::Behaviour, public engine::IPointerDownHandler {
 public:
  FakeSunglassesButtonHandler() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Event<Falsity> OnButtonClicked;
  Falsity _falsity = Falsity::Real;

  void OnPointerDown(const engine::PointerEventData&) override { OnButtonClicked.Raise(_falsity); }
};

}  // namespace MiniGames::FakeSunglasses_Minigame::FakeSunglassesScripts
