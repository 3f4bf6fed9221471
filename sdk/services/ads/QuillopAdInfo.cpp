/*
 * Creates, copies and flattens ad records, keeping a record's own format and impression source
 * through a copy.
 */
#include "sdk/services/ads/QuillopAdInfo.h"

namespace com::quillop::sdk {

QuillopAdInfo QuillopAdInfo::New(QuillopAdType type) {
  QuillopAdInfo info;
  info.AdType = type;
  return info;
}

void QuillopAdInfo::Set(const QuillopAdInfo& other) {
  // Both kept fields are taken out before the whole-object assignment, which would overwrite them;
  // a field added to the class is therefore copied by default.
  std::string impressionSource = std::move(ImpressionSource);
  QuillopAdType type = AdType;
  *this = other;
  ImpressionSource = std::move(impressionSource);
  AdType = type;
}

SdkDictionary QuillopAdInfo::ToDictionary() const {
  SdkDictionary d = SdkDictionary::object();
  d["AdType"] = static_cast<int>(AdType);
  d["Currency"] = std::string(Currency());
  d["MediationName"] = std::string(MediationName());
  d["AuctionID"] = AuctionID;
  d["AdUnit"] = AdUnit;
  d["Country"] = Country;
  d["AB"] = AB;
  d["SegmentName"] = SegmentName;
  d["AdNetwork"] = AdNetwork;
  d["InstanceName"] = InstanceName;
  d["InstanceId"] = InstanceId;
  // An unreported revenue leaves the key out, so a reader can tell it from a reported 0.
  if (Revenue) d["Revenue"] = *Revenue;
  d["Precision"] = Precision;
  if (LifetimeRevenue) d["LifetimeRevenue"] = *LifetimeRevenue;
  d["EncryptedCPM"] = EncryptedCPM;
  d["AdPlacement"] = AdPlacement;
  d["RewardName"] = RewardName;
  d["RewardAmount"] = RewardAmount;
  return d;
}

}  // namespace com::quillop::sdk
