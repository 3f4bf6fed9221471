#pragma once
// The mediation SDK's own records: one advertisement, its placement, an error and one
// impression. The SDK's wrapper converts them into its own records.
#include <optional>
#include <string>

namespace platform::services {

struct MediationAdInfo {
  std::string auctionId;
  std::string adUnit;
  std::string country;
  std::string ab;
  std::string segmentName;
  std::string adNetwork;
  std::string instanceName;
  std::string instanceId;
  std::optional<double> revenue;  // US dollars; absent when the network reports none
  std::string precision;
  std::optional<double> lifetimeRevenue;
  std::string encryptedCpm;

  std::string ToJson() const;
  // Empty when the text is not a JSON object; missing members stay empty.
  static std::optional<MediationAdInfo> FromJson(const std::string& text);
  bool operator==(const MediationAdInfo&) const = default;
};

struct MediationPlacement {
  std::string placementName;
  std::string rewardName;
  int rewardAmount = 0;
};

struct MediationError {
  static constexpr int kNoFill = 509;         // no advertisement to load or show
  static constexpr int kNoFillAlt = 510;      // no fill from any network
  static constexpr int kNoConnection = 520;   // no internet connection
  static constexpr int kShowWhileShowing = 1036;

  int code = 0;
  std::string description;
};

struct MediationImpressionData {
  std::string auctionId;
  std::string adUnit;
  std::string country;
  std::string ab;
  std::string segmentName;
  std::string placement;
  std::string adNetwork;
  std::string instanceName;
  std::string instanceId;
  std::optional<double> revenue;
  std::string precision;
  std::optional<double> lifetimeRevenue;
  std::string encryptedCpm;
  std::optional<int> conversionValue;
  std::string allData;  // the whole record as JSON text
};

}  // namespace platform::services
