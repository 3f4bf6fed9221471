#pragma once
// One decision button: a finger down on it (not a click) raises its authored answer while
// anything listens.
#include "game/minigames/GoldenBite/Falsity.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/input/PointerHandlers.h"

namespace MiniGames::GoldenBite_Minigame::GoldenBiteScripts {

class GoldenBiteButtonHandler : public engine::Behaviour, public engine::IPointerDownHandler {
 public:
  GoldenBiteButtonHandler() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Event<Falsity> OnButtonClicked;
  Falsity _falsity = Falsity::Real;

  void OnPointerDown(const engine::PointerEventData& data) override;
};

}  // namespace MiniGames::GoldenBite_Minigame::GoldenBiteScripts
