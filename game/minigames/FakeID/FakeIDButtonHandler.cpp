/*
 * Passes the button's own answer to its listeners; the pointer data plays no part.
 */
#include "game/minigames/FakeID/FakeIDButtonHandler.h"

namespace MiniGames::FakeID_Minigame::FakeIDScripts {

void FakeIDButtonHandler::OnPointerDown(const engine::PointerEventData&) {
  if (!OnButtonClicked.Empty()) OnButtonClicked.Raise(_falsity);
}

}  // namespace MiniGames::FakeID_Minigame::FakeIDScripts
