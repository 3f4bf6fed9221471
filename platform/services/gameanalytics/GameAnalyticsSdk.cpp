/*
 * Records design events, ad events and forwarded mediation impressions, writing each to the call
 * log and the events file. Design and ad events are also kept as structs in memory, while
 * impressions are only counted. The shared submission switch suppresses nothing: its value at the
 * moment of the event is stamped on it as "submitted". Both ad event overloads meet in
 * RecordAdEvent, and impressions arrive only after SubscribeMediationImpressions. Nothing here
 * checks that Initialize came first.
 */
#include "platform/services/gameanalytics/GameAnalyticsSdk.h"

#include "platform/services/common/EventsFile.h"
#include "platform/services/mediation/MediationSdk.h"

namespace platform::services {
namespace {

nlohmann::ordered_json Json(const GameAnalyticsValue& v) {
  // The lambda names its return type because its branches yield different types, nullptr or the
  // held value, and std::visit needs one type for all alternatives.
  return std::visit(
      [](const auto& x) -> nlohmann::ordered_json {
        if constexpr (std::is_same_v<std::decay_t<decltype(x)>, std::monostate>)
          return nullptr;
        else
          return x;
      },
      v);
}

std::string Text(const GameAnalyticsValue& v) {
  // A string is returned bare because dump would put quotes around it: abc stays abc, the integer
  // 7 becomes 7 and an absent value becomes null.
  if (const auto* s = std::get_if<std::string>(&v)) return *s;
  return Json(v).dump();
}

}  // namespace

const char* GameAnalyticsValueType(const GameAnalyticsValue& value) {
  // The cases follow the order of alternatives in the GameAnalyticsValue variant, so reordering
  // that type would mislabel values. Index 4, the string, takes the default.
  switch (value.index()) {
    case 0: return "null";
    case 1: return "int";
    case 2: return "uint";
    case 3: return "double";
    default: return "string";
  }
}

const char* GameAnalyticsAdActionName(GameAnalyticsAdAction action) {
  switch (action) {
    case GameAnalyticsAdAction::Undefined: return "undefined";
    case GameAnalyticsAdAction::Clicked: return "clicked";
    case GameAnalyticsAdAction::Show: return "show";
    case GameAnalyticsAdAction::FailedShow: return "failed_show";
    case GameAnalyticsAdAction::RewardReceived: return "reward_received";
    case GameAnalyticsAdAction::Request: return "request";
    case GameAnalyticsAdAction::Loaded: return "loaded";
  }
  // Reached only by a value outside the enumerators, such as one cast from an integer.
  return "undefined";
}

const char* GameAnalyticsAdTypeName(GameAnalyticsAdType type) {
  switch (type) {
    case GameAnalyticsAdType::Undefined: return "undefined";
    case GameAnalyticsAdType::Video: return "video";
    case GameAnalyticsAdType::RewardedVideo: return "rewarded_video";
    case GameAnalyticsAdType::Playable: return "playable";
    case GameAnalyticsAdType::Interstitial: return "interstitial";
    case GameAnalyticsAdType::OfferWall: return "offer_wall";
    case GameAnalyticsAdType::Banner: return "banner";
  }
  return "undefined";
}

const char* GameAnalyticsAdErrorName(GameAnalyticsAdError error) {
  switch (error) {
    case GameAnalyticsAdError::Undefined: return "undefined";
    case GameAnalyticsAdError::Unknown: return "unknown";
    case GameAnalyticsAdError::Offline: return "offline";
    case GameAnalyticsAdError::NoFill: return "no_fill";
    case GameAnalyticsAdError::InternalError: return "internal_error";
    case GameAnalyticsAdError::InvalidRequest: return "invalid_request";
    case GameAnalyticsAdError::UnableToPrecache: return "unable_to_precache";
  }
  return "undefined";
}

GameAnalyticsSdk& GameAnalyticsSdk::Instance() {
  static GameAnalyticsSdk sdk;
  return sdk;
}

void GameAnalyticsSdk::Initialize(const std::string& gameKey, const std::string& secretKey) {
  _calls.Record("Initialize");  // the keys are deployment secrets: kept, never recorded
  _gameKey = gameKey;
  _secretKey = secretKey;
  _initialized = true;
}

void GameAnalyticsSdk::SetEnabledEventSubmission(bool enabled) {
  _calls.Record("SetEnabledEventSubmission", {enabled ? "true" : "false"});
  // Events already recorded keep the flag they were stamped with.
  _submission = enabled;
}

void GameAnalyticsSdk::SubscribeMediationImpressions() {
  _calls.Record("SubscribeMediationImpressions");
  // Dropping the earlier listener first keeps one subscription however often this is called. With
  // two, each impression would be counted and written twice.
  MediationSdk::Instance().OnImpressionDataReady.Unsubscribe(_impressionListener);
  // The listener reads _submission when an impression arrives, not when it subscribes.
  // MediationSdk::Reset clears this event, so forwarding then stops until this method is called
  // again.
  _impressionListener = MediationSdk::Instance().OnImpressionDataReady.Subscribe([this](const MediationImpressionData& d) {
    ++_impressions;
    _calls.Record("ForwardImpression", {d.adNetwork, d.adUnit, d.placement});
    nlohmann::ordered_json fields;
    fields["network"] = d.adNetwork;
    fields["adUnit"] = d.adUnit;
    fields["placement"] = d.placement;
    // An absent revenue leaves the key out, so a reader can tell it from a revenue of 0.
    if (d.revenue) fields["revenue"] = *d.revenue;
    fields["submitted"] = _submission;
    EventsFile::Append("game-analytics", "impression", d.adUnit, fields);
  });
}

void GameAnalyticsSdk::NewDesignEvent(const std::string& eventName, const GameAnalyticsFields& fields,
                                      bool mergeFields) {
  std::vector<std::string> args{eventName};
  for (const auto& [k, v] : fields) args.push_back(k + "=" + Text(v));
  _calls.Record("NewDesignEvent", std::move(args));
  // Stored before the file check below, so designEvents() is complete even when no events file is
  // open.
  _designEvents.push_back({eventName, fields, mergeFields, _submission});
  if (!EventsFile::IsOpen()) return;
  nlohmann::ordered_json out;
  out["parameters"] = nlohmann::ordered_json::array();
  // An array keeps the caller's order and repeated keys, which an object would merge. The type
  // name goes along because an int 5 and a uint 5 look the same in JSON.
  for (const auto& [k, v] : fields) out["parameters"].push_back(EventsFile::Parameter(k, GameAnalyticsValueType(v), Json(v)));
  out["submitted"] = _submission;
  EventsFile::Append("game-analytics", "design_event", eventName, out);
}

void GameAnalyticsSdk::NewAdEvent(GameAnalyticsAdAction action, GameAnalyticsAdType type, const std::string& network,
                                  const std::string& placement) {
  RecordAdEvent({action, type, network, placement, std::nullopt, _submission});
}

void GameAnalyticsSdk::NewAdEvent(GameAnalyticsAdAction action, GameAnalyticsAdType type, const std::string& network,
                                  const std::string& placement, GameAnalyticsAdError error) {
  RecordAdEvent({action, type, network, placement, error, _submission});
}

// Taken by value so that the record can be moved into _adEvents at the end.
void GameAnalyticsSdk::RecordAdEvent(GameAnalyticsAdEvent event) {
  std::vector<std::string> args{GameAnalyticsAdActionName(event.action), GameAnalyticsAdTypeName(event.type),
                                event.network, event.placement};
  // The logged call has four arguments without an error and five with one, which tells the two
  // overloads apart.
  if (event.error) args.emplace_back(GameAnalyticsAdErrorName(*event.error));
  _calls.Record("NewAdEvent", args);
  nlohmann::ordered_json fields;
  fields["adType"] = GameAnalyticsAdTypeName(event.type);
  fields["network"] = event.network;
  fields["placement"] = event.placement;
  if (event.error) fields["error"] = GameAnalyticsAdErrorName(*event.error);
  fields["submitted"] = event.submitted;
  EventsFile::Append("game-analytics", "ad_event", GameAnalyticsAdActionName(event.action), fields);
  // The move comes last because the lines above still read the event's strings.
  _adEvents.push_back(std::move(event));
}

void GameAnalyticsSdk::Reset() {
  // An id of 0 stands for no subscription.
  if (_impressionListener) MediationSdk::Instance().OnImpressionDataReady.Unsubscribe(_impressionListener);
  _impressionListener = 0;
  _initialized = false;
  _submission = true;
  _gameKey.clear();
  _secretKey.clear();
  _designEvents.clear();
  _adEvents.clear();
  _impressions = 0;
  _calls.Clear();
}

}  // namespace platform::services
