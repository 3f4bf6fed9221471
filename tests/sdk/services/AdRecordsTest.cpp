// The SDK's advertisement records and their filling from the mediation SDK's records.
#include <gtest/gtest.h>

#include "sdk/services/ads/QuillopIronSourceAdapter.h"

using namespace com::quillop::sdk;
namespace ps = platform::services;

namespace {

// Fills the SDK's ad records from hand-built mediation records and checks which fields change,
// which keep their value and which stay out of the dictionary. This helper supplies the usual
// input, and passing no revenue gives a record without either revenue figure. The tests create a
// record, apply one or more Set calls and read the fields or the dictionary; no SDK start or time
// is involved.
ps::MediationAdInfo MediationInfo(std::optional<double> revenue) {
  ps::MediationAdInfo m;
  m.auctionId = "a1";
  m.adUnit = "rewarded_video";
  m.country = "DE";
  m.ab = "B";
  m.segmentName = "seg";
  m.adNetwork = "net";
  m.instanceName = "inst";
  m.instanceId = "7";
  m.revenue = revenue;
  m.precision = "BID";
  // Lifetime revenue is three times the revenue, so a mix-up of the two fields shows: 0.25 gives
  // 0.75.
  m.lifetimeRevenue = revenue ? std::optional<double>(*revenue * 3) : std::nullopt;
  m.encryptedCpm = "enc";
  return m;
}

TEST(AdRecords, ARecordNeverFilledShowsUndefinedInEveryText) {
  QuillopAdInfo info = QuillopAdInfo::New(QuillopAdType::INTERSTITIAL);
  EXPECT_EQ(info.AdType, QuillopAdType::INTERSTITIAL);
  for (const std::string* text : {&info.AuctionID, &info.AdUnit, &info.Country, &info.AB, &info.SegmentName,
                                  &info.AdNetwork, &info.InstanceName, &info.InstanceId, &info.Precision,
                                  &info.EncryptedCPM, &info.ImpressionSource, &info.AdPlacement, &info.RewardName})
    EXPECT_EQ(*text, "Undefined");
  // The numbers have no "Undefined" text: an unknown revenue is an empty optional, which keeps it
  // apart from a real revenue of 0.
  EXPECT_FALSE(info.Revenue);
  EXPECT_FALSE(info.LifetimeRevenue);
  EXPECT_EQ(info.RewardAmount, 0);
  EXPECT_EQ(info.Currency(), "USD");
  EXPECT_EQ(info.MediationName(), "ironsource");

  QuillopAdError error(QuillopAdType::REWARDED, QuillopAdErrorType::NoFill);
  // The error builds its own ad record and passes the ad type on to it.
  EXPECT_EQ(error.AdInfo.AdType, QuillopAdType::REWARDED);
  EXPECT_EQ(error.Error, "Undefined");
  EXPECT_EQ(error.Description, "Undefined");
}

TEST(AdRecords, ACallbackWithoutRevenueKeepsRevenueEmptyAndOutOfTheDictionary) {
  QuillopAdInfo info = QuillopAdInfo::New(QuillopAdType::REWARDED);
  QuillopIronSourceAdapter::Set(info, MediationInfo(std::nullopt));
  EXPECT_FALSE(info.Revenue);
  EXPECT_FALSE(info.LifetimeRevenue);
  SdkDictionary d = info.ToDictionary();
  // An empty revenue leaves its key out entirely, so a reader of the dictionary must test for the
  // key first.
  EXPECT_FALSE(d.contains("Revenue"));
  EXPECT_FALSE(d.contains("LifetimeRevenue"));
  EXPECT_FALSE(d.contains("ImpressionSource"));

  // A later record without revenue leaves an earlier revenue alone.
  QuillopIronSourceAdapter::Set(info, MediationInfo(0.5));
  QuillopIronSourceAdapter::Set(info, MediationInfo(std::nullopt));
  // An empty optional does not equal 0.5, so this also fails if the second Set cleared the value.
  EXPECT_EQ(info.Revenue, 0.5);
}

TEST(AdRecords, TheDictionaryListsItsKeysInOrderWithRevenueWhenPresent) {
  QuillopAdInfo info = QuillopAdInfo::New(QuillopAdType::INTERSTITIAL);
  QuillopIronSourceAdapter::Set(info, MediationInfo(0.25));
  // This overload fills just the placement and the reward; the ad's own fields from the call
  // before stay.
  QuillopIronSourceAdapter::Set(info, ps::MediationPlacement{"Place", "Coins", 5});
  info.ImpressionSource = "Gate";
  std::vector<std::string> keys;
  SdkDictionary d = info.ToDictionary();
  for (auto it = d.begin(); it != d.end(); ++it) keys.push_back(it.key());
  // The order is part of the check. ImpressionSource was set to "Gate" above and is still missing
  // here, so it is left out even when it has a value.
  EXPECT_EQ(keys, (std::vector<std::string>{"AdType", "Currency", "MediationName", "AuctionID", "AdUnit", "Country",
                                            "AB", "SegmentName", "AdNetwork", "InstanceName", "InstanceId", "Revenue",
                                            "Precision", "LifetimeRevenue", "EncryptedCPM", "AdPlacement",
                                            "RewardName", "RewardAmount"}));
  // The type is stored as its number, not as text.
  EXPECT_EQ(d["AdType"], 2);
  EXPECT_EQ(d["Revenue"], 0.25);
  EXPECT_EQ(d["LifetimeRevenue"], 0.75);
  EXPECT_EQ(d["AdPlacement"], "Place");
  EXPECT_EQ(d["RewardName"], "Coins");
  EXPECT_EQ(d["RewardAmount"], 5);
}

TEST(AdRecords, SetCopiesEverythingButTheImpressionSourceAndTheType) {
  QuillopAdInfo source = QuillopAdInfo::New(QuillopAdType::REWARDED);
  QuillopIronSourceAdapter::Set(source, MediationInfo(0.1));
  QuillopIronSourceAdapter::Set(source, ps::MediationPlacement{"P", "R", 2});
  source.ImpressionSource = "from source";
  QuillopAdInfo target = QuillopAdInfo::New(QuillopAdType::BANNER);
  target.ImpressionSource = "mine";
  target.Set(source);
  EXPECT_EQ(target.AdType, QuillopAdType::BANNER);
  EXPECT_EQ(target.ImpressionSource, "mine");
  // Once the two skipped fields are made equal by hand, comparing whole records proves that Set
  // copied the remaining compared fields.
  target.ImpressionSource = source.ImpressionSource;
  target.AdType = source.AdType;
  EXPECT_EQ(target, source);
}

TEST(AdRecords, TheAdapterLeavesTypeSourceAndPlacementOfAnAdAlone) {
  QuillopAdInfo info = QuillopAdInfo::New(QuillopAdType::REWARDED);
  info.ImpressionSource = "X";
  QuillopIronSourceAdapter::Set(info, MediationInfo(0.2));
  EXPECT_EQ(info.AdType, QuillopAdType::REWARDED);
  EXPECT_EQ(info.ImpressionSource, "X");
  // Ad information carries no placement; that arrives through the separate placement overload, so
  // the default text remains.
  EXPECT_EQ(info.AdPlacement, "Undefined");
  EXPECT_EQ(info.AuctionID, "a1");
  EXPECT_EQ(info.AB, "B");
  EXPECT_EQ(info.EncryptedCPM, "enc");
}

TEST(AdRecords, AnErrorCarriesItsCodeAsDecimalText) {
  QuillopAdError error(QuillopAdType::INTERSTITIAL, QuillopAdErrorType::NoFill);
  QuillopIronSourceAdapter::Set(error, ps::MediationError{509, "No ads to show"});
  // The mediation code 509 is an integer and becomes text, replacing the initial "Undefined".
  EXPECT_EQ(error.Error, "509");
  EXPECT_EQ(error.Description, "No ads to show");
}

TEST(AdRecords, ImpressionDataIsConvertedFieldByFieldAndSetKeepsTheType) {
  ps::MediationImpressionData m;
  m.auctionId = "a";
  m.adUnit = "u";
  m.country = "c";
  m.ab = "ab";
  m.segmentName = "s";
  m.placement = "p";
  m.adNetwork = "n";
  m.instanceName = "in";
  m.instanceId = "id";
  m.revenue = 0.3;
  m.precision = "pr";
  m.lifetimeRevenue = 1.5;
  m.encryptedCpm = "e";
  m.conversionValue = 4;
  m.allData = "{\"x\":1}";
  QuillopAdImpressionData d = QuillopIronSourceAdapter::ConvertToQuillopAdImpressionData(m);
  EXPECT_EQ(d.AuctionId, "a");
  EXPECT_EQ(d.AB_group, "ab");
  EXPECT_EQ(d.Placement, "p");
  EXPECT_EQ(d.Revenue, 0.3);
  EXPECT_EQ(d.LifetimeRevenue, 1.5);
  EXPECT_EQ(d.ConversionValue, 4);
  EXPECT_EQ(d.AllData, "{\"x\":1}");

  QuillopAdImpressionData copy;
  copy.AdType = QuillopAdType::REWARDED;
  copy.Set(d);
  EXPECT_EQ(copy.AdType, QuillopAdType::REWARDED);
  // Set left the type alone, so it is aligned by hand before the full comparison, which then
  // covers the other compared fields.
  copy.AdType = d.AdType;
  EXPECT_EQ(copy, d);
}

}  // namespace
