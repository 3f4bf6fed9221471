/*
 * Runs one mini-game level inside the whole game and records what happens as timed text entries
 * that a test can compare. Activate has to come first: it writes the remote values, starts the
 * scene, hooks the events and steps frames until the game is live. Those events then pass through
 * Note into the contract journal, which PlayToEnd reads to learn how a play ended. The touch
 * helpers schedule input on the shared TouchScript and step the engine until it has been read.
 * Waits and journal times use the unscaled clock, so they keep counting while the game's own time
 * stands still.
 */
#include "tests/gamebench/MiniGameBench.h"

#include <algorithm>
#include <any>
#include <cstdio>
#include <sstream>
#include <utility>

#include "game/autoplay/ButtonPress.h"
#include "game/framework/animation/AnimationController.h"
#include "game/framework/gamedata/LevelIDs.h"
#include "game/framework/managers/LevelManager.h"
#include "game/framework/ui/LoadingScreenController.h"
#include "game/minigames/MiniGames.h"
#include "game/scene/TemplateLists.h"
#include "game/ui/panels/GamePanelFeedbackHandler.h"
#include "game/ui/popups/RewardedOptionPopupUI.h"
#include "game/ui/popups/RewardedOptionPopupVariantUI.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/animation/AnimationEventHandlers.h"
#include "platform/engine/input/TouchScript.h"
#include "platform/engine/ui/RectTransform.h"
#include "sdk/core/QuillopSDK.h"
#include "sdk/core/bus/EventPayloads.h"
#include "sdk/core/bus/QuillopEvent.h"

