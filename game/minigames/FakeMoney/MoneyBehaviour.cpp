/*
 * Polls the note's world height against the sun's; after the single raise it drops the event's
 * subscribers and latches itself off.
 */
#include "game/minigames/FakeMoney/MoneyBehaviour.h"

namespace MiniGames::FakeMoney_Minigame::FakeMoneyScripts {

void TutorialMoneyBehaviour::Update() {
  if (_tutorialFinished || !_sun) return;
  if (transform()->position().y - _sun->position().y < SunRayHeight) return;
  OnSunRay.Raise();
  OnSunRay.Clear();
  _tutorialFinished = true;
}

}  // namespace MiniGames::FakeMoney_Minigame::FakeMoneyScripts
