// Advertisement tracking: a routed event with 10 parameters through the game-analytics
// sender into its stand-in, and one interstitial start through the tracking hub with the
// whole SDK running (user properties, store, ladder, attribution and analytics).
#include <benchmark/benchmark.h>

#include "platform/engine/Bootstrap.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/services/StandInSetup.h"
#include "platform/services/appplatform/PlatformAnalytics.h"
#include "platform/services/attribution/AttributionSdk.h"
#include "platform/services/gameanalytics/GameAnalyticsSdk.h"
#include "sdk/core/QuillopSDK.h"
#include "sdk/core/config/SDKConfig.h"
#include "sdk/services/SdkServicesBootstrap.h"
#include "sdk/services/ads/QuillopAdInfo.h"
#include "sdk/services/analytics/AnalyticsPayloads.h"
#include "sdk/services/analytics/InGameAnalyticsProvider.h"
#include "sdk/services/gameanalytics/QuillopGAnalytics.h"

using namespace com::quillop::sdk;
namespace ps = platform::services;

namespace {

// The whole SDK on an engine without a data folder (the store stays in memory), no events
// file, attribution known and the app platform's analytics live.
class WholeSdk {
 public:
  WholeSdk() {
    SdkServicesBootstrap::ResetForTests();
    engine::Debug::SetStderrEnabled(false);
    engine::Engine::Create(engine::EngineOptions{});
    SDKConfig::SetConfig(SDKConfigKeys::STR_ADJUST_INTERSTITIAL_EVENT_ID, std::string("int001"));
    SDKConfig::SetConfig(SDKConfigKeys::STR_SPECIAL_FORMATTED_ROAS_GOAL_POINTS, std::string("g1=1000000"));
    InGameAnalyticsProvider::RegisterGameHooks([] { return 12; }, [] { return std::string("Level_12"); }, nullptr);
    engine::Bootstrap bootstrap;
    SdkServicesBootstrap::Register(bootstrap);
    bootstrap.RunThrough(engine::StartupStage::AfterSceneLoad);
    engine::Engine::Instance().AdvanceSeconds(3);
  }
  ~WholeSdk() {
    engine::Engine::Shutdown();
    SdkServicesBootstrap::ResetForTests();
  }
  // The stand-ins keep every call; emptied now and then outside the timing.
  static void EmptyRecords() {
    ps::PlatformAnalytics::Instance().Reset();
    ps::AttributionSdk::Instance().Reset();
    ps::GameAnalyticsSdk::Instance().Reset();
  }
};

RoutedAnalyticEvent TenParameterEvent() {
  SdkDictionary p = SdkDictionary::object();
  for (int i = 0; i < 4; ++i) p["m_value" + std::to_string(i)] = i * 1.5;
  for (int i = 0; i < 4; ++i) p["text" + std::to_string(i)] = "value " + std::to_string(i);
  p["session_num"] = 3;
  p["sequence_id"] = 41;
  return {"Bench_Event", std::move(p)};
}

void GameAnalyticsSenderRoutedEvent(benchmark::State& state) {
  WholeSdk sdk;
  const std::any routed = TenParameterEvent();
  long n = 0;
  for (auto _ : state) {
    QuillopGAnalytics::OnAnalyticEventReceived(routed);
    if (++n % 4096 == 0) {
      state.PauseTiming();
      ps::GameAnalyticsSdk::Instance().Reset();
      state.ResumeTiming();
    }
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(GameAnalyticsSenderRoutedEvent);

void InterstitialStartThroughTheHub(benchmark::State& state) {
  WholeSdk sdk;
  QuillopAdInfo info = QuillopAdInfo::New(QuillopAdType::INTERSTITIAL);
  info.AdNetwork = "simnetwork";
  info.AdUnit = "interstitial";
  info.Revenue = 0.008;
  info.LifetimeRevenue = 0.5;
  const std::any payload = info;
  long n = 0;
  for (auto _ : state) {
    QuillopSDK::SendSDKEvent(QuillopEvent::InternalAnalytic::OnAdIntStart, payload);
    if (++n % 1024 == 0) {
      state.PauseTiming();
      WholeSdk::EmptyRecords();
      state.ResumeTiming();
    }
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(InterstitialStartThroughTheHub);

}  // namespace
