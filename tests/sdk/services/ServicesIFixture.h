#pragma once
// A fresh engine with the SDK foundation and the app-platform, remote-configuration,
// analytics, tracking, consent, country and rating services started through their
// bootstrap stages in the app's order, fresh vendor stand-ins, and helpers to read what
// reached the app platform's analytics.
#include <any>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Bootstrap.h"
#include "platform/engine/Time.h"
#include "platform/services/StandInSetup.h"
#include "platform/services/appplatform/PlatformAnalytics.h"
#include "sdk/core/QuillopSDK.h"
#include "sdk/core/SdkCoreBootstrap.h"
#include "sdk/services/analytics/InGameAnalyticsProvider.h"
#include "sdk/services/analytics/QuillopAnalytics.h"
#include "sdk/services/consent/QuillopConsent.h"
#include "sdk/services/firebase/QuillopFirebase.h"
#include "sdk/services/location/QuillopLocation.h"
#include "sdk/services/rating/RatingSystem.h"
#include "sdk/services/remoteconfig/QuillopRemoteConfig.h"
#include "sdk/services/tracking/QuillopBackgroundTracking.h"
#include "sdk/services/tracking/QuillopLevelTracking.h"
#include "sdk/services/tracking/QuillopQualityTracking.h"
#include "sdk/services/tracking/QuillopSessionTracking.h"
#include "sdk/services/SdkServicesBootstrap.h"
#include "tests/support/EngineFixture.h"

namespace servicestest {

namespace sdk = com::quillop::sdk;
namespace ps = platform::services;

class ServicesIFixture : public testsupport::EngineFixture {
 protected:
  // Set before SetUp runs to leave the bootstrap to the test.
  bool runBootstrap = true;

  void SetUp() override {
    ResetProcessState();
    EngineFixture::SetUp();
    if (runBootstrap) RunBootstrap();
  }
  void TearDown() override {
    EngineFixture::TearDown();
    ResetProcessState();
  }

  static void ResetProcessState() { sdk::SdkServicesBootstrap::ResetForTests(); }

  // The registrations in the order the app lists them (the foundation's first).
  static void RegisterServices(engine::Bootstrap& bootstrap, bool withFoundation = true) {
    if (withFoundation) sdk::SdkCoreBootstrap::Register(bootstrap);
    sdk::QuillopQualityTracking::Register(bootstrap);
    sdk::QuillopConsent::Register(bootstrap);
    sdk::QuillopLocation::Register(bootstrap);
    sdk::QuillopFirebase::Register(bootstrap);
    sdk::QuillopRemoteConfig::Register(bootstrap);
    sdk::QuillopAnalytics::Register(bootstrap);
    sdk::InGameAnalyticsProvider::Register(bootstrap);
    sdk::QuillopSessionTracking::Register(bootstrap);
    sdk::QuillopLevelTracking::Register(bootstrap);
    sdk::QuillopBackgroundTracking::Register(bootstrap);
    sdk::RatingSystem::Register(bootstrap);
  }

  void RunBootstrap() {
    if (beforeBootstrap) beforeBootstrap();
    engine::Bootstrap bootstrap;
    RegisterServices(bootstrap);
    bootstrap.RunThrough(engine::StartupStage::AfterSceneLoad);
  }

  // Ends this run and starts the next on the same data, with fresh vendor stand-ins.
  void NewRun() {
    Restart();
    ResetProcessState();
    RunBootstrap();
  }

  // Frames until the unscaled clock (foreground time) reaches the seconds.
  void AdvanceForegroundTo(double seconds) {
    while (engine::Time::unscaledTime() < seconds - 1e-9) Frames(1);
  }

  // Settings a test gives the services before each run's bootstrap.
  std::function<void()> beforeBootstrap;

  // ---- what reached the app platform ----
  static std::vector<ps::LoggedAnalyticsEvent> Sent(const std::string& name) {
    std::vector<ps::LoggedAnalyticsEvent> out;
    for (const auto& e : ps::PlatformAnalytics::Instance().events())
      if (e.name == name) out.push_back(e);
    return out;
  }
  static std::vector<std::string> SentNames() {
    std::vector<std::string> out;
    for (const auto& e : ps::PlatformAnalytics::Instance().events()) out.push_back(e.name);
    return out;
  }
  static std::optional<ps::AnalyticsValue> Parameter(const ps::LoggedAnalyticsEvent& event, const std::string& name) {
    for (const auto& p : event.parameters)
      if (p.name == name) return p.value;
    return std::nullopt;
  }
  static bool HasParameter(const ps::LoggedAnalyticsEvent& event, const std::string& name) {
    return Parameter(event, name).has_value();
  }

  // ---- bus ----
  // Journals every raise of the event: "<name>(<bool>)" with a bool payload, "<name>" without.
  void JournalEvent(std::string_view name) {
    std::string n(name);
    sdk::QuillopSDK::AddListener(name, sdk::SdkCallback([this, n] { journal.Add(n); }, this));
    sdk::QuillopSDK::AddListener(name, sdk::SdkObjectCallback(
                                           [this, n](const std::any& payload) {
                                             const bool* flag = std::any_cast<bool>(&payload);
                                             journal.Add(n + (flag ? (*flag ? "(true)" : "(false)") : "(object)"));
                                           },
                                           this));
  }
};

}  // namespace servicestest
