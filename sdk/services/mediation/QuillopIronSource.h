#pragma once
// The only code that talks to the advertising mediation SDK. Everything else reaches it
// through the "MediationQ_" functions behind the QuillopSDK facade and hears its bus events
// (payload types in sdk/services/ads/AdEventPayloads.h).
//
// Start-up (see Register):
//   after code load     placeholders and the interstitial and banner switches are bound;
//                       the start-up stopwatch runs
//   before the scene    the screen height is read, "MediationQ_GetBannerHeight" is bound,
//                       and once "InternalAppTracking_ATTResulted" was or is raised the
//                       persistent object "QuillopIronSource" is created: identity and
//                       privacy settings, the consent-gated meta-data, initialisation
//   initialised         real functions bound, gap timer running, retries armed,
//                       "OnMediationSdkInitializedEvent" raised
//
// Every rewarded request ends in exactly one "MediationRVHandle_OnRewardedResulted"; every
// interstitial show that cannot happen while switched off, or that fails, ends in
// "MediationInt_OnAdHiddenEvent" with an empty text. Main thread only.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Bootstrap.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/services/mediation/MediationSdk.h"
#include "sdk/core/pipeline/Pipeline.h"
#include "sdk/core/timer/Timer.h"
#include "sdk/services/ads/QuillopAdError.h"
#include "sdk/services/ads/QuillopAdInfo.h"

namespace com::quillop::sdk {

class QuillopIronSource : public engine::Behaviour {
 public:
  static constexpr const char* USER_APP_WISE_UID = "USER_APP_WISE_UID";
  static constexpr const char* LAST_LOADED_AD_INFO_KEY = "IronSrcWorkAround_LastLoadedAdInfo";
  static constexpr const char* USER_MED_TEST_SUITE_STATUS = "USER_MED_TEST_SUITE_STATUS";
  // The child-directed flag of the one further network among the consent-gated settings.
  static constexpr const char* FURTHER_NETWORK_CHILD_DIRECTED_KEY = "FurtherNetwork_ChildDirected";

  // What the backdrop pass drew behind the banner (y counted from the top).
  struct BannerBackdrop {
    float x = 0, y = 0, width = 0, height = 0;
    engine::Color color;
  };

  QuillopIronSource();
  ~QuillopIronSource() override;

  // ---- start-up ----
  static void Register(engine::Bootstrap& bootstrap);
  static void InitAfterCodeLoad();
  static void InitBeforeSceneLoad();
  // The persistent instance once created, else nullptr.
  static QuillopIronSource* Instance();
  static bool IsInitialized();

  // ---- interstitials ----
  void ShowInterstitial(const std::string& placement);
  void ShowGaplessInterstitial(const std::string& placement);
  bool IsInterstitialReady() const;
  bool IsInterstitialInGap() const;
  void SetInterstitialGapDuration(int seconds);
  void SetInterstitialGapDurationAfterRewarded(int seconds);
  int InterstitialGapDuration() const { return _intShowGap; }
  int InterstitialGapDurationAfterRewarded() const { return _intShowGapAfterRewarded; }
  static void EnableInterstitial();
  static void DisableInterstitial();
  static bool AreInterstitialAdsDisabled();

  // ---- rewarded videos ----
  void ShowRewarded(const std::string& placement);
  bool IsRewardedReady() const;

  // ---- banner ----
  static void ShowBanner();
  static void HideBanner();
  static void EnableBanner();
  static void DisableBanner();
  static bool AreBannerAdsDisabled();
  static float GetBannerHeight(bool scaled);
  // The immediate-mode pass of the backdrop; run once a frame while the app has focus.
  void OnGUI();
  static const std::optional<BannerBackdrop>& LastBackdrop();

  // ---- loads ----
  void LoadInterstitial();
  void LoadRewarded();
  void LoadBanner();

  void HandleInternalNoAds(const std::function<void()>& action);

  // The retry positions (tests and the debug tools).
  int InterstitialRetryIndex() const { return _intRequestRetryIndex; }
  int RewardedRetryIndex() const { return _rewRequestRetryIndex; }
  int BannerRetryIndex() const { return _bannerRequestRetryIndex; }

  static void ResetForTests();

