#pragma once
// Stand-in for the app platform's analytics: events with typed parameters (integer, double,
// text), user properties and the collection switch. Every event and property is recorded
// with whether collection was on, and written to the events file (source "analytics").
// Collection starts off, as in an app that waits for the player's consent.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/services/common/CallLog.h"

namespace platform::services {

using AnalyticsValue = std::variant<std::int64_t, double, std::string>;

struct AnalyticsParameter {
  std::string name;
  AnalyticsValue value;
  static AnalyticsParameter Int(std::string name, std::int64_t v) { return {std::move(name), v}; }
  static AnalyticsParameter Double(std::string name, double v) { return {std::move(name), v}; }
  static AnalyticsParameter Text(std::string name, std::string v) { return {std::move(name), std::move(v)}; }
  bool operator==(const AnalyticsParameter&) const = default;
};

// "int", "double" or "string".
const char* AnalyticsValueType(const AnalyticsValue& value);

struct LoggedAnalyticsEvent {
  std::string name;
  std::vector<AnalyticsParameter> parameters;
  bool collected = false;
};

struct UserPropertyChange {
  std::string name;
  std::string value;
  bool collected = false;
};

class PlatformAnalytics {
 public:
  // The platform's predefined names.
  static constexpr std::string_view kEventAdImpression = "ad_impression";
  static constexpr std::string_view kParameterAdPlatform = "ad_platform";
  static constexpr std::string_view kParameterAdSource = "ad_source";
  static constexpr std::string_view kParameterAdUnitName = "ad_unit_name";
  static constexpr std::string_view kParameterAdFormat = "ad_format";
  static constexpr std::string_view kParameterValue = "value";
  static constexpr std::string_view kParameterCurrency = "currency";
  static constexpr std::string_view kUserPropertyAllowAdPersonalizationSignals = "allow_personalized_ads";

  static PlatformAnalytics& Instance();

  void SetAnalyticsCollectionEnabled(bool enabled);
  void SetUserProperty(const std::string& name, const std::string& value);
  void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters = {});

  // ---- test side ----
  bool collectionEnabled() const { return _collection; }
  const std::vector<LoggedAnalyticsEvent>& events() const { return _events; }
  const std::vector<UserPropertyChange>& propertyChanges() const { return _propertyChanges; }
  const std::map<std::string, std::string>& userProperties() const { return _properties; }
  CallLog& calls() { return _calls; }
  void Reset();

 private:
  bool _collection = false;
  std::vector<LoggedAnalyticsEvent> _events;
  std::vector<UserPropertyChange> _propertyChanges;
  std::map<std::string, std::string> _properties;
  CallLog _calls;
};

}  // namespace platform::services
