// A rewarded request through to its result with the mediation stand-in: the request, the
// open, reward and close callbacks, the result event and the next load. The stand-in's show
// and load take no simulated time; the frames a request needs are measured alone as well,
// so that the difference is the main-thread CPU of the request itself.
#include <benchmark/benchmark.h>

#include "platform/engine/Bootstrap.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/services/StandInSetup.h"
#include "platform/services/mediation/MediationSdk.h"
#include "sdk/core/QuillopSDK.h"
#include "sdk/core/SdkCoreBootstrap.h"
#include "sdk/services/mediation/QuillopIronSource.h"

using namespace com::quillop::sdk;
namespace ps = platform::services;

namespace {

// Frames per request: open, close, next load, and the rest of the 1-second anti-repeat time.
constexpr int kFramesPerRequest = 6;

struct Run {
  Run() {
    engine::Debug::SetStderrEnabled(false);
    SdkCoreBootstrap::ResetForTests();
    QuillopIronSource::ResetForTests();
    ps::StandInSetup::ResetAll();
    engine::EngineOptions options;
    options.simulatedFrameSeconds = 0.25;
    engine::Engine::Create(options);
    auto& sdk = ps::MediationSdk::Instance();
    sdk.timing().loadSeconds = 0;
    sdk.timing().showSeconds = 0;
    engine::Bootstrap bootstrap;
    SdkCoreBootstrap::RegisterAfterCodeLoad(bootstrap);
    QuillopIronSource::Register(bootstrap);
    SdkCoreBootstrap::RegisterBeforeSceneLoad(bootstrap);
    SdkCoreBootstrap::RegisterAfterSceneLoad(bootstrap);
    bootstrap.RunThrough(engine::StartupStage::AfterSceneLoad);
    FunctionBinder::Bind(std::string(SDKQuery::Privacy::ConsentCheckAction), [](std::function<void()> a) { a(); });
    QuillopSDK::AddListener(QuillopEvent::MediationRVHandle::OnRewardedResulted,
                            SdkObjectCallback([this](const std::any& p) {
                              rewarded += std::any_cast<const RewardedResult&>(p).rewarded;
                            }, this));
    QuillopSDK::SendSDKEvent(QuillopEvent::InternalAppTracking::ATTResulted);
    engine::Engine::Instance().Frames(8);
  }
  ~Run() {
    engine::Engine::Shutdown();
    SdkCoreBootstrap::ResetForTests();
    QuillopIronSource::ResetForTests();
    ps::StandInSetup::ResetAll();
  }
  long rewarded = 0;
};

void RewardedRequestToResult(benchmark::State& state) {
  Run run;
  const std::string placement = "BenchOffer";
  for (auto _ : state) {
    QuillopSDK::ShowRewardedAd(placement);
    engine::Engine::Instance().Frames(kFramesPerRequest);
    ps::MediationSdk::Instance().calls().Clear();
  }
  if (run.rewarded != static_cast<long>(state.iterations())) state.SkipWithError("a request went unrewarded");
  state.counters["rewarded"] = static_cast<double>(run.rewarded);
}
BENCHMARK(RewardedRequestToResult);

void FramesOfARequestAlone(benchmark::State& state) {
  Run run;
  for (auto _ : state) {
    engine::Engine::Instance().Frames(kFramesPerRequest);
    ps::MediationSdk::Instance().calls().Clear();
  }
}
BENCHMARK(FramesOfARequestAlone);

void RewardedRequestRefusedAtOnce(benchmark::State& state) {
  Run run;
  ps::MediationSdk::Instance().HoldLoads(ps::AdFormat::RewardedVideo, true);
  QuillopSDK::ShowRewardedAd("First");  // uses the loaded video; none is ready after it
  for (auto _ : state) QuillopSDK::ShowRewardedAd("Refused");
}
BENCHMARK(RewardedRequestRefusedAtOnce);

}  // namespace
