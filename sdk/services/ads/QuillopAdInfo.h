#pragma once
// The SDK's record of one advertisement, the payload (by value) of the mediation bus events
// that carry an ad: loads, shows, clicks, revenue, rewards, closes and the start events.
// Listeners never see the mediation SDK's own types.
#include <optional>
#include <string>
#include <string_view>

#include "sdk/core/bus/EventPayloads.h"
#include "sdk/services/ads/QuillopAdType.h"

namespace com::quillop::sdk {

class QuillopAdInfo {
 public:
  static constexpr std::string_view UNDEFINED_VALUE = "Undefined";
  static constexpr std::string_view MEDIATION_NAME = "ironsource";
  static constexpr std::string_view CURRENCY_TYPE = "USD";

  QuillopAdType AdType = QuillopAdType::BANNER;
  std::string AuctionID{UNDEFINED_VALUE};
  std::string AdUnit{UNDEFINED_VALUE};
  std::string Country{UNDEFINED_VALUE};
  std::string AB{UNDEFINED_VALUE};
  std::string SegmentName{UNDEFINED_VALUE};
  std::string AdNetwork{UNDEFINED_VALUE};
  std::string InstanceName{UNDEFINED_VALUE};
  std::string InstanceId{UNDEFINED_VALUE};
  std::optional<double> Revenue;  // US dollars
  std::string Precision{UNDEFINED_VALUE};
  std::optional<double> LifetimeRevenue;
  std::string EncryptedCPM{UNDEFINED_VALUE};
  std::string ImpressionSource{UNDEFINED_VALUE};  // the placement that asked for the show
  std::string AdPlacement{UNDEFINED_VALUE};       // the mediation's placement name
  std::string RewardName{UNDEFINED_VALUE};
  int RewardAmount = 0;

  // Every text "Undefined", no revenue, reward amount 0.
  static QuillopAdInfo New(QuillopAdType type);

  std::string_view Currency() const { return CURRENCY_TYPE; }
  std::string_view MediationName() const { return MEDIATION_NAME; }

  // Copies every field from AuctionID to RewardAmount but ImpressionSource; AdType stays.
  void Set(const QuillopAdInfo& other);
  // "AdType" (the enum value), "Currency", "MediationName", the texts in declaration order,
  // "Revenue" and "LifetimeRevenue" only when present, "RewardAmount"; no ImpressionSource.
  SdkDictionary ToDictionary() const;
  void Dispose() {}

  bool operator==(const QuillopAdInfo&) const = default;
};

}  // namespace com::quillop::sdk
