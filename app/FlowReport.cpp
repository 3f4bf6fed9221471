/*
 * Turns what the running game announces into time-stamped lines and keeps the tallies that the
 * closing summary prints. The Watch methods hook lambdas onto the SDK's event bus and the game's
 * own static events, and these raise a counter where one is kept and write through Line.
 * Advertisement requests and changes of progress come from Poll instead, which compares current
 * values with the last ones it saw and so has to run every frame. The lambdas hold a bare pointer
 * to the report and are not unsubscribed here, so the report must outlive whatever can still raise
 * those events.
 */
#include "app/FlowReport.h"

#include <any>
#include <functional>

#include "game/framework/gamedata/GameDataManager.h"
#include "game/framework/managers/LevelManager.h"
#include "game/framework/managers/MiniGameSystemManager.h"
#include "game/microgames/Chestroom/BaseChestBehaviour.h"
#include "game/microgames/MicroGameSystemManager.h"
#include "game/ui/overlays/Floating3DRewardedMoneyBubbleUIElement.h"
#include "platform/engine/Time.h"
#include "platform/services/mediation/MediationSdk.h"
#include "sdk/core/QuillopSDK.h"
#include "sdk/core/bus/EventPayloads.h"
#include "sdk/core/bus/QuillopEvent.h"
#include "tools/console/InGameConsoleViewManager.h"
#include "tools/console/ingamepopups/InGamePopups.h"
#include "tools/console/internal/Debugging.h"

namespace verimo {

namespace sdk = com::quillop::sdk;
using Bus = sdk::QuillopEvent;
using MiniGameSystem::GameData::GameDataManager;
using MiniGameSystem::Managers::LevelEndParameters;
using MiniGameSystem::Managers::LevelManager;

namespace {

// Taken while the program's statics are set up, before main runs.
const auto ProcessStart = std::chrono::steady_clock::now();

// The wrapper type decides how the bus calls back: SdkCallback takes an action without arguments,
// while SdkObjectCallback below takes one that receives the payload.
void OnBus(std::string_view event, std::function<void()> action) {
  sdk::QuillopSDK::AddListener(event, sdk::SdkCallback(std::move(action)));
}

void OnBusPayload(std::string_view event, std::function<void(const std::any&)> action) {
  sdk::QuillopSDK::AddListener(event, sdk::SdkObjectCallback(std::move(action)));
}

// Reads the session at the moment of the call, so a handler has to call it while the session still
// describes the level it reports. The stored index counts from 0 and the text from 1: index 0
// prints as "level 1".
std::string LevelText() {
  const auto& session = LevelManager::Session;
  return "level " + std::to_string(session.CurrentLevelIndex() + 1) + " (" +
         std::string(MiniGameSystem::GameData::ToString(session.CurrentLevelID())) + ", " +
         std::string(MiniGameSystem::GameData::ToString(session.MiniGameType())) + ")";
}

}  // namespace

void FlowReport::Line(const std::string& text) {
  // The time is padded to nine characters so the texts line up: 12.5 prints as "[    12.50s]". The
  // text goes in as an argument, not as the format, so a percent sign in a popup's title prints as
  // it is.
  std::fprintf(_out, "[%9.2fs] %s\n", engine::Time::unscaledTime(), text.c_str());
  // Line by line, so a run that is killed has reported everything up to the kill.
  std::fflush(_out);
}

// Bus events are heard only from the moment of subscribing, so this has to be called before the
// start-up stages that may raise them.
void FlowReport::WatchStartUp() {
  OnBus(Bus::InternalAppTracking::ATTResulted, [this] { Line("tracking authorisation known"); });
  OnBus(Bus::Mediation::OnMediationSdkInitializedEvent, [this] { Line("advertising mediation started"); });
  OnBus(Bus::RConf::FetchingCompleted, [this] { Line("remote configuration applied"); });
  OnBus(Bus::OnSDKReady, [this] { Line("SDK ready"); });
}

void FlowReport::WatchScene(const MiniGameSystem::Scene::GameScene& scene) {
  LevelManager::LevelSessionStarted.Subscribe([this] {
    ++_counts.levelsStarted;
    // Only the first session fills this in; later sessions find it set and leave it. The steady
    // clock is used, so a change of the system's time cannot distort the figure.
    if (!_firstLevelWallMs)
      _firstLevelWallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - ProcessStart).count();
    Line(LevelText() + " started");
  });
  LevelManager::LevelRestarted.Subscribe([this] {
    ++_counts.restarts;
    Line(LevelText() + " restarted");
  });
  LevelManager::LevelSessionCompleted.Subscribe([this](const LevelEndParameters& parameters) {
    // The pointer form of any_cast gives null for another type instead of throwing. An empty list,
    // or a first entry that is not a bool, therefore counts as a lost level.
    const bool* success = parameters.empty() ? nullptr : std::any_cast<bool>(&parameters[0]);
    const bool won = success && *success;
    // The conditional yields the counter itself, not a copy, so exactly one of the two goes up for
    // each completed session. Together they make LevelEnds, which main's loop compares with
    // --levels.
    ++(won ? _counts.levelsWon : _counts.levelsLost);
    Line(LevelText() + (won ? " won" : " lost") + ", money " + std::to_string(LevelManager::Session.Score()));
  });
  OnBusPayload(Bus::InternalAnalytic::EventOccured, [this](const std::any& payload) {
    // The cast succeeds only for exactly this type; a payload of another type is dropped without a
    // line.
    const auto* e = std::any_cast<sdk::AnalyticEventData>(&payload);
    if (!e) return;
    OnAnalyticEvent(e->eventName, e->parameters);
  });
  OnBusPayload(Bus::MediationInt::OnAdDisplayedEvent, [this](const std::any&) {
    ++_counts.interstitialsShown;
    Line("interstitial shown");
  });
  OnBusPayload(Bus::MediationRV::OnAdDisplayedEvent, [this](const std::any&) {
    ++_counts.rewardedShown;
    Line("rewarded video shown");
  });
  OnBusPayload(Bus::MediationRVHandle::OnRewardedResulted, [this](const std::any& payload) {
    if (const auto* r = std::any_cast<sdk::RewardedResult>(&payload))
      Line("rewarded video result for " + r->placement + (r->rewarded ? ": rewarded" : ": not rewarded"));
  });

