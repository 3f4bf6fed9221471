#pragma once
// The one failure type of the SDK: thrown where an SDK operation reports a failure to its
// caller (a missing named function, a value of the wrong type, an absent configuration
// key, an impossible conversion). Facade calls that have a fallback never throw it.
#include <stdexcept>
#include <string>

namespace com::quillop::sdk {

class SDKException : public std::runtime_error {
 public:
  explicit SDKException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace com::quillop::sdk
