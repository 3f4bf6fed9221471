/*
 * Plays the game unattended by reacting to its events: a started mini-game gets a scripted player,
 * a started micro-game an answer routine, and opening popups a button press. Event handlers decide
 * what to do and start routines, which wait for the screen to be ready and then act. Since
 * anything can be destroyed during a wait, routines hold Ref handles and test them again before
 * use. Two screens without a subscription here, the money bubbles and the rate-us overlay, are
 * polled in Update. The mode steers most choices, and the counters record what was asked and
 * pressed.
 */
#include "game/autoplay/Autoplayer.h"

#include "game/autoplay/ButtonPress.h"
#include "game/autoplay/FloatingItemTaps.h"
#include "game/autoplay/microgames/MicroGameAnswers.h"
#include "game/microgames/MicroGameSystemManager.h"
#include "game/framework/managers/GameManager.h"
#include "game/framework/managers/LevelManager.h"
#include "game/framework/managers/MiniGameManager.h"
#include "game/framework/managers/MiniGameSystemManager.h"
#include "game/framework/managers/UIManager.h"
#include "game/framework/ui/LoadingScreenController.h"
#include "game/minigames/MiniGames.h"
#include "game/minigames/ScriptedPlayer.h"
#include "game/ui/overlays/AndroidRateUs.h"
#include "game/ui/overlays/Floating3DItemOverlayUI.h"
#include "game/ui/popups/LevelEndPopupUI.h"
#include "game/ui/popups/RewardedOptionPopupUI.h"
#include "game/ui/popups/x3CollectPopupUIVariant.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Guard.h"
#include "platform/engine/Log.h"
#include "platform/engine/input/TouchScript.h"
#include "platform/engine/ui/Button.h"

