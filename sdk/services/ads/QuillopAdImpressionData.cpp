/*
 * Overwrites an impression record from another while keeping the target's own ad format.
 */
#include "sdk/services/ads/QuillopAdImpressionData.h"

namespace com::quillop::sdk {

void QuillopAdImpressionData::Set(const QuillopAdImpressionData& other) {
  QuillopAdType type = AdType;
  *this = other;
  AdType = type;
}

}  // namespace com::quillop::sdk
