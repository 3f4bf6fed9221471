// Routing analytics events: one event with 10 parameters through the router to two
// services, with and without the game-progress parameters and the app platform's sender.
#include <benchmark/benchmark.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/services/StandInSetup.h"
#include "platform/services/appplatform/PlatformAnalytics.h"
#include "sdk/core/QuillopSDK.h"
#include "sdk/core/SdkCoreBootstrap.h"
#include "sdk/core/store/UserData.h"
#include "sdk/services/analytics/InGameAnalyticsProvider.h"
#include "sdk/services/analytics/QuillopAnalytics.h"
#include "sdk/services/firebase/QuillopFirebase.h"

using namespace com::quillop::sdk;
namespace ps = platform::services;

namespace {

// Times the routing of one event with ten parameters to two platform listeners, in three variants.
// Route does the work for all of them: it creates a Setup, subscribes a listener for each
// platform, names the same platforms in the event's options and sends the event in the timed loop.
// Service is a listener that only counts, which keeps the receiving side cheap. The SDK's state is
// global, so Setup resets it both before and after a run.
struct Service {
  long heard = 0;
  void Hear(const std::any&) { ++heard; }
};

// An engine without a data folder (the store stays in memory) and the router subscribed.
class Setup {
 public:
  Setup() {
    SdkCoreBootstrap::ResetForTests();
    engine::Debug::SetStderrEnabled(false);
    engine::Engine::Create(engine::EngineOptions{});
    UserData::Init();
    // No Bootstrap runs here, so the two start-up steps are called by hand, in start-up order and
    // after the store is initialised.
    QuillopAnalytics::OnCodeLoaded();
    QuillopAnalytics::OnBeforeSceneLoad();
    // Fixed answers for the game's progress, so the variant with game progress has the same values
    // to add to each event.
    InGameAnalyticsProvider::RegisterGameHooks([] { return 12; }, [] { return std::string("Level_12"); }, nullptr);
  }
  ~Setup() {
    engine::Engine::Shutdown();
    InGameAnalyticsProvider::ResetForTests();
    QuillopFirebase::ResetForTests();
    SdkCoreBootstrap::ResetForTests();
    ps::StandInSetup::ResetAll();
  }
};

SdkDictionary TenParameters() {
  SdkDictionary p = SdkDictionary::object();
  // Five numbers from 0 to 6 and five texts make the ten; multiplying by 1.5 makes every number a
  // double.
  for (int i = 0; i < 5; ++i) p["m_value" + std::to_string(i)] = i * 1.5;
  for (int i = 0; i < 5; ++i) p["text" + std::to_string(i)] = "value " + std::to_string(i);
  return p;
}

// The options are taken by value because the platform list is added to them below.
void Route(benchmark::State& state, SdkDictionary options, bool throughAppPlatform) {
  Setup setup;
  Service first, second;
  const std::string prefix(QuillopEvent::InternalAnalytic::EventOccuredForPlatform);
  if (throughAppPlatform) {
    QuillopSDK::AddListener(prefix + "FIREBASE",
                            SdkObjectCallback::Of<&QuillopFirebase::OnAnalyticEventReceivedForSending>());
  } else {
    // The listener's event name is the prefix plus the platform's name, and that name must also
    // appear in SelectedPlatforms.
    QuillopSDK::AddListener(prefix + "FIREBASE", SdkObjectCallback::Of<&Service::Hear>(&first));
  }
  QuillopSDK::AddListener(prefix + "GAME_ANALYTICS", SdkObjectCallback::Of<&Service::Hear>(&second));
  options["SelectedPlatforms"] = {"FIREBASE", "GAME_ANALYTICS"};
  const SdkDictionary parameters = TenParameters();
  // Advances only with the app platform's sender, since && skips ++n otherwise. The records are
  // emptied at events 4096, 8192 and so on, which bounds their memory.
  long n = 0;
  for (auto _ : state) {
    QuillopSDK::SendAnalyticEvent("Bench_Event", parameters, options);
    // The stand-in keeps every event; empty it now and then outside the timing.
    if (throughAppPlatform && ++n % 4096 == 0) {
      state.PauseTiming();
      ps::PlatformAnalytics::Instance().Reset();
      state.ResumeTiming();
    }
  }
  // The second service listens in every variant, whereas the first hears nothing when the app
  // platform's sender takes its place.
  benchmark::DoNotOptimize(second.heard);
}

void RouteToTwoServices(benchmark::State& state) { Route(state, SdkDictionary::object(), false); }
BENCHMARK(RouteToTwoServices);

void RouteWithGameProgressToTwoServices(benchmark::State& state) {
  Route(state, SdkDictionary{{"WithGameProgress", true}}, false);
}
BENCHMARK(RouteWithGameProgressToTwoServices);

void RouteToTheAppPlatformSenderAndOneService(benchmark::State& state) { Route(state, SdkDictionary::object(), true); }
BENCHMARK(RouteToTheAppPlatformSenderAndOneService);

}  // namespace
