/*
 * Connects products, shredder and counter: InitLevel subscribes to each product's Shredded event,
 * and ObjectShredded counts towards the win.
 */
#include "game/minigames/ProductLine/ProductLine_Level.h"

#include <string>

#include "game/minigames/ProductLine/ProductLine_Gameplay.h"
#include "platform/engine/GameObject.h"

namespace MiniGames::ProductLine {

void ProductLine_Level::InitLevel(ProductLine_Gameplay* gameplay) {
  _gameplay = gameplay;
  if (_totalShreddedText) _totalShreddedText->text = std::to_string(_totalFakeCount);
  // Read once as a world position; without a respawn point, products return to the origin.
  const engine::Vector3 respawnAt = _respawnPoint ? _respawnPoint->position() : engine::Vector3(0.0f);
  for (const auto& product : _objects) {
    if (!product) continue;
    product->InitializeObject(_shredder.Get(), respawnAt);
    _connections += product->Shredded.Subscribe<&ProductLine_Level::ObjectShredded>(this);
  }
  SetCorrectlyShredded(0);
  if (_line) _line->Moving = true;
}

void ProductLine_Level::SetCorrectlyShredded(int count) {
  _correctlyShredded = count;
  if (_currentShreddedText) _currentShreddedText->text = std::to_string(count);
}

void ProductLine_Level::ObjectShredded() {
  if (_shredder) _shredder->Shred();
  SetCorrectlyShredded(_correctlyShredded + 1);
  // Equality makes the win happen once: with a target of 4, a fake still in flight can land
  // afterwards and make the count 5 without winning again.
  if (_correctlyShredded != _totalFakeCount) return;
  // Taps are switched off before the win is reported.
  StopInputs();
  if (_gameplay) _gameplay->FinishGame(true);
}

void ProductLine_Level::StopInputs() {
  for (const auto& product : _objects)
    if (product) product->StopInput();
}

}  // namespace MiniGames::ProductLine