  WatchMicroGames();

  const auto& canvas = scene.canvas;
  // Each of these pointers is dereferenced below without a check, so the scene must have all five
  // screens built before WatchScene is called.
  const std::pair<MiniGameSystem::UI::BaseUI*, const char*> screens[] = {
      {canvas.levelEnd, "level-end popup opened"},
      {canvas.retryPopup, "second-chance popup opened (retry)"},
      {canvas.skipPopup, "second-chance popup opened (skip)"},
      {canvas.noConnectionPopup, "no-connection popup opened"},
      {canvas.rateUs, "rate-us offer opened"}};
  for (const auto& [screen, text] : screens) {
    // Each handler captures its own string, since it runs long after the loop's variables are
    // gone.
    const std::string line = text;
    screen->Opened.Subscribe([this, line] { Line(line); });
  }
}

void FlowReport::WatchConsole() {
  using com::Quillop::InGameConsole::ActivePanelTypes;
  com::Quillop::InGameConsole::InGameConsoleView::PanelChanged.Subscribe([this](ActivePanelTypes panel) {
    switch (panel) {
      case ActivePanelTypes::Logs: Line("tester console: logs panel shown"); break;
      case ActivePanelTypes::Commands: Line("tester console: commands panel shown"); break;
      // Any panel value other than the two above is reported as the console being closed.
      default: Line("tester console: closed"); break;
    }
  });
  com::quillop::ingamepopups::InGamePopups::PopupShown.Subscribe(
      [this](const std::string& title) { Line("popup shown: " + title); });
  com::quillop::sdk::Internal::Debugging::OverlayDrawer::OverlayChanged.Subscribe(
      [this](const std::string& object, bool shown) {
        // A leading '~' is cut from the name, so "~Grid" is reported as "Grid", both when shown
        // and when removed. The test for an empty name comes first because object[0] is read right
        // after it.
        const std::string name = !object.empty() && object[0] == '~' ? object.substr(1) : object;
        Line(std::string(shown ? "debug overlay shown: " : "debug overlay removed: ") + name);
      });
}

