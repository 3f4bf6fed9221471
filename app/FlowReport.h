#pragma once
// The app's readable flow: one line per thing the game did (start-up, levels started, skipped
// and ended with the money, micro-games opened and closed with what they paid, stages, popups,
// advertisements requested and shown, saves, the tester console's panels, popups and debug
// overlays), each with the game time, and the counts for the closing summary.
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>

#include "game/scene/GameScene.h"
#include "platform/services/common/CallLog.h"
#include "sdk/core/bus/EventPayloads.h"

namespace verimo {

class FlowReport {
 public:
  struct Counts {
    int levelsStarted = 0;
    int levelsWon = 0;
    int levelsLost = 0;
    int levelsSkipped = 0;
    int restarts = 0;
    int stages = 0;
    int interstitialsRequested = 0;
    int interstitialsShown = 0;
    int rewardedRequested = 0;
    int rewardedShown = 0;
  };

  explicit FlowReport(std::FILE* out) : _out(out) {}

  // The SDK's start-up events; before the load stages run.
  void WatchStartUp();
  // The level chain, the screens and the advertisements of the built scene.
  void WatchScene(const MiniGameSystem::Scene::GameScene& scene);
  // The tester console: each panel change, each popup's title, each debug overlay shown or
  // removed.
  void WatchConsole();
  // Once per frame: advertisement requests and saves.
  void Poll();
  void Line(const std::string& text);
  void PrintSummary();

  const Counts& counts() const { return _counts; }
  int LevelEnds() const { return _counts.levelsWon + _counts.levelsLost; }

 private:
  void ReportShowRequests(const platform::services::CallLog& calls);
  // "micro-game Spinner opened before level 1 (Aa, FakeDetector)", then "... closed
  // (rewarded): paid 300 money, item 1 selected": the stored money's change while it was open.
  void WatchMicroGames();
  void OnAnalyticEvent(const std::string& name, const com::quillop::sdk::SdkDictionary& parameters);

  struct OpenMicroGame {
    std::string kind;
    int moneyBefore = 0;
    std::optional<MiniGameSystem::GameData::MiniGameTypes> type;
    int itemBefore = 0;
  };

  std::FILE* _out;
  std::optional<OpenMicroGame> _closingMicroGame;
  Counts _counts;
  // Wall milliseconds from process start to the first level session.
  std::optional<double> _firstLevelWallMs;
  int _savedLevel = -1;
  int _savedMoney = -1;
  std::size_t _mediationCalls = 0;
  std::size_t _interstitialCalls = 0;
  std::size_t _rewardedCalls = 0;
};

}  // namespace verimo
