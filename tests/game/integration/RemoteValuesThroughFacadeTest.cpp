// The game's remote-configuration client on the real SDK facade: it listens first, reads the
// values the remote-configuration service binds, and sends its analytics through the router.
#include <gtest/gtest.h>

#include "game/framework/config/GameConfig.h"
#include "game/framework/config/RCClientSetup.h"
#include "platform/engine/Bootstrap.h"
#include "sdk/core/QuillopSDK.h"
#include "sdk/core/SdkCoreBootstrap.h"
#include "tests/support/EngineFixture.h"

using com::quillop::sdk::QuillopSDK;
using com::quillop::sdk::FunctionBinder;
using MiniGameSystem::Config::GameConfig;
using MiniGameSystem::Config::RCClientSetup;

namespace {

class RemoteValuesThroughFacade : public testsupport::EngineFixture {
 protected:
  void SetUp() override {
    com::quillop::sdk::SdkCoreBootstrap::ResetForTests();
    EngineFixture::SetUp();
    com::quillop::sdk::SdkCoreBootstrap::Register(bootstrap);
    RCClientSetup::Register(bootstrap);
  }
  void TearDown() override {
    EngineFixture::TearDown();
    com::quillop::sdk::SdkCoreBootstrap::ResetForTests();
  }
  engine::Bootstrap bootstrap;
};

TEST_F(RemoteValuesThroughFacade, ClientHearsTheReportFirstAndReadsTheBoundValues) {
  bootstrap.RunThrough(engine::StartupStage::AfterSceneLoad);
  bool configSeenByLaterListener = false;
  QuillopSDK::AddListener("RConf_FetchingCompleted", QuillopSDK::Callback(std::function<void()>([&] {
                            configSeenByLaterListener = GameConfig::RateUsShowInEachXCall() == 7;
                          })));
  // What the remote-configuration service binds once its values are active.
  FunctionBinder::Bind("RC_GetInt", [](std::string key, int def) { return key == "RateUsShowInEachXCall" ? 7 : def; });
  FunctionBinder::Bind("RC_GetBool", [](std::string key, bool def) { return key == "ShowFailScreen" ? true : def; });
  FunctionBinder::Bind("RC_GetString", [](std::string key, std::string def) { return key == "LevelOrder" ? "\"Ha\",\"Aa\"" : def; });
  QuillopSDK::SendSDKEvent("RConf_FetchingCompleted");
  EXPECT_TRUE(configSeenByLaterListener);
  EXPECT_TRUE(GameConfig::UseSkipFailScreen());
  ASSERT_EQ(GameConfig::LevelOrder().size(), 2u);
}

TEST_F(RemoteValuesThroughFacade, BeforeTheReportTheGettersGiveTheirDefaults) {
  ExpectErrors();  // the placeholders log each early call as an error
  bootstrap.RunThrough(engine::StartupStage::AfterSceneLoad);
  int before = GameConfig::RateUsShowInEachXCall();
  RCClientSetup::ApplySettingsOnApplicationStart();  // placeholders answer with the defaults
  EXPECT_EQ(GameConfig::RateUsShowInEachXCall(), before);
  EXPECT_TRUE(log.Contains("Called Before RC Callback"));
}

}  // namespace
