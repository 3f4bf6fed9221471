/*
 * Imitates an attribution SDK inside the process: tracked events and ad revenue go into the call
 * log, into lists a test can read, and into the events file when one is open. Answers to the game
 * pass through Later, which hands them to StandInClock, so they run in a later frame and not
 * inside the call that caused them. The attribution and failure callbacks come from the config
 * stored by Start and are looked up only when the answer runs. Reset raises a generation number,
 * which makes answers scheduled before it lapse.
 */
#include "platform/services/attribution/AttributionSdk.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/services/common/EventsFile.h"

namespace platform::services {
namespace {

const char* EnvironmentName(AttributionEnvironment e) {
  return e == AttributionEnvironment::Production ? "production" : "sandbox";
}

// An array of entries keeps the order and any repeated keys; a JSON object would merge duplicates.
nlohmann::ordered_json Pairs(const std::vector<std::pair<std::string, std::string>>& pairs) {
  auto out = nlohmann::ordered_json::array();
  for (const auto& [k, v] : pairs) out.push_back(EventsFile::Parameter(k, "string", v));
  return out;
}

void Revenue(nlohmann::ordered_json& fields, const std::optional<std::pair<double, std::string>>& revenue) {
  if (!revenue) return;
  fields["revenue"] = revenue->first;
  fields["currency"] = revenue->second;
}

}  // namespace

AttributionSdk& AttributionSdk::Instance() {
  static AttributionSdk sdk;
  return sdk;
}

// The generation is copied at scheduling and compared when the action runs: work queued under
// generation 4 does nothing once Reset has moved on to 5. StandInClock drops the action when no
// engine runs or the caller is off the main thread.
void AttributionSdk::Later(double seconds, std::function<void()> action) {
  StandInClock::After(seconds, [this, generation = _generation, action = std::move(action)] {
    if (generation == _generation) action();
  });
}

void AttributionSdk::Start(const AttributionConfig& config) {
  // The app token is a deployment secret: kept, never recorded.
  _calls.Record("Start", {EnvironmentName(config.environment)});
  // A repeated Start is recorded above but keeps the first config and its callbacks until Reset.
  if (_started) return;
  _config = config;
  _started = true;
  if (!_attributionHeld && !_attribution)
    Later(_attributionSeconds, [this] {
      // Checked again because a test may hold or deliver an attribution during the delay, and the
      // organic one would overwrite it.
      if (_attributionHeld || _attribution) return;
      DeliverAttribution(Attribution{"organic", "Organic", "Organic", std::nullopt, std::nullopt, std::nullopt,
                                     std::nullopt});
    });
}

void AttributionSdk::DeliverAttribution(Attribution attribution) {
  _attribution = std::move(attribution);
  // GetAttribution sees the new value at once. The callback reads it on running, so two deliveries
  // in one frame give two callbacks, both with the second value.
  Later(0, [this] {
    if (_config.attributionChanged && _attribution) _config.attributionChanged(*_attribution);
  });
}

std::string AttributionSdk::GetAdid() const { return _started ? _adid : std::string(); }

void AttributionSdk::GetAdvertisingId(std::function<void(std::string)> done) {
  _calls.Record("GetAdvertisingId");
  Later(0, [this, done = std::move(done)] {
    if (done) done(_advertisingId);
  });
}

int AttributionSdk::GetTrackingAuthorizationStatus() {
  _calls.Record("GetTrackingAuthorizationStatus");
  return _trackingStatus;
}

void AttributionSdk::TrackEvent(const AttributionEvent& event) {
  std::vector<std::string> args{event.eventToken};
  // std::to_string prints six decimals, so 0.99 USD is recorded as "revenue=0.990000 USD".
  if (event.revenue) args.push_back("revenue=" + std::to_string(event.revenue->first) + " " + event.revenue->second);
  for (const auto& [k, v] : event.callbackParameters) args.push_back(k + "=" + v);
  for (const auto& [k, v] : event.partnerParameters) args.push_back("partner:" + k + "=" + v);
  if (!event.transactionId.empty()) args.push_back("transactionId=" + event.transactionId);
  if (!event.callbackId.empty()) args.push_back("callbackId=" + event.callbackId);
  _calls.Record("TrackEvent", std::move(args));
  _events.push_back(event);

  // Saves building the JSON when nothing would be written; Append does its own check as well.
  if (EventsFile::IsOpen()) {
    nlohmann::ordered_json fields;
    fields["parameters"] = Pairs(event.callbackParameters);
    if (!event.partnerParameters.empty()) fields["partnerParameters"] = Pairs(event.partnerParameters);
    Revenue(fields, event.revenue);
    if (!event.transactionId.empty()) fields["transactionId"] = event.transactionId;
    if (!event.callbackId.empty()) fields["callbackId"] = event.callbackId;
    EventsFile::Append("attribution", "event", event.eventToken, fields);
  }

  // The event is already recorded and written, so a failure only adds a callback. After
  // FailNextEvents(2) the next two events report one and the third does not.
  if (_failuresLeft > 0) {
    --_failuresLeft;
    // Filled in now, so the message, time and device id are those of the TrackEvent call even if a
    // test changes them before the callback. The device id is empty before Start.
    AttributionEventFailure failure{_failureMessage,
                                    engine::Engine::Exists() ? EventsFile::FormatUtc(engine::Time::UtcNow()) : "",
                                    GetAdid(),
                                    event.eventToken,
                                    event.callbackId,
                                    true};
    Later(0, [this, failure] {
      if (_config.eventFailed) _config.eventFailed(failure);
    });
  }
}

void AttributionSdk::TrackAdRevenue(const AttributionAdRevenue& revenue) {
  std::vector<std::string> args{revenue.source};
  if (revenue.revenue) args.push_back("revenue=" + std::to_string(revenue.revenue->first) + " " + revenue.revenue->second);
  args.push_back("network=" + revenue.network);
  args.push_back("unit=" + revenue.unit);
  args.push_back("placement=" + revenue.placement);
  _calls.Record("TrackAdRevenue", std::move(args));
  _adRevenues.push_back(revenue);

  nlohmann::ordered_json fields;
  Revenue(fields, revenue.revenue);
  fields["network"] = revenue.network;
  fields["unit"] = revenue.unit;
  fields["placement"] = revenue.placement;
  EventsFile::Append("attribution", "ad_revenue", revenue.source, fields);
}

// Replaces what is left of an earlier count instead of adding to it; zero ends the failures.
void AttributionSdk::FailNextEvents(int count, std::string message) {
  _failuresLeft = count;
  _failureMessage = std::move(message);
}

void AttributionSdk::Reset() {
  // Only ever raised, not set back with the other fields: returning to an old value would revive
  // actions queued under it.
  ++_generation;
  _config = AttributionConfig{};
  _started = _attributionHeld = false;
  _attributionSeconds = 1.0;
  _attribution.reset();
  _adid = kDefaultAdid;
  _advertisingId = kDefaultAdvertisingId;
  _trackingStatus = 3;
  _failuresLeft = 0;
  _failureMessage.clear();
  _events.clear();
  _adRevenues.clear();
  _calls.Clear();
}

}  // namespace platform::services
