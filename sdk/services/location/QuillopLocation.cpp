/*
 * Finds the player's country once and keeps it in one shared state that the bound query reads.
 * OnCodeLoaded takes the stored country if it is known; otherwise it sends a request, whose answer
 * goes through OnResponse and AcceptAnswer to Finish. A requester must be set before OnCodeLoaded
 * to have an effect.
 */
#include "sdk/services/location/QuillopLocation.h"

#include <cctype>
#include <optional>
#include <string_view>
#include <utility>

#include "sdk/core/QuillopSDK.h"
#include "sdk/core/config/SDKConfig.h"
#include "sdk/core/store/UserData.h"

namespace com::quillop::sdk {
namespace {

namespace ps = platform::services;

constexpr std::string_view kLocationKey = "IPLocation_UserLocation";

struct State {
  QuillopLocation::Requester requester;
  std::string country = QuillopLocation::NOT_SET;
};
State& S() {
  static State state;
  return state;
}

// Also runs after a failure and then writes the old value back. "NOT-SET" or "none" in the store
// makes the next start look up again.
void Finish() {
  UserData::Save(kLocationKey, S().country);
  QuillopSDK::SendSDKEvent(QuillopEvent::IPLocation::OnObtained);
}

void OnResponse(ps::HttpsResponse response) {
  if (auto country = QuillopLocation::AcceptAnswer(response)) {
    S().country = *country;
  } else if (!response.ok) {
    QuillopSDK::LogError("The country lookup failed: " + (response.error.empty() ? "no answer" : response.error));
  } else {
    // Only the size of a refused body is logged, not its text.
    QuillopSDK::LogError("The country lookup gave an answer that is not a country (" +
                         std::to_string(response.body.size()) + " bytes); it is ignored");
  }
  Finish();
}

// The cast is needed because isalnum is undefined for negative char values. An apostrophe is
// refused, so "Cote d'Ivoire" is not accepted.
bool IsCountryCharacter(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == ' ' || c == '-' || c == '_' || c == '.';
}

}  // namespace

void QuillopLocation::SetRequester(Requester requester) { S().requester = std::move(requester); }

void QuillopLocation::Register(engine::Bootstrap& bootstrap) {
  bootstrap.Add(engine::StartupStage::AfterAssembliesLoaded, "QuillopLocation", &OnCodeLoaded);
}

void QuillopLocation::OnCodeLoaded() {
  State& s = S();
  // The function reads the state on each call, so a caller that asks again after the answer gets
  // the new country.
  FunctionBinder::Bind(std::string(SDKQuery::IPL::GetIPLocation), [] { return QuillopLocation::Country(); });
  s.country = UserData::Load<std::string>(kLocationKey, NOT_SET);
  if (s.country != NOT_SET && s.country != "none") {
    QuillopSDK::SendSDKEvent(QuillopEvent::IPLocation::OnObtained);
    return;
  }
  const std::string address = SDKConfig::GetConfigSafe<std::string>(SDKConfigKeys::STR_IP_LOCATION_URL, "");
  if (address.empty()) {
    QuillopSDK::Log("No country lookup address is set; the country stays " + s.country);
    Finish();
    return;
  }
  ps::HttpsRequest request;
  request.url = address;
  request.timeoutSeconds = 10.0;
  if (s.requester)
    s.requester(request, &OnResponse);
  else
    ps::HttpsClient::Get(request, &OnResponse);
}

std::string QuillopLocation::Country() { return S().country; }

std::optional<std::string> QuillopLocation::AcceptAnswer(const ps::HttpsResponse& response) {
  if (!response.ok || response.status < 200 || response.status > 299) return std::nullopt;
  // The view points into the response body and trimming moves only its ends: " US\n" becomes "US".
  // The result is copied into a string, so it can outlive the response.
  std::string_view text = response.body;
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  if (text.empty() || text.size() > MAX_ANSWER_LENGTH) return std::nullopt;
  // One foreign character refuses the whole answer, so a JSON or HTML body fails at its first "{"
  // or "<".
  for (char c : text)
    if (!IsCountryCharacter(c)) return std::nullopt;
  return std::string(text);
}

void QuillopLocation::ResetForTests() { S() = State{}; }

}  // namespace com::quillop::sdk
