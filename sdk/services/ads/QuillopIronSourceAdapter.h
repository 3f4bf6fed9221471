#pragma once
// Fills the SDK's advertisement records from the mediation SDK's own records; the mediation
// wrapper converts every callback's data through it before anything reaches the bus.
#include "platform/services/mediation/MediationRecords.h"
#include "sdk/services/ads/QuillopAdError.h"
#include "sdk/services/ads/QuillopAdImpressionData.h"
#include "sdk/services/ads/QuillopAdInfo.h"

namespace com::quillop::sdk {

class QuillopIronSourceAdapter {
 public:
  // The ad's texts; the revenues only when the mediation reports them (else unchanged).
  // AdType, ImpressionSource and the placement fields are not touched.
  static void Set(QuillopAdInfo& info, const platform::services::MediationAdInfo& source);
  // AdPlacement, RewardName, RewardAmount.
  static void Set(QuillopAdInfo& info, const platform::services::MediationPlacement& placement);
  // Error = the code as decimal text, Description = the error's text.
  static void Set(QuillopAdError& error, const platform::services::MediationError& source);
  // Every field one to one; AdType is not set.
  static void Set(QuillopAdImpressionData& data, const platform::services::MediationImpressionData& source);
  static QuillopAdImpressionData ConvertToQuillopAdImpressionData(
      const platform::services::MediationImpressionData& source);
};

}  // namespace com::quillop::sdk
