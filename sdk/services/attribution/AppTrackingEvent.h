#pragma once
// One attribution event as the SDK builds it: the token, an optional revenue with its
// currency, callback and partner parameters as alternating key, value lists, and optional
// transaction and callback ids. Sent by QuillopAdjust::TrackEvent.
#include <optional>
#include <string>
#include <vector>

#include "sdk/core/bus/EventPayloads.h"

namespace com::quillop::sdk {

class AppTrackingEvent {
 public:
  explicit AppTrackingEvent(std::string token) : eventToken(std::move(token)) {}

  const std::string& EventToken() const { return eventToken; }
  const std::string& Currency() const { return currency; }
  const std::string& TransactionId() const { return transactionId; }
  const std::optional<double>& Revenue() const { return revenue; }
  const std::string& CallbackId() const { return callbackId; }
  // Empty until the first parameter of the kind is added.
  const std::vector<std::string>& PartnerList() const;
  const std::vector<std::string>& CallbackList() const;
  std::vector<std::string>& MutableCallbackList();

  void setRevenue(double amount, std::string currencyCode);
  void addCallbackParameter(std::string key, std::string value);
  // Every pair in order; values that are not texts as their JSON text.
  void addCallbackParameters(const SdkDictionary& parameters);
  void addPartnerParameter(std::string key, std::string value);
  void setTransactionId(std::string id) { transactionId = std::move(id); }
  void setCallbackId(std::string id) { callbackId = std::move(id); }

 private:
  std::string currency;
  std::string eventToken;
  std::string callbackId;
  std::string transactionId;
  std::optional<double> revenue;
  std::optional<std::vector<std::string>> partnerList;
  std::optional<std::vector<std::string>> callbackList;
};

// The text of a parameter value: a text as it is, anything else as its JSON text.
std::string ParameterText(const SdkDictionary& value);

}  // namespace com::quillop::sdk
