#pragma once
// Plays whole levels as a player would: every mini-game the host starts is played by its
// scripted player (from the list of built mini-games) to a win or a loss (by the mode), and
// the screens that ask something are
// answered after a human pause by pressing their real buttons: the second-chance popup
// (watch the video, or no thanks when losing), the rate-us offer (no thanks) and a level-end
// variant with a no-thanks button. Play waits while the loading screen covers the game. A
// mini-game kind without a scripted player is warned about once and left to the app's monkey
// or time limit. Every micro-game that starts is answered by its kind's scripted answer
// (game/autoplay/microgames/): accepted in win and mixed mode, declined in lose mode; a kind
// without an answer is warned about once. In win and mixed mode the key bubble is tapped
// before a key level's scripted play starts and the money bubbles are tapped one at a time.
// No other touch goes down on a floating item: a press waits until none lies under its point.
#include <functional>
#include <set>
#include <string>

#include "game/framework/gamedata/MiniGameTypes.h"
#include "game/framework/ui/UITypes.h"
#include "game/microgames/MicroGameManager.h"
#include "game/microgames/MicroGameTypes.h"
#include "game/ui/overlays/AndroidRateUs.h"
#include "game/ui/overlays/Floating3DRewardedMoneyBubbleUIElement.h"
#include "game/ui/popups/RewardedOptionPopupVariantUI.h"
#include "game/ui/popups/x3CollectPopupUIVariant.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScopedConnections.h"

namespace engine {
class Button;
}

namespace MiniGameSystem::Managers {
class MiniGameManager;
}

namespace MiniGames {
struct MiniGameModule;
}

namespace Autoplay {

class Autoplayer : public engine::Behaviour {
 public:
  // Win: every play succeeds. Lose: every play fails. Mixed: the first attempt of every
  // third level fails, every other attempt succeeds.
  enum class Mode { Win, Lose, Mixed };

  struct Tally {
    int Plays = 0;
    int WinsAsked = 0;
    int LossesAsked = 0;
    int VideosAsked = 0;
    int NoThanksPressed = 0;
    // How the buttons were pressed: by a tap, or by a click where no tap reaches them.
    int Taps = 0;
    int Clicks = 0;
  };

  static constexpr const char* NoScriptedPlayWarning = "autoplay: no scripted player for ";
  static constexpr const char* NoMicroGameAnswerWarning = "autoplay: no scripted answer for the micro game ";

  Autoplayer();

  // ---- authored ----
  Mode _mode = Mode::Win;
  // The human pause before answering a screen, on real time, after its opening has played.
  float _answerPauseSeconds = 1.0f;
  // The shorter pause before leaving a level-end screen.
  float _levelEndPauseSeconds = 0.5f;

  // Whether the attempt of a level (number counted from 1, attempt from 1) is played to win.
  static bool PlaysToWin(Mode mode, int levelNumber, int attempt);

  const Tally& Counters() const { return _counters; }
  // Flow lines ("autoplay: playing level 3 to lose", ...).
  std::function<void(const std::string&)> OnStep;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // ---- for the scripted answers ----
  float AnswerPauseSeconds() const { return _answerPauseSeconds; }
  // Presses a button as the player would: a tap on it when a tap reaches it, else a click.
  // Returns false when the button is gone.
  bool PressFor(engine::Button* button, const std::string& what) { return Press(button, what); }
  void Say(const std::string& text) { Step(text); }
  void CountVideoAsked() { ++_counters.VideosAsked; }
  void CountNoThanks() { ++_counters.NoThanksPressed; }

 private:
  void OnMiniGameStarted(MiniGameSystem::GameData::MiniGameTypes type);
  void OnMicroGameStarted(MiniGameSystem::GameMechBehaviours::MicroGames::MicroGameManager* microGame);
  void OnSecondChanceOpening();
  void OnLevelEndOpening();
  // In win and mixed mode a key level's play waits for the key bubble's tap (and the room).
  void PlayWithItsPlayer(MiniGameSystem::Managers::MiniGameManager* game, const MiniGames::MiniGameModule& module,
                         bool win, bool afterTheKey = false);
  engine::Routine PlayAfterTheKey(engine::Ref<MiniGameSystem::Managers::MiniGameManager> game,
                                  const MiniGames::MiniGameModule* module, bool win);
  // Win and mixed: taps an open money bubble, one at a time.
  void TapMoneyBubbles();
  engine::Routine TapMoneyBubble(engine::Ref<MiniGameSystem::UI::Overlays::Floating3DRewardedMoneyBubbleUIElement> bubble);
  // The start-up loading screen covers the game and takes every touch until it has gone.
  static bool LoadingScreenUp();
  engine::Routine PlayWhenScreenIsFree(engine::Ref<MiniGameSystem::Managers::MiniGameManager> game,
                                       const MiniGames::MiniGameModule* module, bool win);

  engine::Routine AnswerSecondChance(engine::Ref<MiniGameSystem::UI::Popups::RewardedOptionPopupVariantUI> variant,
                                     MiniGameSystem::UI::PopupTypes type);
  engine::Routine AnswerLevelEnd(engine::Ref<MiniGameSystem::UI::Popups::x3CollectPopupUIVariant> offer);
  engine::Routine AnswerRateUs(engine::Ref<MiniGameSystem::UI::Overlays::AndroidRateUs> rateUs);

  // Presses a button as the player would: a tap on it when a tap reaches it, else a click.
  // Returns false when the button is gone.
  bool Press(engine::Button* button, const std::string& what);
  void Step(const std::string& text);

  std::set<MiniGameSystem::GameData::MiniGameTypes> _warned;
  std::set<MiniGameSystem::GameMechBehaviours::MicroGames::MicroGameTypes> _warnedMicroGames;
  Tally _counters;
  int _levelIndex = -1;
  int _attempt = 0;
  bool _rateUsWasOpen = false;
  engine::RoutineHandle _waitForScreen;
  engine::RoutineHandle _secondChance;
  engine::RoutineHandle _levelEnd;
  engine::RoutineHandle _rateUs;
  engine::RoutineHandle _moneyBubble;
  // The bubble last tapped and the taps it had (no video: tapped again a few times).
  engine::Ref<engine::GameObject> _lastMoneyBubble;
  int _moneyBubbleTaps = 0;
  engine::ScopedConnections _connections;
};

}  // namespace Autoplay
