// Start-up, the bound functions, the interstitial gap and the interstitial pipelines.
#include "sdk/services/mediation/QuillopIronSource.h"

#include <nlohmann/json.hpp>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "sdk/core/QuillopSDK.h"
#include "sdk/core/config/SDKConfig.h"
#include "sdk/core/placeholders/ServicePlaceholders.h"
#include "sdk/core/store/UserData.h"
#include "sdk/services/ads/QuillopIronSourceAdapter.h"
#include "sdk/services/mediation/MediationState.h"
#include "sdk/services/mediation/MediationUserId.h"

namespace com::quillop::sdk {

namespace ps = platform::services;
using M = SDKQuery::Mediation;
using mediation::MediationState;
using mediation::S;

namespace {

// Start-up binds many keys twice, first to placeholders and then in BindRealFunctions, so the
// later binding has to take the place of the earlier one.
template <class F>
void BindKey(std::string_view key, F&& f) {
  FunctionBinder::Bind(std::string(key), std::forward<F>(f));
}

void CalledBeforeInit(std::string_view call) {
  engine::Debug::LogError("Called Before SDK Initialization : " + std::string(call));
}

double RealNow() { return engine::Engine::Exists() ? engine::Time::realtimeSinceStartup() : 0.0; }

ps::MediationSdk& Sdk() { return ps::MediationSdk::Instance(); }

}  // namespace

// ---- start-up ----

QuillopIronSource::QuillopIronSource()
    : _noTouchInterstitialPipeline(Pipeline::Create()),
      _interstitialPipeline(Pipeline::Create()),
      _rewardedPipeline(Pipeline::Create()) {
  SetFrameCallbacks(engine::CallbackLateUpdate);
}

QuillopIronSource::~QuillopIronSource() = default;

void QuillopIronSource::Register(engine::Bootstrap& bootstrap) {
  bootstrap.Add(engine::StartupStage::AfterAssembliesLoaded, "QuillopIronSource", &InitAfterCodeLoad)
      .Add(engine::StartupStage::BeforeSceneLoad, "QuillopIronSource", &InitBeforeSceneLoad);
}

void QuillopIronSource::InitAfterCodeLoad() {
  auto& s = S();
  // Switched before this module took the names over: keep what was asked for.
  s.isInterstitialEnabled = !placeholders::ServicePlaceholders::InterstitialAdsDisabled();
  s.isBannerEnabled = !placeholders::ServicePlaceholders::BannerAdsDisabled();
  BindPlaceholders();
  // The stopwatch runs until OnSdkInitialized, so the reported time includes the wait for the
  // tracking result as well as the mediation's own start.
  s.stopwatchStart = RealNow();
  s.stopwatchRunning = true;
}

// Covers the time until OnSdkInitialized binds the real functions: a call in between is logged,
// and the readiness and gap queries answer false.
void QuillopIronSource::BindPlaceholders() {
  BindKey(M::ShowInterstitialAd, [] { CalledBeforeInit("ShowInterstitialAd"); });
  BindKey(M::ShowGaplessInterstitialAd, [] { CalledBeforeInit("ShowInterstitialAdGapless"); });
  BindKey(M::ShowRewardedAd, [](std::string placement) {
    engine::Debug::LogError(
        QuillopSDK::FormatIndexed("Called Before SDK Initialization : {0} : {1}", {"ShowRewardedAd", placement}));
    // A caller that waits for the outcome of its rewarded ad gets a failed result instead of
    // waiting for an ad that will not be shown.
    QuillopSDK::SendSDKEvent(QuillopEvent::MediationRVHandle::OnRewardedResulted, RewardedResult{placement, false});
  });
  BindKey(M::ShowBannerField, [] { CalledBeforeInit("ShowBanner"); });
  BindKey(M::HideBannerField, [] { CalledBeforeInit("HideBanner"); });
  BindKey(M::SetInterstitialGapTimerDuration, [] { CalledBeforeInit("SetInterstitialGapDuration"); });
  BindKey(M::SetInterstitialAfterRewardedGapDuration,
          [] { CalledBeforeInit("SetInterstitialGapDurationAfterRewarded"); });
  BindKey(M::GetInterstitialGapTimerDuration, [] { CalledBeforeInit("GetInterstitialGapDuration"); });
  BindKey(M::GetInterstitialAfterRewardedGapDuration,
          [] { CalledBeforeInit("GetInterstitialGapDurationAfterRewarded"); });
  BindKey(M::IsInterstitialAdInGap, [] {
    CalledBeforeInit("IsInterstitialInGap");
    return false;
  });
  BindKey(M::IsInterstitialAdReady, [] {
    CalledBeforeInit("IsInterstitialAdReady");
    return false;
  });
  BindKey(M::IsRewardedAdReady, [] {
    CalledBeforeInit("IsRewardedAdReady");
    return false;
  });
  // The switches work from here on, because they need only the shared state. They are not bound
  // again later, and OnSdkInitialized reads what was chosen in the meantime.
  BindKey(M::EnableInterstitialAds, [] { EnableInterstitial(); });
  BindKey(M::DisableInterstitialAds, [] { DisableInterstitial(); });
  BindKey(M::EnableBannerAds, [] { EnableBanner(); });
  BindKey(M::DisableBannerAds, [] { DisableBanner(); });
  BindKey(M::AreInterstitialAdsDisabled, [] { return AreInterstitialAdsDisabled(); });
  BindKey(M::AreBannerAdsDisabled, [] { return AreBannerAdsDisabled(); });
}

void QuillopIronSource::InitBeforeSceneLoad() {
  S().screenResolutionHeight = static_cast<float>(engine::Screen::height());
  BindKey(M::GetBannerHeight, [](bool scaled) { return GetBannerHeight(scaled); });
  // The instance, and with it the mediation start in Awake, waits for the tracking result. If that
  // result came earlier, the instance is made without further waiting.
  QuillopSDK::DoIfOrWhenOccured(QuillopEvent::InternalAppTracking::ATTResulted, SdkCallback::Of<&CreateInstance>());
}

void QuillopIronSource::CreateInstance() {
  // A later raise of the tracking result finds the object made.
  if (S().instance) return;
  auto* object = engine::GameObject::Create("QuillopIronSource");
  engine::DontDestroyOnLoad(object);
  object->AddComponent<QuillopIronSource>();
}

QuillopIronSource* QuillopIronSource::Instance() { return S().instance.Get(); }

// Having an instance is not enough: between Awake and OnSdkInitialized the object exists, but this
// is still false.
bool QuillopIronSource::IsInitialized() {
  auto* instance = Instance();
  return instance && instance->_initialized;
}

void QuillopIronSource::ResetForTests() { S() = MediationState{}; }

// Everything the mediation should know at its start, such as the metadata, the user id and the
// callbacks, is set before Init at the end. The loads and timers wait for OnSdkInitialized.
void QuillopIronSource::Awake() {
  S().instance = this;

  std::string stored = UserData::Load<std::string>(LAST_LOADED_AD_INFO_KEY, std::string());
  if (!stored.empty()) {
    _lastLoadedRewAdInfo = ps::MediationAdInfo::FromJson(stored);
    if (!_lastLoadedRewAdInfo)
      engine::Debug::LogError(std::string("QuillopIronSource: the stored \"") + LAST_LOADED_AD_INFO_KEY +
                              "\" is not an ad record; it is ignored");
  }

  // Subscribed before Init, so a callback raised early in the start finds its listener.
  SubscribeMediationCallbacks();

  auto& sdk = Sdk();
  if (UserData::Load<bool>(USER_MED_TEST_SUITE_STATUS, false)) sdk.SetMetaData("is_test_suite", "enable");
  sdk.SetMetaData("is_child_directed", "false");
  sdk.SetMetaData("Tapjoy_optOutAdvertisingID", "false");

  _intShowGap = SDKConfig::GetConfigSafe<int>(SDKConfigKeys::INT_INTERSTITIAL_SHOW_GAP, 30);
  // The gap after a rewarded ad falls back to the ordinary gap, not to a number of its own. With
  // only the ordinary gap set to 45, both are 45; with neither set, both are 30.
  _intShowGapAfterRewarded =
      SDKConfig::GetConfigSafe<int>(SDKConfigKeys::INT_INTERSTITIAL_SHOW_GAP_AFTER_REWARDED, _intShowGap);
  _requestGaps = SDKConfig::GetConfigSafe<std::vector<int>>(SDKConfigKeys::ARRAY_INT_AD_REQUEST_GAPS, {});
  bool usable = !_requestGaps.empty();
  // One negative entry rejects the whole list: {5, -1, 10} is replaced by the defaults, while {0,
  // 5} is kept.
  for (int gap : _requestGaps) usable = usable && gap >= 0;
  if (!usable) {
    engine::Debug::LogError("QuillopIronSource: ARRAY_INT_AD_REQUEST_GAPS is empty or negative; the default "
                            "retry intervals are used");
    _requestGaps = {1, 2, 4, 8, 16, 32, 64};
  }

  // Must come before the load below, which would otherwise give an empty id on the first run. The
  // same id then goes to the mediation and to its ad-quality part.
  SetUpUserId();
  std::string userId = UserData::Load<std::string>(USER_APP_WISE_UID, std::string());
  sdk.SetPauseGame(true);
  sdk.SetUserId(userId);

  // The consent action may run long after Awake. It holds a reference that can be checked instead
  // of a bare this, and does nothing once the object is gone.
  engine::Ref<QuillopIronSource> self(this);
  QuillopSDK::DoConsentRequiringAction([self] {
    if (auto* source = self.Get()) source->SetConsentGatedMetaData();
  });

  std::string appKey = SDKConfig::GetConfigSafe<std::string>(SDKConfigKeys::STR_IRON_SRC_APP_KEY_ANDROID, {});
  if (appKey.empty()) engine::Debug::LogWarning("QuillopIronSource: the mediation app key is not set");
  sdk.AdQualityInitialize(appKey, ps::AdQualityConfig{userId, 1});
  sdk.Init(appKey, {ps::AdFormat::RewardedVideo, ps::AdFormat::Interstitial, ps::AdFormat::Banner});
}

// The id is built once and then read from the store, so the user stays the same across runs.
void QuillopIronSource::SetUpUserId() {
  // An empty stored id counts as none: the mediation never gets an empty user.
  if (!UserData::Load<std::string>(USER_APP_WISE_UID, std::string()).empty()) return;
  UserData::Save(USER_APP_WISE_UID, mediation::MediationUserId::Build(mediation::MediationUserId::CurrentParts()));
}

// Consent is passed as true without a check here. The gate is DoConsentRequiringAction in Awake,
// so call this only through it.
void QuillopIronSource::SetConsentGatedMetaData() {
  auto& sdk = Sdk();
  sdk.SetMetaData("tapjoy_coppa", "false");
  sdk.SetMetaData(FURTHER_NETWORK_CHILD_DIRECTED_KEY, "false");
  sdk.SetMetaData("Vungle_coppa", "false");
  sdk.SetMetaData("Pangle_COPPA", "0");
  sdk.SetMetaData("Meta_Mixed_Audience", "false");
  sdk.SetMetaData("InMobi_AgeRestricted", "false");
  sdk.SetMetaData("AdMob_TFCD", "false");
  sdk.SetMetaData("AdMob_TFUA", "false");
  sdk.SetMetaData("AdMob_MaxContentRating", "MAX_AD_CONTENT_RATING_T");
  sdk.SetMetaData("AppLovin_AgeRestrictedUser", "false");
  sdk.SetConsent(true);
  sdk.AdQualitySetUserConsent(true);
  sdk.SetManualLoadRewardedVideo(true);
}

void QuillopIronSource::OnSdkInitialized() {
  // A second report would add the listeners and pipeline conditions again and restart the gap.
  if (_initialized) return;
  auto& s = S();
  s.stopwatchRunning = false;
  // Seconds become whole milliseconds with the fraction cut off: 2.5 s is reported as 2500.
  auto elapsed = static_cast<std::int64_t>((RealNow() - s.stopwatchStart) * 1000.0);
  QuillopSDK::SendAnalyticEvent("AD_MED_SDK_INITIALIZED", SdkDictionary{{"elapsedMilliseconds", elapsed}});

  // The retry timers get their actions before the first loads below, so a load that fails at once
  // can already use its timer.
  _bannerRetryRequestTimer.SetOnComplete(std::function<void()>([this] { LoadBanner(); }));
  _interstitialRetryRequestTimer.SetOnComplete(std::function<void()>([this] { LoadInterstitial(); }));
  _rewardedRetryRequestTimer.SetOnComplete(std::function<void()>([this] { LoadRewarded(); }));

  // Rewarded ads have no switch and are loaded in any case, unlike the interstitial and the banner
  // below.
  LoadRewarded();
  HideBanner();
  if (s.isInterstitialEnabled) LoadInterstitial();
  if (s.isBannerEnabled) {
    LoadBanner();
    if (SDKConfig::GetConfigSafe<bool>(SDKConfigKeys::BOOL_SHOW_BANNER_AUTOMATICALLY, true)) ShowBanner();
  }

  // The gap starts counting now, so the first gated interstitial also has to wait for it. When the
  // gap runs out, the analytics event marks the moment from which an interstitial is allowed
  // again.
  _interstitialShowGapTimer.SetDuration(static_cast<float>(_intShowGap))
      .SetOnComplete(std::function<void()>([] { QuillopSDK::SendSDKEvent(QuillopEvent::InternalAnalytic::OnAdIntMOpp); }))
      .Start();
  ConfigureInterstitialPipelines();

  // Both forms of the interstitial close (record or empty text) restart the gap.
  QuillopSDK::AddListener(QuillopEvent::MediationInt::OnAdHiddenEvent,
                          SdkObjectCallback::Of<&QuillopIronSource::OnInterstitialHiddenRestartGap>(this), 0);
  if (SDKConfig::GetConfigSafe<bool>(SDKConfigKeys::BOOL_RESET_INTERSTITIAL_GAP_AFTER_REWARDED, true))
    QuillopSDK::AddListener(QuillopEvent::MediationRV::OnAdHiddenEvent,
                            SdkObjectCallback::Of<&QuillopIronSource::OnRewardedHiddenRestartGap>(this), 0);

  _rewardedSpamPreventTimer.SetDuration(1.0f).Start();
  ConfigureRewardedPipeline();

  // From here on EnableInterstitial loads an ad itself. Before this point it only sets the switch,
  // which the code above reads.
  _initialized = true;
  BindRealFunctions();

  // A fetch that is already complete may not be raised again, so its values are applied directly;
  // a listener alone could wait for the rest of the run.
  if (QuillopSDK::IsEventEmitted(QuillopEvent::RConf::FetchingCompleted))
    OnRCFetchCompleted();
  else
    QuillopSDK::AddListener(QuillopEvent::RConf::FetchingCompleted, SdkCallback::Of<&QuillopIronSource::OnRCFetchCompleted>(this));

  // Sent last, so a listener that shows an ad in response reaches the real functions and
  // configured pipelines.
  QuillopSDK::SendSDKEvent(QuillopEvent::Mediation::OnMediationSdkInitializedEvent);
}

void QuillopIronSource::OnInterstitialHiddenRestartGap(const std::any&) { RestartGap(_intShowGap); }

void QuillopIronSource::OnRewardedHiddenRestartGap(const std::any&) { RestartGap(_intShowGapAfterRewarded); }

// The duration is set first so that the restarted run uses it. With gaps of 30 and 45, closing an
// interstitial starts 30 seconds and closing a rewarded ad starts 45.
void QuillopIronSource::RestartGap(int seconds) {
  _interstitialShowGapTimer.SetDuration(static_cast<float>(seconds));
  _interstitialShowGapTimer.Restart();
}

// The pipelines are configured once and evaluated for every show request, hence the repeated mode.
// Their callbacks take no arguments, so the placement reaches them through
// _interstitialImpressionSource.
void QuillopIronSource::ConfigureInterstitialPipelines() {
  _interstitialPipeline->AddSuccessCondition([this] { return _interstitialShowGapTimer.IsDone(); })
      .AddSuccessCondition([this] { return IsInterstitialReady(); })
      .AddFailCallback([this] { OnInterstitialRefused(); })
      .AddSuccessCallback([this] { ShowInterstitialNow(); })
      .SetRunRepeatedly();
  // The same as above without the timer condition: a gapless request ignores the gap but still
  // needs a loaded ad.
  _noTouchInterstitialPipeline->AddSuccessCondition([this] { return IsInterstitialReady(); })
      .AddFailCallback([this] { OnInterstitialRefused(); })
      .AddSuccessCallback([this] { ShowInterstitialNow(); })
      .SetRunRepeatedly();
}

void QuillopIronSource::BindRealFunctions() {
  // The instance lives to the end of the run; the functions ask for it on every call.
  auto live = [] {
    auto* instance = Instance();
    // A call after the object was destroyed ends in an exception instead of a null access.
    if (!instance) throw SDKException("QuillopIronSource is gone");
    return instance;
  };
  BindKey(M::ShowInterstitialAd, [live](std::string placement) { live()->ShowInterstitial(placement); });
  BindKey(M::ShowGaplessInterstitialAd, [live](std::string placement) { live()->ShowGaplessInterstitial(placement); });
  BindKey(M::ShowRewardedAd, [live](std::string placement) { live()->ShowRewarded(placement); });
  BindKey(M::ShowBannerField, [] { ShowBanner(); });
  BindKey(M::HideBannerField, [] { HideBanner(); });
  BindKey(M::SetInterstitialGapTimerDuration, [live](int seconds) { live()->SetInterstitialGapDuration(seconds); });
  BindKey(M::SetInterstitialAfterRewardedGapDuration,
          [live](int seconds) { live()->SetInterstitialGapDurationAfterRewarded(seconds); });
  BindKey(M::GetInterstitialGapTimerDuration, [live] { return live()->InterstitialGapDuration(); });
  BindKey(M::GetInterstitialAfterRewardedGapDuration, [live] { return live()->InterstitialGapDurationAfterRewarded(); });
  BindKey(M::IsInterstitialAdInGap, [live] { return live()->IsInterstitialInGap(); });
  BindKey(M::IsInterstitialAdReady, [live] { return live()->IsInterstitialReady(); });
  BindKey(M::IsRewardedAdReady, [live] { return live()->IsRewardedReady(); });
}

// A remote value goes before the setting, and the setting before 30. The fallback of the
// after-rewarded gap is the gap from the settings, not the remote one: with a setting of 30 and
// only "InterstitialShowGap" at 60, the gaps become 60 and 30.
void QuillopIronSource::OnRCFetchCompleted() {
  const int gap = SDKConfig::GetConfigSafe<int>(SDKConfigKeys::INT_INTERSTITIAL_SHOW_GAP, 30);
  const int afterRewarded = SDKConfig::GetConfigSafe<int>(SDKConfigKeys::INT_INTERSTITIAL_SHOW_GAP_AFTER_REWARDED, gap);
  _intShowGap = QuillopSDK::RC_GetInt("InterstitialShowGap", gap);
  // Read before SetDuration, since a new length could change the answer. A gap that had already
  // run out starts again with the new length; one still running is not restarted.
  const bool finished = _interstitialShowGapTimer.IsDone();
  _interstitialShowGapTimer.SetDuration(static_cast<float>(_intShowGap));
  _intShowGapAfterRewarded = QuillopSDK::RC_GetInt("AftRewIntShowGap", afterRewarded);
  if (finished) _interstitialShowGapTimer.Restart();
}

void QuillopIronSource::OnApplicationPause(bool paused) { Sdk().OnApplicationPause(paused); }

void QuillopIronSource::OnDestroy() {
  // Clears the shared reference only if it points to this object, so destroying another instance
  // leaves the registered one in place.
  if (S().instance.Get() == this) S().instance = nullptr;
}

// ---- interstitials ----

void QuillopIronSource::ShowInterstitial(const std::string& placement) {
  // Stored before the pipeline runs, because ShowInterstitialNow reads it for the start event and
  // for the SDK call.
  _interstitialImpressionSource = placement;
  if (!S().isInterstitialEnabled) {
    // A caller waiting for the close can go on although no ad was shown. The empty text tells this
    // from a real close, but after initialisation it restarts the gap in the same way.
    QuillopSDK::SendSDKEvent(QuillopEvent::MediationInt::OnAdHiddenEvent, std::string());
    return;
  }
  // Sent before the conditions are checked, so refused requests count as opportunities too.
  QuillopSDK::SendSDKEvent(QuillopEvent::InternalAnalytic::OnAdIntOpp);
  _interstitialPipeline->Evaluate();
}

// Skips the wait but not its consequences: closing this ad restarts the gap for the next gated
// request.
void QuillopIronSource::ShowGaplessInterstitial(const std::string& placement) {
  _interstitialImpressionSource = placement;
  if (!S().isInterstitialEnabled) {
    QuillopSDK::SendSDKEvent(QuillopEvent::MediationInt::OnAdHiddenEvent, std::string());
    return;
  }
  QuillopSDK::SendSDKEvent(QuillopEvent::InternalAnalytic::OnAdIntOpp);
  _noTouchInterstitialPipeline->Evaluate();
}

void QuillopIronSource::ShowInterstitialNow() {
  QuillopAdInfo info = QuillopAdInfo::New(QuillopAdType::INTERSTITIAL);
  // Before any "ready" record the start event carries "Undefined" values.
  if (_lastLoadedIntAdInfo) QuillopIronSourceAdapter::Set(info, *_lastLoadedIntAdInfo);
  // Set after the stored record is copied in, so the placement of this request is the one that
  // stays.
  info.ImpressionSource = _interstitialImpressionSource;
  QuillopSDK::SendSDKEvent(QuillopEvent::InternalAnalytic::OnAdIntStart, info);
  QuillopSDK::SendSDKEvent(QuillopEvent::MediationInt::OnJustBeforeAdStartEvent);
  // The show call comes last, so listeners of both events above have been told before the ad is
  // requested.
  Sdk().ShowInterstitial(_interstitialImpressionSource);
}

void QuillopIronSource::OnInterstitialRefused() {
  // With an ad ready, the gated pipeline can only have been refused by the gap, and that is what
  // this event records. A refusal for lack of an ad sends nothing.
  if (Sdk().IsInterstitialReady()) QuillopSDK::SendSDKEvent(QuillopEvent::InternalAnalytic::OnAdIntGOpp);
}

bool QuillopIronSource::IsInterstitialReady() const { return Sdk().IsInterstitialReady(); }

bool QuillopIronSource::IsInterstitialInGap() const { return !_interstitialShowGapTimer.IsDone(); }

void QuillopIronSource::SetInterstitialGapDuration(int seconds) {
  _intShowGap = seconds;
  // A running gap that follows a rewarded ad keeps its length. If the last ad was rewarded, a call
  // with 60 only stores 60, and the next interstitial close uses it.
  if (!S().isLastAdRewarded) _interstitialShowGapTimer.AlterDuration(static_cast<float>(seconds));
}

void QuillopIronSource::SetInterstitialGapDurationAfterRewarded(int seconds) {
  _intShowGapAfterRewarded = seconds;
  // The counterpart of the method above: the timer is altered only while the gap belongs to a
  // rewarded ad.
  if (S().isLastAdRewarded) _interstitialShowGapTimer.AlterDuration(static_cast<float>(seconds));
}

void QuillopIronSource::EnableInterstitial() {
  auto& s = S();
  // Enabling twice must not request a second load. Before initialisation only the switch changes,
  // and OnSdkInitialized does the loading.
  if (s.isInterstitialEnabled) return;
  s.isInterstitialEnabled = true;
  if (IsInitialized()) Instance()->LoadInterstitial();
}

// Only the switch changes here; the next show request sees it and answers with the empty close.
void QuillopIronSource::DisableInterstitial() { S().isInterstitialEnabled = false; }

bool QuillopIronSource::AreInterstitialAdsDisabled() { return !S().isInterstitialEnabled; }

void QuillopIronSource::HandleInternalNoAds(const std::function<void()>& action) {
  // Calling an empty std::function throws, so a missing action is skipped.
  if (action) action();
}

}  // namespace com::quillop::sdk
