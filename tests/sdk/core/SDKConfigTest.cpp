// The SDK configuration table: types by prefix, absent keys, goal-point texts, run-time
// changes and the deployment settings file.
#include <fstream>

#include "platform/engine/Math.h"
#include "sdk/core/config/SDKConfig.h"
#include "tests/sdk/core/SdkFixture.h"

using namespace com::quillop::sdk;
using K = SDKConfigKeys;

namespace {

// Reads and changes the static configuration table directly, without starting the SDK. A typed
// read either returns the value or throws, and the safe reads turn an absent key into a default or
// an empty result. Tests that need a settings file write it before their first read of the table.
// SetConfig changes state shared by the whole process while other tests expect the shipped values,
// so the tests rely on the fixture's reset around each one.
class Config : public sdktest::BareSdkFixture {
 protected:
  void WriteSettings(const std::string& json) {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before a test reads the table.
    std::ofstream(DataFolder() / "sdk-config.json") << json;
  }
};

TEST_F(Config, EveryPresentKeyHoldsTheTypeItsPrefixNames) {
  // Walks the keys by number, which needs the enum to run from 0 to KeyCount - 1 without gaps.
  for (int i = 0; i < SDKConfig::KeyCount; ++i) {
    auto key = static_cast<K>(i);
    std::string name = SDKConfig::KeyName(key);
    std::any value = SDKConfig::GetConfigSafe(key);
    // An absent key has no type to compare. A key with none of the prefixes below passes unchecked
    // as well.
    if (!value.has_value()) continue;
    if (name.starts_with("STR_")) {
      EXPECT_EQ(value.type(), typeid(std::string)) << name;
    }
    if (name.starts_with("INT_")) {
      EXPECT_EQ(value.type(), typeid(int)) << name;
    }
    if (name.starts_with("BOOL_")) {
      EXPECT_EQ(value.type(), typeid(bool)) << name;
    }
    if (name.starts_with("COLOR_")) {
      EXPECT_EQ(value.type(), typeid(engine::Color)) << name;
    }
    if (name.starts_with("ARRAY_INT_")) {
      EXPECT_EQ(value.type(), typeid(std::vector<int>)) << name;
    }
  }
  EXPECT_EQ(SDKConfig::KeyName(K::STR_SPECIAL_FORMATTED_LEVEL_COMPLETE_GOAL_POINTS),
            std::string("STR_SPECIAL_FORMATTED_LEVEL_COMPLETE_GOAL_POINTS"));
  // Pins the key's number: a key inserted or removed ahead of it shifts the value and fails here.
  EXPECT_EQ(static_cast<int>(K::STR_SPECIAL_FORMATTED_LEVEL_COMPLETE_GOAL_POINTS), 41);
}

TEST_F(Config, ShippedValues) {
  EXPECT_EQ(SDKConfig::GetConfig<int>(K::INT_INTERSTITIAL_SHOW_GAP), 30);
  EXPECT_EQ(SDKConfig::GetConfig<int>(K::INT_INTERSTITIAL_SHOW_GAP_AFTER_REWARDED), 30);
  EXPECT_EQ(SDKConfig::GetConfig<std::vector<int>>(K::ARRAY_INT_AD_REQUEST_GAPS),
            (std::vector<int>{1, 2, 4, 8, 16, 32, 64}));
  EXPECT_EQ(SDKConfig::GetConfig<engine::Color>(K::COLOR_BANNER_BACKGROUND_COLOR), engine::Color::White());
  EXPECT_EQ(SDKConfig::GetConfig<std::string>(K::STR_ADJUST_FACEBOOK_ILRD_EVENT_ID), "");
  EXPECT_EQ(SDKConfig::GetConfig<std::string>(K::STR_APP_NAME_EN), "Verimo 3D");
}

TEST_F(Config, AbsentKeysFailOnTheStrictReadAndGiveTheDefaultOnTheSafeOne) {
  // These keys exist in the enum but hold no value in the shipped table.
  for (K key : {K::BOOL_RESET_INTERSTITIAL_GAP_AFTER_REWARDED, K::BOOL_SHOW_BANNER_AUTOMATICALLY,
                K::STR_BANNER_CUSTOM_POSITION, K::STR_SPECIAL_FORMATTED_LEVEL_COMPLETE_GOAL_POINTS}) {
    EXPECT_THROW(SDKConfig::GetConfig(key), SDKException) << SDKConfig::KeyName(key);
    EXPECT_FALSE(SDKConfig::GetConfigSafe(key).has_value());
  }
  EXPECT_TRUE(SDKConfig::GetConfigSafe<bool>(K::BOOL_SHOW_BANNER_AUTOMATICALLY, true));
  // The default stands in for an absent value only. This key is present as an int, so asking for a
  // bool throws instead of returning true.
  EXPECT_THROW(SDKConfig::GetConfigSafe<bool>(K::INT_INTERSTITIAL_SHOW_GAP, true), SDKException);
}

TEST_F(Config, GoalPointTextsSplitIntoPairsInOrder) {
  // The text is cut at & and each piece at =. The second piece, def456=20=x, gives the key def456
  // and the value 20; what follows the second = is dropped.
  SDKConfig::SetConfig(K::STR_SPECIAL_FORMATTED_LEVEL_COMPLETE_GOAL_POINTS, std::string("abc123=10&def456=20=x"));
  auto pairs = SDKConfig::GetSpecialFormattedConfigSafe(K::STR_SPECIAL_FORMATTED_LEVEL_COMPLETE_GOAL_POINTS, {});
  EXPECT_EQ(pairs, (SDKConfig::Pairs{{"abc123", "10"}, {"def456", "20"}}));
  SDKConfig::Pairs fallback{{"d", "1"}};
  // A text of blanks counts as no setting and gives the fallback, whereas a piece without = is an
  // error even on this safe read.
  SDKConfig::SetConfig(K::STR_SPECIAL_FORMATTED_LEVEL_COMPLETE_GOAL_POINTS, std::string("  "));
  EXPECT_EQ(SDKConfig::GetSpecialFormattedConfigSafe(K::STR_SPECIAL_FORMATTED_LEVEL_COMPLETE_GOAL_POINTS, fallback),
            fallback);
  SDKConfig::SetConfig(K::STR_SPECIAL_FORMATTED_LEVEL_COMPLETE_GOAL_POINTS, std::string("noequals"));
  EXPECT_THROW(SDKConfig::GetSpecialFormattedConfigSafe(K::STR_SPECIAL_FORMATTED_LEVEL_COMPLETE_GOAL_POINTS, {}),
               SDKException);
}

TEST_F(Config, ARunTimeChangeIsSeenByEveryReader) {
  SDKConfig::SetConfig(K::INT_INTERSTITIAL_SHOW_GAP, 45);
  EXPECT_EQ(SDKConfig::GetConfig<int>(K::INT_INTERSTITIAL_SHOW_GAP), 45);
}

TEST_F(Config, DeploymentValuesComeFromTheSettingsFileAndAreNeverLogged) {
  ExpectErrors();
  // Two of the five entries are bad: a number for a text key, and a key the table does not know.
  // Each gives one error, and the good entries beside them still take effect.
  WriteSettings(R"({"STR_IRON_SRC_APP_KEY_ANDROID": "a1b2c3d4e", "STR_ADJUST_APP_TOKEN": 17,
                    "INT_INTERSTITIAL_SHOW_GAP": 40, "STR_SPECIAL_FORMATTED_ROAS_GOAL_POINTS": "tok001=0.4&tok002=0.6",
                    "UNKNOWN_KEY": "secret-value"})");
  EXPECT_EQ(SDKConfig::GetConfig<std::string>(K::STR_IRON_SRC_APP_KEY_ANDROID), "a1b2c3d4e");
  EXPECT_EQ(SDKConfig::GetConfig<std::string>(K::STR_ADJUST_APP_TOKEN), "");  // wrong type: kept empty
  EXPECT_EQ(SDKConfig::GetConfig<int>(K::INT_INTERSTITIAL_SHOW_GAP), 40);
  EXPECT_EQ(SDKConfig::GetSpecialFormattedConfigSafe(K::STR_SPECIAL_FORMATTED_ROAS_GOAL_POINTS, {}).size(), 2u);
  EXPECT_TRUE(SDKConfig::IsDeploymentKey(K::STR_ADJUST_APP_TOKEN));
  // The file may override this key too, as the 40 above shows, yet it is not a deployment key.
  EXPECT_FALSE(SDKConfig::IsDeploymentKey(K::INT_INTERSTITIAL_SHOW_GAP));
  EXPECT_EQ(log.Errors().size(), 2u);
  // Goes through entries of every level, not just errors, and covers the accepted, the mistyped
  // and the unknown value.
  for (const auto& e : log.Entries()) {
    EXPECT_EQ(e.message.find("a1b2c3d4e"), std::string::npos);
    EXPECT_EQ(e.message.find("secret-value"), std::string::npos);
    EXPECT_EQ(e.message.find("17"), std::string::npos);
  }
}

TEST_F(Config, WithoutASettingsFileDeploymentValuesAreEmpty) {
  EXPECT_EQ(SDKConfig::GetConfig<std::string>(K::STR_IRON_SRC_APP_KEY_ANDROID), "");
  // Unlike the text key above, which the strict read can return, this one has no value at all.
  EXPECT_FALSE(SDKConfig::GetConfigSafe(K::STR_SPECIAL_FORMATTED_ROAS_GOAL_POINTS).has_value());
}

}  // namespace