  // Engine hooks.
  void Awake() override;
  void LateUpdate() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  static void BindPlaceholders();
  static void CreateInstance();
  void SubscribeMediationCallbacks();
  void SetUpUserId();
  void SetConsentGatedMetaData();
  void OnSdkInitialized();
  void ConfigureInterstitialPipelines();
  void ConfigureRewardedPipeline();
  void BindRealFunctions();
  void OnRCFetchCompleted();
  void OnInterstitialHiddenRestartGap(const std::any& payload);
  void OnRewardedHiddenRestartGap(const std::any& payload);
  void RestartGap(int seconds);

  void ShowInterstitialNow();
  void OnInterstitialRefused();
  void ShowRewardedNow();
  void RefuseRewarded(const std::string& placement);

  void ScheduleRetry(Timer& timer, int& index);
  void SendErrorEvent(const std::string& eventName, const platform::services::MediationError& error,
                      const SdkDictionary& extras = nullptr);
  static QuillopAdInfo AdInfoOf(QuillopAdType type, const platform::services::MediationAdInfo& source);
  static QuillopAdError AdErrorOf(QuillopAdType type, const platform::services::MediationError& error);

  // Mediation callbacks.
  void OnInterstitialReady(const platform::services::MediationAdInfo& info);
  void OnInterstitialLoadFailed(const platform::services::MediationError& error);
  void OnInterstitialOpened(const platform::services::MediationAdInfo& info);
  void OnInterstitialShowSucceeded(const platform::services::MediationAdInfo& info);
  void OnInterstitialShowFailed(const platform::services::MediationError& error,
                                const platform::services::MediationAdInfo& info);
  void OnInterstitialClicked(const platform::services::MediationAdInfo& info);
  void OnInterstitialClosed(const platform::services::MediationAdInfo& info);
  void OnRewardedLoaded(const platform::services::MediationAdInfo& info);
  void OnRewardedLoadFailed(const platform::services::MediationError& error);
  void OnRewardedUnavailable();
  void OnRewardedOpened(const platform::services::MediationAdInfo& info);
  void OnRewardedRevenue(const platform::services::MediationPlacement& placement,
                         const platform::services::MediationAdInfo& info);
  void OnRewardedRewarded(const platform::services::MediationPlacement& placement,
                          const platform::services::MediationAdInfo& info);
  void OnRewardedClicked(const platform::services::MediationPlacement& placement,
                         const platform::services::MediationAdInfo& info);
  void OnRewardedShowFailed(const platform::services::MediationError& error,
                            const platform::services::MediationAdInfo& info);
  void OnRewardedClosed(const platform::services::MediationAdInfo& info);
  void OnBannerRevenue(const platform::services::MediationAdInfo& info);
  void OnBannerLoaded(const platform::services::MediationAdInfo& info);
  void OnBannerLoadFailed(const platform::services::MediationError& error);
  void OnBannerClicked(const platform::services::MediationAdInfo& info);
  void OnImpressionDataReady(const platform::services::MediationImpressionData& data);

  std::optional<platform::services::MediationAdInfo> _lastLoadedIntAdInfo;
  std::optional<platform::services::MediationAdInfo> _lastLoadedRewAdInfo;
  Timer _interstitialShowGapTimer;
  Timer _rewardedSpamPreventTimer;
  Timer _interstitialRetryRequestTimer;
  Timer _rewardedRetryRequestTimer;
  Timer _bannerRetryRequestTimer;
  bool _rewardedResult = false;
  // A rewarded video is on screen (between its show and its close or show failure).
  bool _rewardedInFlight = false;
  std::string _rewardedImpressionSource;
  std::string _interstitialImpressionSource;
  int _intShowGap = 30;
  int _intShowGapAfterRewarded = 30;
  int _intRequestRetryIndex = 0;
  int _rewRequestRetryIndex = 0;
  int _bannerRequestRetryIndex = 0;
  std::vector<int> _requestGaps;
  std::shared_ptr<Pipeline> _noTouchInterstitialPipeline;
  std::shared_ptr<Pipeline> _interstitialPipeline;
  std::shared_ptr<Pipeline> _rewardedPipeline;
  bool _initialized = false;
};

}  // namespace com::quillop::sdk
