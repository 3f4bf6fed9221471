/*
 * Records analytics calls in memory and, while the events file is open, appends events and user
 * properties to it. Each record carries the collection switch as it stood at the call, so entries
 * made while collection is off are kept and marked, not dropped. Parameters go to the call log as
 * text and to the file as typed JSON.
 */
#include "platform/services/appplatform/PlatformAnalytics.h"

#include <charconv>

#include "platform/services/common/EventsFile.h"

namespace platform::services {
namespace {

nlohmann::ordered_json Json(const AnalyticsValue& v) {
  // Visiting the variant keeps the type, so an integer is written as a JSON number and not as
  // text.
  return std::visit([](const auto& x) { return nlohmann::ordered_json(x); }, v);
}

std::string Text(const AnalyticsValue& v) {
  if (const auto* s = std::get_if<std::string>(&v)) return *s;
  // 32 characters are enough: an int64 needs at most 20 and the shortest form of a double at most
  // 24.
  char buffer[32];
  auto end = std::holds_alternative<std::int64_t>(v)
                 ? std::to_chars(buffer, buffer + sizeof buffer, std::get<std::int64_t>(v)).ptr
                 : std::to_chars(buffer, buffer + sizeof buffer, std::get<double>(v)).ptr;
  return std::string(buffer, end);
}

}  // namespace

const char* AnalyticsValueType(const AnalyticsValue& value) {
  // The cases follow the order of types in AnalyticsValue; reordering the variant would mislabel
  // values.
  switch (value.index()) {
    case 0: return "int";
    case 1: return "double";
    default: return "string";
  }
}

PlatformAnalytics& PlatformAnalytics::Instance() {
  static PlatformAnalytics analytics;
  return analytics;
}

void PlatformAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
  _calls.Record("SetAnalyticsCollectionEnabled", {enabled ? "true" : "false"});
  _collection = enabled;
}

void PlatformAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
  _calls.Record("SetUserProperty", {name, value});
  _properties[name] = value;
  // The map above keeps only the latest value per name, while this list keeps each change in
  // order.
  _propertyChanges.push_back({name, value, _collection});
  if (!EventsFile::IsOpen()) return;
  nlohmann::ordered_json fields;
  fields["value"] = value;
  fields["collected"] = _collection;
  EventsFile::Append("analytics", "user_property", name, fields);
}

void PlatformAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
  std::vector<std::string> args{name};
  // A double parameter "value" of 0.5 is recorded as "value=0.5".
  for (const auto& p : parameters) args.push_back(p.name + "=" + Text(p.value));
  _calls.Record("LogEvent", std::move(args));
  _events.push_back({name, parameters, _collection});
  if (!EventsFile::IsOpen()) return;
  nlohmann::ordered_json fields;
  // Made an array up front, so an event without parameters writes an empty list.
  fields["parameters"] = nlohmann::ordered_json::array();
  for (const auto& p : parameters)
    fields["parameters"].push_back(EventsFile::Parameter(p.name, AnalyticsValueType(p.value), Json(p.value)));
  fields["collected"] = _collection;
  EventsFile::Append("analytics", "event", name, fields);
}

void PlatformAnalytics::Reset() {
  _collection = false;
  _events.clear();
  _propertyChanges.clear();
  _properties.clear();
  _calls.Clear();
}

}  // namespace platform::services
