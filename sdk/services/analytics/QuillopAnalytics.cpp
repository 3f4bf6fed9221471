/*
 * Numbers analytics events, applies their options and routes them over the bus to all platforms or
 * to chosen ones. An event arrives as a bus payload, is unpacked by OnEventPayload and passes to
 * OnEventOccured, which builds a ProcessData, lets the option handlers change it, stamps the
 * session and sequence numbers and sends the result. The sequence count lives in the user
 * session's data, so it carries on from one event to the next. User property updates take a
 * separate path and are saved to UserData.
 */
#include "sdk/services/analytics/QuillopAnalytics.h"

#include <any>
#include <string>
#include <vector>

#include "sdk/core/QuillopSDK.h"
#include "sdk/core/data/GlobalData.h"
#include "sdk/core/store/UserData.h"
#include "sdk/core/utilities/DictionaryUtilities.h"
#include "sdk/services/analytics/AnalyticsPayloads.h"
#include "sdk/services/analytics/InGameAnalyticsProvider.h"

namespace com::quillop::sdk {
namespace {

using IA = QuillopEvent::InternalAnalytic;
using utilities::DictionaryUtilities;

constexpr std::string_view kSessionCountKey = "SDK_USER_SESSION_COUNT";
constexpr std::string_view kEventCountKey = "USER_SESSION_EVENT_COUNT";

// Working copy of one event that the option handlers may change; without "SelectedPlatforms" it
// goes to all platforms.
struct ProcessData {
  SdkDictionary parameters;
  std::vector<std::string> platforms{std::string(QuillopAnalytics::ALL_PLATFORMS)};
};

void WithGameProgress(ProcessData& data, const SdkDictionary& value) {
  if (!value.is_boolean()) throw SDKException("Analytics option \"WithGameProgress\" is not a bool");
  if (!value.get<bool>()) return;
  // SKIP lets the event's own parameters win over progress values of the same name.
  DictionaryUtilities::AddRange(data.parameters, InGameAnalyticsProvider::GetGameProgressTracingParameters(),
                                DictionaryUtilities::ConflictMode::SKIP);
}

void SelectedPlatforms(ProcessData& data, const SdkDictionary& value) {
  if (!value.is_array()) throw SDKException("Analytics option \"SelectedPlatforms\" is not a text array");
  // Collected in a separate list, so the default target is replaced only once every entry has
  // proved to be text.
  std::vector<std::string> platforms;
  platforms.reserve(value.size());
  for (const auto& platform : value) {
    if (!platform.is_string()) throw SDKException("Analytics option \"SelectedPlatforms\" is not a text array");
    platforms.push_back(platform.get<std::string>());
  }
  data.platforms = std::move(platforms);
}

struct OptionalExecution {
  std::string_view option;
  void (*action)(ProcessData&, const SdkDictionary&);
};
// Handlers run in this table's order, whatever the order in the event's options; a new option
// needs a row here.
constexpr OptionalExecution kOptionalExecutions[] = {
    {"WithGameProgress", &WithGameProgress},
    {"SelectedPlatforms", &SelectedPlatforms},
};

void OnEventPayload(const std::any& payload) {
  // The pointer form of any_cast gives null on a type mismatch, which allows the clearer exception
  // below.
  const auto* event = std::any_cast<AnalyticEventData>(&payload);
  if (!event) throw SDKException("Analytics event without its data");
  QuillopAnalytics::OnEventOccured(*event);
}

void OnUserPropertyUpdated(const std::any& payload) {
  // A payload of another type is ignored here, whereas OnEventPayload throws.
  if (const auto* property = std::any_cast<UserPropertyUpdate>(&payload)) UserData::Save(property->name, property->value);
}

void OnAnalyticsInitialized() { QuillopSDK::SendSDKEvent(QuillopEvent::Analytics::ANALYTICS_INITIALIZED); }

}  // namespace

void QuillopAnalytics::Register(engine::Bootstrap& bootstrap) {
  bootstrap.Add(engine::StartupStage::AfterAssembliesLoaded, "QuillopAnalytics", &OnCodeLoaded)
      .Add(engine::StartupStage::BeforeSceneLoad, "QuillopAnalytics", &OnBeforeSceneLoad);
}

void QuillopAnalytics::OnCodeLoaded() {
  QuillopSDK::AddListener(QuillopEvent::FBase::AnalyticsInitialized, SdkCallback::Of<&OnAnalyticsInitialized>());
}

void QuillopAnalytics::OnBeforeSceneLoad() {
  QuillopSDK::AddListener(IA::UserPropertyUpdated, SdkObjectCallback::Of<&OnUserPropertyUpdated>());
  QuillopSDK::AddListener(IA::EventOccured, SdkObjectCallback::Of<&OnEventPayload>());
}

void QuillopAnalytics::OnEventOccured(const AnalyticEventData& event) {
  ProcessData data;
  if (event.parameters.is_object()) {
    // Both names are reserved because they are written below and would replace the caller's
    // values. The throw comes before the count moves, so a refused event uses up no number.
    if (event.parameters.contains("session_num") || event.parameters.contains("sequence_id"))
      throw SDKException("Analytics event \"" + event.eventName +
                         "\" already holds \"session_num\" or \"sequence_id\"; it is not sent");
    data.parameters = event.parameters;
  } else if (event.parameters.is_null()) {
    data.parameters = SdkDictionary::object();
  } else {
    throw SDKException("Analytics event \"" + event.eventName + "\" has parameters that are not a dictionary");
  }

  // Options that are not an object are ignored, as are names without a row in the table.
  if (event.options.is_object()) {
    for (const auto& row : kOptionalExecutions) {
      auto it = event.options.find(row.option);
      if (it != event.options.end()) row.action(data, *it);
    }
  }

  int eventCount = UserSessionData::GetUserSessionValue<int>(kEventCountKey, 0);
  // Stamped after the options have run, so a "session_num" or "sequence_id" among the game's extra
  // parameters is replaced.
  data.parameters["session_num"] = UserData::Load<int>(kSessionCountKey, 0);
  data.parameters["sequence_id"] = eventCount;
  // The first event gets 0, the second 1. The count moves on before the event is sent, so one
  // raised by a listener during delivery gets the next number.
  UserSessionData::SetUserSessionValue(kEventCountKey, eventCount + 1);

  // Holds only when the all-platforms entry stands alone; beside another name it is treated as an
  // ordinary platform name.
  if (data.platforms.size() == 1 && data.platforms.front() == ALL_PLATFORMS) {
    QuillopSDK::SendSDKEvent(IA::EventOccuredForAllPlatforms,
                             RoutedAnalyticEvent{event.eventName, std::move(data.parameters)});
    return;
  }
  // The parameters are copied, not moved, since the next platform needs them too; all copies share
  // one sequence_id. An empty list sends nothing, though its number is used up.
  for (const auto& platform : data.platforms)
    QuillopSDK::SendSDKEvent(std::string(IA::EventOccuredForPlatform) + platform,
                             RoutedAnalyticEvent{event.eventName, data.parameters});
}

}  // namespace com::quillop::sdk