// A micro-game is reported in two halves. Its start makes a record with the money and selected
// item of that moment, its deactivation parks the record in _closingMicroGame, and the host's
// finish event compares the record with the current values and clears it.
void FlowReport::WatchMicroGames() {
  using MiniGameSystem::GameMechBehaviours::MicroGames::MicroGameManager;
  using MiniGameSystem::GameMechBehaviours::MicroGames::MicroGameSystemManager;
  MicroGameSystemManager::MicroGameStarted.Subscribe([this](MicroGameManager* microGame) {
    if (!microGame) return;
    const auto* miniGame = MiniGameSystem::Managers::MiniGameSystemManager::CurrentMiniGameManager.Get();
    // An end micro-game opens once the mini-game has finished; a front one before it plays.
    const bool end = miniGame && miniGame->IsFinished();
    const std::string kind(ToString(microGame->MicroGameType()));
    Line("micro-game " + kind + " opened " + (end ? "after " : "before ") + LevelText());
    // The money is read at opening, so the closing line can give the difference: 500 here and 800
    // at the finish print as "paid 300 money". Any other change of the money in between is counted
    // in as well.
    OpenMicroGame record{kind, GameDataManager::Score(), std::nullopt, 0};
    // Without a current mini-game the type stays empty, and the closing line then leaves out the
    // item, as there is no type to look it up by.
    if (miniGame) {
      record.type = miniGame->GameType();
      record.itemBefore = GameDataManager::GetSelectedRewardedItem(*record.type);
    }
    // Its deactivation has paid everything; the host's finish, with the rewarded flag, follows
    // at once and before the level chain goes on.
    microGame->AfterDeactivatedFinished.Subscribe([this, record] { _closingMicroGame = record; });
  });
  // The keys held, the chests' and the money bubbles' pay.
  GameDataManager::KeyCountUpdated.Subscribe([this] { Line("keys " + std::to_string(GameDataManager::KeyCount())); });
  MiniGameSystem::GameMechBehaviours::MicroGames::BaseChestBehaviour::ChestOpened.Subscribe(
      [this](int amount, bool rewarded, bool primary) {
        Line(std::string(rewarded ? "rewarded chest" : "chest") + " opened: paid " + std::to_string(amount) +
             (primary ? " money" : " secondary money"));
      });
  MiniGameSystem::UI::Overlays::Floating3DRewardedMoneyBubbleUIElement::RewardedWatched.Subscribe(
      [this](int amount, bool secondary, const MiniGameSystem::GameData::FeedbackTypeList&) {
        Line("money bubble paid " + std::to_string(amount) + (secondary ? " secondary money" : " money"));
      });
  MicroGameSystemManager::MicroGameFinished.Subscribe([this](bool rewarded) {
    if (!_closingMicroGame) return;  // a request that could not open
    // Copied before the reset, which would destroy the original. The reset makes a further finish
    // event return early until another micro-game has deactivated.
    const auto record = *_closingMicroGame;
    _closingMicroGame.reset();
    std::string line = "micro-game " + record.kind + " closed (" + (rewarded ? "rewarded" : "not rewarded") + "): paid " +
                       std::to_string(GameDataManager::Score() - record.moneyBefore) + " money";
    if (record.type && GameDataManager::GetSelectedRewardedItem(*record.type) != record.itemBefore)
      line += ", item " + std::to_string(GameDataManager::GetSelectedRewardedItem(*record.type)) + " selected";
    Line(line);
  });
}

