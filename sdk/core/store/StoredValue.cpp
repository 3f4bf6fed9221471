/*
 * Holds the parts of the stored-value conversion that need no template: the error for a failed
 * conversion and the reading of flag texts.
 */
#include "sdk/core/store/StoredValue.h"

#include <cctype>

namespace com::quillop::sdk::store {

void ThrowConversion(const nlohmann::json& value, const char* wanted) {
  throw SDKException(std::string("UserData: the stored value ") +
                     value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + " cannot be read as " +
                     wanted);
}

// Ignores case and surrounding white space, so " TRUE " gives true. Other texts, such as "1" or an
// empty one, return false and leave out unchanged.
bool ParseFlagText(const std::string& text, bool& out) {
  std::size_t begin = 0, end = text.size();
  while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
  while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
  std::string lower;
  for (std::size_t i = begin; i < end; ++i) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
  if (lower == "true") {
    out = true;
    return true;
  }
  if (lower == "false") {
    out = false;
    return true;
  }
  return false;
}

}  // namespace com::quillop::sdk::store
