#pragma once
// Stand-in for the system's URL opener (the store page, the privacy policy): records every
// address it was asked to open.
#include <string>
#include <vector>

#include "platform/services/common/CallLog.h"

namespace platform::services {

class UrlOpener {
 public:
  static UrlOpener& Instance();

  void OpenUrl(const std::string& url);

  const std::vector<std::string>& opened() const { return _opened; }
  CallLog& calls() { return _calls; }
  void Reset();

 private:
  std::vector<std::string> _opened;
  CallLog _calls;
};

}  // namespace platform::services
