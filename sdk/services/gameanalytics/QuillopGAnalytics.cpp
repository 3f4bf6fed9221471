/*
 * Turns routed analytics events into design events of the game-analytics SDK. Initialize prepares
 * the SDK first and then registers one listener under two event names, so an event can arrive only
 * once the SDK is ready for it. The listener unpacks the payload, SendEvent fills in a private
 * copy of the parameters, and ToFields converts that copy to typed fields. An exception from these
 * steps ends in the listener's log.
 */
#include "sdk/services/gameanalytics/QuillopGAnalytics.h"

#include <cstdint>
#include <exception>

#include "platform/engine/Log.h"
#include "sdk/core/QuillopSDK.h"
#include "sdk/core/config/SDKConfig.h"
#include "sdk/core/store/UserData.h"
#include "sdk/core/utilities/DictionaryUtilities.h"
#include "sdk/services/analytics/AnalyticsPayloads.h"
#include "sdk/services/analytics/InGameAnalyticsProvider.h"

namespace com::quillop::sdk {
namespace {

namespace ps = platform::services;
using IA = QuillopEvent::InternalAnalytic;
using utilities::DictionaryUtilities;

ps::GameAnalyticsSdk& Sdk() { return ps::GameAnalyticsSdk::Instance(); }

// The event's own value wins: a key that is present, even with a null value, is left alone.
void AddIfMissing(SdkDictionary& parameters, const char* key, SdkDictionary value) {
  if (!parameters.contains(key)) parameters[key] = std::move(value);
}

}  // namespace

void QuillopGAnalytics::Register(engine::Bootstrap& bootstrap) {
  bootstrap.Add(engine::StartupStage::BeforeSceneLoad, "QuillopGAnalytics", &Initialize);
}

void QuillopGAnalytics::Initialize() {
  Sdk().Initialize(SDKConfig::GetConfigSafe<std::string>(SDKConfigKeys::STR_GAMEANALYTICS_GAME_KEY_ANDROID, {}),
                   SDKConfig::GetConfigSafe<std::string>(SDKConfigKeys::STR_GAMEANALYTICS_SECRET_KEY_ANDROID, {}));
  Sdk().SetEnabledEventSubmission(true);
  Sdk().SubscribeMediationImpressions();
  const auto sender = SdkObjectCallback::Of<&OnAnalyticEventReceived>();
  QuillopSDK::AddListener(IA::EventOccuredForAllPlatforms, sender);
  QuillopSDK::AddListener(std::string(IA::EventOccuredForPlatform) + PLATFORM_NAME, sender);
}

void QuillopGAnalytics::OnAnalyticEventReceived(const std::any& routedEvent) {
  // The pointer form of any_cast gives null for an empty payload or one of another type, where the
  // reference form would throw.
  const auto* routed = std::any_cast<RoutedAnalyticEvent>(&routedEvent);
  if (!routed) {
    engine::Debug::LogError("[QuillopGAnalytics] NULL event received!");
    return;
  }
  try {
    SendEvent(routed->eventName, routed->parameters);
  } catch (const std::exception& e) {
    engine::Debug::LogError(QuillopSDK::FormatIndexed("[{0}] Exception Occured While Sending the Event: {1} \n{2}",
                                                      {"QuillopGAnalytics", routed->eventName, e.what()}));
  }
}

void QuillopGAnalytics::SendEvent(const std::string& eventName, const SdkDictionary& parameters) {
  // Null parameters become an empty object, because ToFields throws on anything that is not an
  // object. The copy leaves the routed payload as it came.
  SdkDictionary fields = parameters.is_null() ? SdkDictionary::object() : parameters;
  DictionaryUtilities::AddRange(fields, InGameAnalyticsProvider::GetGameProgressTracingParameters(),
                                DictionaryUtilities::ConflictMode::SKIP);
  // These three come after the progress parameters, so a progress parameter with the same key
  // takes precedence over them.
  AddIfMissing(fields, "event_name", eventName);
  AddIfMissing(fields, "AppliedConfig", UserData::Load<std::string>(APPLIED_CONFIG_KEY, NOT_SET_YET));
  AddIfMissing(fields, "Country", QuillopSDK::GetCountry());
  Sdk().NewDesignEvent(eventName, ToFields(fields), false);
}

void QuillopGAnalytics::SendEvent(const std::string& eventName) { Sdk().NewDesignEvent(eventName); }

ps::GameAnalyticsFields QuillopGAnalytics::ToFields(const SdkDictionary& parameters) {
  ps::GameAnalyticsFields fields;
  if (!parameters.is_object()) throw SDKException("The event's parameters are not a dictionary");
  fields.reserve(parameters.size());
  for (auto it = parameters.begin(); it != parameters.end(); ++it) {
    const auto& value = it.value();
    switch (value.type()) {
      case SdkDictionary::value_t::null:
        engine::Debug::LogError("[QuillopGAnalytics] Value for parameter \"" + it.key() + "\"is NULL!");
        // The key is still sent, with an empty value, so the number of fields equals the number of
        // parameters.
        fields.emplace_back(it.key(), std::monostate{});
        break;
      case SdkDictionary::value_t::number_integer:
        fields.emplace_back(it.key(), value.get<std::int64_t>());
        break;
      // The JSON library keeps parsed non-negative integers as unsigned: 5 read from text comes
      // here, -5 goes to the signed case. Both are needed to keep the full 64-bit range.
      case SdkDictionary::value_t::number_unsigned:
        fields.emplace_back(it.key(), value.get<std::uint64_t>());
        break;
      case SdkDictionary::value_t::number_float:
        fields.emplace_back(it.key(), value.get<double>());
        break;
      case SdkDictionary::value_t::string:
        fields.emplace_back(it.key(), value.get<std::string>());
        break;
      case SdkDictionary::value_t::boolean:
        fields.emplace_back(it.key(), std::string(value.get<bool>() ? "True" : "False"));
        break;
      default:
        // An indent of -1 gives one line, such as {"a":[1,2]}. The replace handler substitutes
        // invalid UTF-8, which would otherwise make dump throw and lose the event.
        fields.emplace_back(it.key(), value.dump(-1, ' ', false, SdkDictionary::error_handler_t::replace));
        break;
    }
  }
  return fields;
}

}  // namespace com::quillop::sdk
