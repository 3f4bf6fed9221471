#pragma once
// The player's country from an IP-country service, cached in the SDK's store under
// "IPLocation_UserLocation" and answered by "IPL_GetIPLocation" ("NOT-SET" until known).
// A cached country other than "NOT-SET" and "none" is used at once; otherwise one HTTPS GET
// is sent to the address of the SDK setting STR_IP_LOCATION_URL (a deployment setting of
// "sdk-config.json", empty by default: no request).
// Only a successful answer of a short plain text (trimmed) becomes the country; anything
// else is logged and keeps the previous value, so the next start tries again. Every lookup
// ends with "IPLocation_OnObtained".
#include <functional>
#include <optional>
#include <string>

#include "platform/engine/Bootstrap.h"
#include "platform/services/net/HttpsClient.h"

namespace com::quillop::sdk {

class QuillopLocation {
 public:
  static constexpr const char* NOT_SET = "NOT-SET";
  static constexpr std::size_t MAX_ANSWER_LENGTH = 32;

  using Requester =
      std::function<void(const platform::services::HttpsRequest&, std::function<void(platform::services::HttpsResponse)>)>;

  // The transport (HttpsClient::Get unless replaced by a test).
  static void SetRequester(Requester requester);

  static void Register(engine::Bootstrap& bootstrap);
  // After code load: binds "IPL_GetIPLocation" and starts the lookup.
  static void OnCodeLoaded();
  static std::string Country();
  // The trimmed answer when it is acceptable as a country text.
  static std::optional<std::string> AcceptAnswer(const platform::services::HttpsResponse& response);
  static void ResetForTests();
};

}  // namespace com::quillop::sdk
