/*
 * Plays the game through simulated touches, as a coroutine that waits on the game's own state
 * between steps. For each code it waits for the reader, drags in corrected moves until the code is
 * read, lifts the finger, waits for the buttons and taps one. Game objects may be destroyed during
 * a wait, so they are held as Refs, the wait conditions also end when one is gone, and the Refs
 * are tested again afterwards. A code that stays unread or a missing button stops the play with an
 * error.
 */
#include "game/minigames/QRCode/QRCodePlayer.h"

#include <string>
#include <vector>

#include "game/minigames/QRCode/QRCodeMinigameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/input/TouchScript.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::QRCode_Minigame::QRCodeScripts {

namespace {

constexpr int Finger = 0;
// Bounds the attempts for one code, so an unreachable code ends in an error and not an endless
// drag.
constexpr int MaxMoves = 12;
constexpr float MoveSeconds = 0.3f;
// World distance, in x and y, below which the drag counts as on the code.
constexpr float Close = 0.05f;
const engine::Vector2 PressAt{540, 700};

bool Settled(const engine::Ref<QRCodeButton>& button) {
  // A missing button counts as settled, so the wait ends and the tap step reports it. The scale
  // test rejects a button that is still closed and has no tween running.
  return !button || (!engine::Tween::IsTweening(button->gameObject()) && button->transform()->localScale().x > 0.99f);
}

}  // namespace

void QRCodePlayer::Play(MiniGameSystem::Managers::MiniGameManager* game, bool success) {
  StartPlay(game, "QRCode player: the live mini-game is not the code reader game; left unplayed",
            &QRCodePlayer::Run, success);
}

engine::Routine QRCodePlayer::Run(QRCodeMinigameManager* game, bool success) {
  engine::Ref<QRCodeMinigameManager> live(game);
  auto& touches = engine::TouchScript::Get();
  auto idle = [&touches] { return touches.Idle(); };
  engine::Ref<QRCodeLevelManager> level(game->CurrentLevel());
  if (!level || !level->_readerController || !level->_readerController->_readerBehaviour) {
    engine::Debug::LogError("QRCode player: the level has no reader; left unplayed");
    SetFinished(true);
    co_return;
  }
  engine::Ref<QRCodeReaderController> controller(level->_readerController.Get());
  engine::Ref<QRCodeReaderBehaviour> reader(controller->_readerBehaviour.Get());
  // A copy, so the loop does not depend on the level's own list staying alive across the waits.
  const std::vector<engine::Ref<QRCodeTargetBehaviour>> targets = level->_targets;

  for (std::size_t i = 0; i < targets.size(); ++i) {
    engine::Ref<QRCodeTargetBehaviour> target = targets[i];
    if (!target) continue;
    const std::string name = "product " + std::to_string(i + 1);
    // The reader is out and takes input (after the opening, and again after each answer).
    auto ready = [live, controller, reader] {
      return !live || !controller || !reader ||
             (!controller->_isDisabled && !engine::Tween::IsTweening(reader->gameObject()) && controller->_inputHandler &&
              controller->_inputHandler->gameObject()->activeInHierarchy());
    };
    co_await engine::Wait::Until(ready);
    if (!live || !controller || !reader) co_return;

    touches.Press(Finger, PressAt);
    engine::Vector2 finger = PressAt;
    // Onto the code, nearer each time, then still until it is read.
    for (int move = 0; move < MaxMoves && target && !target->IsRead; ++move) {
      const engine::Vector3 to = target->transform()->position();
      const engine::Vector3 at = controller->_targetPosition;
      const engine::Vector2 away(to.x - at.x, to.y - at.y);
      if (engine::Vec::Magnitude(engine::Vector3(away, 0)) > Close) {
        // Inverts SetTargetPosition, which moves the target by finger delta times step: 0.5 units
        // away at a step of 0.01 needs 50 pixels. The step is read anew for each move because it
        // shrinks while the reader is on a code.
        finger += away / controller->_stepValue;
        touches.MoveOver(Finger, finger, MoveSeconds);
        co_await engine::Wait::Until(idle);
        continue;
      }
      // The reader catches up with its target: on the code, or still beside it.
      auto arrived = [target, reader, controller] {
        return !target || !reader || !controller || target->IsRead || reader->IsOnTarget() ||
               engine::Vec::Distance(reader->transform()->position(), controller->_targetPosition) < Close / 5;
      };
      co_await engine::Wait::Until(arrived);
      // Off the code this is true at once and the loop tries again, using up another move.
      auto readOrLeft = [target, reader] { return !target || !reader || target->IsRead || !reader->IsOnTarget(); };
      co_await engine::Wait::Until(readOrLeft);
    }
    // The same finger taps the button later, so the drag has to end first.
    touches.Release(Finger);
    co_await engine::Wait::Until(idle);
    if (!live || !target || !target->IsRead) {
      engine::Debug::LogError("QRCode player: " + name + "'s code was not read");
      break;
    }
    Step(name + ": code read");

    engine::Ref<QRCodeButton> real(level ? level->_realButton.Get() : nullptr);
    engine::Ref<QRCodeButton> fake(level ? level->_fakeButton.Get() : nullptr);
    auto buttonsUp = [live, real, fake, game] {
      auto* camera = live ? game->MiniGameCamera() : nullptr;
      // Also waits for the camera's return tween, which starts when the code is read.
      return !live || (Settled(real) && Settled(fake) && (!camera || !engine::Tween::IsTweening(camera->gameObject())));
    };
    co_await engine::Wait::Until(buttonsUp);
    if (!live || !level) co_return;
    const bool last = i + 1 == targets.size();
    // The right side is false only for the last product of a failure play, which flips the answer.
    // A fake product there gives false == false, so Real is tapped; in any other case it gives
    // false == true, so Fake is tapped.
    const bool answerReal = (target->Product().falsity == Falsity::Real) == (success || !last);
    const auto& button = answerReal ? real : fake;
    if (!button || !touches.Tap(button->gameObject(), Finger)) {
      engine::Debug::LogError("QRCode player: no " + std::string(answerReal ? "Real" : "Fake") + " button to tap");
      break;
    }
    co_await engine::Wait::Until(idle);
    Step(name + ": " + (answerReal ? "Real" : "Fake") + " tapped");
  }
  SetFinished(true);
}

}  // namespace MiniGames::QRCode_Minigame::QRCodeScripts
