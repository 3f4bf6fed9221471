/*
 * Plays the game through simulated touches in a coroutine. Run waits for the level, then takes the
 * cards in order: it waits for the card to rest, presses it, carries it to the slot or the reading
 * point, waits for the payment and taps a decision button. The game's state is only read here; it
 * is changed through touches alone. The Refs to game and card let the routine stop early when one
 * of them is destroyed during a wait.
 */
#include "game/minigames/FakeCreditCard/FakeCreditCardPlayer.h"

#include <string>
#include <vector>

#include "game/minigames/FakeCreditCard/FakeCCLevelManager.h"
#include "game/minigames/FakeCreditCard/FakeCreditCardMinigameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/input/TouchScript.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::FakeCreditCard_Minigame::FakeCreditCardScripts {

namespace {

constexpr int Finger = 0;
constexpr double PayLimitSeconds = 5;

// Judged by horizontal scale: a button scaled to zero, or a missing one, counts as out of view.
bool InView(const engine::Ref<FakeCCButtonHandler>& button) {
  return button && button->transform()->localScale().x > 0;
}

}  // namespace

void FakeCreditCardPlayer::Play(MiniGameSystem::Managers::MiniGameManager* game, bool success) {
  StartPlay(game, "FakeCreditCard player: the live mini-game is not the credit-card game; left unplayed",
            &FakeCreditCardPlayer::Run, success);
}

engine::Routine FakeCreditCardPlayer::Run(Game* game, bool success) {
  engine::Ref<Game> live(game);
  auto& touches = engine::TouchScript::Get();
  auto idle = [&touches] { return touches.Idle(); };
  auto levelReady = [live] { return live && live->CurrentLevel(); };
  co_await engine::Wait::Until(levelReady);
  engine::Ref<FakeCCLevelManager> level(live->CurrentLevel());
  engine::Ref<FakeCCPosBehaviour> terminal(level->_posBehaviour.Get());
  // A copy, so the loop's indices stay valid whatever happens to the level's own list during the
  // waits.
  const std::vector<engine::Ref<FakeCCardController>> cards = level->_cardControllers;
  engine::Ref<FakeCCButtonHandler> realButton = level->Buttons().realButton;
  engine::Ref<FakeCCButtonHandler> fakeButton = level->Buttons().fakeButton;
  // Gives screen pixels, the unit the touches work in, or the origin when the game or its camera
  // is gone.
  auto through = [live](const engine::Vector3& world) {
    const auto p = live && live->_camera ? live->_camera->WorldToScreenPoint(world) : engine::Vector3(0.0f);
    return engine::Vector2(p.x, p.y);
  };

  for (std::size_t i = 0; i < cards.size(); ++i) {
    engine::Ref<FakeCCardController> card = cards[i];
    if (!card || !card->CardBehaviour()) continue;
    const std::string name = "card " + std::to_string(i + 1);
    const bool last = i + 1 == cards.size();
    // The card lies at rest and takes touches again.
    auto ready = [card] { return !card || (!card->IsDisabled && !engine::Tween::IsTweening(card->gameObject())); };
    // The predicate also holds for a lost card; otherwise this wait would never end and the check
    // below could not leave the routine.
    co_await engine::Wait::Until(ready);
    if (!live || !card) co_return;

    auto* behaviour = card->CardBehaviour();
    const bool swipe = last || behaviour->Payment() == PayType::Slide;
    // The wait above saw IsDisabled false, so its turning true during the hold is taken as the
    // payment.
    auto paid = [card] { return !card || card->IsDisabled; };
    touches.Press(Finger, through(card->transform()->position()));
    if (swipe) {
      // The finger only has to reach the entry point; the controller then snaps the card into the
      // slot, and the stroke must not start before that tween has ended.
      touches.MoveOver(Finger, through(card->_triggerChangePosition), CarrySeconds);
      co_await engine::Wait::Until(idle);
      auto inSlot = [card] { return !card || (card->IsOnSwipe() && !engine::Tween::IsTweening(card->gameObject())); };
      co_await engine::Wait::Until(inSlot);
      if (!live || !card) co_return;
      // Down the slot, on in short strokes until the slip prints (the card trails the finger).
      engine::Vector2 finger = through(card->transform()->position()) - engine::Vector2(0, SwipePixels);
      touches.MoveOver(Finger, finger, SwipeSeconds);
      co_await engine::Wait::Until(idle);
      const double deadline = RunningTime() + PayLimitSeconds;
      // Ends on payment, at the time limit, or when another stroke would bring y to zero or below:
      // at 31 one more stroke leaves 1, at 30 none is made.
      while (!paid() && RunningTime() < deadline && finger.y > StrokePixels) {
        finger.y -= StrokePixels;
        touches.MoveOver(Finger, finger, 0.1f);
        co_await engine::Wait::Until(idle);
      }
    } else {
      touches.MoveOver(Finger, through(behaviour->_contactlessPoint->position()), CarrySeconds);
      co_await engine::Wait::Until(idle);
      const double deadline = RunningTime() + PayLimitSeconds;
      // The finger stays down and still while the card is read. The limit turns a card that never
      // pays into a reported failure instead of an endless wait.
      auto paidOrLate = [this, card, deadline] { return !card || card->IsDisabled || RunningTime() > deadline; };
      co_await engine::Wait::Until(paidOrLate);
    }
    // Lifted before the result is judged, so that the unpaid path leaves no finger down either.
    touches.Release(Finger);
    co_await engine::Wait::Until(idle);
    if (!live || !card) co_return;
    if (!paid()) {
      Step(name + " was not paid");
      SetFinished(true);
      co_return;
    }
    Step(name + (swipe ? " paid through the slot" : " paid contactless"));

    auto buttonsIn = [realButton, fakeButton] { return InView(realButton) && InView(fakeButton); };
    co_await engine::Wait::Until(buttonsIn);
    if (!live) co_return;
    const Falsity truth = behaviour->GetFalsity();
    // The truth, except on the last card of a failure play, where the two values are swapped: a
    // real card is then called fake.
    const Falsity answer = success || !last ? truth : (truth == Falsity::Real ? Falsity::Fake : Falsity::Real);
    touches.Tap((answer == Falsity::Real ? realButton : fakeButton)->gameObject());
    co_await engine::Wait::Until(idle);
    Step(name + (answer == Falsity::Real ? " called real" : " called fake"));
    if (answer != truth) break;
  }
  SetFinished(true);
}

}  // namespace MiniGames::FakeCreditCard_Minigame::FakeCreditCardScripts
