/*
 * Plays the banknote game with scripted touches, as a coroutine. For each note Run waits until it
 * is in play, drags it upward, waits for the buttons to reach full size and taps the one that
 * follows from the truth and the wanted outcome. The game may disappear during a wait, so its
 * objects are held by checked references.
 */
#include "game/minigames/FakeMoney/FakeMoneyPlayer.h"

#include <string>
#include <vector>

#include "game/minigames/FakeMoney/FakeMoneyGameplayManager.h"
#include "game/minigames/FakeMoney/FakeMoneyMinigameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/input/TouchScript.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::FakeMoney_Minigame::FakeMoneyScripts {

namespace {

constexpr int Finger = 0;
constexpr int NotesPlayed = 2;
// Up far enough to hold the first note well above the sun; the second note needs a touch only.
constexpr float LiftPixels = 600;
constexpr float LookPixels = 150;
constexpr float DragSeconds = 0.5f;

// A missing button counts as shown, so the wait ends and the tap can report it. The small
// tolerance absorbs rounding in the final scale.
bool Shown(const engine::Ref<FakeMoneyDecisionButton>& button) {
  return !button || (!engine::Tween::IsTweening(button->gameObject()) &&
                     button->transform()->localScale().x >= FakeMoneyDecisionButton::ShownScale - 1e-3f);
}

}  // namespace

void FakeMoneyPlayer::Play(MiniGameSystem::Managers::MiniGameManager* game, bool success) {
  StartPlay(game, "FakeMoney player: the live mini-game is not the banknote game; left unplayed",
            &FakeMoneyPlayer::Run, success);
}

engine::Routine FakeMoneyPlayer::Run(FakeMoneyMinigameManager* game, bool success) {
  engine::Ref<FakeMoneyMinigameManager> live(game);
  engine::Ref<FakeMoneyGameplayManager> gameplay(game->gameObject()->GetComponentInChildren<FakeMoneyGameplayManager>(true));
  auto& touches = engine::TouchScript::Get();
  auto idle = [&touches] { return touches.Idle(); };
  if (!gameplay || !gameplay->_moneyCamController) {
    engine::Debug::LogError("FakeMoney player: the game has no gameplay; left unplayed");
    SetFinished(true);
    co_return;
  }
  engine::Ref<MoneyCamController> controller(gameplay->_moneyCamController.Get());
  engine::Ref<FakeMoneyDecisionButton> real(gameplay->_realButton.Get());
  engine::Ref<FakeMoneyDecisionButton> fake(gameplay->_fakeButton.Get());
  // A copy, so the list stays readable if the gameplay goes away during a wait.
  const std::vector<Originality> truth = gameplay->_originalityList;

  for (int i = 0; i < NotesPlayed && static_cast<std::size_t>(i) < truth.size(); ++i) {
    const std::string name = "note " + std::to_string(i + 1);
    auto arrived = [gameplay, controller, i] {
      // True when the game is gone, to end the wait; the check after it then leaves the routine.
      if (!gameplay || !controller) return true;
      // The controller is enabled when the note arrives, so this keeps the drag from starting
      // during the flight.
      if (gameplay->_moneyIndex != i || !controller->enabled() || controller->_disabled) return false;
      const auto index = static_cast<std::size_t>(i);
      return index < controller->MoneyList.size() && controller->MoneyList[index] &&
             controller->MoneyList[index]->gameObject()->activeInHierarchy();
    };
    co_await engine::Wait::Until(arrived);
    if (!live || !gameplay) co_return;

    // By the template's figures, 600 pixels at 0.05 degrees each turn the rig 30 degrees, within
    // its limit of 40. That lifts a note 3 units out by about 1.5, to some 2 units above the sun.
    const float pixels = i == 0 ? LiftPixels : LookPixels;
    const engine::Vector2 from(540, 600);
    touches.Press(Finger, from);
    touches.MoveOver(Finger, from + engine::Vector2(0, pixels), DragSeconds);
    touches.Release(Finger);
    co_await engine::Wait::Until(idle);
    Step(name + (i == 0 ? ": held up to the light" : ": looked at"));

    auto buttonsUp = [real, fake] { return Shown(real) && Shown(fake); };
    co_await engine::Wait::Until(buttonsUp);
    if (!live || !gameplay) co_return;
    // For a fake note and a wanted success, false == true gives false, so Fake is tapped; for a
    // wanted failure, false == false gives true, so Real is tapped.
    const bool answerReal = (truth[static_cast<std::size_t>(i)] == Originality::Real) == success;
    const auto& button = answerReal ? real : fake;
    if (!button || !touches.Tap(button->gameObject(), Finger)) {
      engine::Debug::LogError("FakeMoney player: no " + std::string(answerReal ? "Real" : "Fake") + " button to tap");
      break;
    }
    co_await engine::Wait::Until(idle);
    Step(name + ": " + (answerReal ? "Real" : "Fake") + " tapped");
  }
  // A missing button breaks out of the loop to here, so the play is still reported as finished.
  SetFinished(true);
}

}  // namespace MiniGames::FakeMoney_Minigame::FakeMoneyScripts
