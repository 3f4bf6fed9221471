#pragma once
// The SDK's build settings: a table from SDKConfigKeys to values, filled on first use. The
// prefix of a key gives its value type: STR_ std::string, INT_ int, BOOL_ bool, COLOR_
// engine::Color, ARRAY_INT_ std::vector<int>; STR_SPECIAL_FORMATTED_ marks a text of
// "name=value" pairs joined by '&'.
//
// Service keys, tokens and ids are deployment settings: they come from the settings file
// "sdk-config.json" in the app's persistent data folder (a JSON object from key names to
// values) and are never logged; without the file they are empty texts. The file may also
// give any other key.
#include <any>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sdk/core/SDKException.h"

namespace com::quillop::sdk {

class SDKConfig {
 public:
  enum class SDKConfigKeys : int {
    STR_IRON_SRC_APP_KEY_IOS = 0,
    STR_IRON_SRC_APP_KEY_ANDROID,
    STR_IRON_SRC_URL_PRIVACY_POLICY,
    STR_IRON_SRC_URL_TERMS_OF_SERVICE,
    STR_IRON_SRC_ATT_DESCR_EN,
    STR_IRON_SRC_ATT_DESCR_DE,
    STR_IRON_SRC_ATT_DESCR_ES,
    STR_IRON_SRC_ATT_DESCR_FR,
    STR_IRON_SRC_ATT_DESCR_JA,
    STR_IRON_SRC_ATT_DESCR_KO,
    STR_IRON_SRC_ATT_DESCR_CH_SIMP,
    STR_IRON_SRC_ATT_DESCR_CH_TRAD,
    INT_INTERSTITIAL_SHOW_GAP,
    INT_INTERSTITIAL_SHOW_GAP_AFTER_REWARDED,
    STR_ADJUST_APP_TOKEN,
    ARRAY_INT_AD_REQUEST_GAPS,
    STR_ADJUST_INTERSTITIAL_EVENT_ID,
    STR_ADJUST_INTERSTITIAL_OPP_EVENT_ID,
    STR_ADJUST_BANNER_EVENT_ID,
    STR_ADJUST_REWARDED_EVENT_ID,
    STR_ADJUST_REWARDED_OPP_EVENT_ID,
    STR_ADJUST_UCS_ID,
    STR_ADJUST_REMOTE_CONFIG_ID,
    STR_ADJUST_FACEBOOK_ILRD_EVENT_ID,
    STR_APPLE_APP_ID,
    STR_FACEBOOK_APP_ID,
    STR_FACEBOOK_APP_NAME,
    STR_FACEBOOK_CLIENT_TOKEN,
    STR_GAMEANALYTICS_GAME_KEY_ANDROID,
    STR_GAMEANALYTICS_SECRET_KEY_ANDROID,
    STR_GAMEANALYTICS_GAME_KEY_IOS,
    STR_GAMEANALYTICS_SECRET_KEY_IOS,
    STR_ADMOB_APP_ID_ANDROID,
    STR_ADMOB_APP_ID_IOS,
    BOOL_RESET_INTERSTITIAL_GAP_AFTER_REWARDED,
    BOOL_SHOW_BANNER_AUTOMATICALLY,
    COLOR_BANNER_BACKGROUND_COLOR,
    STR_BANNER_CUSTOM_POSITION,
    STR_APP_NAME_EN,
    STR_APP_NAME_CH,
    STR_SPECIAL_FORMATTED_ROAS_GOAL_POINTS,
    STR_SPECIAL_FORMATTED_LEVEL_COMPLETE_GOAL_POINTS,
    STR_IP_LOCATION_URL,  // the country lookup's address; empty: no lookup
  };
  static constexpr int KeyCount = 43;
  using Pairs = std::vector<std::pair<std::string, std::string>>;

  static const char* KeyName(SDKConfigKeys key);
  static std::optional<SDKConfigKeys> KeyFromName(std::string_view name);
  // Keys whose values are deployment settings (keys, tokens, ids, links): never logged.
  static bool IsDeploymentKey(SDKConfigKeys key);

  // The entry; an absent key throws SDKException.
  static std::any GetConfig(SDKConfigKeys key);
  template <class T>
  static T GetConfig(SDKConfigKeys key) {
    std::any value = GetConfig(key);
    if (!value.has_value()) return T{};
    const T* typed = std::any_cast<T>(&value);
    if (!typed) throw SDKException(std::string("SDKConfig: ") + KeyName(key) + " holds another type");
    return *typed;
  }
  // Empty when absent.
  static std::any GetConfigSafe(SDKConfigKeys key);
  template <class T>
  static T GetConfigSafe(SDKConfigKeys key, T defaultValue) {
    std::any value = GetConfigSafe(key);
    if (!value.has_value()) return defaultValue;
    const T* typed = std::any_cast<T>(&value);
    if (!typed) throw SDKException(std::string("SDKConfig: ") + KeyName(key) + " holds another type");
    return *typed;
  }
  // The goal-point text as (name, value) pairs; the default when absent or blank. A piece
  // without '=' throws SDKException.
  static Pairs GetSpecialFormattedConfigSafe(SDKConfigKeys key, Pairs defaultValue);
  static void SetConfig(SDKConfigKeys key, std::any value);

  // The deployment settings file read on first use (default: "sdk-config.json" in the
  // persistent data folder). Malformed entries are logged (without their values) and skipped.
  static void SetSettingsFile(std::filesystem::path path);
  static void ResetForTests();
};

using SDKConfigKeys = SDKConfig::SDKConfigKeys;

}  // namespace com::quillop::sdk
