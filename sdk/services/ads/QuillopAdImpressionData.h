#pragma once
// The SDK's record of one impression, the payload (by value) of "ImpressionDataReady".
// Its fields start empty; AdType is never filled.
#include <optional>
#include <string>
#include <string_view>

#include "sdk/services/ads/QuillopAdType.h"

namespace com::quillop::sdk {

class QuillopAdImpressionData {
 public:
  static constexpr std::string_view UNDEFINED_VALUE = "Undefined";
  static constexpr std::string_view MEDIATION_NAME = "ironsource";
  static constexpr std::string_view CURRENCY_TYPE = "USD";

  QuillopAdType AdType = QuillopAdType::BANNER;
  std::string AuctionId;
  std::string AdUnit;
  std::string Country;
  std::string AB_group;
  std::string SegmentName;
  std::string Placement;
  std::string AdNetwork;
  std::string InstanceName;
  std::string InstanceId;
  std::optional<double> Revenue;
  std::string Precision;
  std::optional<double> LifetimeRevenue;
  std::string EncryptedCPM;
  std::optional<int> ConversionValue;
  std::string AllData;  // the mediation's whole impression record as text

  // Copies every field but AdType.
  void Set(const QuillopAdImpressionData& other);
  bool operator==(const QuillopAdImpressionData&) const = default;
};

}  // namespace com::quillop::sdk
