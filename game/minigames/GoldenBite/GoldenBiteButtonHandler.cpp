/*
 * Turns a pointer press into the button's stored answer, delivered to the chain that
 * ButtonContainer subscribed.
 */
#include "game/minigames/GoldenBite/GoldenBiteButtonHandler.h"

namespace MiniGames::GoldenBite_Minigame::GoldenBiteScripts {

void GoldenBiteButtonHandler::OnPointerDown(const engine::PointerEventData&) {
  if (!OnButtonClicked.Empty()) OnButtonClicked.Raise(_falsity);
}

}  // namespace MiniGames::GoldenBite_Minigame::GoldenBiteScripts
