#pragma once
// The banknote game's drag input and decision buttons work as the card game's: the same
// classes under this game's names.
#include "game/minigames/CardSmuggler/CardSmugglerDecisionButton.h"
#include "game/minigames/CardSmuggler/CardSmugglerInputManager.h"
#include "game/minigames/CardSmuggler/CustomerBehaviour.h"
#include "game/minigames/CardSmuggler/Originality.h"

namespace MiniGames::FakeMoney_Minigame::FakeMoneyScripts {

using CardSmuggler_Minigame::CardSmugglerScripts::CustomerBehaviour;
using CardSmuggler_Minigame::CardSmugglerScripts::Originality;
using FakeMoneyInputManager = CardSmuggler_Minigame::CardSmugglerScripts::CardSmugglerInputManager;
using FakeMoneyDecisionButton = CardSmuggler_Minigame::CardSmugglerScripts::CardSmugglerDecisionButton;

}  // namespace MiniGames::FakeMoney_Minigame::FakeMoneyScripts
