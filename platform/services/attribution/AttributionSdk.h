#pragma once
// Stand-in for the attribution SDK: start with an app token and environment, the
// attribution result, the device id and the advertising id, the tracking-authorisation
// status, events by token with revenue and parameters, advertisement revenue and event
// failures. Every call is recorded; events and revenue go to the events file (source
// "attribution"). Callbacks run on the main thread, in a frame.
//
// Defaults (as the app runs): an organic attribution is known 1 s of real time after the
// start; a test may hold it and deliver one of its own. The app token is kept, never logged.
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/common/CallLog.h"
#include "platform/services/common/StandInClock.h"

namespace platform::services {

enum class AttributionEnvironment { Sandbox, Production };
enum class AttributionLogLevel { Verbose, Debug, Info, Warn, Error, Assert, Suppress };

struct Attribution {
  std::optional<std::string> trackerToken;
  std::optional<std::string> trackerName;
  std::optional<std::string> network;
  std::optional<std::string> campaign;
  std::optional<std::string> adgroup;
  std::optional<std::string> creative;
  std::optional<std::string> clickLabel;
};

struct AttributionEventFailure {
  std::string message;
  std::string timestamp;
  std::string adid;
  std::string eventToken;
  std::string callbackId;
  bool willRetry = false;
};

struct AttributionConfig {
  std::string appToken;
  AttributionEnvironment environment = AttributionEnvironment::Production;
  AttributionLogLevel logLevel = AttributionLogLevel::Info;
  std::function<void(const Attribution&)> attributionChanged;
  std::function<void(const AttributionEventFailure&)> eventFailed;
};

struct AttributionEvent {
  std::string eventToken;
  std::optional<std::pair<double, std::string>> revenue;  // amount, currency
  std::vector<std::pair<std::string, std::string>> callbackParameters;
  std::vector<std::pair<std::string, std::string>> partnerParameters;
  std::string transactionId;
  std::string callbackId;

  explicit AttributionEvent(std::string token = {}) : eventToken(std::move(token)) {}
  void SetRevenue(double amount, std::string currency) { revenue = {{amount, std::move(currency)}}; }
  void AddCallbackParameter(std::string key, std::string value) {
    callbackParameters.emplace_back(std::move(key), std::move(value));
  }
  void AddPartnerParameter(std::string key, std::string value) {
    partnerParameters.emplace_back(std::move(key), std::move(value));
  }
};

struct AttributionAdRevenue {
  std::string source;
  std::optional<std::pair<double, std::string>> revenue;
  std::string network;
  std::string unit;
  std::string placement;

  explicit AttributionAdRevenue(std::string s = {}) : source(std::move(s)) {}
  void SetRevenue(double amount, std::string currency) { revenue = {{amount, std::move(currency)}}; }
};

class AttributionSdk {
 public:
  static constexpr const char* kZeroAdvertisingId = "00000000-0000-0000-0000-000000000000";

  static AttributionSdk& Instance();

  void Start(const AttributionConfig& config);
  bool started() const { return _started; }
  std::optional<Attribution> GetAttribution() const { return _attribution; }
  // The SDK's own device id; empty before the start.
  std::string GetAdid() const;
  // Answers with the device's advertising id on the main thread, in the next frame.
  void GetAdvertisingId(std::function<void(std::string)> done);
  int GetTrackingAuthorizationStatus();
  void TrackEvent(const AttributionEvent& event);
  void TrackAdRevenue(const AttributionAdRevenue& revenue);

  // ---- test side ----
  // The attribution becomes known now (the changed callback runs in the next frame).
  void DeliverAttribution(Attribution attribution);
  // Held: no attribution comes by itself.
  void HoldAttribution(bool hold) { _attributionHeld = hold; }
  double& attributionSeconds() { return _attributionSeconds; }
  void SetAdvertisingId(std::string id) { _advertisingId = std::move(id); }
  void SetAdid(std::string id) { _adid = std::move(id); }
  void SetTrackingAuthorizationStatus(int status) { _trackingStatus = status; }
  // The next `count` tracked events fail with the message.
  void FailNextEvents(int count, std::string message = "Event failed: no connection");
  const std::vector<AttributionEvent>& events() const { return _events; }
  const std::vector<AttributionAdRevenue>& adRevenues() const { return _adRevenues; }
  const AttributionConfig& config() const { return _config; }
  CallLog& calls() { return _calls; }
  void Reset();

 private:
  void Later(double seconds, std::function<void()> action);
  AttributionConfig _config;
  bool _started = false;
  bool _attributionHeld = false;
  double _attributionSeconds = 1.0;
  std::optional<Attribution> _attribution;
  static constexpr const char* kDefaultAdid = "5f0c1e9a7b3d4c2e8a6f1b0d9e7c3a21";
  static constexpr const char* kDefaultAdvertisingId = "3b8e2f4a-6c1d-4e9b-a7f0-5d2c8b1e6a94";
  std::string _adid = kDefaultAdid;
  std::string _advertisingId = kDefaultAdvertisingId;
  int _trackingStatus = 3;  // authorised
  int _failuresLeft = 0;
  std::string _failureMessage;
  std::vector<AttributionEvent> _events;
  std::vector<AttributionAdRevenue> _adRevenues;
  std::uint64_t _generation = 0;
  CallLog _calls;
};

}  // namespace platform::services