namespace gamebench {

namespace sdk = com::quillop::sdk;
using MiniGameSystem::Managers::MiniGameSystemManager;
using MiniGameSystem::UI::Popups::RewardedOptionPopupUI;

namespace {

// Longer text would be cut to the 32-byte buffer, which is ample for times in seconds.
std::string TwoDecimals(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

bool LoadingScreenUp() {
  // The screen counts as up for as long as its controller is found in the scene, whatever it is
  // showing at that moment.
  return engine::Engine::Instance().scene().FindObjectOfType<MiniGameSystem::UI::LoadingScreenController>() != nullptr;
}

bool Live(const engine::Button* button) { return button && button->isActiveAndEnabled(); }

}  // namespace

void MiniGameBench::SetUp() { WholeGameFixture::SetUp(); }

// ---- activation ----

void MiniGameBench::Activate(Kind kind, int levelIndex, bool untilLoadingScreenGone) {
  // A failed ASSERT leaves only this function, not the test that called it, so the test body runs
  // on unless it checks for the failure itself.
  const auto* module = ::MiniGames::FindMiniGame(kind);
  ASSERT_NE(module, nullptr) << MiniGameSystem::GameData::ToString(kind) << " is not on the list of built mini-games";
  Activate(*module, levelIndex, untilLoadingScreenGone);
}

void MiniGameBench::Activate(const ::MiniGames::MiniGameModule& module, int levelIndex, bool untilLoadingScreenGone) {
  namespace GameData = MiniGameSystem::GameData;
  // Kept for later, because PlayToEnd takes the player factory and the CanFail flag from it.
  _module = module;
  const std::string kindName(GameData::ToString(module.Kind));
  // The variant letter counts up from 'a': index 0 gives 'a', 2 gives 'c' and 25 gives 'z'. An
  // index outside that range fails the check below before the name is used for anything but the
  // message.
  const std::string name = GameData::GameCode(module.Kind) + static_cast<char>('a' + levelIndex);
  ASSERT_TRUE(levelIndex >= 0 && levelIndex < 26 && GameData::ParseLevelIDs(name))
      << "no level identifier " << name << " for " << kindName << " level " << levelIndex;

  // Works on a copy and fills in only absent keys, so the test's own values win and `remote` stays
  // as the test left it. The level order is itself JSON text, so the name carries its own
  // quotation marks inside the string.
  auto values = remote;
  if (!values.contains("LevelOrder")) values["LevelOrder"] = "\"" + name + "\"";
  if (!values.contains("NegativeScoreEnabled")) values["NegativeScoreEnabled"] = true;
  WriteRemoteConfig(values);
  StartScene();
  // Only a module that brings its own template has this function; for the others the call is
  // skipped.
  if (module.RegisterTemplate) module.RegisterTemplate(MiniGameSystem::Scene::TemplateLists::MiniGameAddress(module.Kind));

  // The game panel's score feedback takes no time, so a finish waits exactly its own delay.
  if (auto* primary = scene->canvas.primary; primary && primary->_positiveImageParticleAnimator) {
    if (auto controller = primary->_positiveImageParticleAnimator->runtimeAnimatorController())
      for (const auto& clip : controller->animationClips())
        if (clip && clip->name == MiniGameSystem::UI::Panels::GamePanelFeedbackHandler::PositiveImageParticleClip)
          clip->length = 0;
  }

  // The listeners go in before the wait below steps any frames, so what happens on the way to a
  // live game is journalled too.
  MiniGameSystemManager::MiniGameStarted.Subscribe([this](Kind) { WatchLiveGame(); });
  RewardedOptionPopupUI::OnRewardedOptionPopUpOpening.Subscribe([this] { Note("second chance opening"); });
  sdk::QuillopSDK::AddListener(sdk::QuillopEvent::InternalAnalytic::EventOccured, sdk::SdkObjectCallback([this](const std::any& payload) {
                                 // The pointer form of any_cast gives null for a payload of
                                 // another type instead of throwing, so such events are passed
                                 // over.
                                 const auto* e = std::any_cast<sdk::AnalyticEventData>(&payload);
                                 if (!e || e->eventName != "GD_StageComplete") return;
                                 const auto& p = e->parameters;
                                 // The tests run from left to right, so get<bool> is reached only
                                 // for a real boolean. A missing or differently typed IsSuccess is
                                 // journalled as "stage false".
                                 const bool ok = p.is_object() && p.contains("IsSuccess") && p["IsSuccess"].is_boolean() &&
                                                 p["IsSuccess"].get<bool>();
                                 Note(ok ? "stage true" : "stage false");
                               }));
  const std::pair<MiniGameSystem::UI::BaseUI*, const char*> popups[] = {
      {scene->canvas.levelEnd, "level-end popup opened"},
      {scene->canvas.retryPopup, "second-chance popup opened"},
      {scene->canvas.skipPopup, "second-chance popup opened (skip)"},
      {scene->canvas.noConnectionPopup, "no-connection popup opened"},
      {scene->canvas.rateUs, "rate-us offer opened"}};
  for (const auto& [popup, text] : popups) {
    const std::string line = text;
    if (popup) popup->Opened.Subscribe([this, line] { Note(line); });
  }

  const auto kind = module.Kind;
  // The kind is compared as well, so a live game of another kind doesn't end the wait.
  const bool live = AdvanceUntil(
      [this, kind, untilLoadingScreenGone] {
        auto* game = LiveGame();
        return game && MiniGameSystem::Managers::LevelManager::Session.MiniGameType() == kind &&
               !(untilLoadingScreenGone && LoadingScreenUp());
      },
      ActivateLimitSeconds);
  ASSERT_TRUE(live) << kindName << " level " << levelIndex << " (" << name << ") was not live after "
                    << ActivateLimitSeconds << " s; contract journal: " << ContractJoined()
                    << "; journal: " << journal.Joined();
}

void MiniGameBench::WatchLiveGame() {
  auto* game = LiveGame();
  // A manager that starts again keeps its first subscriptions; adding them twice would journal
  // each score and finish twice. A different manager replaces the watched one and gets its own.
  if (!game || game == _watched.Get()) return;
  _watched = game;
  game->Scored.Subscribe([this](int amount, const MiniGameSystem::GameData::FeedbackTypeList&) {
    Note("score " + std::to_string(amount));
  });
  game->ClosingMiniGameSequenceStarted.Subscribe([this](bool success) {
    _finishAt = engine::Time::unscaledTime();
    // Resets the delay on each finish, so FinishDelay never reports the one from an earlier run
    // while the new closing is pending.
    _finishDelay = -1;
    Note(success ? "finish true" : "finish false");
  });
  game->DelayedClosingMiniGameSequenceStarted.Subscribe([this] {
    // A closing with no finish before it has nothing to measure from. Otherwise a finish at 12.00
    // and a closing at 13.50 give "finish delay 1.50".
    if (_finishAt < 0) return;
    _finishDelay = engine::Time::unscaledTime() - _finishAt;
    Note("finish delay " + TwoDecimals(_finishDelay));
  });
}

// ---- the journal ----

void MiniGameBench::Note(std::string text) {
  // The journal takes its copy first, because the next line moves the text away.
  journal.Add(text);
  _contract.push_back({engine::Time::unscaledTime(), std::move(text)});
}

std::vector<std::string> MiniGameBench::ContractTexts() const {
  std::vector<std::string> texts;
  for (const auto& e : _contract) texts.push_back(e.text);
  return texts;
}

std::string MiniGameBench::ContractJoined() const {
  std::ostringstream out;
  // Gives one line such as "score 1 @2.50, finish true @3.00" for failure messages.
  for (std::size_t i = 0; i < _contract.size(); ++i)
    out << (i ? ", " : "") << _contract[i].text << " @" << TwoDecimals(_contract[i].time);
  return out.str();
}

double MiniGameBench::TimeOf(const std::string& text) const {
  for (const auto& e : _contract)
    if (e.text == text) return e.time;
  // Entry times are never negative, so -1 can mean "not found"; Has depends on that.
  return -1;
}

std::vector<std::string> MiniGameBench::Outcome(bool firstRunOnly) const {
  std::vector<std::string> kept;
  for (const auto& e : _contract) {
    // "finish delay" also matches the "finish " prefix below, so it needs this test of its own to
    // mark the end of a run. The closing entry is kept before the loop stops: "score 1", "finish
    // true", "level-end popup opened", "finish delay 1.50", "stage true" gives the first, second
    // and fourth entries, or the fifth too when firstRunOnly is false.
    const bool end = e.text.rfind("finish delay", 0) == 0 || e.text == "second chance opening";
    if (e.text.rfind("stage ", 0) == 0 || e.text.rfind("score ", 0) == 0 || e.text.rfind("finish ", 0) == 0 || end)
      kept.push_back(e.text);
    if (end && firstRunOnly) break;
  }
  return kept;
}

int MiniGameBench::HapticCount(engine::HapticTypes type) const { return static_cast<int>(HapticTimes(type).size()); }

std::vector<double> MiniGameBench::HapticTimes(engine::HapticTypes type) const {
  std::vector<double> times;
  // The log also names other operations, so both the operation and the type must match.
  for (const auto& c : engine::Haptics::calls())
    if (c.operation == "Haptic" && c.type == type) times.push_back(c.time);
  return times;
}

// ---- touches ----

engine::Vector2 MiniGameBench::ScreenOf(const Spot& spot) const {
  auto* game = LiveGame();
  auto* camera = game ? game->MiniGameCamera() : nullptr;
  auto through = [camera](const engine::Vector3& world) {
    // Without a live game or its camera a world point becomes (0, 0), the screen's corner, and no
    // failure is raised; a touch that hits nothing may come from here.
    if (!camera) return engine::Vector2(0.0f);
    const auto p = camera->WorldToScreenPoint(world);
    return engine::Vector2(p.x, p.y);
  };
  if (const auto* screen = std::get_if<engine::Vector2>(&spot.at)) return *screen;
  if (const auto* world = std::get_if<engine::Vector3>(&spot.at)) return through(*world);
  auto* object = std::get<engine::GameObject*>(spot.at);
  if (!object) return engine::Vector2(0.0f);
  // Screen elements are placed by the touch script and not by the game's camera. Objects of the
  // world take the same way when there is no camera, and end at (0, 0) if no point is found.
  if (object->GetComponent<engine::RectTransform>() || !camera)
    return engine::TouchScript::ScreenPointOf(object).value_or(engine::Vector2(0.0f));
  return through(object->transform()->position());
}

namespace {

// Frames until every scheduled touch has been read.
void RunTouches(double limitSeconds) {
  // At least one frame runs, even if the script is already idle. When the limit passes, the
  // function simply returns, so a stuck touch shows up in the test's later checks and not here.
  auto& touches = engine::TouchScript::Get();
  const double end = engine::Time::unscaledTime() + limitSeconds;
  do engine::Engine::Instance().Frames(1);
  while (!touches.Idle() && engine::Time::unscaledTime() < end);
}

}  // namespace

void MiniGameBench::Press(const Spot& spot, int finger) {
  engine::TouchScript::Get().Press(finger, ScreenOf(spot));
  RunTouches(1);
}

void MiniGameBench::MoveTo(const Spot& spot, float seconds, int finger) {
  engine::TouchScript::Get().MoveOver(finger, ScreenOf(spot), seconds);
  // The limit is the length of the move plus one second of margin, so a move of 0.5 s may take up
  // to 1.5 s.
  RunTouches(seconds + 1.0);
}

void MiniGameBench::Release(int finger) {
  engine::TouchScript::Get().Release(finger);
  RunTouches(1);
}

void MiniGameBench::Tap(const Spot& spot, int finger) {
  engine::TouchScript::Get().Tap(ScreenOf(spot), finger);
  RunTouches(1);
}

void MiniGameBench::DragTo(const Spot& from, const Spot& to, float seconds, int finger) {
  // The target is turned into a screen point only after the press has run its frames, so an object
  // that shifts when pressed is aimed at where it then stands. It isn't followed during the move.
  Press(from, finger);
  MoveTo(to, seconds, finger);
  Release(finger);
}

bool MiniGameBench::Click(engine::Button* button) {
  // When nothing could be pressed, no frames run. Otherwise the frames are needed because the
  // press may be a tap that is still waiting to be read.
  if (Autoplay::PressButton(button, 0) == Autoplay::PressedBy::Nothing) return false;
  RunTouches(1);
  return true;
}

bool MiniGameBench::FireEvent(engine::GameObject* object, const std::string& name, EventArgument argument) {
  engine::AnimationEvent event;
  event.functionName = name;
  // The type held by the variant decides which parameter is filled. An empty argument matches no
  // branch and leaves the event's defaults.
  if (const auto* text = std::get_if<std::string>(&argument)) {
    event.argument = engine::AnimationEventArgument::String;
    event.stringParameter = *text;
  } else if (const auto* value = std::get_if<float>(&argument)) {
    event.argument = engine::AnimationEventArgument::Float;
    event.floatParameter = *value;
  } else if (const auto* number = std::get_if<int>(&argument)) {
    event.argument = engine::AnimationEventArgument::Int;
    event.intParameter = *number;
  }
  return object && engine::AnimationEventHandlers::FireOn(object, event);
}

// ---- running ----

bool MiniGameBench::PressSecondChance(bool watch) {
  // If both popups were open, the skip popup would win as the later one in the list. One must be
  // open already: the wait below is for its buttons, not for the popup.
  RewardedOptionPopupUI* popup = nullptr;
  for (auto* p : {scene->canvas.retryPopup, scene->canvas.skipPopup})
    if (p && p->IsOpen()) popup = p;
  if (!popup || !popup->CurrentVariant()) return false;
  // The variant is held by a reference that is tested on every frame, since it may go away during
  // the wait. The button then reads as null, the wait runs out and the answer is false.
  engine::Ref<MiniGameSystem::UI::Popups::RewardedOptionPopupVariantUI> variant(popup->CurrentVariant());
  auto button = [variant, watch] {
    return variant ? (watch ? variant->_retryButton.Get() : variant->_noThanksButton.Get()) : nullptr;
  };
  // The buttons come on once the opening has played.
  if (!AdvanceUntil([&] { return Live(button()); }, 10)) return false;
  return Click(button());
}

bool MiniGameBench::WatchVideo() { return PressSecondChance(true); }

bool MiniGameBench::NoThanks() { return PressSecondChance(false); }

::testing::AssertionResult MiniGameBench::PlayToEnd(bool success, double limitSeconds) {
  const std::string what = std::string(MiniGameSystem::GameData::ToString(_module.Kind)) + " played to " +
                           (success ? "win" : "lose");
  auto* game = LiveGame();
  if (!game) return ::testing::AssertionFailure() << what << ": no live mini-game";
  _player = _module.AddPlayer ? _module.AddPlayer(*game) : nullptr;
  if (!_player) return ::testing::AssertionFailure() << what << ": the live game takes no scripted player";
  // The player's steps go to the ordered journal only, so their wording can't be mistaken for a
  // contract entry in the search below.
  _player->OnStep = [this](const std::string& step) { journal.Add("player: " + step); };

  // Entries from before this play are skipped, so a "finish true" from an earlier run can't end
  // this one at once.
  const std::size_t from = _contract.size();
  auto seen = [this, from](const std::string& text) {
    for (std::size_t i = from; i < _contract.size(); ++i)
      if (_contract[i].text == text) return true;
    return false;
  };
  // A game that can't fail has to finish successfully even when it is played to lose.
  const bool expectWin = success || !_module.CanFail;
  // Taking the plan clears it, so it serves this play alone and the next one runs without a pause.
  PausePlan pause = std::exchange(_pausePlan, PausePlan{});
  _pausedDuringPlay = false;
  const double playStart = engine::Time::unscaledTime();
  double pausedAt = -1;
  _player->Play(game, success);
  // The limit grows by the planned pause, read before the wait begins, so paused time isn't taken
  // from the play.
  const bool ended = AdvanceUntil(
      [&] {
        const double now = engine::Time::unscaledTime();
        // With after = 2 and length = 3, the first frame at least 2 s into the play pauses the
        // game, and the first frame at least 3 s later resumes it.
        if (pause.after >= 0 && pausedAt < 0 && now - playStart >= pause.after) {
          Pause();
          pausedAt = now;
          _pausedDuringPlay = true;
        }
        if (pausedAt >= 0 && now - pausedAt >= pause.length) {
          Resume();
          pausedAt = -1;
          // Clearing the local plan prevents a second pause: the play is already past `after`, and
          // pausedAt is back at -1.
          pause = PausePlan{};
        }
        // "finish false" doesn't end the wait; a lost play ends when the second chance opens.
        return seen("finish true") || seen("second chance opening");
      },
      limitSeconds + std::max(pause.length, 0.0));
  auto details = [this] { return "; contract journal: " + ContractJoined() + "; player: " + journal.Joined(); };
  if (!ended)
    return ::testing::AssertionFailure() << what << ": no end within " << limitSeconds << " s" << details();
  if (expectWin && !seen("finish true"))
    return ::testing::AssertionFailure() << what << ": ended without a successful finish" << details();
  if (!expectWin && seen("finish true"))
    return ::testing::AssertionFailure() << what << ": the failure play ended in a success" << details();
  // The player gives its last touch around the end.
  engine::Ref<::MiniGames::ScriptedPlayer> player(_player);
  // A player that has gone away stops the wait early and is reported as a failure, so it must
  // outlive the end long enough to be seen finished.
  if (!AdvanceUntil([player] { return !player || player->Finished(); }, 10) || !player)
    return ::testing::AssertionFailure() << what << ": the scripted player never finished" << details();
  return ::testing::AssertionSuccess();
}

}  // namespace gamebench
