/*
 * Starts the attribution SDK on the first frame and feeds it events, revenue and the consent
 * status. InitBeforeSceneLoad hooks the frame event, OnFirstFrame unhooks it and calls
 * StartAdjust, and OnCoroutineRunnerReady then deals with consent and waits for an attribution to
 * publish. Flags in one static State make the hook, the start and the accepted status happen once.
 * Every event ends in the TrackEvent overload that takes an AppTrackingEvent, which turns the
 * record into the platform's event.
 */
#include "sdk/services/attribution/QuillopAdjust.h"

#include <exception>
#include <string_view>
#include <utility>

#include "sdk/core/QuillopSDK.h"
#include "sdk/core/config/SDKConfig.h"
#include "sdk/core/runtime/ICoroutineRunner.h"
#include "sdk/core/store/UserData.h"

namespace com::quillop::sdk {

namespace ps = platform::services;

namespace {

struct State {
  std::string adjustUCSID;
  bool started = false;
  bool frameHooked = false;
  bool consentOneSent = false;
};
State& S() {
  static State state;
  return state;
}

ps::AttributionSdk& Sdk() { return ps::AttributionSdk::Instance(); }

std::string OrDefault(const std::optional<std::string>& value, const char* fallback) {
  return value && !value->empty() ? *value : std::string(fallback);
}

}  // namespace

void QuillopAdjust::Register(engine::Bootstrap& bootstrap) {
  bootstrap.Add(engine::StartupStage::BeforeSceneLoad, "QuillopAdjust", &InitBeforeSceneLoad);
}

void QuillopAdjust::InitBeforeSceneLoad() {
  if (S().frameHooked) return;
  S().frameHooked = true;
  QuillopSDK::AddListener(QuillopEvent::Runtime::OnFrame, SdkCallback::Of<&OnFirstFrame>());
}

void QuillopAdjust::OnFirstFrame() {
  (void)Sdk().GetTrackingAuthorizationStatus();
  // The frame event repeats, so the listener takes itself off before the later steps, which are
  // meant for one frame only.
  QuillopSDK::RemoveListener(QuillopEvent::Runtime::OnFrame, SdkCallback::Of<&OnFirstFrame>());
  QuillopSDK::SendSDKEvent(QuillopEvent::InternalAppTracking::ATTResulted);
  StartAdjust();
}

void QuillopAdjust::StartAdjust() {
  if (S().started) return;
  ps::AttributionConfig config;
  config.appToken = SDKConfig::GetConfigSafe<std::string>(SDKConfigKeys::STR_ADJUST_APP_TOKEN, {});
  config.environment = ps::AttributionEnvironment::Production;
  config.logLevel = ps::AttributionLogLevel::Error;
  config.attributionChanged = [](const ps::Attribution& attribution) { PublishAttribution(attribution); };
  config.eventFailed = [](const ps::AttributionEventFailure& failure) { OnEventFailure(failure); };
  // Read before the subscription below: OnCoroutineRunnerReady may run from there, and TrackUCS
  // sends nothing while this token is empty.
  S().adjustUCSID = SDKConfig::GetConfigSafe<std::string>(SDKConfigKeys::STR_ADJUST_UCS_ID, {});
  Sdk().Start(config);
  S().started = true;
  QuillopSDK::DoIfOrWhenOccured(QuillopEvent::Runtime::OnCoroutineRunnerReady, SdkCallback::Of<&OnCoroutineRunnerReady>());
}

// A first run without a stored choice saves false and sends status "0"; later runs find the key
// and do not send it again. With true stored, neither status is sent from here.
void QuillopAdjust::OnCoroutineRunnerReady() {
  if (!UserData::Load<bool>(USER_CONSENT, false)) {
    if (!UserData::HasKey(USER_CONSENT)) {
      UserData::Save(USER_CONSENT, false);
      TrackUCS(false);
    }
    QuillopSDK::DoIfOrWhenOccured(QuillopEvent::CONSENT::ACCEPTED, SdkCallback([] {
                                    // The subscription stays; the status "1" goes out once.
                                    if (std::exchange(S().consentOneSent, true)) return;
                                    TrackUCS(true);
                                  }));
  }
  // The runner waits until an attribution exists. The properties are set before
  // AppTrackerInitialized is raised, so its listeners come after them; without a runner this code
  // does not raise the event.
  if (auto* runner = QuillopSDK::CoroutineRunner())
    runner->DoAfterCondition([] { return Sdk().GetAttribution().has_value(); },
                             [] {
                               if (auto attribution = Sdk().GetAttribution()) PublishAttribution(*attribution);
                               QuillopSDK::SendSDKEvent(QuillopEvent::InternalAppTracking::AppTrackerInitialized);
                             });
}

// Runs once the awaited attribution exists and again from attributionChanged. An absent or empty
// field is sent as its NULL_ text, so a missing campaign becomes "NULL_CAMPAIGN" and replaces an
// older value. TL_UID comes from the SDK itself, not from the attribution record.
void QuillopAdjust::PublishAttribution(const ps::Attribution& attribution) {
  QuillopSDK::UpdateUserProperty("TL_Tracker", OrDefault(attribution.trackerToken, "NULL_TOKEN"));
  QuillopSDK::UpdateUserProperty("TL_TrackerName", OrDefault(attribution.trackerName, "NULL_NAME"));
  QuillopSDK::UpdateUserProperty("TL_UID", OrDefault(Sdk().GetAdid(), "NULL_UID"));
  QuillopSDK::UpdateUserProperty("TL_Campaign", OrDefault(attribution.campaign, "NULL_CAMPAIGN"));
}

// The extra pairs are appended to the caller's own record, so sending one record twice with the
// same extras repeats them. The default null is not an object and adds nothing.
void QuillopAdjust::TrackEvent(AppTrackingEvent& record, const SdkDictionary& extra) {
  ps::AttributionEvent event(record.EventToken());
  if (extra.is_object())
    for (auto it = extra.begin(); it != extra.end(); ++it) {
      record.MutableCallbackList().push_back(it.key());
      record.MutableCallbackList().push_back(ParameterText(it.value()));
    }
  if (!record.Currency().empty() && record.Revenue()) event.SetRevenue(*record.Revenue(), record.Currency());
  const auto& callbacks = record.CallbackList();
  // Steps over whole pairs: of three entries the first two are sent and the lone third is dropped.
  // Comparing i + 1 with the size also avoids size() - 1, which would wrap around on an empty
  // list.
  for (std::size_t i = 0; i + 1 < callbacks.size(); i += 2) event.AddCallbackParameter(callbacks[i], callbacks[i + 1]);
  const auto& partners = record.PartnerList();
  for (std::size_t i = 0; i + 1 < partners.size(); i += 2) event.AddPartnerParameter(partners[i], partners[i + 1]);
  if (!record.TransactionId().empty()) event.transactionId = record.TransactionId();
  if (!record.CallbackId().empty()) event.callbackId = record.CallbackId();
  Sdk().TrackEvent(event);
}

void QuillopAdjust::TrackEvent(const std::string& token, const SdkDictionary& parameters) {
  try {
    AppTrackingEvent record(token);
    record.addCallbackParameters(parameters);
    TrackEvent(record);
  } catch (const std::exception& e) {
    QuillopSDK::LogError(std::string("Exception in QuillopAdjust.TrackEvent -> ") + e.what() + " ");
  }
}

void QuillopAdjust::TrackRevenue(const QuillopAdImpressionData& impression) {
  ps::AttributionAdRevenue revenue(REVENUE_SOURCE);
  // Without a revenue the report still goes out, with network, unit and placement but no amount.
  if (impression.Revenue) revenue.SetRevenue(*impression.Revenue, std::string(QuillopAdInfo::CURRENCY_TYPE));
  revenue.network = impression.AdNetwork;
  revenue.unit = impression.AdUnit;
  revenue.placement = impression.Placement;
  Sdk().TrackAdRevenue(revenue);
}

void QuillopAdjust::TrackRevenue(const QuillopAdInfo& info) {
  ps::AttributionAdRevenue revenue(REVENUE_SOURCE);
  if (info.Revenue) revenue.SetRevenue(*info.Revenue, std::string(QuillopAdInfo::CURRENCY_TYPE));
  revenue.network = info.AdNetwork;
  revenue.unit = info.AdUnit;
  Sdk().TrackAdRevenue(revenue);
}

namespace {
bool IsGatherable(const std::string& id) {
  return !id.empty() && id != std::string(ps::AttributionSdk::kZeroAdvertisingId);
}
}  // namespace

void QuillopAdjust::RetrieveIfInformationIsGatherable(std::function<void(bool)> callback) {
  Sdk().GetAdvertisingId([callback = std::move(callback)](const std::string& id) {
    // Runs when the SDK delivers the id, possibly after this method has returned, so the lambda
    // owns the callback and whatever that captures must live as long.
    if (callback) callback(IsGatherable(id));
  });
}

void QuillopAdjust::TrackUCS(bool consented) {
  if (S().adjustUCSID.empty()) return;
  AppTrackingEvent record(S().adjustUCSID);
  record.addCallbackParameter("consent_status", consented ? "1" : "0");
  TrackEvent(record);
}

void QuillopAdjust::RequestATT(const std::function<void(int)>& callback, const std::string&) {
  if (callback) callback(-1);
}

void QuillopAdjust::UpdateConversionValue(int) {}

void QuillopAdjust::OnEventFailure(const ps::AttributionEventFailure& failure) {
  // The log line has only the id and the time; message, callback id and event token travel in the
  // analytics event.
  QuillopSDK::LogError("[QuillopAdjust] OnEventFailure: AdID" + failure.adid + " " + failure.timestamp);
  QuillopSDK::SendAnalyticEvent("QuillopAdjust.OnEventFailure",
                                SdkDictionary{{"AdID", failure.adid},
                                              {"Timestamp", failure.timestamp},
                                              {"Message", failure.message},
                                              {"CallbackId", failure.callbackId},
                                              {"EventToken", failure.eventToken}},
                                SdkDictionary{{"WithGameProgress", true}});
}

bool QuillopAdjust::IsStarted() { return S().started; }

void QuillopAdjust::ResetForTests() { S() = State{}; }

}  // namespace com::quillop::sdk
