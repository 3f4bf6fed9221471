/*
 * Turns an advertisement record into JSON text and back; ToJson and FromJson must use the same key
 * names, or a field is silently lost on the way.
 */
#include "platform/services/mediation/MediationRecords.h"

#include <nlohmann/json.hpp>

namespace platform::services {
namespace {

// A missing key or a value of another type leaves the output as it was, so a country given as 5
// stays empty.
void Text(const nlohmann::json& j, const char* key, std::string& out) {
  auto it = j.find(key);
  if (it != j.end() && it->is_string()) out = it->get<std::string>();
}

void Number(const nlohmann::json& j, const char* key, std::optional<double>& out) {
  // Integers count as numbers, so 1 is read as 1.0, but the quoted text "0.01" is ignored.
  auto it = j.find(key);
  if (it != j.end() && it->is_number()) out = it->get<double>();
}

}  // namespace

std::string MediationAdInfo::ToJson() const {
  nlohmann::ordered_json j;
  j["auctionId"] = auctionId;
  j["adUnit"] = adUnit;
  j["country"] = country;
  j["ab"] = ab;
  j["segmentName"] = segmentName;
  j["adNetwork"] = adNetwork;
  j["instanceName"] = instanceName;
  j["instanceId"] = instanceId;
  if (revenue) j["revenue"] = *revenue;
  j["precision"] = precision;
  if (lifetimeRevenue) j["lifetimeRevenue"] = *lifetimeRevenue;
  j["encryptedCpm"] = encryptedCpm;
  // With the replace handler, invalid UTF-8 becomes the replacement character instead of making
  // dump throw.
  return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<MediationAdInfo> MediationAdInfo::FromJson(const std::string& text) {
  // The false argument makes malformed text yield a discarded value instead of an exception.
  auto j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return std::nullopt;
  MediationAdInfo info;
  Text(j, "auctionId", info.auctionId);
  Text(j, "adUnit", info.adUnit);
  Text(j, "country", info.country);
  Text(j, "ab", info.ab);
  Text(j, "segmentName", info.segmentName);
  Text(j, "adNetwork", info.adNetwork);
  Text(j, "instanceName", info.instanceName);
  Text(j, "instanceId", info.instanceId);
  Number(j, "revenue", info.revenue);
  Text(j, "precision", info.precision);
  Number(j, "lifetimeRevenue", info.lifetimeRevenue);
  Text(j, "encryptedCpm", info.encryptedCpm);
  return info;
}

}  // namespace platform::services
