/*
 * Connects the SDK's events, user properties and remote-configuration queries to the platform's
 * services. OnCodeLoaded makes early events and properties go into queues; OnBeforeSceneLoad
 * checks the platform's dependencies, and only when they are available does StartAnalytics empty
 * the queues and switch to direct sending. Remote configuration runs beside it: the end of a fetch
 * or a time-out leads to activation, after which the platform's values are copied into
 * activeConfig for the typed getters. The steps share one State and depend on their order, above
 * all on the time-out timer being dropped when the fetch ends.
 */
#include "sdk/services/firebase/QuillopFirebase.h"

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "platform/engine/Log.h"
#include "platform/services/appplatform/AppPlatform.h"
#include "platform/services/appplatform/PlatformRemoteConfig.h"
#include "sdk/core/QuillopSDK.h"
#include "sdk/core/placeholders/ServicePlaceholders.h"
#include "sdk/core/timer/Timer.h"
#include "sdk/core/utilities/InvariantNumbers.h"
#include "sdk/services/analytics/AnalyticsPayloads.h"
#include "sdk/services/ads/QuillopAdInfo.h"

namespace com::quillop::sdk {
namespace {

namespace ps = platform::services;
using IA = QuillopEvent::InternalAnalytic;
using FB = QuillopEvent::FBase;
using utilities::InvariantNumbers;

struct State {
  std::vector<std::pair<std::string, std::string>> propertyUpdateQueue;
  std::vector<RoutedAnalyticEvent> eventQueue;
  // Doubles as a flag: it exists from OnCodeLoaded until the fetch ends, so an activation that
  // still finds it is taken as started by the time-out.
  std::unique_ptr<Timer> rcFetchTimeOutTimer;
  // A snapshot taken at activation; the getters read this and not the platform's current values.
  // Until then it is empty and each lookup gives the default.
  std::map<std::string, ps::ConfigValue> activeConfig;
};
State& S() {
  static State state;
  return state;
}

std::string AllPlatformsEvent() { return std::string(IA::EventOccuredForAllPlatforms); }
std::string FirebaseEvent() { return std::string(IA::EventOccuredForPlatform) + "FIREBASE"; }

// The pointer form of any_cast gives null for an empty or differently typed payload, which is
// logged and dropped instead of throwing.
void QueueEvent(const std::any& payload) {
  if (const auto* routed = std::any_cast<RoutedAnalyticEvent>(&payload))
    S().eventQueue.push_back(*routed);
  else
    engine::Debug::LogError("[QuillopFirebase] NULL event received!");
}

// Keeps order and duplicates: a name queued with "1" and then "2" is later sent twice, with "2"
// last.
void QueueUserProperty(std::string name, std::string value) {
  S().propertyUpdateQueue.emplace_back(std::move(name), std::move(value));
}

// The text a value is sent as.
std::string ValueText(const SdkDictionary& value) {
  switch (value.type()) {
    case SdkDictionary::value_t::string:
      return value.get<std::string>();
    case SdkDictionary::value_t::boolean:
      return value.get<bool>() ? "True" : "False";
    case SdkDictionary::value_t::number_integer:
      return InvariantNumbers::ToString(value.get<std::int64_t>());
    case SdkDictionary::value_t::number_unsigned:
      // Kept apart from the signed case so that values above the int64 maximum, such as
      // 9223372036854775808, keep their digits.
      return InvariantNumbers::ToString(value.get<std::uint64_t>());
    case SdkDictionary::value_t::number_float:
      return InvariantNumbers::ToString(value.get<double>());
    default:
      return value.dump();
  }
}

// ---- remote configuration ----

void OnActivateComplete(ps::ActivateResult activation) {
  State& s = S();
  bool fromTimeOut = s.rcFetchTimeOutTimer != nullptr;
  bool result = false;
  if (activation.faulted)
    QuillopSDK::LogError("Remote configuration could not be activated: " + activation.error);
  // After a time-out the getters are bound even if activation failed, so the game can read what
  // the platform holds. If activation fails after the fetch has ended, the earlier bindings and
  // snapshot stay.
  if (fromTimeOut || !activation.faulted) {
    auto bind = [](std::string_view key, auto getter) { FunctionBinder::Bind(std::string(key), getter); };
    bind(SDKQuery::RC::GetString, [](std::string key, std::string d) { return QuillopFirebase::GetStringValue(key, d); });
    bind(SDKQuery::RC::GetDouble, [](std::string key, double d) { return QuillopFirebase::GetDoubleValue(key, d); });
    bind(SDKQuery::RC::GetLong, [](std::string key, std::int64_t d) { return QuillopFirebase::GetLongValue(key, d); });
    bind(SDKQuery::RC::GetBool, [](std::string key, bool d) { return QuillopFirebase::GetBooleanValue(key, d); });
    bind(SDKQuery::RC::GetInt, [](std::string key, int d) { return QuillopFirebase::GetIntValue(key, d); });
    bind(SDKQuery::RC::GetFloat, [](std::string key, float d) { return QuillopFirebase::GetFloatValue(key, d); });
    s.activeConfig = ps::PlatformRemoteConfig::Instance().AllValues();
    // A time-out reports false even when the activation itself brought new values into use.
    result = fromTimeOut ? false : activation.activated;
  }
  // Raised after a failure too, so start-up code waiting for it can go on. A fetch that ends after
  // the time-out activates again and raises it a second time.
  QuillopSDK::SendSDKEvent(FB::RemoteConfigInitialized, result);
}

void ActivateFetched() { ps::PlatformRemoteConfig::Instance().ActivateAsync(&OnActivateComplete); }

void OnFetchComplete(ps::FetchResult fetch) {
  State& s = S();
  if (!fetch.success) QuillopSDK::Log("Remote configuration fetch failed: " + fetch.error);
  if (s.rcFetchTimeOutTimer) {
    s.rcFetchTimeOutTimer->PauseTimer();
    // Must come before ActivateFetched, because OnActivateComplete reads a remaining timer as a
    // sign of the time-out. This holds for a failed fetch too, which is logged and still followed
    // by activation.
    s.rcFetchTimeOutTimer.reset();
  }
  ActivateFetched();
}

void ArmTimeOut() {
  State& s = S();
  // Nothing to arm when the fetch has already ended (no timer), or when the timer is attached or
  // done; a repeated call therefore does not restart the wait.
  if (!s.rcFetchTimeOutTimer || s.rcFetchTimeOutTimer->IsAttached() || s.rcFetchTimeOutTimer->IsDone()) return;
  s.rcFetchTimeOutTimer->SetDuration(QuillopFirebase::RC_FETCH_TIME_OUT_SECONDS)
      .SetOnComplete(std::function<void()>(&ActivateFetched))
      .Start();
}

void StartRemoteConfig() {
  QuillopSDK::SendSDKEvent(FB::RemoteConfigInitializationStarted);
  ps::PlatformRemoteConfig::Instance().FetchAsync(0.0, &OnFetchComplete);
  // The fetch starts at once, but the time-out is armed only from OnCreated; a fetch that ends
  // earlier leaves no timer to arm.
  QuillopSDK::DoIfOrWhenOccured(QuillopEvent::Runtime::OnCreated, SdkCallback::Of<&ArmTimeOut>());
}

// ---- analytics ----

void EnableCollection() {
  auto& analytics = ps::PlatformAnalytics::Instance();
  analytics.SetUserProperty(std::string(ps::PlatformAnalytics::kUserPropertyAllowAdPersonalizationSignals), "true");
  analytics.SetAnalyticsCollectionEnabled(true);
}

void StartAnalytics() {
  State& s = S();
  // Replaces the queueing binding before the queue is emptied; the other way round, a property set
  // in between would land in a queue that is not emptied again.
  FunctionBinder::Bind(std::string(SDKQuery::Analytics::UpdateUserProperty),
                       [](std::string name, std::string value) { QuillopFirebase::UpdateUserProperty(name, value); });
  // The exchange leaves an empty queue behind and loops over the old content, so an addition
  // during the loop cannot invalidate the iteration.
  for (auto& [name, value] : std::exchange(s.propertyUpdateQueue, {})) QuillopFirebase::UpdateUserProperty(name, value);

  // Consent holds back only this step; the queues are emptied and the listeners switched without
  // waiting for it.
  QuillopSDK::DoConsentRequiringAction(&EnableCollection);

  auto queue = SdkObjectCallback::Of<&QueueEvent>();
  auto sender = SdkObjectCallback::Of<&QuillopFirebase::OnAnalyticEventReceivedForSending>();
  // The listeners are switched before the backlog is sent, so an event raised meanwhile goes to
  // the sender and is not left in the queue.
  QuillopSDK::RemoveListener(AllPlatformsEvent(), queue);
  QuillopSDK::RemoveListener(FirebaseEvent(), queue);
  QuillopSDK::AddListener(AllPlatformsEvent(), sender);
  QuillopSDK::AddListener(FirebaseEvent(), sender);
  for (auto& routed : std::exchange(s.eventQueue, {}))
    QuillopFirebase::OnAnalyticEventReceivedForSending(std::any(std::move(routed)));

  QuillopSDK::AddListener(IA::OnROASUpdateEvent, SdkObjectCallback::Of<&QuillopFirebase::OnROASTracking>());
  QuillopSDK::SendSDKEvent(FB::AnalyticsInitialized);
}

void OnDependencyStatus(ps::DependencyStatus status) {
  if (status == ps::DependencyStatus::Available) {
    QuillopSDK::SendSDKEvent(FB::Initialized);
    StartAnalytics();
    StartRemoteConfig();
    return;
  }
  QuillopSDK::LogErrorFormat("Could not resolve all Firebase dependencies: {0}", ps::DependencyStatusName(status));
  QuillopSDK::SendSDKEvent(FB::InitializationError);
  // Nothing is fetched, but remote configuration still ends at the time-out with what the
  // platform holds, so the game's start-up goes on.
  QuillopSDK::DoIfOrWhenOccured(QuillopEvent::Runtime::OnCreated, SdkCallback::Of<&ArmTimeOut>());
}

// The pointer leads into activeConfig and is valid only until the next activation replaces the
// map, so the getters use it at once and do not keep it. Null means the key is absent.
const ps::ConfigValue* FindActive(const std::string& key) {
  auto it = S().activeConfig.find(key);
  return it == S().activeConfig.end() ? nullptr : &it->second;
}

// For values that are present but cannot be read as the wanted type; an absent key gives the
// default without a log entry.
template <class T>
T Malformed(std::string_view getter, const std::string& key, T defaultValue) {
  QuillopSDK::LogErrorFormat("The remote value of {0} does not fit {1}; the default is used", key, getter);
  return defaultValue;
}

}  // namespace

void QuillopFirebase::Register(engine::Bootstrap& bootstrap) {
  bootstrap.Add(engine::StartupStage::AfterAssembliesLoaded, "QuillopFirebase", &OnCodeLoaded)
      .Add(engine::StartupStage::BeforeSceneLoad, "QuillopFirebase", &OnBeforeSceneLoad);
}

void QuillopFirebase::OnCodeLoaded() {
  State& s = S();
  s.rcFetchTimeOutTimer = std::make_unique<Timer>();
  // Properties set before this point sit in the placeholder; they go in ahead of those queued from
  // now on, which keeps the order in which they were set.
  for (auto& property : placeholders::ServicePlaceholders::TakeQueuedUserProperties())
    s.propertyUpdateQueue.push_back(std::move(property));
  QuillopSDK::AddListener(AllPlatformsEvent(), SdkObjectCallback::Of<&QueueEvent>());
  QuillopSDK::AddListener(FirebaseEvent(), SdkObjectCallback::Of<&QueueEvent>());
  FunctionBinder::Bind(std::string(SDKQuery::Analytics::UpdateUserProperty), &QueueUserProperty);
  FunctionBinder::Bind(std::string(SDKQuery::RD::GetDoc), [](std::vector<std::string>, RemoteDocumentCallback, bool) {});
  // The remote-configuration getters keep the foundation's placeholders until activation.
}

void QuillopFirebase::OnBeforeSceneLoad() {
  ps::AppPlatform::Instance().CheckAndFixDependenciesAsync(&OnDependencyStatus);
}

// The platform gets the value first, then listeners hear of the update. For a queued property both
// happen when the queue is emptied, not when it was set.
void QuillopFirebase::UpdateUserProperty(const std::string& name, const std::string& value) {
  ps::PlatformAnalytics::Instance().SetUserProperty(name, value);
  QuillopSDK::SendSDKEvent(IA::UserPropertyUpdated, UserPropertyUpdate{name, value});
}

// Only keys starting with "m_" keep numbers as numbers: {"m_score": 5, "score": 5} gives the
// integer 5 and the text "5". A boolean under "m_" falls through to text, so true is sent as
// "True". Input that is not an object gives an empty list.
std::vector<ps::AnalyticsParameter> QuillopFirebase::ToPlatformParameters(const SdkDictionary& parameters) {
  std::vector<ps::AnalyticsParameter> out;
  if (!parameters.is_object()) return out;
  out.reserve(parameters.size());
  for (const auto& [key, value] : parameters.items()) {
    if (value.is_null()) {
      engine::Debug::LogError("Value of \"" + key + "\" is Null! Skipping...");
      continue;
    }
    if (key.starts_with("m_")) {
      if (value.is_number_float()) {
        out.push_back(ps::AnalyticsParameter::Double(key, value.get<double>()));
        continue;
      }
      if (value.is_number_integer()) {
        out.push_back(ps::AnalyticsParameter::Int(key, value.get<std::int64_t>()));
        continue;
      }
    }
    out.push_back(ps::AnalyticsParameter::Text(key, ValueText(value)));
  }
  return out;
}

void QuillopFirebase::OnAnalyticEventReceivedForSending(const std::any& routedEvent) {
  const auto* routed = std::any_cast<RoutedAnalyticEvent>(&routedEvent);
  if (!routed) {
    engine::Debug::LogError("[QuillopFirebase] NULL event received!");
    return;
  }
  ps::PlatformAnalytics::Instance().LogEvent(routed->eventName, ToPlatformParameters(routed->parameters));
}

std::string QuillopFirebase::GetStringValue(const std::string& key, const std::string& defaultValue) {
  const ps::ConfigValue* value = FindActive(key);
  return value ? value->AsString() : defaultValue;
}

double QuillopFirebase::GetDoubleValue(const std::string& key, double defaultValue) {
  const ps::ConfigValue* value = FindActive(key);
  if (!value) return defaultValue;
  if (auto number = value->AsDouble()) return *number;
  return Malformed("RC_GetDouble", key, defaultValue);
}

std::int64_t QuillopFirebase::GetLongValue(const std::string& key, std::int64_t defaultValue) {
  const ps::ConfigValue* value = FindActive(key);
  if (!value) return defaultValue;
  if (auto number = value->AsLong()) return *number;
  return Malformed("RC_GetLong", key, defaultValue);
}

bool QuillopFirebase::GetBooleanValue(const std::string& key, bool defaultValue) {
  const ps::ConfigValue* value = FindActive(key);
  if (!value) return defaultValue;
  if (auto flag = value->AsBool()) return *flag;
  return Malformed("RC_GetBool", key, defaultValue);
}

// Reads through GetLongValue, then checks the range: 3000000000 is above 2147483647, so it is
// logged under RC_GetInt and the default is returned, where a bare cast would give a different
// number. A value that is no integer is logged by GetLongValue under RC_GetLong, and the default
// it returns passes the check.
int QuillopFirebase::GetIntValue(const std::string& key, int defaultValue) {
  const ps::ConfigValue* value = FindActive(key);
  if (!value) return defaultValue;
  std::int64_t number = GetLongValue(key, defaultValue);
  if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
    return Malformed("RC_GetInt", key, defaultValue);
  return static_cast<int>(number);
}

float QuillopFirebase::GetFloatValue(const std::string& key, float defaultValue) {
  const ps::ConfigValue* value = FindActive(key);
  if (!value) return defaultValue;
  double number = GetDoubleValue(key, defaultValue);
  // A magnitude beyond the float range, such as 1e39 or infinity, gives the default. NaN compares
  // false here and is passed on.
  if (std::abs(number) > std::numeric_limits<float>::max()) return Malformed("RC_GetFloat", key, defaultValue);
  return static_cast<float>(number);
}

void QuillopFirebase::OnROASTracking(const std::any& adInfo) {
  const auto* info = std::any_cast<QuillopAdInfo>(&adInfo);
  // The revenue is dereferenced below, so a payload of another type or without a revenue has to
  // stop here.
  if (!info || !info->Revenue) {
    QuillopSDK::LogError("An impression report without an advertisement record with revenue is not sent");
    return;
  }
  using A = ps::PlatformAnalytics;
  std::vector<ps::AnalyticsParameter> parameters{
      ps::AnalyticsParameter::Text(std::string(A::kParameterAdPlatform), std::string(QuillopAdInfo::MEDIATION_NAME)),
      ps::AnalyticsParameter::Text(std::string(A::kParameterAdSource), info->AdNetwork),
      ps::AnalyticsParameter::Text(std::string(A::kParameterAdUnitName), info->AdUnit),
      ps::AnalyticsParameter::Text(std::string(A::kParameterAdFormat), ToString(info->AdType)),
      ps::AnalyticsParameter::Double(std::string(A::kParameterValue), *info->Revenue),
      ps::AnalyticsParameter::Text(std::string(A::kParameterCurrency), std::string(QuillopAdInfo::CURRENCY_TYPE)),
  };
  // The same parameters go out under two event names, so one impression is logged twice.
  A::Instance().LogEvent(std::string(A::kEventAdImpression), parameters);
  A::Instance().LogEvent("custom_ad_impression", parameters);
}

void QuillopFirebase::ResetForTests() { S() = State{}; }

}  // namespace com::quillop::sdk
