// The whole SDK started in the app's order on the stand-ins' defaults: remote configuration
// ends, mediation starts once tracking is known, the SDK reports ready, and analytics reach
// the events file.
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/engine/Bootstrap.h"
#include "platform/services/StandInSetup.h"
#include "sdk/core/QuillopSDK.h"
#include "sdk/services/SdkServicesBootstrap.h"
#include "tests/support/EngineFixture.h"

namespace sdk = com::quillop::sdk;
namespace ps = platform::services;

namespace {

class WholeSdkStart : public testsupport::EngineFixture {
 protected:
  void SetUp() override {
    // The services are reset before the engine is created and again after it has shut down, so
    // neither an earlier test nor a later one shares their state.
    sdk::SdkServicesBootstrap::ResetForTests();
    EngineFixture::SetUp();
  }
  void TearDown() override {
    EngineFixture::TearDown();
    sdk::SdkServicesBootstrap::ResetForTests();
  }
  void Start() {
    ps::StandInSetup::Configure({DataFolder()});
    engine::Bootstrap bootstrap;
    sdk::SdkServicesBootstrap::Register(bootstrap);
    bootstrap.RunThrough(engine::StartupStage::AfterSceneLoad);
  }
  std::vector<std::string> EventNames() {
    std::vector<std::string> names;
    std::ifstream in(DataFolder() / ps::StandInSetup::kEventsFile);
    for (std::string line; std::getline(in, line);) {
      // With exceptions turned off, a line that does not parse gives a discarded value, which is
      // no object and is skipped. A missing file gives an empty list.
      auto j = nlohmann::json::parse(line, nullptr, false);
      if (j.is_object() && j.contains("name")) names.push_back(j["name"].get<std::string>());
    }
    return names;
  }
};

TEST_F(WholeSdkStart, RemoteValuesArriveMediationStartsAndTheSdkReportsReady) {
  {
    // The inner scope closes the stream, so the whole file is on disk before Start. The escaped
    // quotes in LevelOrder are part of its value and must survive the reading.
    std::ofstream out(DataFolder() / ps::StandInSetup::kRemoteConfigFile);
    out << R"({"InterstitialShowGap": 45, "LevelOrder": "\"Aa\",\"Ab\""})";
  }
  Start();
  Advance(3.0);
  EXPECT_TRUE(sdk::QuillopSDK::IsEventEmitted("RConf_FetchingCompleted"));
  EXPECT_EQ(sdk::QuillopSDK::RC_GetString("LevelOrder", ""), "\"Aa\",\"Ab\"");
  EXPECT_EQ(sdk::QuillopSDK::GetInterstitialGapDuration(), 45);
  EXPECT_TRUE(sdk::QuillopSDK::IsEventEmitted("InternalAppTracking_ATTResulted"));
  EXPECT_TRUE(sdk::QuillopSDK::IsEventEmitted("OnMediationSdkInitializedEvent"));
  // Loading an interstitial takes further simulated time after mediation has started, so readiness
  // is checked only after a second advance.
  Advance(3.0);
  EXPECT_TRUE(sdk::QuillopSDK::IsInterstitialAdReady());
  EXPECT_TRUE(sdk::QuillopSDK::IsEventEmitted("OnSDKReady"));
  sdk::QuillopSDK::SendAnalyticEvent("GD_TestEvent");
  Frames(2);
  auto names = EventNames();
  EXPECT_NE(std::find(names.begin(), names.end(), "GD_TestEvent"), names.end());
}

TEST_F(WholeSdkStart, WithoutRemoteValuesTheBuiltInsHoldAndTheReportStillComes) {
  Start();
  // No file was written here. The completion event comes even without values, so it means the
  // fetch has ended, not that it succeeded; the fallback returned below shows that nothing
  // arrived.
  Advance(13.0);  // past the time-out at the latest
  EXPECT_TRUE(sdk::QuillopSDK::IsEventEmitted("RConf_FetchingCompleted"));
  EXPECT_EQ(sdk::QuillopSDK::RC_GetString("LevelOrder", "built-in"), "built-in");
}

}  // namespace
