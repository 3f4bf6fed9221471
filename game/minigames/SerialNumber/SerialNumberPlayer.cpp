/*
 * Plays a whole level through simulated touches, as a coroutine that waits for the game between
 * steps: turn the shoe, type the serial, press Enter, swipe. It reads the answers from the level
 * but acts only through the touch layer, so input takes the same path as a finger's. Objects may
 * vanish during a wait, hence the weak handles and the checks after waiting.
 */
#include "game/minigames/SerialNumber/SerialNumberPlayer.h"

#include <string>
#include <vector>

#include "game/minigames/SerialNumber/SerialNumberLevelManager.h"
#include "game/minigames/SerialNumber/SerialNumberMinigameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"
#include "platform/engine/input/TouchScript.h"

namespace MiniGames::SerialNumber_Minigame::SerialNumberScripts {

namespace {

// Char is compared only for character keys, so Enter and Backspace are found by type alone. The
// comparison is exact: "a" does not find the key "A".
SerialNumberKeyboardKeyBehaviour* KeyFor(const SerialNumberComputerController& computer, KeyType type, char16_t c) {
  for (const auto& key : computer.KeyBehaviours)
    if (key && key->Type == type && (type != KeyType::Key || key->Char == c)) return key.Get();
  return nullptr;
}

}  // namespace

void SerialNumberPlayer::Play(MiniGameSystem::Managers::MiniGameManager* game, bool success) {
  StartPlay(game, "SerialNumber player: the live mini-game is not the serial-number game; left unplayed",
            &SerialNumberPlayer::Run, success);
}

engine::Routine SerialNumberPlayer::Run(SerialNumberMinigameManager* game, bool success) {
  engine::Ref<SerialNumberMinigameManager> live(game);
  auto& touches = engine::TouchScript::Get();
  auto idle = [&touches] { return touches.Idle(); };
  engine::Ref<SerialNumberLevelManager> level(game->CurrentLevel());
  if (!level || !level->_objectBehaviour || !level->_computerController) {
    engine::Debug::LogError("SerialNumber player: the level has no shoe or computer; left unplayed");
    SetFinished(true);
    co_return;
  }
  engine::Ref<SerialNumberObjectBehaviour> shoe = level->_objectBehaviour;
  engine::Ref<SerialNumberComputerController> computer = level->_computerController;
  // The wait also ends when the game or the shoe is gone, which would otherwise keep the coroutine
  // waiting forever; the line after it tells the cases apart.
  auto opened = [live, shoe] { return !live || !shoe || shoe->IsEnabled(); };
  co_await engine::Wait::Until(opened);
  if (!live || !shoe) co_return;

  touches.Drag(shoe->gameObject(), engine::Vector2(TurnPixels, 0), TurnSeconds);
  co_await engine::Wait::Until(idle);
  Step("shoe turned");

  // A failure play at level index 2 loses by time: it types nothing and waits until the level
  // reports itself finished. Other failure plays go on and make the wrong choice.
  if (!success && game->LevelIndex() == TimeOutLevel) {
    Step("waiting for the countdown to run out");
    auto finished = [level] { return !level || level->IsFinished(); };
    co_await engine::Wait::Until(finished);
    SetFinished(true);
    co_return;
  }

  for (const char c : level->_serialId) {
    // The cast through unsigned char keeps a byte above 127 from being sign-extended into a
    // different char16_t.
    auto* key = computer ? KeyFor(*computer, KeyType::Key, static_cast<char16_t>(static_cast<unsigned char>(c))) : nullptr;
    if (!key || !touches.Tap(key->gameObject())) {
      Step(std::string("no key for ") + c);
      SetFinished(true);
      co_return;
    }
    co_await engine::Wait::Seconds(KeySeconds);
    if (!live || !computer) co_return;
  }
  auto* enter = KeyFor(*computer, KeyType::Enter, 0);
  if (!enter || !touches.Tap(enter->gameObject())) {
    Step("no Enter key");
    SetFinished(true);
    co_return;
  }
  co_await engine::Wait::Until(idle);
  Step("serial " + level->_serialId + " typed");

  engine::Ref<MiniGameSystem::Input::GenericInputHandler> input = live->_inputHandler;
  // The handler's object is inactive until the level opens the decision stage, so its activation
  // is the signal that a swipe will count.
  auto secondStage = [input] { return !input || input->gameObject()->activeInHierarchy(); };
  co_await engine::Wait::Until(secondStage);
  if (!live || !input || !shoe) co_return;
  // A success play throws a fake and takes a real one; a failure play does the reverse. For a real
  // shoe, success gives false and failure gives true.
  const bool throwBack = success ? shoe->IsFake : !shoe->IsFake;
  const engine::Vector2 middle(static_cast<float>(engine::Screen::width()) / 2, static_cast<float>(engine::Screen::height()) / 2);
  // The swipe passes the level's 10-pixel threshold easily: 200 pixels in 0.2 s is about 17 a
  // frame at 60 frames a second. Its end agrees as well, since on a screen 1920 high it runs from
  // y 960 to 1160 or 760, in the upper or lower half.
  touches.Drag(middle, engine::Vector2(0, throwBack ? SwipePixels : -SwipePixels), SwipeSeconds);
  co_await engine::Wait::Until(idle);
  Step(throwBack ? "thrown back as fake" : "taken as real");
  SetFinished(true);
}

}  // namespace MiniGames::SerialNumber_Minigame::SerialNumberScripts
