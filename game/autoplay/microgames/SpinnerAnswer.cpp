// The wheel of fortune's answer: the free spin (the only way on), then the mega wheel's
// buttons once they are shown.
#include <string>

#include "game/autoplay/Autoplayer.h"
#include "game/autoplay/microgames/MicroGameAnswers.h"
#include "game/microgames/Spinner/WheelOfFortuneManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"

namespace Autoplay {

using MiniGameSystem::GameMechBehaviours::MicroGames::MicroGameManager;
using MiniGameSystem::GameMechBehaviours::MicroGames::Spinner::WheelOfFortuneManager;

// The answer runs as one coroutine that suspends between presses, so the wheel is held in a Ref
// and tested again after each wait.
engine::Routine AnswerSpinner(engine::Ref<Autoplayer> player, engine::Ref<MicroGameManager> microGame, bool accept) {
  engine::Ref<WheelOfFortuneManager> wheel(dynamic_cast<WheelOfFortuneManager*>(microGame.Get()));
  // The cast gives null for a micro-game of another type, and the routine then ends without
  // pressing anything.
  if (!wheel) co_return;
  auto freeSpinShown = [wheel] {
    // A destroyed wheel also ends the wait; otherwise the routine would poll for a button that can
    // no longer appear.
    return !wheel || (wheel->_freeSpinButton && wheel->_freeSpinButton->isActiveAndEnabled());
  };
  co_await engine::Wait::Until(freeSpinShown);
  co_await engine::Wait::Realtime(player ? player->AnswerPauseSeconds() : 0.0f);
  if (!player || !wheel || wheel->IsDeactivated()) co_return;
  player->Say("autoplay: Spinner: free spin");
  player->PressFor(wheel->_freeSpinButton.Get(), "free spin");
  auto megaShown = [wheel] { return !wheel || wheel->IsDeactivated() || wheel->CurrentIsRewarded(); };
  co_await engine::Wait::Until(megaShown);
  // Deactivation ends the wait as well, so this check keeps a closed wheel from reaching the
  // standard buttons.
  if (!player || !wheel || wheel->IsDeactivated()) co_return;
  co_await AnswerStandardButtons(player, microGame, accept);
}

}  // namespace Autoplay
