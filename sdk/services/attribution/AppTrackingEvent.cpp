/*
 * Holds one attribution event's data until QuillopAdjust::TrackEvent copies it into the platform's
 * event; parameters go into flat lists, key then value, so every addition must push exactly two
 * entries.
 */
#include "sdk/services/attribution/AppTrackingEvent.h"

namespace com::quillop::sdk {

namespace {
// A shared static, because PartnerList and CallbackList return references and need an object that
// outlives the call when no list exists yet.
const std::vector<std::string>& Empty() {
  static const std::vector<std::string> empty;
  return empty;
}
}  // namespace

std::string ParameterText(const SdkDictionary& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
  // The replace handler puts U+FFFD in place of invalid UTF-8, where the default handler would
  // throw.
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

const std::vector<std::string>& AppTrackingEvent::PartnerList() const { return partnerList ? *partnerList : Empty(); }
const std::vector<std::string>& AppTrackingEvent::CallbackList() const { return callbackList ? *callbackList : Empty(); }

std::vector<std::string>& AppTrackingEvent::MutableCallbackList() {
  if (!callbackList) callbackList.emplace();
  return *callbackList;
}

// TrackEvent forwards the amount only when the currency is not empty as well.
void AppTrackingEvent::setRevenue(double amount, std::string currencyCode) {
  revenue = amount;
  currency = std::move(currencyCode);
}

void AppTrackingEvent::addCallbackParameter(std::string key, std::string value) {
  auto& list = MutableCallbackList();
  list.push_back(std::move(key));
  list.push_back(std::move(value));
}

void AppTrackingEvent::addCallbackParameters(const SdkDictionary& parameters) {
  if (!parameters.is_object()) return;
  for (auto it = parameters.begin(); it != parameters.end(); ++it) addCallbackParameter(it.key(), ParameterText(it.value()));
}

void AppTrackingEvent::addPartnerParameter(std::string key, std::string value) {
  if (!partnerList) partnerList.emplace();
  partnerList->push_back(std::move(key));
  partnerList->push_back(std::move(value));
}

}  // namespace com::quillop::sdk
