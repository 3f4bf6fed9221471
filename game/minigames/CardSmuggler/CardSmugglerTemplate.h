#pragma once
// The authored template of the card-sorting mini-game: the camera that moves out over the
// counter, the customer, three cards with their waiting copies (the truth Real, Fake, Fake
// shared by every level), the Real and Fake buttons, the drag area and the hint; five levels,
// each a set of card faces.
#include <string>

#include "game/minigames/CardSmuggler/Originality.h"
#include "game/minigames/MiniGameModule.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace MiniGames::CardSmuggler_Minigame::CardSmugglerScripts {

class CardSmugglerDecisionButton;
class CardSmugglerInputManager;

constexpr const char* CardSmugglerTemplateAddress = "MiniGames/CardSmuggler";
// The levels are indexed directly (the variant letter modulo this count).
constexpr int CardSmugglerLevelCount = 5;

// Builds the mini-game's tree under parent and returns its root (inactive, as templates are).
engine::GameObject* BuildCardSmugglerTemplate(engine::Transform* parent);
// The full-screen drag area under the canvas, with its input manager.
CardSmugglerInputManager* BuildDragInput(engine::Transform* canvas);
// A decision button on the canvas (Real on the left, Fake on the right), hidden at scale 0.
CardSmugglerDecisionButton* BuildDecisionButton(const char* name, engine::Transform* canvas, Originality answer);
void RegisterCardSmugglerTemplate(const std::string& address = CardSmugglerTemplateAddress);
// The game's record for the list of built mini-games.
MiniGameModule CardSmugglerModule();

}  // namespace MiniGames::CardSmuggler_Minigame::CardSmugglerScripts
