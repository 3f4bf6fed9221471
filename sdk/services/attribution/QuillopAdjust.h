#pragma once
// The SDK's only user of the attribution SDK. On the first frame it raises
// "InternalAppTracking_ATTResulted" (which creates the mediation wrapper) and starts the
// attribution SDK with the app token (a deployment setting, never logged); it sends the
// consent status, publishes the attribution as the user properties "TL_Tracker",
// "TL_TrackerName", "TL_UID" and "TL_Campaign", then raises
// "InternalAppTracking_AppTrackerInitialized" (both events without payload). It sends the
// attribution events and advertisement revenue that the SDK's tracking hands it.
#include <functional>
#include <string>

#include "platform/engine/Bootstrap.h"
#include "platform/services/attribution/AttributionSdk.h"
#include "sdk/core/bus/EventPayloads.h"
#include "sdk/services/ads/QuillopAdImpressionData.h"
#include "sdk/services/ads/QuillopAdInfo.h"
#include "sdk/services/attribution/AppTrackingEvent.h"

namespace com::quillop::sdk {

class QuillopAdjust {
 public:
  static constexpr const char* USER_CONSENT = "USER_CONSENT";
  static constexpr const char* REVENUE_SOURCE = "ironsource_sdk";

  // Before the first scene: the first-frame start.
  static void Register(engine::Bootstrap& bootstrap);
  static void InitBeforeSceneLoad();

  // Extra (key, value) pairs are appended to the record's callback parameters.
  static void TrackEvent(AppTrackingEvent& record, const SdkDictionary& extra = nullptr);
  // Every entry becomes a callback parameter (its text); an error is logged, never thrown.
  static void TrackEvent(const std::string& token, const SdkDictionary& parameters);
  static void TrackRevenue(const QuillopAdImpressionData& impression);
  static void TrackRevenue(const QuillopAdInfo& info);
  // True when the device's advertising id is known and not all zeros.
  static void RetrieveIfInformationIsGatherable(std::function<void(bool)> callback);
  static void TrackUCS(bool consented);
  static void RequestATT(const std::function<void(int)>& callback, const std::string& sceneName);
  static void UpdateConversionValue(int value);

  static bool IsStarted();
  static void ResetForTests();

 private:
  static void OnFirstFrame();
  static void StartAdjust();
  static void OnCoroutineRunnerReady();
  static void PublishAttribution(const platform::services::Attribution& attribution);
  static void OnEventFailure(const platform::services::AttributionEventFailure& failure);
};

}  // namespace com::quillop::sdk
