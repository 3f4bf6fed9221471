/*
 * Plays the card game through simulated touches. Play hands the live game to Run, a routine that
 * for each card waits until it is playable, drags it out and back, waits for both buttons and taps
 * one. It reads the gameplay's state to time its steps but sets none of it, so an answer takes the
 * same click path as a person's.
 */
#include "game/minigames/CardSmuggler/CardSmugglerPlayer.h"

#include <string>

#include "game/minigames/CardSmuggler/CardSmugglerGameplayManager.h"
#include "game/minigames/CardSmuggler/CardSmugglerMinigameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/input/TouchScript.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::CardSmuggler_Minigame::CardSmugglerScripts {

namespace {

constexpr int Finger = 0;
constexpr float DragPixels = 220;
constexpr float DragSeconds = 0.35f;

// A missing button counts as shown, so the wait cannot hang on it; Run reports it if it is the one
// to tap. The tween test keeps a button that is still moving from counting.
bool Shown(const engine::Ref<CardSmugglerDecisionButton>& button) {
  return !button || (!engine::Tween::IsTweening(button->gameObject()) &&
                     button->transform()->localScale().x >= CardSmugglerDecisionButton::ShownScale - 1e-3f);
}

}  // namespace

void CardSmugglerPlayer::Play(MiniGameSystem::Managers::MiniGameManager* game, bool success) {
  StartPlay(game, "CardSmuggler player: the live mini-game is not the card-sorting game; left unplayed",
            &CardSmugglerPlayer::Run, success);
}

engine::Routine CardSmugglerPlayer::Run(CardSmugglerMinigameManager* game, bool success) {
  engine::Ref<CardSmugglerMinigameManager> live(game);
  engine::Ref<CardSmugglerGameplayManager> gameplay(game->gameObject()->GetComponentInChildren<CardSmugglerGameplayManager>(true));
  auto& touches = engine::TouchScript::Get();
  auto idle = [&touches] { return touches.Idle(); };
  if (!gameplay) {
    engine::Debug::LogError("CardSmuggler player: the game has no gameplay; left unplayed");
    SetFinished(true);
    co_return;
  }
  engine::Ref<CardSmugglerDecisionButton> real(gameplay->_realButton.Get());
  engine::Ref<CardSmugglerDecisionButton> fake(gameplay->_fakeButton.Get());
  const std::vector<Originality> truth = gameplay->_originalityList;
  const std::size_t count = gameplay->_cards.size();

  // Cards beyond the truth list are not played, as there is no answer to choose for them.
  for (std::size_t i = 0; i < count && i < truth.size(); ++i) {
    const std::string name = "card " + std::to_string(i + 1);
    engine::Ref<CardController> card(gameplay->_cards[i].Get());
    // The index moves on as soon as the previous card is answered, well before the next copy
    // lands, so the card must also be active and enabled.
    auto arrived = [gameplay, card, i] {
      return !gameplay || !card ||
             (gameplay->_cardIndex == static_cast<int>(i) && card->gameObject()->activeInHierarchy() && card->enabled());
    };
    co_await engine::Wait::Until(arrived);
    if (!live || !gameplay || !card) co_return;

    const engine::Vector2 from(540, 1000);
    touches.Press(Finger, from);
    touches.MoveOver(Finger, from + engine::Vector2(DragPixels, DragPixels / 2), DragSeconds);
    touches.MoveOver(Finger, from, DragSeconds);
    touches.Release(Finger);
    co_await engine::Wait::Until(idle);
    Step(name + ": turned over");

    auto buttonsUp = [real, fake] { return Shown(real) && Shown(fake); };
    co_await engine::Wait::Until(buttonsUp);
    if (!live || !gameplay) co_return;
    // With success the truth is tapped, without it the opposite: for a Fake card, success false
    // gives false == false, so Real.
    const bool answerReal = (truth[i] == Originality::Real) == success;
    const auto& button = answerReal ? real : fake;
    if (!button || !touches.Tap(button->gameObject(), Finger)) {
      engine::Debug::LogError("CardSmuggler player: no " + std::string(answerReal ? "Real" : "Fake") + " button to tap");
      break;
    }
    co_await engine::Wait::Until(idle);
    Step(name + ": " + (answerReal ? "Real" : "Fake") + " tapped");
  }
  SetFinished(true);
}

}  // namespace MiniGames::CardSmuggler_Minigame::CardSmugglerScripts
