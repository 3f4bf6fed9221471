/*
 * Turns advertisement, purchase and custom events from the SDK bus into attribution, analytics and
 * game-analytics events, and keeps running revenue estimates in the store. OnCodeLoaded and
 * OnBeforeSceneLoad hang the handlers on the bus; a handler with a payload checks its type before
 * passing the record on to SendAdStart, QuillopAdjust or another sender. Revenue grows the
 * estimate of its format, and the store callback on that estimate leads through UpdateUserLTV to
 * the conversion ladder. The handlers share one State with the user ids, the opportunity clock,
 * the last banner record and the last ladder step, which must be loaded before the store callbacks
 * are added.
 */
#include "sdk/services/apptracking/QuillopAppTracking.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/services/gameanalytics/GameAnalyticsSdk.h"
#include "sdk/core/QuillopSDK.h"
#include "sdk/core/config/SDKConfig.h"
#include "sdk/core/data/GlobalData.h"
#include "sdk/core/store/UserData.h"
#include "sdk/core/timer/Timer.h"
#include "sdk/core/utilities/DictionaryUtilities.h"
#include "sdk/core/utilities/InvariantNumbers.h"
#include "sdk/services/ads/AdEventPayloads.h"
#include "sdk/services/analytics/InGameAnalyticsProvider.h"
#include "sdk/services/apptracking/ConversionLadder.h"
#include "sdk/services/attribution/AppTrackingEvent.h"
#include "sdk/services/attribution/QuillopAdjust.h"

