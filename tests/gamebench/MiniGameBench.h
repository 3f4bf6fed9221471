#pragma once
// Any built mini-game (or a test's own) on the real scene, host, contract and screens, one
// level at a time: a contract journal with unscaled times, the haptics log, touches by finger
// through the live game's camera, buttons pressed as the autoplayer presses them, animation
// events fired by name, the second-chance answers, and a play to the end by the game's own
// scripted player. Defaults: negative scores on, the game panel's feedback length 0.
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "game/framework/gamedata/MiniGameTypes.h"
#include "game/framework/managers/MiniGameManager.h"
#include "game/framework/managers/MiniGameSystemManager.h"
#include "game/minigames/MiniGameModule.h"
#include "game/minigames/ScriptedPlayer.h"
#include "platform/engine/Haptics.h"
#include "platform/engine/Math.h"
#include "platform/engine/ui/Button.h"
#include "tests/gamebench/WholeGameFixture.h"

namespace gamebench {

class MiniGameBench : public WholeGameFixture {
 protected:
  using Kind = MiniGameSystem::GameData::MiniGameTypes;
  using MiniGameManager = MiniGameSystem::Managers::MiniGameManager;

  struct Entry {
    double time = 0;  // unscaled seconds since the start
    std::string text;
  };

  // A place for a finger: a screen point, an object (a screen element's centre, else its
  // position through the live game's camera) or a world point through that camera.
  struct Spot {
    Spot(engine::Vector2 screen) : at(screen) {}
    Spot(engine::GameObject* object) : at(object) {}
    Spot(engine::Vector3 world) : at(world) {}
    std::variant<engine::Vector2, engine::GameObject*, engine::Vector3> at;
  };

  static constexpr double ActivateLimitSeconds = 5;
  static constexpr double PlayLimitSeconds = 180;

  void SetUp() override;

  // Starts the game on a one-level order, the identifier of the kind's game code with the
  // level's variant letter, with the kind's built template (or the record's own), and runs
  // until its mini-game is live and (unless asked not to wait for it) the start-up loading
  // screen has gone. Fails the test with the journal after ActivateLimitSeconds.
  void Activate(Kind kind, int levelIndex, bool untilLoadingScreenGone = true);
  void Activate(const ::MiniGames::MiniGameModule& module, int levelIndex, bool untilLoadingScreenGone = true);
  // Extra remote values for the next Activate ("LevelOrder" is the bench's unless given; its
  // first level must be the kind's).
  nlohmann::json remote = nlohmann::json::object();

  MiniGameManager* LiveGame() const { return MiniGameSystem::Managers::MiniGameSystemManager::CurrentMiniGameManager.Get(); }
  template <class T>
  T* Game() const {
    return dynamic_cast<T*>(LiveGame());
  }
  const ::MiniGames::MiniGameModule& Module() const { return _module; }

  // ---- the contract journal ----
  // "stage true|false", "score N", "finish true|false", "finish delay D" (seconds from the
  // finish to the delayed closing, two decimals), "second chance opening", "<popup> opened";
  // each entry also goes to the fixture's ordered journal, beside the test's own entries.
  const std::vector<Entry>& Contract() const { return _contract; }
  std::vector<std::string> ContractTexts() const;
  std::string ContractJoined() const;
  // The time of the first entry with the text, -1 when none.
  double TimeOf(const std::string& text) const;
  bool Has(const std::string& text) const { return TimeOf(text) >= 0; }
  // The entries that tell how a run went (stages, scores, finishes and the second-chance
  // opening) in order; with firstRunOnly, up to the first delayed finish or opening.
  std::vector<std::string> Outcome(bool firstRunOnly = true) const;
  // The measured delay of the finish, -1 before the delayed closing.
  double FinishDelay() const { return _finishDelay; }

  // ---- haptics ----
  int HapticCount(engine::HapticTypes type) const;
  std::vector<double> HapticTimes(engine::HapticTypes type) const;

  // ---- touches (each runs frames until the touch script has given it) ----
  engine::Vector2 ScreenOf(const Spot& spot) const;
  void Press(const Spot& spot, int finger = 0);
  void MoveTo(const Spot& spot, float seconds, int finger = 0);
  void Release(int finger = 0);
  void Tap(const Spot& spot, int finger = 0);
  void DragTo(const Spot& from, const Spot& to, float seconds, int finger = 0);
  // Presses the button as the autoplayer does (a tap where one reaches it, else a click);
  // false when there is no button.
  bool Click(engine::Button* button);
  // Fires a named animation event on the object; false when nothing handled it.
  using EventArgument = std::variant<std::monostate, std::string, float, int>;
  bool FireEvent(engine::GameObject* object, const std::string& name, EventArgument argument = {});

  // ---- running ----
  // The host's pause and resume of the live game, as a micro-game that covers it does.
  void Pause() { scene->host->PauseMinigame(true); }
  void Resume() { scene->host->ResumeMinigame(true); }
  // The open second-chance popup's answers, once its buttons are on; false when none opens.
  bool WatchVideo();
  bool NoThanks();
  // The kind's own player plays the live game to a success or a failure; true once the end
  // arrives (a successful finish; for a failure the second-chance opening, or a successful
  // finish for a game that cannot fail) and the player has finished.
  ::testing::AssertionResult PlayToEnd(bool success, double limitSeconds = PlayLimitSeconds);
  ::MiniGames::ScriptedPlayer* Player() const { return _player; }
  // The next PlayToEnd pauses the game through the host `after` seconds into the play, for
  // `length` seconds, unless the end comes first; PausedDuringPlay tells whether it did.
  void PauseDuringNextPlay(double after, double length) { _pausePlan = {after, length}; }
  bool PausedDuringPlay() const { return _pausedDuringPlay; }

 private:
  void Note(std::string text);
  void WatchLiveGame();
  bool PressSecondChance(bool watch);

  ::MiniGames::MiniGameModule _module;
  std::vector<Entry> _contract;
  double _finishAt = -1;
  double _finishDelay = -1;
  ::MiniGames::ScriptedPlayer* _player = nullptr;
  engine::Ref<MiniGameManager> _watched;
  struct PausePlan {
    double after = -1;
    double length = 0;
  } _pausePlan;
  bool _pausedDuringPlay = false;
};

}  // namespace gamebench
