#pragma once
// The base of every mini-game's scripted player: a behaviour on the live mini-game's root, so
// it dies with the game. With the level's authored sheet in hand it plays through touches
// only, as a tester holding the sheet would, never through the contract. Its waits run on the
// game's own clock, so a pause mid-play does not end them early; so do its time limits, read
// off RunningTime().
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Time.h"

namespace MiniGameSystem::Managers {
class MiniGameManager;
}

namespace MiniGames {

class ScriptedPlayer : public engine::Behaviour {
 public:
  ScriptedPlayer() { SetFrameCallbacks(engine::CallbackUpdate); }

  // Plays the live game to a success or a failure; a new play replaces the one under way.
  virtual void Play(MiniGameSystem::Managers::MiniGameManager* game, bool success) = 0;
  // True once the play has given its last touch.
  bool Finished() const { return _finished; }
  // Each step the player takes, for the app's flow lines and the tests' journal.
  std::function<void(const std::string&)> OnStep;
  // Seconds of game time the player's game has run: frozen with it while the host pauses it.
  double RunningTime() const { return _runningTime; }

  void Update() override { _runningTime += engine::Time::deltaTime(); }

 protected:
  void Step(const std::string& text) {
    if (OnStep) OnStep(text);
  }
  void SetFinished(bool finished) { _finished = finished; }

  // The live game as a Game; null, with mismatchError logged, when it is another game.
  template <class Game>
  Game* LiveGameAs(MiniGameSystem::Managers::MiniGameManager* game, std::string_view mismatchError) {
    auto* typed = dynamic_cast<Game*>(game);
    if (!typed) engine::Debug::LogError(mismatchError);
    return typed;
  }

  // Runs routine as the play, in place of the one under way.
  void StartPlayRoutine(engine::Routine routine) {
    StopRoutine(_play);
    SetFinished(false);
    _play = StartRoutine(std::move(routine));
  }

  // Plays the live game with run(typed game, args...) when it is a Game, in place of the play
  // under way; logs mismatchError and leaves the game unplayed when it is another game.
  template <class Game, class Self, class... Args>
  void StartPlay(MiniGameSystem::Managers::MiniGameManager* game, std::string_view mismatchError,
                 engine::Routine (Self::*run)(Game*, Args...), std::type_identity_t<Args>... args) {
    static_assert(std::is_base_of_v<ScriptedPlayer, Self>);
    if (auto* typed = LiveGameAs<Game>(game, mismatchError))
      StartPlayRoutine((static_cast<Self*>(this)->*run)(typed, std::move(args)...));
  }

 private:
  engine::RoutineHandle _play;
  bool _finished = false;
  double _runningTime = 0;
};

// The player of type T on the game's root, added once; null when the game is not a G.
template <class T, class G>
ScriptedPlayer* AddPlayerTo(MiniGameSystem::Managers::MiniGameManager& game) {
  auto* typed = dynamic_cast<G*>(&game);
  if (!typed) return nullptr;
  auto* player = typed->template GetComponent<T>();
  return player ? player : typed->gameObject()->template AddComponent<T>();
}

}  // namespace MiniGames
