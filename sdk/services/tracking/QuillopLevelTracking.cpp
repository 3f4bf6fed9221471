/*
 * Level events drive a single shared state that holds the running level's times, its frame-rate
 * tracker and the goals still to be reached. A start resets the times and waits for one touch,
 * background spans are added up on each return, and an end turns all of it into reports. Goals
 * take a separate path: they are loaded at the first level start and then consumed in ascending
 * order as the stored level index changes.
 */
#include "sdk/services/tracking/QuillopLevelTracking.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>
#include <string>
#include <utility>

#include "platform/engine/Time.h"
#include "sdk/core/QuillopSDK.h"
#include "sdk/core/config/SDKConfig.h"
#include "sdk/core/data/GlobalData.h"
#include "sdk/core/utilities/InvariantNumbers.h"
#include "sdk/core/utilities/instanced/TouchTrackingUtility.h"
#include "sdk/services/analytics/InGameAnalyticsProvider.h"

namespace com::quillop::sdk {
namespace {

using Clock = std::chrono::system_clock;
using utilities::instanced::TouchTrackingUtility;

struct Goal {
  std::string token;
  int level = 0;
};

struct State {
  std::deque<Goal> remainingGoals;
  Clock::time_point levelBegin{};
  bool levelStarted = false;
  Clock::duration levelFirstTouchDuration{};
  Clock::time_point backgroundTimerBegin{};
  Clock::duration timeSpentInBackground{};
  // Held by pointer because the tracker can be neither copied nor moved, while ResetForTests has
  // to assign a whole new State. The frame callback also relies on the tracker's address staying
  // the same.
  std::unique_ptr<FPSTracker> fpsTracker = std::make_unique<FPSTracker>();
  bool waitingForFirstTouch = false;
};
State& S() {
  static State state;
  return state;
}

SdkDictionary Options() { return SdkDictionary{{"WithGameProgress", true}}; }

Clock::time_point Now() { return engine::Time::UtcNow(); }

void StopWaitingForFirstTouch() {
  // The flag mirrors the touch subscription, so calls without a pending wait do nothing.
  if (!S().waitingForFirstTouch) return;
  S().waitingForFirstTouch = false;
  TouchTrackingUtility::TouchDownTracked.Unsubscribe<&QuillopLevelTracking::OnFirstTouch>();
}

void OnLevelIndexChanged(GlobalDataObject& entry) {
  auto& goals = S().remainingGoals;
  const int* index = std::any_cast<int>(&entry.data());
  // The front goal has the lowest level, so checking it alone is enough. With goals at 5 and 10,
  // an index of 7 sends the first and leaves the second waiting.
  if (goals.empty() || !index || *index < goals.front().level) return;
  // The token is copied out before the pop destroys its goal, and the goal is gone before the
  // event is sent, so it cannot be sent twice.
  std::string token = goals.front().token;
  goals.pop_front();
  QuillopSDK::SendAppTrackingEvent(std::move(token), nullptr, nullptr);
}

// Once, at the first level start.
void SetUpLevelGoals() {
  // Removed before anything can return early, so even a malformed or empty setting is not read
  // again at the next level.
  QuillopSDK::RemoveListener(QuillopEvent::LT::BeginTracking, SdkCallback::Of<&SetUpLevelGoals>());
  SDKConfig::Pairs pairs;
  try {
    pairs = SDKConfig::GetSpecialFormattedConfigSafe(SDKConfigKeys::STR_SPECIAL_FORMATTED_LEVEL_COMPLETE_GOAL_POINTS, {});
  } catch (const SDKException& e) {
    QuillopSDK::LogError(std::string("The level goal setting is malformed; no level goal is tracked: ") + e.what());
    return;
  }
  if (pairs.empty()) return;
  std::vector<Goal> goals;
  for (auto& [token, level] : pairs) {
    auto number = utilities::InvariantNumbers::ParseInt64(level);
    // The range check comes before the narrowing to int, so a larger number is skipped and cannot
    // turn into some other level.
    if (!number || *number < INT32_MIN || *number > INT32_MAX) {
      QuillopSDK::LogError("A level goal has no whole level number; it is skipped");
      continue;
    }
    goals.push_back(Goal{token, static_cast<int>(*number)});
  }
  // The goal check looks only at the front, so ascending order is required; the stable sort keeps
  // goals of equal level in their configured order.
  std::stable_sort(goals.begin(), goals.end(), [](const Goal& a, const Goal& b) { return a.level < b.level; });
  auto entry = GlobalData::Get(InGameAnalyticsProvider::LEVEL_INDEX_KEY);
  const int* current = std::any_cast<int>(&entry->data());
  // Without a stored index, -1 keeps every goal from level 0 up. With an index of 5, goals at 3
  // and 5 count as passed and one at 8 stays.
  int currentIndex = current ? *current : -1;
  for (auto& goal : goals)
    if (goal.level > currentIndex) S().remainingGoals.push_back(std::move(goal));
  entry->SetListener(GlobalData::Listener::Of<&OnLevelIndexChanged>());
}

}  // namespace

void QuillopLevelTracking::Register(engine::Bootstrap& bootstrap) {
  bootstrap.Add(engine::StartupStage::AfterAssembliesLoaded, "QuillopLevelTracking", &OnCodeLoaded);
}

void QuillopLevelTracking::OnCodeLoaded() {
  using LT = QuillopEvent::LT;
  using BG = QuillopEvent::BGHANDLE;
  QuillopSDK::AddListener(LT::BeginTracking, SdkCallback::Of<&SetUpLevelGoals>(), 1);
  QuillopSDK::AddListener(LT::BeginTracking, SdkCallback::Of<&OnLevelStart>());
  QuillopSDK::AddListener(LT::EndTracking, SdkCallback::Of<&OnLevelEnd>());
  QuillopSDK::AddListener(BG::OnBackground, SdkCallback::Of<&OnBackground>());
  QuillopSDK::AddListener(BG::OnForeground, SdkCallback::Of<&OnForeground>());
}

void QuillopLevelTracking::OnLevelStart() {
  State& s = S();
  s.fpsTracker->Start();
  QuillopSDK::SendAnalyticEvent("SDK_LevelStart", nullptr, Options());
  s.levelBegin = Now();
  s.levelStarted = true;
  s.levelFirstTouchDuration = {};
  s.timeSpentInBackground = {};
  // A start that follows another start without an end would otherwise leave two touch
  // subscriptions.
  StopWaitingForFirstTouch();
  s.waitingForFirstTouch = true;
  TouchTrackingUtility::TouchDownTracked.Subscribe<&OnFirstTouch>();
}

void QuillopLevelTracking::OnFirstTouch(int) {
  State& s = S();
  StopWaitingForFirstTouch();
  // Background time so far is taken out: a touch 10 s after the start with 4 s in the background
  // gives 6 s.
  s.levelFirstTouchDuration = Now() - s.levelBegin - s.timeSpentInBackground;
  QuillopSDK::SendAnalyticEvent("SDK_LevelFirstTouch", nullptr, Options());
  QuillopSDK::SendSDKEvent(QuillopEvent::LT::FirstTouch);
}

void QuillopLevelTracking::OnLevelEnd() {
  State& s = S();
  // Finishing first fixes the end of the interval that the frame-rate report below sends.
  s.fpsTracker->Finish();
  StopWaitingForFirstTouch();
  // An end without any start measures nothing.
  Clock::duration duration = s.levelStarted ? Now() - s.levelBegin - s.timeSpentInBackground : Clock::duration{};
  SdkDictionary parameters = SdkDictionary::object();
  parameters["m_LevelDurationInSeconds"] = RoundedSeconds(duration);
  parameters["m_LevelFirstTouchDelayInSeconds"] = RoundedSeconds(s.levelFirstTouchDuration);
  // Each value is rounded by itself, so they need not add up: 10.4 s with a first touch at 3.6 s
  // reports 10, 4 and 7. Without a touch the delay is 0 and this equals the full duration.
  parameters["m_LevelDurationFromFirstTouch"] = RoundedSeconds(duration - s.levelFirstTouchDuration);
  QuillopSDK::SendAnalyticEvent("SDK_LevelComplete", std::move(parameters), Options());
  QuillopSDK::SendAnalyticEvent("SDK_Health_FPS", s.fpsTracker->Parameters(), Options());
}

void QuillopLevelTracking::OnBackground() {
  S().backgroundTimerBegin = Now();
  // The tracker keeps running; this reports the samples gathered so far, up to now.
  QuillopSDK::SendAnalyticEvent("SDK_Health_FPS_BG", S().fpsTracker->Parameters(), Options());
}

void QuillopLevelTracking::OnForeground() { S().timeSpentInBackground += Now() - S().backgroundTimerBegin; }

double QuillopLevelTracking::RoundedSeconds(Clock::duration span) {
  // Rounding to milliseconds first can decide a half: 1.4996 s becomes 1500 ms and then 2 s, and
  // 2500 ms also gives 2.
  auto milliseconds = std::chrono::round<std::chrono::milliseconds>(span).count();
  return std::nearbyint(static_cast<double>(milliseconds) / 1000.0);
}

const FPSTracker& QuillopLevelTracking::fpsTracker() { return *S().fpsTracker; }

void QuillopLevelTracking::ResetForTests() {
  StopWaitingForFirstTouch();
  // Replacing the state destroys the old tracker, whose destructor removes its frame callback.
  S() = State{};
}

}  // namespace com::quillop::sdk
