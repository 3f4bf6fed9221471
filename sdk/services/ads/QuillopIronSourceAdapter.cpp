/*
 * Copies the mediation's records field by field into the SDK's own ad, error and impression
 * records. The ad record is filled by two overloads, one for the ad and one for the placement,
 * which write separate fields and so can run in either order. The ad format has no source here and
 * must be set by the caller.
 */
#include "sdk/services/ads/QuillopIronSourceAdapter.h"

#include <string>

namespace com::quillop::sdk {

void QuillopIronSourceAdapter::Set(QuillopAdInfo& info, const platform::services::MediationAdInfo& source) {
  info.AuctionID = source.auctionId;
  info.AdUnit = source.adUnit;
  info.Country = source.country;
  info.AB = source.ab;
  info.SegmentName = source.segmentName;
  info.AdNetwork = source.adNetwork;
  info.InstanceName = source.instanceName;
  info.InstanceId = source.instanceId;
  // A missing revenue keeps what the record already holds: 0.02 from an earlier fill stays 0.02.
  if (source.revenue) info.Revenue = source.revenue;
  info.Precision = source.precision;
  if (source.lifetimeRevenue) info.LifetimeRevenue = source.lifetimeRevenue;
  info.EncryptedCPM = source.encryptedCpm;
}

void QuillopIronSourceAdapter::Set(QuillopAdInfo& info, const platform::services::MediationPlacement& placement) {
  info.AdPlacement = placement.placementName;
  info.RewardName = placement.rewardName;
  info.RewardAmount = placement.rewardAmount;
}

void QuillopIronSourceAdapter::Set(QuillopAdError& error, const platform::services::MediationError& source) {
  // The number becomes text, so code 12 is stored as "12" and replaces "Undefined".
  error.Error = std::to_string(source.code);
  error.Description = source.description;
}

void QuillopIronSourceAdapter::Set(QuillopAdImpressionData& data,
                                   const platform::services::MediationImpressionData& source) {
  data.AuctionId = source.auctionId;
  data.AdUnit = source.adUnit;
  data.Country = source.country;
  data.AB_group = source.ab;
  data.SegmentName = source.segmentName;
  data.Placement = source.placement;
  data.AdNetwork = source.adNetwork;
  data.InstanceName = source.instanceName;
  data.InstanceId = source.instanceId;
  // Unlike the ad record, an absent value is copied too and clears an earlier revenue.
  data.Revenue = source.revenue;
  data.Precision = source.precision;
  data.LifetimeRevenue = source.lifetimeRevenue;
  data.EncryptedCPM = source.encryptedCpm;
  data.ConversionValue = source.conversionValue;
  data.AllData = source.allData;
}

QuillopAdImpressionData QuillopIronSourceAdapter::ConvertToQuillopAdImpressionData(
    const platform::services::MediationImpressionData& source) {
  // Starts from a fresh record, so AdType keeps its default, BANNER.
  QuillopAdImpressionData data;
  Set(data, source);
  return data;
}

}  // namespace com::quillop::sdk
