#pragma once
// One decision button: a finger down on it (not a click) raises its authored answer while
// anything listens.
#include "game/minigames/FakeID/Falsity.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/input/PointerHandlers.h"

namespace MiniGames::FakeID_Minigame::FakeIDScripts {

class FakeIDButtonHandler : public engine::Behaviour, public engine::IPointerDownHandler {
 public:
  FakeIDButtonHandler() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Event<Falsity> OnButtonClicked;
  Falsity _falsity = Falsity::Real;

  void OnPointerDown(const engine::PointerEventData& data) override;
};

}  // namespace MiniGames::FakeID_Minigame::FakeIDScripts
