#pragma once
// The SDK's record of one advertisement failure (load or show), the payload (by value) of
// the "..._OnAdLoadFailedEvent" and "..._OnAdDisplayFailedEvent" bus events.
#include <string>
#include <string_view>

#include "sdk/services/ads/QuillopAdInfo.h"
#include "sdk/services/ads/QuillopAdType.h"

namespace com::quillop::sdk {

class QuillopAdError {
 public:
  static constexpr std::string_view UNDEFINED_VALUE = "Undefined";

  QuillopAdError() = default;
  // AdInfo = QuillopAdInfo::New(type).
  QuillopAdError(QuillopAdType type, QuillopAdErrorType errorType);

  QuillopAdErrorType AdErrorType = QuillopAdErrorType::Custom;
  QuillopAdInfo AdInfo;
  std::string Error{UNDEFINED_VALUE};  // the mediation's error code as decimal text
  std::string Description{UNDEFINED_VALUE};

  void Dispose() {}
  bool operator==(const QuillopAdError&) const = default;
};

}  // namespace com::quillop::sdk
