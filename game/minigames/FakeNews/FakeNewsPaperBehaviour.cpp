/*
 * Triggers a paper's clips, hands out a copy of its place, and starts and cancels the shake tweens
 * on its letters.
 */
#include "game/minigames/FakeNews/FakeNewsPaperBehaviour.h"

#include "platform/engine/tween/Tween.h"

namespace MiniGames::FakeNews_Minigame::FakeNewsScripts {

void FakeNewsPaperBehaviour::PreparePaper(LetterPlace& place) {
  if (_animator) _animator->SetTrigger("Enter");
  place = _letterPlace;
}

void FakeNewsPaperBehaviour::PaperFinished() {
  if (_animator) _animator->SetTrigger("Finished");
}

void FakeNewsPaperBehaviour::ShakeLetters() {
  // A repeated call would stack a second rotation on each letter.
  if (_isShake) return;
  _isShake = true;
  for (const auto& letter : _letters) {
    if (!letter) continue;
    engine::Tween::RotateAround(letter.Get(), engine::Vector3(0, 0, 1), ShakeDegrees, ShakeSeconds)
        .SetEase(engine::Ease::Shake)
        .SetLoopPingPong(0);
  }
}

void FakeNewsPaperBehaviour::StopShake() {
  _isShake = false;
  for (const auto& letter : _letters) {
    if (!letter) continue;
    // The cancel has to come before the settling tween, or it would take that one down as well. It
    // can stop a letter at an odd angle, which the settling turns back to rest.
    engine::Tween::Cancel(letter.Get());
    engine::Tween::RotateLocal(letter.Get(), RestAngles, SettleSeconds);
  }
}

}  // namespace MiniGames::FakeNews_Minigame::FakeNewsScripts
