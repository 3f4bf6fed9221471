// The level road on the real advertising mediation wrapper and its stand-in: the
// interstitial gate waits for a shown interstitial, and a watched video restarts the level.
#include <gtest/gtest.h>

#include "platform/engine/Bootstrap.h"
#include "platform/services/StandInSetup.h"
#include "platform/services/mediation/MediationSdk.h"
#include "sdk/core/config/SDKConfig.h"
#include "sdk/services/attribution/QuillopAdjust.h"
#include "sdk/services/mediation/QuillopIronSource.h"
#include "game/ui/popups/RewardedOptionPopupUI.h"
#include "tests/game/road/LevelRoadFixture.h"
#include "tests/support/RaiseEvent.h"

namespace roadtest {
namespace {

namespace sdk = com::quillop::sdk;
namespace ps = platform::services;

class AdvertisementsThroughTheRoad : public LevelRoadFixture {
 protected:
  void SetUp() override {
    ps::StandInSetup::ResetAll();
    sdk::QuillopIronSource::ResetForTests();
    sdk::QuillopAdjust::ResetForTests();
    LevelRoadFixture::SetUp();
    // The mediation wrapper binds its own functions over the road fixture's fakes.
    sdk::SDKConfig::SetConfig(sdk::SDKConfigKeys::STR_IRON_SRC_APP_KEY_ANDROID, std::string("test-app-key"));
    engine::Bootstrap bootstrap;
    sdk::QuillopAdjust::Register(bootstrap);
    sdk::QuillopIronSource::Register(bootstrap);
    bootstrap.RunThrough(engine::StartupStage::AfterSceneLoad);
    RecordLevelEvents();
    QuillopSDK::AddListener("MediationInt_OnAdHiddenEvent",
                            com::quillop::sdk::SdkObjectCallback(std::function<void(const std::any&)>(
                                [this](const std::any&) { journal.Add("interstitial closed"); })));
    // Remote configuration (which starts the interstitial gap), then mediation started, an
    // interstitial and a video loaded, and the first gap over.
    RaiseRemoteConfig();
    Advance(35);
  }
  // The scene, created after remote configuration has arrived.
  void Begin() {
    CreateRoot();
    Frames(4);
  }
  void TearDown() override {
    LevelRoadFixture::TearDown();
    sdk::QuillopIronSource::ResetForTests();
    sdk::QuillopAdjust::ResetForTests();
    ps::StandInSetup::ResetAll();
  }
  std::size_t Shows(const char* call) { return ps::MediationSdk::Instance().calls().Count(call); }
};

TEST_F(AdvertisementsThroughTheRoad, GateWaitsForTheShownInterstitialBeforeTheLevelLoads) {
  ASSERT_TRUE(QuillopSDK::IsInterstitialAdReady());
  ASSERT_FALSE(QuillopSDK::IsInterstitialInGap());
  GameConfig::SetLevelOrder({LevelIDs::Ca, LevelIDs::Cb});
  Begin();
  EXPECT_EQ(Shows("ShowInterstitial"), 1u);
  EXPECT_EQ(journal.Count("level data loaded"), 0u) << journal.Joined();
  Advance(3);  // the show takes two seconds
  EXPECT_TRUE(journal.InOrder({"interstitial closed", "level data loaded", "level session started"})) << journal.Joined();
  // The next boundary falls inside the gap the closed interstitial started: no show, no wait.
  Live()->FinishMiniGame(true, 0.0f);
  Advance(2);
  levelManager->LoadNextLevel();
  Frames(3);
  EXPECT_EQ(Shows("ShowInterstitial"), 1u);
  EXPECT_EQ(journal.Count("level data loaded"), 2u);
}

TEST_F(AdvertisementsThroughTheRoad, WatchedVideoOfTheRetryPopupRestartsTheLevel) {
  RecordingMiniGame::flagsByType[static_cast<int>(MiniGameTypes::CardSmuggler)].failScreen = true;
  GameConfig::SetUseSkipFailScreen(false);
  GameConfig::SetLevelOrder({LevelIDs::Ca});
  Begin();
  Advance(3);
  auto* first = Live();
  ASSERT_NE(first, nullptr);
  const auto firstId = first->InstanceId();  // the new mini-game may reuse the freed one's address
  first->OpenRewardedPopup();
  ASSERT_FALSE(popups.empty());
  EXPECT_EQ(popups.back(), "SecondChanceRetryPopup");
  testsupport::RaiseEvent(UI::Popups::RewardedOptionPopupUI::WatchRewardedButtonClicked);
  EXPECT_EQ(Shows("ShowRewardedVideo"), 1u);
  Advance(3);  // the video plays and rewards
  EXPECT_EQ(journal.Count("level restarted"), 1u) << journal.Joined();
  ASSERT_NE(Live(), nullptr);
  EXPECT_NE(Live()->InstanceId(), firstId);
  EXPECT_TRUE(completed.empty());
}

}  // namespace
}  // namespace roadtest
