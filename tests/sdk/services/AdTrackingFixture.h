#pragma once
// The whole SDK started through its bootstrap in the app's order on fresh vendor stand-ins
// (real mediation, attribution, app platform and game analytics), with test attribution
// tokens in the SDK settings and the game's level hooks bound. The banner loads without
// revenue unless a test asks for it, so the lifetime value starts at what a test adds.
#include <any>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Bootstrap.h"
#include "platform/services/StandInSetup.h"
#include "platform/services/appplatform/AppPlatform.h"
#include "platform/services/appplatform/PlatformAnalytics.h"
#include "platform/services/attribution/AttributionSdk.h"
#include "platform/services/gameanalytics/GameAnalyticsSdk.h"
#include "platform/services/mediation/MediationSdk.h"
#include "sdk/core/QuillopSDK.h"
#include "sdk/core/config/SDKConfig.h"
#include "sdk/core/store/UserData.h"
#include "sdk/services/SdkServicesBootstrap.h"
#include "sdk/services/ads/QuillopAdInfo.h"
#include "sdk/services/analytics/InGameAnalyticsProvider.h"
#include "tests/support/EngineFixture.h"

namespace servicestest {

namespace sdk = com::quillop::sdk;
namespace ps = platform::services;

constexpr const char* kIntToken = "int001";
constexpr const char* kRewToken = "rew001";
constexpr const char* kBannerToken = "ban001";
constexpr const char* kIntOppToken = "iop001";
constexpr const char* kRewOppToken = "rop001";
constexpr const char* kRemoteConfigToken = "rcf001";

class AdTrackingFixture : public testsupport::EngineFixture {
 protected:
  // Set before the run starts.
  std::optional<std::string> goals;
  std::string socialPlatformToken;
  bool bannerRevenue = false;
  // Runs after the stand-ins are fresh and the settings set, before the bootstrap.
  std::function<void()> beforeBootstrap;

  // Every analytics event as the router received it (name, parameters, options).
  std::vector<sdk::AnalyticEventData> analytics;

  void SetUp() override {
    sdk::SdkServicesBootstrap::ResetForTests();
    EngineFixture::SetUp();
  }
  void TearDown() override {
    EngineFixture::TearDown();
    sdk::SdkServicesBootstrap::ResetForTests();
  }

  void Start() {
    using K = sdk::SDKConfigKeys;
    auto set = [](K key, std::string value) { sdk::SDKConfig::SetConfig(key, std::move(value)); };
    set(K::STR_IRON_SRC_APP_KEY_ANDROID, "0a1b2c3d4");
    set(K::STR_ADJUST_APP_TOKEN, "abc123def456");
    set(K::STR_ADJUST_INTERSTITIAL_EVENT_ID, kIntToken);
    set(K::STR_ADJUST_REWARDED_EVENT_ID, kRewToken);
    set(K::STR_ADJUST_BANNER_EVENT_ID, kBannerToken);
    set(K::STR_ADJUST_INTERSTITIAL_OPP_EVENT_ID, kIntOppToken);
    set(K::STR_ADJUST_REWARDED_OPP_EVENT_ID, kRewOppToken);
    set(K::STR_ADJUST_REMOTE_CONFIG_ID, kRemoteConfigToken);
    set(K::STR_ADJUST_FACEBOOK_ILRD_EVENT_ID, socialPlatformToken);
    set(K::STR_GAMEANALYTICS_GAME_KEY_ANDROID, "gamekey0");
    set(K::STR_GAMEANALYTICS_SECRET_KEY_ANDROID, "secret00");
    if (goals) set(K::STR_SPECIAL_FORMATTED_ROAS_GOAL_POINTS, *goals);
    ps::StandInSetup::Configure({});
    if (!bannerRevenue) {
      ps::MediationAdInfo banner = DefaultAdInfo("banner");
      banner.revenue.reset();
      Mediation().SetAdInfo(ps::AdFormat::Banner, banner);
    }
    sdk::InGameAnalyticsProvider::RegisterGameHooks([] { return 3; }, [] { return std::string("Ca"); }, nullptr);
    if (beforeBootstrap) beforeBootstrap();
    engine::Bootstrap bootstrap;
    sdk::SdkServicesBootstrap::Register(bootstrap);
    bootstrap.RunThrough(engine::StartupStage::AfterSceneLoad);
    sdk::QuillopSDK::AddListener(sdk::QuillopEvent::InternalAnalytic::EventOccured,
                                 sdk::SdkObjectCallback(
                                     [this](const std::any& p) {
                                       analytics.push_back(std::any_cast<const sdk::AnalyticEventData&>(p));
                                     },
                                     this));
  }

