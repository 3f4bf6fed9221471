// The location lookup's HTTPS answer: a country code is taken only from a successful answer,
// and what is taken is a plain code text; nothing throws.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/services/net/HttpsClient.h"
#include "sdk/services/location/QuillopLocation.h"
#include "tests/fuzz/FuzzSupport.h"

using fuzzsupport::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzzsupport::LogLines logs;
  if (size == 0) return 0;
  platform::services::HttpsResponse response;
  response.ok = (data[0] & 1) != 0;
  response.status = response.ok ? 200 : (data[0] & 2) ? 500 : 0;
  response.body.assign(reinterpret_cast<const char*>(data + 1), size - 1);
  try {
    const auto country = com::quillop::sdk::QuillopLocation::AcceptAnswer(response);
    if (!response.ok) Check(!country, "a failed answer gave a country");
    if (country) {
      Check(!country->empty() && country->front() != ' ' && country->back() != ' ', "a country text with spaces around");
      for (char c : *country)
        Check(std::isalnum(static_cast<unsigned char>(c)) || c == ' ' || c == '-' || c == '_' || c == '.',
              "a country text with a character a country code does not have");
    }
  } catch (const std::exception& e) {
    fuzzsupport::Broken(std::string("the answer threw ") + e.what());
  }
  logs.Take();
  return 0;
}
