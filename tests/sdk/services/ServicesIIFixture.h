#pragma once
// The SDK foundation plus the advertising and attribution services started through their
// bootstrap stages on fresh stand-ins. In place of the consent gate, remote configuration
// and the analytics router, the fixture binds small recorders under their names: consent is
// stored or given by the test, remote integers come from `remoteInts`, user properties and
// analytics events are recorded. Bus events named with Watch() go to the journal.
#include <any>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/Bootstrap.h"
#include "platform/services/StandInSetup.h"
#include "platform/services/attribution/AttributionSdk.h"
#include "platform/services/mediation/MediationSdk.h"
#include "sdk/core/QuillopSDK.h"
#include "sdk/core/SdkCoreBootstrap.h"
#include "sdk/core/config/SDKConfig.h"
#include "sdk/core/store/UserData.h"
#include "sdk/services/ads/AdEventPayloads.h"
#include "sdk/services/attribution/QuillopAdjust.h"
#include "sdk/services/mediation/QuillopIronSource.h"
#include "sdk/services/SdkServicesBootstrap.h"
#include "tests/support/EngineFixture.h"

namespace servicestest {

namespace sdk = com::quillop::sdk;
namespace ps = platform::services;

constexpr const char* kAppKey = "0a1b2c3d4";
constexpr const char* kAppToken = "abc123def456";

class ServicesIIFixture : public testsupport::EngineFixture {
 protected:
  // Set before SetUp: which services the bootstrap starts.
  bool withMediation = true;
  bool withAttribution = false;
  bool consentStored = false;
  std::map<std::string, int> remoteInts;

  std::vector<std::string> analytics;  // names of the analytics events, in order
  std::vector<sdk::AnalyticEventData> analyticsData;
  std::vector<std::pair<std::string, std::string>> userProperties;
  std::vector<sdk::RewardedResult> results;
  std::vector<std::any> hiddenPayloads;

  void SetUp() override {
    ResetAll();
    EngineFixture::SetUp();
    Start();
  }
  void TearDown() override {
    EngineFixture::TearDown();
    ResetAll();
  }

  static void ResetAll() { sdk::SdkServicesBootstrap::ResetForTests(); }

  void Start() {
    sdk::SDKConfig::SetConfig(sdk::SDKConfigKeys::STR_IRON_SRC_APP_KEY_ANDROID, std::string(kAppKey));
    sdk::SDKConfig::SetConfig(sdk::SDKConfigKeys::STR_ADJUST_APP_TOKEN, std::string(kAppToken));
    engine::Bootstrap bootstrap;
    sdk::SdkCoreBootstrap::RegisterAfterCodeLoad(bootstrap);
    bootstrap.Add(engine::StartupStage::AfterAssembliesLoaded, "TestServices", [this] { BindTestServices(); });
    if (withMediation) sdk::QuillopIronSource::Register(bootstrap);
    if (withAttribution) sdk::QuillopAdjust::Register(bootstrap);
    sdk::SdkCoreBootstrap::RegisterBeforeSceneLoad(bootstrap);
    sdk::SdkCoreBootstrap::RegisterAfterSceneLoad(bootstrap);
    // The services hear the bus after the core's own listeners.
    bootstrap.RunThrough(engine::StartupStage::AfterSceneLoad);
    Watch(sdk::QuillopEvent::InternalAnalytic::EventOccured, false);
  }

  // Ends this run and starts the next on the same data folder.
  void NewRun() {
    Restart();
    ResetAll();
    analytics.clear();
    analyticsData.clear();
    results.clear();
    hiddenPayloads.clear();
    journal.Clear();
    Start();
  }

  void BindTestServices() {
    using sdk::FunctionBinder;
    FunctionBinder::Bind(std::string(sdk::SDKQuery::Privacy::ConsentCheckAction), [this](std::function<void()> action) {
      if (consentStored)
        action();
      else
        _waitingForConsent.push_back(std::move(action));
    });
    FunctionBinder::Bind(std::string(sdk::SDKQuery::RC::GetInt), [this](std::string key, int fallback) {
      auto it = remoteInts.find(key);
      return it == remoteInts.end() ? fallback : it->second;
    });
    FunctionBinder::Bind(std::string(sdk::SDKQuery::Analytics::UpdateUserProperty),
                         [this](std::string name, std::string value) { userProperties.emplace_back(name, value); });
    sdk::QuillopSDK::AddListener(sdk::QuillopEvent::InternalAnalytic::EventOccured,
                                 sdk::SdkObjectCallback(
                                     [this](const std::any& p) {
                                       const auto& data = std::any_cast<const sdk::AnalyticEventData&>(p);
                                       analytics.push_back(data.eventName);
                                       analyticsData.push_back(data);
                                       journal.Add("analytics:" + data.eventName);
                                     },
                                     this));
    sdk::QuillopSDK::AddListener(sdk::QuillopEvent::MediationRVHandle::OnRewardedResulted,
                                 sdk::SdkObjectCallback(
                                     [this](const std::any& p) {
                                       auto r = std::any_cast<sdk::RewardedResult>(p);
                                       results.push_back(r);
                                       journal.Add("result:" + r.placement + ":" + (r.rewarded ? "true" : "false"));
                                     },
                                     this));
    sdk::QuillopSDK::AddListener(sdk::QuillopEvent::MediationInt::OnAdHiddenEvent,
                                 sdk::SdkObjectCallback([this](const std::any& p) { hiddenPayloads.push_back(p); }, this));
  }

  // The player accepts the privacy popup.
  void GiveConsent() {
    consentStored = true;
    auto waiting = std::move(_waitingForConsent);
    for (auto& action : waiting) action();
    sdk::QuillopSDK::SendSDKEvent(sdk::QuillopEvent::CONSENT::ACCEPTED);
  }

  // Each raise of the event adds its name to the journal (payload or not).
  void Watch(std::string_view eventName, bool add = true) {
    if (!add) return;
    std::string name(eventName);
    sdk::QuillopSDK::AddListener(eventName, sdk::SdkObjectCallback([this, name](const std::any&) { journal.Add(name); }, this));
    sdk::QuillopSDK::AddListener(eventName, sdk::SdkCallback([this, name] { journal.Add(name); }, this));
  }
  void Watch(std::initializer_list<std::string_view> names) {
    for (auto n : names) Watch(n);
  }

  // The tracking result arrives and the mediation finishes its initialisation.
  void StartMediation() {
    sdk::QuillopSDK::SendSDKEvent(sdk::QuillopEvent::InternalAppTracking::ATTResulted);
    Frames(2);
  }
  // Started, with an interstitial and a video loaded and the first gap over.
  void StartMediationReady() {
    StartMediation();
    Advance(31);
  }

  ps::MediationSdk& Mediation() { return ps::MediationSdk::Instance(); }
  sdk::QuillopIronSource& Source() { return *sdk::QuillopIronSource::Instance(); }

  std::size_t CountAnalytics(const std::string& name) const {
    return static_cast<std::size_t>(std::count(analytics.begin(), analytics.end(), name));
  }

 private:
  std::vector<std::function<void()>> _waitingForConsent;
};

}  // namespace servicestest