  // Mediation started with an interstitial and a video loaded, attribution known and the
  // first interstitial gap over.
  void StartReady() {
    Start();
    Advance(31);
  }

  // Ends this run and starts the next on the same data folder with fresh stand-ins.
  void NewRun() {
    Restart();
    sdk::SdkServicesBootstrap::ResetForTests();
    analytics.clear();
    Start();
  }

  static ps::MediationAdInfo DefaultAdInfo(const std::string& adUnit, std::optional<double> revenue = 0.008) {
    ps::MediationAdInfo info;
    info.adUnit = adUnit;
    info.country = "US";
    info.ab = "A";
    info.adNetwork = "simnetwork";
    info.instanceName = "Bidding";
    info.instanceId = "0";
    info.revenue = revenue;
    info.precision = "BID";
    return info;
  }

  // A start of the format with the revenue, raised as the mediation wrapper raises it.
  static void RaiseStart(std::string_view event, sdk::QuillopAdType type, std::optional<double> revenue) {
    sdk::QuillopAdInfo info = sdk::QuillopAdInfo::New(type);
    info.AdNetwork = "simnetwork";
    info.Revenue = revenue;
    sdk::QuillopSDK::SendSDKEvent(event, info);
  }

  static ps::MediationSdk& Mediation() { return ps::MediationSdk::Instance(); }
  static ps::AttributionSdk& Attribution() { return ps::AttributionSdk::Instance(); }
  static ps::GameAnalyticsSdk& GameAnalytics() { return ps::GameAnalyticsSdk::Instance(); }
  static ps::PlatformAnalytics& Platform() { return ps::PlatformAnalytics::Instance(); }

  // ---- attribution ----
  static std::vector<ps::AttributionEvent> TokenEvents(const std::string& token) {
    std::vector<ps::AttributionEvent> out;
    for (const auto& e : Attribution().events())
      if (e.eventToken == token) out.push_back(e);
    return out;
  }
  static std::vector<std::string> TokensSent() {
    std::vector<std::string> out;
    for (const auto& e : Attribution().events()) out.push_back(e.eventToken);
    return out;
  }
  static std::optional<std::string> Callback(const ps::AttributionEvent& event, const std::string& key) {
    for (const auto& [k, v] : event.callbackParameters)
      if (k == key) return v;
    return std::nullopt;
  }
  static std::vector<std::string> CallbackKeys(const ps::AttributionEvent& event) {
    std::vector<std::string> out;
    for (const auto& [k, v] : event.callbackParameters) out.push_back(k);
    return out;
  }

  // ---- analytics ----
  std::vector<sdk::AnalyticEventData> Analytics(const std::string& name) const {
    std::vector<sdk::AnalyticEventData> out;
    for (const auto& e : analytics)
      if (e.eventName == name) out.push_back(e);
    return out;
  }
  static std::vector<ps::LoggedAnalyticsEvent> Delivered(const std::string& name) {
    std::vector<ps::LoggedAnalyticsEvent> out;
    for (const auto& e : Platform().events())
      if (e.name == name) out.push_back(e);
    return out;
  }
  static std::vector<std::string> DeliveredNames(const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& e : Platform().events())
      if (e.name.starts_with(prefix)) out.push_back(e.name);
    return out;
  }
  static std::optional<std::string> Property(const std::string& name) {
    const auto& properties = Platform().userProperties();
    auto it = properties.find(name);
    return it == properties.end() ? std::nullopt : std::optional<std::string>(it->second);
  }
  static std::vector<std::string> DesignEventNames() {
    std::vector<std::string> out;
    for (const auto& e : GameAnalytics().designEvents()) out.push_back(e.eventName);
    return out;
  }
};

}  // namespace servicestest