namespace Autoplay {

using MiniGameSystem::GameData::MiniGameTypes;
using MiniGameSystem::GameMechBehaviours::MicroGames::MicroGameManager;
using MiniGameSystem::GameMechBehaviours::MicroGames::MicroGameSystemManager;
using MiniGameSystem::Managers::GameManager;
using MiniGameSystem::Managers::LevelManager;
using MiniGameSystem::Managers::MiniGameManager;
using MiniGameSystem::Managers::MiniGameSystemManager;
using MiniGameSystem::Managers::UIManager;
using MiniGameSystem::UI::LoadingScreenController;
using MiniGameSystem::UI::OverlayTypes;
using MiniGameSystem::UI::PopupTypes;
using MiniGameSystem::UI::Overlays::AndroidRateUs;
using MiniGameSystem::UI::Popups::LevelEndPopupUI;
using MiniGameSystem::UI::Popups::LevelEndPopupVariantUI;
using MiniGameSystem::UI::Popups::RewardedOptionPopupUI;
using MiniGameSystem::UI::Popups::RewardedOptionPopupVariantUI;
using MiniGameSystem::UI::Popups::x3CollectPopupUIVariant;

namespace {

// The finger that answers the screens, apart from the scripted players' fingers.
constexpr int ScreenFinger = 4;

// Accepts null, so callers can pass a Ref's Get() without checking it first.
bool IsLive(const engine::Button* button) { return button && button->isActiveAndEnabled(); }

// The open second-chance popup: the recorded one first, else either variant that is open.
RewardedOptionPopupUI* OpenSecondChancePopup() {
  auto* screens = GameManager::UIManager();
  if (!screens) return nullptr;
  // The active type may be one of the two added after it, in which case it is just tested twice. A
  // type that belongs to some other kind of popup fails the cast and is passed over.
  std::vector<PopupTypes> types;
  if (const auto active = UIManager::ActivePopupType()) types.push_back(*active);
  types.push_back(PopupTypes::SecondChanceRetryPopup);
  types.push_back(PopupTypes::SecondChanceSkipPopup);
  for (const auto type : types)
    if (auto* popup = dynamic_cast<RewardedOptionPopupUI*>(screens->GetPopupUI(type)); popup && popup->IsOpen())
      return popup;
  return nullptr;
}

}  // namespace

Autoplayer::Autoplayer() { SetFrameCallbacks(engine::CallbackUpdate); }

// Mixed loses the first attempt at every third level and wins everything else. Level 3 is lost on
// attempt 1 and won on attempt 2, while level 4 is won at once. `levelNumber` counts from one.
bool Autoplayer::PlaysToWin(Mode mode, int levelNumber, int attempt) {
  switch (mode) {
    case Mode::Win: return true;
    case Mode::Lose: return false;
    case Mode::Mixed: return !(levelNumber % 3 == 0 && attempt == 1);
  }
  return true;
}

// The subscriptions are kept in _connections. The floating-item guard is separate from them and
// has to be paired with the call in OnDestroy.
void Autoplayer::Awake() {
  _connections += MiniGameSystemManager::MiniGameStarted.Subscribe<&Autoplayer::OnMiniGameStarted>(this);
  _connections += MicroGameSystemManager::MicroGameStarted.Subscribe<&Autoplayer::OnMicroGameStarted>(this);
  _connections += RewardedOptionPopupUI::OnRewardedOptionPopUpOpening.Subscribe<&Autoplayer::OnSecondChanceOpening>(this);
  _connections += LevelEndPopupUI::OnLevelEndPopUpOpening.Subscribe<&Autoplayer::OnLevelEndOpening>(this);
  KeepPressesOffFloatingItems();
}

void Autoplayer::OnDestroy() { StopKeepingPressesOffFloatingItems(); }

void Autoplayer::Step(const std::string& text) {
  if (OnStep) engine::Guarded([&] { OnStep(text); });
}

// ---- the mini-games ----

void Autoplayer::OnMiniGameStarted(MiniGameTypes type) {
  engine::Guarded([&] {
    auto* game = MiniGameSystemManager::CurrentMiniGameManager.Get();
    if (!game) return;
    const int index = LevelManager::Session.CurrentLevelIndex();
    // Starting the same level index twice in a row counts as a retry; a different index begins
    // again at 1. This must come before PlaysToWin, which depends on the attempt, and before
    // _levelIndex is overwritten.
    _attempt = index == _levelIndex ? _attempt + 1 : 1;
    _levelIndex = index;
    const int levelNumber = index + 1;
    const std::string typeName(MiniGameSystem::GameData::ToString(type));

    const auto* module = ::MiniGames::FindMiniGame(type);
    if (!module) {
      // insert() reports true only for a type not seen before, so the warning appears once per
      // type, while the step below is reported at each start.
      if (_warned.insert(type).second)
        engine::Debug::LogWarning(std::string(NoScriptedPlayWarning) + typeName +
                                  "; its levels stay open until the monkey or the time limit ends them");
      Step("autoplay: level " + std::to_string(levelNumber) + ": no scripted player for " + typeName);
      return;
    }
    const bool win = PlaysToWin(_mode, levelNumber, _attempt);
    // These count intentions: a play asked to lose is a loss asked for, even when the mini-game
    // cannot be lost.
    ++_counters.Plays;
    ++(win ? _counters.WinsAsked : _counters.LossesAsked);
    Step("autoplay: playing level " + std::to_string(levelNumber) + (_attempt > 1 ? " again" : "") +
         (win ? " to win" : module->CanFail ? " to lose" : " to lose (it cannot be lost: wrong answers, then a win)"));
    if (LoadingScreenUp()) {
      // A start that comes while an earlier one is still waiting replaces it, so two waits never
      // lead to two players.
      StopRoutine(_waitForScreen);
      _waitForScreen = StartRoutine(PlayWhenScreenIsFree(game, module, win));
      return;
    }
    PlayWithItsPlayer(game, *module, win);
  });
}

bool Autoplayer::LoadingScreenUp() {
  // Looks through the scene at each call, so the answer follows the screen's creation and
  // destruction with no state kept here.
  return engine::Engine::Instance().scene().FindObjectOfType<LoadingScreenController>() != nullptr;
}

engine::Routine Autoplayer::PlayWhenScreenIsFree(engine::Ref<MiniGameManager> game, const ::MiniGames::MiniGameModule* module,
                                                 bool win) {
  Step("autoplay: waiting for the loading screen");
  auto screenFree = [] { return !LoadingScreenUp(); };
  co_await engine::Wait::Until(screenFree);
  // The wait can outlast the mini-game. Play goes on only if it still exists and is still the
  // current one; otherwise a later start has its own handling.
  if (!game || game.Get() != MiniGameSystemManager::CurrentMiniGameManager.Get()) co_return;
  PlayWithItsPlayer(game.Get(), *module, win);
}

// Takes the detour for the key bubble and then returns to PlayWithItsPlayer with afterTheKey set.
// Without that flag the key check could send the play straight back here.
engine::Routine Autoplayer::PlayAfterTheKey(engine::Ref<MiniGameManager> game, const ::MiniGames::MiniGameModule* module,
                                            bool win) {
  Step("autoplay: waiting for the key bubble");
  co_await WaitForTheKeyAndTheRoom();
  if (!game || game.Get() != MiniGameSystemManager::CurrentMiniGameManager.Get()) co_return;
  PlayWithItsPlayer(game.Get(), *module, win, true);
}

// Last stop of each path that starts a play: directly from the event, after the loading screen, or
// after the key. The key detour is skipped in Lose mode. `module` is passed on by address to a
// routine that outlives this call, so it must not be a temporary.
void Autoplayer::PlayWithItsPlayer(MiniGameManager* game, const ::MiniGames::MiniGameModule& module, bool win,
                                   bool afterTheKey) {
  if (!afterTheKey && _mode != Mode::Lose && KeyBubbleExpected()) {
    StartRoutine(PlayAfterTheKey(game, &module, win));
    return;
  }
  const std::string typeName(MiniGameSystem::GameData::ToString(module.Kind));
  // On the mini-game's own object: the player and its touches' routine end with the mini-game.
  auto* player = module.AddPlayer ? module.AddPlayer(*game) : nullptr;
  // Covers both a module with no AddPlayer function and one whose function returned nothing for
  // this mini-game.
  if (!player) {
    engine::Debug::LogError("autoplay: the live " + typeName + " mini-game takes no scripted player; left unplayed");
    return;
  }
  // The player lives on the mini-game's object and may still report steps after this autoplayer is
  // gone, so the callback tests a Ref instead of holding a bare `this`.
  engine::Ref<Autoplayer> self(this);
  player->OnStep = [self, typeName](const std::string& step) {
    if (self) self->Step("autoplay: " + typeName + ": " + step);
  };
  // Comes after OnStep is set, so that steps reported from within Play are not lost.
  player->Play(game, win);
}

// ---- the micro-games ----

void Autoplayer::OnMicroGameStarted(MicroGameManager* microGame) {
  engine::Guarded([&] {
    if (!microGame) return;
    const auto kind = microGame->MicroGameType();
    const std::string name(MiniGameSystem::GameMechBehaviours::MicroGames::ToString(kind));
    const auto answer = FindMicroGameAnswer(kind);
    if (!answer) {
      // Warns once per kind; a micro-game without an answer is otherwise left alone.
      if (_warnedMicroGames.insert(kind).second) engine::Debug::LogWarning(std::string(NoMicroGameAnswerWarning) + name);
      return;
    }
    // Mixed accepts as Win does; its planned losses concern mini-games only.
    const bool accept = _mode != Mode::Lose;
    Step("autoplay: micro-game " + name + (accept ? ": accepting" : ": declining"));
    StartRoutine(answer(engine::Ref<Autoplayer>(this), engine::Ref<MicroGameManager>(microGame), accept));
  });
}

// ---- the screens ----

void Autoplayer::OnSecondChanceOpening() {
  engine::Guarded([&] {
    auto* popup = OpenSecondChancePopup();
    if (!popup || !popup->CurrentVariant()) return;
    // Drops the answer to an earlier opening, so that two routines do not press buttons on the
    // same popup.
    StopRoutine(_secondChance);
    _secondChance = StartRoutine(AnswerSecondChance(popup->CurrentVariant(), popup->PopupType()));
  });
}

// Waits for the buttons, pauses, then presses one: no thanks in Lose mode, the video in the other
// two. Counters and step texts are set before the press, so they record the attempt even when the
// button turns out to be missing.
engine::Routine Autoplayer::AnswerSecondChance(engine::Ref<RewardedOptionPopupVariantUI> variant, PopupTypes type) {
  const char* kind = type == PopupTypes::SecondChanceSkipPopup ? "second chance (skip)" : "second chance";
  // The buttons come on once the opening has played.
  auto shown = [variant] {
    // A destroyed variant also ends the wait; otherwise the routine would wait for buttons that
    // can no longer appear.
    return !variant || IsLive(variant->_retryButton.Get()) || IsLive(variant->_noThanksButton.Get());
  };
  co_await engine::Wait::Until(shown);
  co_await engine::Wait::Realtime(_answerPauseSeconds);
  if (!variant) co_return;

  if (_mode == Mode::Lose) {
    ++_counters.NoThanksPressed;
    Step(std::string("autoplay: ") + kind + ": no thanks");
    Press(variant->_noThanksButton.Get(), "no thanks");
    co_return;
  }
  ++_counters.VideosAsked;
  Step(std::string("autoplay: ") + kind + ": watching the video");
  if (!Press(variant->_retryButton.Get(), "watch the video")) co_return;
  // A press may be a touch that is still being played over several frames. Waiting for the touch
  // script to be idle, and then one more frame, gives the button time to react before its state is
  // read.
  auto pressed = [variant] { return !variant || engine::TouchScript::Get().Idle(); };
  co_await engine::Wait::Until(pressed);
  co_await engine::Wait::NextFrame();
  // A video that is not ready leaves the buttons on; the countdown then answers no thanks.
  if (variant && IsLive(variant->_retryButton.Get()))
    Step(std::string("autoplay: ") + kind + ": no video ready, the countdown decides");
}

void Autoplayer::OnLevelEndOpening() {
  engine::Guarded([&] {
    auto* screens = GameManager::UIManager();
    // Each step passes null along, so missing screens, another popup class and another variant all
    // end at the same check below.
    auto* popup = screens ? dynamic_cast<LevelEndPopupUI*>(screens->GetPopupUI(PopupTypes::LevelCompletePopup)) : nullptr;
    auto* offer = popup ? dynamic_cast<x3CollectPopupUIVariant*>(popup->CurrentVariant()) : nullptr;
    // The other variants close by themselves (at once or by their countdown).
    if (!offer) return;
    StopRoutine(_levelEnd);
    _levelEnd = StartRoutine(AnswerLevelEnd(offer));
  });
}

// Declines the offer in every mode, Win included, so a level end never leads to a video from here.
engine::Routine Autoplayer::AnswerLevelEnd(engine::Ref<x3CollectPopupUIVariant> offer) {
  co_await engine::Wait::Realtime(_levelEndPauseSeconds);
  if (!offer) co_return;
  ++_counters.NoThanksPressed;
  Step("autoplay: level end: no thanks");
  Press(offer->_noThanksButton.Get(), "no thanks");
}

// Runs every frame, so the cheap exits come first. While a tap routine is running nothing new
// starts, which keeps it to one bubble at a time; Lose mode never taps.
void Autoplayer::TapMoneyBubbles() {
  if (_mode == Mode::Lose || _moneyBubble.IsRunning()) return;
  auto* screens = GameManager::UIManager();
  if (!screens) return;
  using MiniGameSystem::UI::Overlays::Floating3DItemOverlayUI;
  using MiniGameSystem::UI::Overlays::Floating3DRewardedMoneyBubbleUIElement;
  for (const auto type : {OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI, OverlayTypes::Floating3DRewardedSecondaryMoneyOverlayUI}) {
    auto* overlay = screens->GetOverlayUI<Floating3DItemOverlayUI>(type);
    auto* bubble = overlay && overlay->IsOpen() ? dynamic_cast<Floating3DRewardedMoneyBubbleUIElement*>(overlay->Element()) : nullptr;
    // A bubble qualifies only if it is shown, not blocked and has a point where it can be tapped.
    if (!bubble || bubble->IsBlocked() || !bubble->MoneyBubble() || !FloatingItemTapPoint(bubble->MoneyBubble())) continue;
    // One enabled collider is enough; with none enabled a tap would have nothing to hit.
    bool live = false;
    for (const auto& collider : bubble->Colliders()) live = live || (collider && collider->enabled());
    if (!live) continue;
    // The tap count belongs to the bubble remembered here, so a different one starts again from
    // zero.
    if (_lastMoneyBubble.Get() != bubble->MoneyBubble()) {
      _lastMoneyBubble = bubble->MoneyBubble();
      _moneyBubbleTaps = 0;
    }
    // Stops trying a bubble whose video keeps failing to come. The count goes up when the routine
    // starts, so an attempt dropped after its pause is used up as well.
    if (_moneyBubbleTaps >= VideoAttempts) continue;
    ++_moneyBubbleTaps;
    _moneyBubble = StartRoutine(TapMoneyBubble(bubble));
    return;
  }
}

engine::Routine Autoplayer::TapMoneyBubble(engine::Ref<MiniGameSystem::UI::Overlays::Floating3DRewardedMoneyBubbleUIElement> bubble) {
  co_await engine::Wait::Realtime(_answerPauseSeconds);
  // The bubble was fit to tap before the pause but may have popped or become blocked since.
  if (!bubble || bubble->IsBlocked() || !bubble->MoneyBubble()) co_return;
  const std::string type = bubble->IsSecondary() ? "Secondary" : "Primary";
  if (!TapFloatingItem(bubble->MoneyBubble())) co_return;
  ++_counters.VideosAsked;
  Step("autoplay: money bubble " + type + ": tapping");
  // One at a time: until its video has answered (the bubble pops, or is tappable again).
  auto answered = [bubble] { return !bubble || !bubble->MoneyBubble() || !bubble->IsBlocked(); };
  // Right after the tap the bubble may not be blocked yet, and `answered` would be true at once.
  // Letting the touch finish and a frame pass first makes the last wait cover the video itself.
  co_await engine::Wait::Until([] { return engine::TouchScript::Get().Idle(); });
  co_await engine::Wait::NextFrame();
  co_await engine::Wait::Until(answered);
}

void Autoplayer::Update() {
  TapMoneyBubbles();
  const bool open = UIManager::IsOverlayOpen(OverlayTypes::AndroidRateUsOverlayUI);
  // Acts only on the change from closed to open. If the overlay stays open for 100 frames, one
  // answer is started, not 100; closing it makes the next opening count again.
  if (open && !_rateUsWasOpen) {
    auto* screens = GameManager::UIManager();
    if (auto* rateUs = screens ? screens->GetOverlayUI<AndroidRateUs>(OverlayTypes::AndroidRateUsOverlayUI) : nullptr) {
      StopRoutine(_rateUs);
      _rateUs = StartRoutine(AnswerRateUs(rateUs));
    }
  }
  _rateUsWasOpen = open;
}

engine::Routine Autoplayer::AnswerRateUs(engine::Ref<AndroidRateUs> rateUs) {
  co_await engine::Wait::Realtime(_answerPauseSeconds);
  // The overlay may have been closed during the pause, for example by a player's own press, and
  // then nothing is counted.
  if (!rateUs || !rateUs->IsOpen()) co_return;
  ++_counters.NoThanksPressed;
  Step("autoplay: rate us: no thanks");
  Press(rateUs->_noThanksButton.Get(), "no thanks");
}

// Presses through the screen finger and records how it was done: as a tap or as a direct click.
// Both count as success; false means there was nothing to press, and `what` is used only to name
// the button in that warning.
bool Autoplayer::Press(engine::Button* button, const std::string& what) {
  switch (PressButton(button, ScreenFinger)) {
    case PressedBy::Nothing:
      engine::Debug::LogWarning("autoplay: the screen has no '" + what + "' button");
      return false;
    case PressedBy::Tap: ++_counters.Taps; return true;
    case PressedBy::Click: ++_counters.Clicks; return true;
  }
  return false;
}

}  // namespace Autoplay