namespace com::quillop::sdk {
namespace {

namespace ps = platform::services;
using E = QuillopEvent;
using AdType = QuillopAppTracking::AdType;
using utilities::DictionaryUtilities;
using utilities::InvariantNumbers;

constexpr const char* kUserIdKey = "TL_UID";
constexpr const char* kMediationUserIdKey = "USER_APP_WISE_UID";

// The two ids stay at NOT_SET, and are sent as such, until OnAttributionReady and
// OnMediationInitialized load them from the store.
struct State {
  std::optional<QuillopAdInfo> lastBannerData;
  std::string ironSourceAppWiseUserID = QuillopAppTracking::NOT_SET;
  std::string adjustAdID = QuillopAppTracking::NOT_SET;
  std::unique_ptr<Timer> timer = std::make_unique<Timer>();
  bool timerStarted = false;
  // -1 lies one step below the first rung: Step(-1) is 1, so the first step sent is 0, with the
  // suffix "0f000".
  std::int64_t lastSentEstLTV = -1;  // thousandths
};
// Built on first use, so the startup callbacks do not depend on the order in which static objects
// are initialised.
State& S() {
  static State state;
  return state;
}

const std::vector<std::string>& ProgressKeys() {
  static const std::vector<std::string> keys{"LevelIndex", "LevelTag", "TriggerAction", "PrevOppLevelIndex"};
  return keys;
}

// The entries of the game-progress parameters that the hub's attribution events carry.
SdkDictionary ProgressEntries() {
  return DictionaryUtilities::GetSubDictionary(InGameAnalyticsProvider::GetGameProgressTracingParameters(),
                                               ProgressKeys());
}

// With this option the receiver merges the game progress itself; callers of SendAnalyticEvent here
// do not add ProgressEntries by hand.
SdkDictionary WithProgress() { return SdkDictionary{{"WithGameProgress", true}}; }
// The ladder's events reach the app platform's analytics only.
SdkDictionary AppPlatformOnly() { return SdkDictionary{{"SelectedPlatforms", SdkDictionary::array({"FIREBASE"})}}; }

// An unset token comes back as an empty string, which OnCodeLoaded uses to leave the social
// platform's events out.
std::string Token(SDKConfigKeys key) { return SDKConfig::GetConfigSafe<std::string>(key, std::string()); }

void LogBlockException(const std::exception& e) {
  QuillopSDK::LogError(std::string("QuillopAppTracking Send App Tracking Analytic Exception \n|-") + e.what() +
                       "\n |-");
}

// A number as user property in shortest round-trip text. The router stores the property
// when the app platform takes it; while the platform cannot (its dependency check has not
// passed), the value is stored here, so the store always holds the newest sum or count.
template <class T>
void SetNumberProperty(const char* name, T value) {
  QuillopSDK::UpdateUserProperty(name, InvariantNumbers::ToString(value));
  // The store is compared first, so a value that the router has just stored is not saved a second
  // time.
  if (!UserData::HasKey(name) || UserData::Load<T>(name, value) != value) UserData::Save(name, value);
}

struct FormatSettings {
  SDKConfigKeys token;
  const char* estimate;  // nullptr for the banner
  const char* count;
  const char* showCount;
  const char* baseName;
};

// The banner leaves the switch by break and gets null names for estimate, count and show count.
// SendAdStart takes a null estimate as the sign to skip all three, because OnBannerRevenue has
// already grown the banner's sum.
FormatSettings SettingsOf(AdType type) {
  switch (type) {
    case AdType::Interstitial:
      return {SDKConfigKeys::STR_ADJUST_INTERSTITIAL_EVENT_ID, QuillopAppTracking::EST_LTV_INT,
              QuillopAppTracking::COUNT_INT, QuillopAppTracking::INT_SHOW_COUNT, "AD_INT_START"};
    case AdType::Rewarded:
      return {SDKConfigKeys::STR_ADJUST_REWARDED_EVENT_ID, QuillopAppTracking::EST_LTV_RV, QuillopAppTracking::COUNT_RV,
              QuillopAppTracking::REW_SHOW_COUNT, "AD_REW_START"};
    case AdType::Banner: break;
  }
  return {SDKConfigKeys::STR_ADJUST_BANNER_EVENT_ID, nullptr, nullptr, nullptr, "AD_BANNER_START"};
}

template <class T>
const T* PayloadOf(const std::any& payload, std::string_view event) {
  // The pointer form of any_cast gives null for an empty payload or another type instead of
  // throwing. The type must match exactly, so a raiser has to pass T itself, not a pointer to it
  // or a derived record.
  const T* typed = std::any_cast<T>(&payload);
  if (!typed) QuillopSDK::LogError("QuillopAppTracking: \"" + std::string(event) + "\" came without its record");
  return typed;
}

// The last ladder step sent in any run, in thousandths; -1 (0.001 below the first) when none.
std::int64_t StoredLastSentStep() {
  // Rounding in ToThousandths restores the exact integer from the stored double: 0.052 comes back
  // as 52 even if the product is slightly off. A stored number that is out of range counts as no
  // step sent.
  return ConversionLadder::ToThousandths(UserData::Load<double>(QuillopAppTracking::LAST_SENT_EST_LTV, -0.001))
      .value_or(-1);
}

// ---- bus handlers ----

void OnAdError(const std::any& payload) {
  if (const auto* error = PayloadOf<AdErrorEventData>(payload, E::InternalAnalytic::OnAdErrorEvent))
    QuillopSDK::SendAnalyticEvent(error->first, error->second);
}

void OnIntGOpp() { QuillopSDK::SendAnalyticEvent("AD_INT_GOPP", nullptr, WithProgress()); }
void OnIntMOpp() { QuillopSDK::SendAnalyticEvent("AD_INT_MOPP", nullptr, WithProgress()); }
void OnIntOpp() { QuillopAppTracking::SendAdOpportunity(AdType::Interstitial); }
void OnRewOpp() { QuillopAppTracking::SendAdOpportunity(AdType::Rewarded); }

// The banner start is only remembered here. It goes out from OnBannerRevenue, once the revenue is
// known to have been paid.
void OnBannerStart(const std::any& payload) {
  if (const auto* info = PayloadOf<QuillopAdInfo>(payload, E::InternalAnalytic::OnAdBannerStart))
    S().lastBannerData = *info;
}

void OnIntStart(const std::any& payload) {
  if (const auto* info = PayloadOf<QuillopAdInfo>(payload, E::InternalAnalytic::OnAdIntStart))
    QuillopAppTracking::SendAdStart(*info, AdType::Interstitial);
}

void OnRewStart(const std::any& payload) {
  if (const auto* info = PayloadOf<QuillopAdInfo>(payload, E::InternalAnalytic::OnAdRewStart))
    QuillopAppTracking::SendAdStart(*info, AdType::Rewarded);
}

// The banner's estimate grows, the impression is reported once, then the banner start of
// the record that the wrapper announced just before.
void OnBannerRevenue(const std::any& payload) {
  const auto* info = PayloadOf<QuillopAdInfo>(payload, E::MediationBan::OnAdRevenuePaidEvent);
  // Without a revenue there is nothing to add or report, so the banner start is not sent either.
  if (!info || !info->Revenue) return;
  const char* key = QuillopAppTracking::EST_LTV_BANNER;
  // The sum is stored before the impression event and the banner start go out, as SendAdStart
  // reads the stored total for "UserLTV".
  SetNumberProperty(key, UserData::Load<double>(key, 0.0) + *info->Revenue);
  QuillopSDK::SendSDKEvent(E::InternalAnalytic::OnROASUpdateEvent, *info);
  if (!S().lastBannerData) {
    QuillopSDK::LogError("QuillopAppTracking: a banner revenue came before any banner start; no start is sent");
    return;
  }
  // The false keeps SendAdStart from raising the impression event again, since it was raised
  // above. The remembered record is not cleared, so a further revenue without a new banner start
  // sends the same record again.
  QuillopAppTracking::SendAdStart(*S().lastBannerData, AdType::Banner, false);
}

void OnImpression(const std::any& payload) {
  if (const auto* impression = PayloadOf<QuillopAdImpressionData>(payload, E::Mediation::ImpressionDataReady))
    QuillopAdjust::TrackRevenue(*impression);
}

// Applies the options of a custom or purchase attribution event to its parameters.
SdkDictionary ProcessedParameters(const SdkDictionary& parameters, const SdkDictionary& options) {
  // Null parameters count as an empty dictionary, while a list, text or number is refused. Options
  // that are not a dictionary are ignored, but a "WithGameProgress" that is not a bool throws, so
  // the caller sends nothing.
  if (!parameters.is_null() && !parameters.is_object())
    throw SDKException("An attribution event has parameters that are not a dictionary; it is not sent");
  SdkDictionary processed = parameters.is_object() ? parameters : SdkDictionary::object();
  if (!options.is_object()) return processed;
  if (auto it = options.find("WithGameProgress"); it != options.end()) {
    if (!it->is_boolean()) throw SDKException("Attribution option \"WithGameProgress\" is not a bool");
    // SKIP leaves a key alone when the caller has already set it, so an explicit "LevelIndex" wins
    // over the one from the game progress.
    if (it->get<bool>())
      DictionaryUtilities::AddRange(processed, ProgressEntries(), DictionaryUtilities::ConflictMode::SKIP);
  }
  return processed;
}

void OnCustomEvent(const std::any& payload) {
  const auto* event = PayloadOf<AppTrackingEventData>(payload, E::InternalAppTracking::AppTrackerCustomEvent);
  if (!event) return;
  QuillopAdjust::TrackEvent(event->eventToken, ProcessedParameters(event->parameters, event->options));
}

void OnPurchaseEvent(const std::any& payload) {
  const auto* event = PayloadOf<IAPTrackingEventData>(payload, E::InternalAppTracking::AppTrackerIAPEvent);
  if (!event) return;
  // The parameters are processed before the record is built, so wrongly typed ones stop the
  // purchase event before anything reaches QuillopAdjust.
  SdkDictionary parameters = ProcessedParameters(event->parameters, event->options);
  AppTrackingEvent record(event->eventToken);
  record.setRevenue(event->revenue, event->currency);
  record.setTransactionId(event->transactionId);
  QuillopAdjust::TrackEvent(record, parameters);
}

void OnAttributionReady() {
  auto& s = S();
  // The lambda captures nothing, so it does not matter whether the answer comes at once or after
  // this handler has returned.
  QuillopAdjust::RetrieveIfInformationIsGatherable(
      [](bool gatherable) { QuillopSDK::UpdateUserProperty(QuillopAppTracking::CAN_GATHER_ID, gatherable ? "1" : "0"); });
  s.adjustAdID = UserData::Load<std::string>(kUserIdKey, s.adjustAdID);
  // UpdateConversionLadder stores each step right after sending it, so reading the store again
  // keeps the steps sent since OnBeforeSceneLoad.
  s.lastSentEstLTV = StoredLastSentStep();
  // The timer serves as a stopwatch, not as a countdown: the largest float as duration keeps it
  // from running out during a session. OpportunityClockSeconds reports 0 until timerStarted is
  // set.
  s.timer->SetDuration(std::numeric_limits<float>::max()).Start();
  s.timerStarted = true;
}

void OnMediationInitialized() {
  // The current value is passed as the default, so a missing key leaves the id as it was.
  S().ironSourceAppWiseUserID =
      UserData::Load<std::string>(kMediationUserIdKey, S().ironSourceAppWiseUserID);
}

// The changed value passed in is not used, because UpdateUserLTV loads all three estimates itself.
void OnEstimateChanged(const nlohmann::json&) {
  // A store callback never lets an error reach the saver.
  try {
    QuillopAppTracking::UpdateUserLTV();
  } catch (const std::exception& e) {
    QuillopSDK::LogError(std::string("QuillopAppTracking: the lifetime value could not be summed: ") + e.what());
  }
}

// ---- game-analytics advertisement events ----

struct GameAnalyticsAdRow {
  std::string_view event;
  ps::GameAnalyticsAdAction action;
  bool error = false;           // the payload is an error record
  bool alwaysRewarded = false;  // the type is a rewarded video whatever the record says
};

// The cases return and there is no default label, so a value outside the enumeration falls through
// to Undefined.
ps::GameAnalyticsAdType GameAnalyticsTypeOf(QuillopAdType type) {
  switch (type) {
    case QuillopAdType::BANNER: return ps::GameAnalyticsAdType::Banner;
    case QuillopAdType::REWARDED: return ps::GameAnalyticsAdType::RewardedVideo;
    case QuillopAdType::INTERSTITIAL: return ps::GameAnalyticsAdType::Interstitial;
  }
  return ps::GameAnalyticsAdType::Undefined;
}

// Custom becomes Unknown, the service's value for an error without a closer match, while Undefined
// is left for values outside the enumeration.
ps::GameAnalyticsAdError GameAnalyticsErrorOf(QuillopAdErrorType type) {
  switch (type) {
    case QuillopAdErrorType::Custom: return ps::GameAnalyticsAdError::Unknown;
    case QuillopAdErrorType::NoConnection: return ps::GameAnalyticsAdError::Offline;
    case QuillopAdErrorType::NoFill: return ps::GameAnalyticsAdError::NoFill;
  }
  return ps::GameAnalyticsAdError::Undefined;
}

// The row decides which record type the payload must hold: QuillopAdError for failure events,
// QuillopAdInfo for the rest. A row whose error flag does not fit its event would only log an
// error and send nothing.
void SendGameAnalyticsAdEvent(const GameAnalyticsAdRow& row, const std::any& payload) {
  auto& sdk = ps::GameAnalyticsSdk::Instance();
  if (row.error) {
    const auto* error = PayloadOf<QuillopAdError>(payload, row.event);
    if (!error) return;
    sdk.NewAdEvent(row.action, GameAnalyticsTypeOf(error->AdInfo.AdType), error->AdInfo.AdNetwork,
                   error->AdInfo.AdPlacement, GameAnalyticsErrorOf(error->AdErrorType));
    return;
  }
  const auto* info = PayloadOf<QuillopAdInfo>(payload, row.event);
  if (!info) return;
  sdk.NewAdEvent(row.action, row.alwaysRewarded ? ps::GameAnalyticsAdType::RewardedVideo : GameAnalyticsTypeOf(info->AdType),
                 info->AdNetwork, info->AdPlacement);
}

void SubscribeGameAnalyticsAdEvents() {
  using A = ps::GameAnalyticsAdAction;
  // The table must be static: each listener keeps a reference to its row and is registered with
  // the row's address, and both are used long after this function returns. Rows that name an error
  // payload set the third value; the reward row sets the fourth, so its type does not depend on
  // the record.
  static const GameAnalyticsAdRow rows[] = {
      {E::MediationBan::OnAdLoadRequested, A::Request},
      {E::MediationRV::OnAdLoadRequested, A::Request},
      {E::MediationInt::OnAdLoadRequested, A::Request},
      {E::MediationBan::OnAdLoadedEvent, A::Loaded},
      {E::MediationRV::OnAdLoadedEvent, A::Loaded},
      {E::MediationInt::OnAdLoadedEvent, A::Loaded},
      {E::MediationBan::OnAdLoadFailedEvent, A::Undefined, true},
      {E::MediationRV::OnAdLoadFailedEvent, A::Undefined, true},
      {E::MediationInt::OnAdLoadFailedEvent, A::Undefined, true},
      {E::MediationRV::OnAdDisplayedEvent, A::Show},
      {E::MediationInt::OnAdDisplayedEvent, A::Show},
      {E::MediationRV::OnAdDisplayFailedEvent, A::FailedShow, true},
      {E::MediationInt::OnAdDisplayFailedEvent, A::FailedShow, true},
      {E::MediationBan::OnAdClickedEvent, A::Clicked},
      {E::MediationRV::OnAdClickedEvent, A::Clicked},
      {E::MediationInt::OnAdClickedEvent, A::Clicked},
      {E::MediationRV::OnAdReceivedRewardEvent, A::RewardReceived, false, true},
  };
  // Object callbacks only: a raise without payload (the banner's second load failure) adds nothing.
  for (const auto& row : rows)
    QuillopSDK::AddListener(row.event, SdkObjectCallback::Make(&row, nullptr, [&row](const std::any& payload) {
                              SendGameAnalyticsAdEvent(row, payload);
                            }));
}

// ---- social-platform revenue ----

void SendSocialPlatformRevenue(const std::any& payload, std::string_view event) {
  // This is an extra attribution event beside the normal start, with its own token and only the
  // revenue and currency. A record without revenue sends nothing.
  const auto* info = PayloadOf<QuillopAdInfo>(payload, event);
  if (!info || !info->Revenue) return;
  AppTrackingEvent record(Token(SDKConfigKeys::STR_ADJUST_FACEBOOK_ILRD_EVENT_ID));
  record.setRevenue(*info->Revenue, std::string(QuillopAdInfo::CURRENCY_TYPE));
  QuillopAdjust::TrackEvent(record);
}

void OnSocialPlatformIntStart(const std::any& payload) {
  SendSocialPlatformRevenue(payload, E::InternalAnalytic::OnAdIntStart);
}
void OnSocialPlatformBannerRevenue(const std::any& payload) {
  SendSocialPlatformRevenue(payload, E::MediationBan::OnAdRevenuePaidEvent);
}

}  // namespace

void QuillopAppTracking::Register(engine::Bootstrap& bootstrap) {
  bootstrap.Add(engine::StartupStage::AfterAssembliesLoaded, "QuillopAppTracking", &OnCodeLoaded)
      .Add(engine::StartupStage::BeforeSceneLoad, "QuillopAppTracking", &OnBeforeSceneLoad);
}

void QuillopAppTracking::OnCodeLoaded() {
  SubscribeGameAnalyticsAdEvents();
  // The token is checked once, at code load. With an empty one the two social-platform listeners
  // are not added at all, so their handlers need no check of their own.
  if (Token(SDKConfigKeys::STR_ADJUST_FACEBOOK_ILRD_EVENT_ID).empty()) return;
  QuillopSDK::AddListener(E::InternalAnalytic::OnAdIntStart, SdkObjectCallback::Of<&OnSocialPlatformIntStart>());
  QuillopSDK::AddListener(E::MediationBan::OnAdRevenuePaidEvent, SdkObjectCallback::Of<&OnSocialPlatformBannerRevenue>());
}

void QuillopAppTracking::OnBeforeSceneLoad() {
  using IA = E::InternalAnalytic;
  using AT = E::InternalAppTracking;
  // This has to come before the store callbacks are added below. Otherwise the first change of an
  // estimate would climb from -1 and send every step of earlier runs again.
  S().lastSentEstLTV = StoredLastSentStep();

  QuillopSDK::AddListener(IA::OnAdErrorEvent, SdkObjectCallback::Of<&OnAdError>());
  QuillopSDK::AddListener(IA::OnAdIntGOpp, SdkCallback::Of<&OnIntGOpp>());
  QuillopSDK::AddListener(IA::OnAdIntMOpp, SdkCallback::Of<&OnIntMOpp>());
  // First, so the opportunity reads the previous opportunity's level before it moves on.
  QuillopSDK::AddListener(IA::OnAdIntOpp, SdkCallback::Of<&OnIntOpp>(), 0);
  QuillopSDK::AddListener(IA::OnAdRewOPP, SdkCallback::Of<&OnRewOpp>(), 0);
  QuillopSDK::AddListener(IA::OnAdBannerStart, SdkObjectCallback::Of<&OnBannerStart>());
  QuillopSDK::AddListener(IA::OnAdIntStart, SdkObjectCallback::Of<&OnIntStart>());
  QuillopSDK::AddListener(IA::OnAdRewStart, SdkObjectCallback::Of<&OnRewStart>());
  QuillopSDK::AddListener(E::MediationBan::OnAdRevenuePaidEvent, SdkObjectCallback::Of<&OnBannerRevenue>());
  QuillopSDK::AddListener(E::Mediation::ImpressionDataReady, SdkObjectCallback::Of<&OnImpression>());
  QuillopSDK::AddListener(AT::AppTrackerCustomEvent, SdkObjectCallback::Of<&OnCustomEvent>());
  QuillopSDK::AddListener(AT::AppTrackerIAPEvent, SdkObjectCallback::Of<&OnPurchaseEvent>());
  // Attribution and mediation may be ready before this runs, so these two use DoIfOrWhenOccured; a
  // plain listener would miss an event that has already been raised.
  QuillopSDK::DoIfOrWhenOccured(AT::AppTrackerInitialized, SdkCallback::Of<&OnAttributionReady>());
  QuillopSDK::DoIfOrWhenOccured(E::Mediation::OnMediationSdkInitializedEvent, SdkCallback::Of<&OnMediationInitialized>());
  // EST_LTV_ALL is left out on purpose of this list: UpdateUserLTV writes that key itself, so a
  // callback on it would call back into its own writer.
  for (const char* key : {EST_LTV_INT, EST_LTV_RV, EST_LTV_BANNER})
    UserData::AddAlteringCallback(key, UserData::AlteringCallback::Of<&OnEstimateChanged>());
}

// The order matters: estimate and counts are updated first, then the attribution event is sent,
// then the analytics event, then the impression event. An exception is logged and skips the
// remaining steps, but what was already stored stays stored.
void QuillopAppTracking::SendAdStart(const QuillopAdInfo& info, AdType type, bool raiseImpression) {
  try {
    const FormatSettings format = SettingsOf(type);
    AppTrackingEvent record(Token(format.token));
    SdkDictionary parameters = SdkDictionary::object();
    if (format.estimate) {
      // A negative revenue adds 0, so the estimate never falls: 0.5 with a revenue of -0.01 stays
      // 0.5. Storing a changed estimate also triggers OnEstimateChanged, which refreshes the total
      // that is sent below as "UserLTV".
      if (info.Revenue)
        SetNumberProperty(format.estimate, UserData::Load<double>(format.estimate, 0.0) + std::max(0.0, *info.Revenue));
      // The stored count grows for each start, even one without revenue, and runs on over
      // restarts.
      SetNumberProperty(format.count, UserData::Load<int>(format.count, 0) + 1);
      // The order is counted per session and starts at 1: with no earlier start the stored 0 gives
      // "1". SendAdOpportunity reads the same session value to tell whether an advertisement of
      // the format has started yet.
      const int showOrder = UserSessionData::GetUserSessionValue<int>(format.showCount, 0) + 1;
      const std::string order = InvariantNumbers::ToString(showOrder);
      record.addCallbackParameter("ShowOrder", order);
      parameters["ShowOrder"] = order;
      UserSessionData::SetUserSessionValue(format.showCount, showOrder);
    }

    auto& s = S();
    record.addCallbackParameter("med", "ironSrc");
    record.addCallbackParameter("auctionId", info.AuctionID);
    record.addCallbackParameter("adUnit", info.AdUnit);
    record.addCallbackParameter("country", info.Country);
    record.addCallbackParameter("ab", info.AB);
    record.addCallbackParameter("segmentName", info.SegmentName);
    record.addCallbackParameter("adNetwork", info.AdNetwork);
    record.addCallbackParameter("instanceName", info.InstanceName);
    record.addCallbackParameter("instanceId", info.InstanceId);
    record.addCallbackParameter("precision", info.Precision);
    record.addCallbackParameter("encryptedCPM", info.EncryptedCPM);
    record.addCallbackParameter("impSource", info.ImpressionSource);
    record.addCallbackParameter("is_user_id", s.ironSourceAppWiseUserID);
    record.addCallbackParameter("adjust_ad_id", s.adjustAdID);
    // A missing revenue leaves the parameter out instead of sending 0. Six fixed decimals keep
    // small amounts readable, so 0.0125 is sent as "0.012500".
    if (info.Revenue) record.addCallbackParameter("revenue", InvariantNumbers::ToFixed(*info.Revenue, 6));
    if (info.LifetimeRevenue)
      record.addCallbackParameter("lifetimeRevenue", InvariantNumbers::ToFixed(*info.LifetimeRevenue, 6));
    record.addCallbackParameter("UserLTV", InvariantNumbers::ToFixed(UserData::Load<double>(EST_LTV_ALL, 0.0), 6));
    // The progress entries are passed beside the record here because this call goes straight to
    // QuillopAdjust, which is given no options; the analytics event below asks for them with
    // WithProgress.
    QuillopAdjust::TrackEvent(record, ProgressEntries());

    parameters["adUnit"] = info.AdUnit;
    parameters["country"] = info.Country;
    parameters["ab"] = info.AB;
    parameters["segmentName"] = info.SegmentName;
    parameters["adNetwork"] = info.AdNetwork;
    parameters["instanceName"] = info.InstanceName;
    parameters["instanceId"] = info.InstanceId;
    parameters["impSource"] = info.ImpressionSource;
    parameters["is_user_id"] = s.ironSourceAppWiseUserID;
    parameters["adjust_ad_id"] = s.adjustAdID;
    QuillopSDK::SendAnalyticEvent(std::string(format.baseName) + "_IronSource", std::move(parameters), WithProgress());

    // Banners pass raiseImpression as false, so together with OnBannerRevenue each path raises the
    // impression event once.
    if (info.Revenue && raiseImpression) QuillopSDK::SendSDKEvent(E::InternalAnalytic::OnROASUpdateEvent, info);
  } catch (const std::exception& e) {
    LogBlockException(e);
  }
}

void QuillopAppTracking::SendAdOpportunity(AdType type) {
  try {
    const bool rewarded = type == AdType::Rewarded;
    // These counters are written by SendAdStart, so the opportunity sees only the starts that came
    // before it.
    const int starts = UserSessionData::GetUserSessionValue<int>(rewarded ? REW_SHOW_COUNT : INT_SHOW_COUNT, 0);
    const char* status = nullptr;
    // For interstitials the gap is tested before readiness: an advertisement that is loaded but
    // still within the gap is reported as "gapNotReached", not as "showed".
    if (rewarded)
      status = QuillopSDK::IsRewardedAdReady() ? "showed" : "notFilled";
    else
      status = QuillopSDK::IsInterstitialInGap() ? "gapNotReached"
               : QuillopSDK::IsInterstitialAdReady() ? "showed"
                                                     : "notFilled";
    auto& s = S();
    SdkDictionary parameters = SdkDictionary::object();
    // Only the key depends on earlier starts; the value is the opportunity clock in both cases. At
    // 12.5 seconds it is "first": "12.50" before any start of the format and "gap": "12.50" after
    // one.
    parameters[starts == 0 ? "first" : "gap"] = InvariantNumbers::ToFixed(OpportunityClockSeconds(), 2);
    parameters["status"] = status;
    parameters["is_user_id"] = s.ironSourceAppWiseUserID;
    parameters["adjust_ad_id"] = s.adjustAdID;
    // The parameters are handed over unmoved here because the analytics event below still needs
    // them; only that last use may move from them.
    QuillopSDK::SendAppTrackingEvent(
        Token(rewarded ? SDKConfigKeys::STR_ADJUST_REWARDED_OPP_EVENT_ID : SDKConfigKeys::STR_ADJUST_INTERSTITIAL_OPP_EVENT_ID),
        parameters, WithProgress());
    QuillopSDK::SendAnalyticEvent(rewarded ? "AD_REW_OPP" : "AD_INT_OPP", std::move(parameters), WithProgress());
  } catch (const std::exception& e) {
    LogBlockException(e);
  }
}

void QuillopAppTracking::UpdateUserLTV() {
  // An estimate that was never stored counts as 0, so the total is right from the first revenue of
  // any format.
  const double sum = UserData::Load<double>(EST_LTV_INT, 0.0) + UserData::Load<double>(EST_LTV_RV, 0.0) +
                     UserData::Load<double>(EST_LTV_BANNER, 0.0);
  // Storing the total also drives QuillopRoasGoalTracking, which has its own callback on this key.
  SetNumberProperty(EST_LTV_ALL, sum);
  UpdateConversionLadder(sum);
}

// Sends each step between the last one sent and the new sum, not just the highest. With 50 sent
// last and a sum of 0.0567, the value rounds to 57, snaps to 56, and the steps 52, 54 and 56 go
// out. A sum that has not reached the next step sends nothing, and a lower sum never moves the
// ladder back.
void QuillopAppTracking::UpdateConversionLadder(double sum) {
  const auto thousandths = ConversionLadder::ToThousandths(sum);
  if (!thousandths) {
    QuillopSDK::LogError("QuillopAppTracking: the lifetime value " + InvariantNumbers::ToString(sum) +
                         " is out of range; the conversion ladder is not updated");
    return;
  }
  auto& s = S();
  const std::int64_t value = ConversionLadder::Snap(*thousandths);
  // Step is asked again for each rung, so the distance changes at a bound: after 98 comes 100, and
  // after 100 comes 105.
  for (std::int64_t next = s.lastSentEstLTV + ConversionLadder::Step(s.lastSentEstLTV); value >= next;
       next += ConversionLadder::Step(next)) {
    QuillopSDK::SendAnalyticEvent(EVENT_PREFIX + ConversionLadder::Suffix(next), nullptr, AppPlatformOnly());
    // The step is recorded only after its event was handed over, and one at a time. If sending
    // throws, this step is tried again at the next update and the earlier ones are not repeated.
    s.lastSentEstLTV = next;
    UserData::Save(LAST_SENT_EST_LTV, ConversionLadder::FromThousandths(next));
  }
}

double QuillopAppTracking::OpportunityClockSeconds() {
  return S().timerStarted ? static_cast<double>(S().timer->ElapsedTime()) : 0.0;
}

// Replaces the shared state, including the timer, but leaves the store, the session values and the
// bus listeners as they are.
void QuillopAppTracking::ResetForTests() { S() = State{}; }

}  // namespace com::quillop::sdk