// Only three event names lead to a line; all others pass silently. The parameters are loosely
// typed, so each value is tested for presence and kind before it is read.
void FlowReport::OnAnalyticEvent(const std::string& name, const sdk::SdkDictionary& parameters) {
  if (name == LevelManager::NoMiniGameEvent) {
    ++_counts.levelsSkipped;
    std::string level = "a level";
    // If either key is missing or of the wrong kind, the line falls back to "a level". With
    // LevelIndex 4 and the tag "Ab" it starts "level 5 (Ab", followed by the mini-game's type when
    // the tag's game code is known.
    if (parameters.is_object() && parameters.contains("LevelIndex") && parameters["LevelIndex"].is_number_integer() &&
        parameters.contains("LevelTag") && parameters["LevelTag"].is_string()) {
      const auto tag = parameters["LevelTag"].get<std::string>();
      const auto type = MiniGameSystem::GameData::MiniGameTypeOfGameCode(MiniGameSystem::GameData::GameCodeOfLevelName(tag));
      level = "level " + std::to_string(parameters["LevelIndex"].get<int>() + 1) + " (" + tag +
              (type ? ", " + std::string(MiniGameSystem::GameData::ToString(*type)) : std::string()) + ")";
    }
    Line(level + " skipped: its mini-game is not built");
  } else if (name == "GD_CollectBadge") {
    // A missing or non-integer BadgeID prints as "?", and the line is still written.
    const bool known = parameters.is_object() && parameters.contains("BadgeID") && parameters["BadgeID"].is_number_integer();
    Line("progression badge " + (known ? std::to_string(parameters["BadgeID"].get<int>()) : std::string("?")) + " earned");
  } else if (name == "GD_StageComplete") {
    ++_counts.stages;
    Line("stage complete");
  }
}

// The log gives running totals, so each loop steps its own counter up to the total and writes one
// line per step. With 3 reported and 5 in the log, two lines appear, even if both requests fell
// within one frame.
void FlowReport::ReportShowRequests(const platform::services::CallLog& calls) {
  const auto interstitials = calls.Count("ShowInterstitial");
  for (; _interstitialCalls < interstitials; ++_interstitialCalls) {
    ++_counts.interstitialsRequested;
    Line("interstitial requested");
  }
  const auto rewarded = calls.Count("ShowRewardedVideo");
  for (; _rewardedCalls < rewarded; ++_rewardedCalls) {
    ++_counts.rewardedRequested;
    Line("rewarded video requested");
  }
}

void FlowReport::Poll() {
  // The call record only grows: it is read again only when it has.
  auto& mediation = platform::services::MediationSdk::Instance();
  // The log's size is a cheap test that spares counting by name on frames without a new call.
  if (const auto calls = mediation.calls().Size(); calls != _mediationCalls) {
    _mediationCalls = calls;
    ReportShowRequests(mediation.calls());
  }
  // Advertisement requests are handled above this line, so they are reported even before the game
  // data exists.
  if (!GameDataManager::GameData()) return;
  const int level = GameDataManager::CurrentLevel();
  const int money = GameDataManager::Score();
  // A line is written when either value differs from the last one seen. Several changes between
  // two polls show up as one line with the final values.
  if (level == _savedLevel && money == _savedMoney) return;
  // The saved level starts at -1, which marks that nothing has been seen yet. This must be worked
  // out before the assignment below overwrites it.
  const bool first = _savedLevel < 0;
  _savedLevel = level;
  _savedMoney = money;
  Line(std::string(first ? "progress loaded" : "progress saved") + ": next level " + std::to_string(level + 1) +
       ", money " + std::to_string(money));
}

// Levels played is won plus lost, so it can be lower than the number started, for instance when
// the run stops in the middle of a level. Skipped levels have their own figure.
void FlowReport::PrintSummary() {
  const auto& c = _counts;
  std::fprintf(_out,
               "summary: %.2f s of game time; levels played %d (won %d, lost %d), started %d, restarted %d, "
               "skipped %d; money %d, keys %d; next level %d; interstitials %d requested, %d shown; rewarded "
               "videos %d requested, %d shown\n",
               engine::Time::unscaledTime(), c.levelsWon + c.levelsLost, c.levelsWon, c.levelsLost, c.levelsStarted,
               c.restarts, c.levelsSkipped, GameDataManager::Score(), GameDataManager::KeyCount(),
               GameDataManager::CurrentLevel() + 1, c.interstitialsRequested, c.interstitialsShown,
               c.rewardedRequested, c.rewardedShown);
  // Left out when no level session ever started.
  if (_firstLevelWallMs) std::fprintf(_out, "first level started after %.1f ms of wall time\n", *_firstLevelWallMs);
}

}  // namespace verimo
