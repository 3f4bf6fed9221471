/*
 * Holds the SDK's settings as typed values by key. The first access through T fills the table with
 * built-in defaults and then lays the JSON settings file over them; later reads and SetConfig work
 * on that table. A key's name also fixes its type, through its STR_, INT_, BOOL_, ARRAY_INT_ or
 * COLOR_ start. Choosing another settings file empties the table, so the next access loads it
 * anew.
 */
#include "sdk/core/config/SDKConfig.h"

#include <array>
#include <map>

#include <nlohmann/json.hpp>

#include "platform/engine/Application.h"
#include "platform/engine/AtomicFile.h"
#include "platform/engine/Math.h"
#include "sdk/core/QuillopSDK.h"

namespace com::quillop::sdk {
namespace {

using K = SDKConfigKeys;

// Indexed by the numeric value of SDKConfigKeys, so the order must match the enum exactly. A
// shifted entry would give a key the wrong name and possibly the wrong type check.
constexpr std::array<const char*, SDKConfig::KeyCount> kNames = {
    "STR_IRON_SRC_APP_KEY_IOS",
    "STR_IRON_SRC_APP_KEY_ANDROID",
    "STR_IRON_SRC_URL_PRIVACY_POLICY",
    "STR_IRON_SRC_URL_TERMS_OF_SERVICE",
    "STR_IRON_SRC_ATT_DESCR_EN",
    "STR_IRON_SRC_ATT_DESCR_DE",
    "STR_IRON_SRC_ATT_DESCR_ES",
    "STR_IRON_SRC_ATT_DESCR_FR",
    "STR_IRON_SRC_ATT_DESCR_JA",
    "STR_IRON_SRC_ATT_DESCR_KO",
    "STR_IRON_SRC_ATT_DESCR_CH_SIMP",
    "STR_IRON_SRC_ATT_DESCR_CH_TRAD",
    "INT_INTERSTITIAL_SHOW_GAP",
    "INT_INTERSTITIAL_SHOW_GAP_AFTER_REWARDED",
    "STR_ADJUST_APP_TOKEN",
    "ARRAY_INT_AD_REQUEST_GAPS",
    "STR_ADJUST_INTERSTITIAL_EVENT_ID",
    "STR_ADJUST_INTERSTITIAL_OPP_EVENT_ID",
    "STR_ADJUST_BANNER_EVENT_ID",
    "STR_ADJUST_REWARDED_EVENT_ID",
    "STR_ADJUST_REWARDED_OPP_EVENT_ID",
    "STR_ADJUST_UCS_ID",
    "STR_ADJUST_REMOTE_CONFIG_ID",
    "STR_ADJUST_FACEBOOK_ILRD_EVENT_ID",
    "STR_APPLE_APP_ID",
    "STR_FACEBOOK_APP_ID",
    "STR_FACEBOOK_APP_NAME",
    "STR_FACEBOOK_CLIENT_TOKEN",
    "STR_GAMEANALYTICS_GAME_KEY_ANDROID",
    "STR_GAMEANALYTICS_SECRET_KEY_ANDROID",
    "STR_GAMEANALYTICS_GAME_KEY_IOS",
    "STR_GAMEANALYTICS_SECRET_KEY_IOS",
    "STR_ADMOB_APP_ID_ANDROID",
    "STR_ADMOB_APP_ID_IOS",
    "BOOL_RESET_INTERSTITIAL_GAP_AFTER_REWARDED",
    "BOOL_SHOW_BANNER_AUTOMATICALLY",
    "COLOR_BANNER_BACKGROUND_COLOR",
    "STR_BANNER_CUSTOM_POSITION",
    "STR_APP_NAME_EN",
    "STR_APP_NAME_CH",
    "STR_SPECIAL_FORMATTED_ROAS_GOAL_POINTS",
    "STR_SPECIAL_FORMATTED_LEVEL_COMPLETE_GOAL_POINTS",
    "STR_IP_LOCATION_URL",
};

// FillDefaults gives these keys empty text, except STR_SPECIAL_FORMATTED_ROAS_GOAL_POINTS, which
// stays absent until a file or SetConfig supplies it.
constexpr K kDeploymentKeys[] = {
    K::STR_IRON_SRC_APP_KEY_IOS,         K::STR_IRON_SRC_APP_KEY_ANDROID,       K::STR_IRON_SRC_URL_PRIVACY_POLICY,
    K::STR_ADJUST_APP_TOKEN,             K::STR_ADJUST_INTERSTITIAL_EVENT_ID,   K::STR_ADJUST_INTERSTITIAL_OPP_EVENT_ID,
    K::STR_ADJUST_BANNER_EVENT_ID,       K::STR_ADJUST_REWARDED_EVENT_ID,       K::STR_ADJUST_REWARDED_OPP_EVENT_ID,
    K::STR_ADJUST_UCS_ID,                K::STR_ADJUST_REMOTE_CONFIG_ID,        K::STR_APPLE_APP_ID,
    K::STR_FACEBOOK_APP_ID,              K::STR_FACEBOOK_CLIENT_TOKEN,          K::STR_GAMEANALYTICS_GAME_KEY_ANDROID,
    K::STR_GAMEANALYTICS_SECRET_KEY_ANDROID, K::STR_GAMEANALYTICS_GAME_KEY_IOS, K::STR_GAMEANALYTICS_SECRET_KEY_IOS,
    K::STR_ADMOB_APP_ID_ANDROID,         K::STR_ADMOB_APP_ID_IOS,               K::STR_SPECIAL_FORMATTED_ROAS_GOAL_POINTS,
    K::STR_IP_LOCATION_URL,
};

struct Table {
  bool filled = false;
  std::filesystem::path settingsFile;
  std::map<K, std::any> configurations;
};

// Gives the table without loading it. SetSettingsFile relies on this: going through T would read a
// file before the new path is stored.
Table& RawTable() {
  static Table table;
  return table;
}

// Keys without a default here, such as the BOOL_ ones, make GetConfig throw and GetConfigSafe
// return an empty std::any until they are set.
void FillDefaults(std::map<K, std::any>& t) {
  for (K key : kDeploymentKeys)
    if (key != K::STR_SPECIAL_FORMATTED_ROAS_GOAL_POINTS) t[key] = std::string();
  t[K::STR_IRON_SRC_URL_TERMS_OF_SERVICE] = std::string();
  t[K::STR_IRON_SRC_ATT_DESCR_EN] = std::string("Please allow for personalized advertisement and game experience");
  t[K::STR_IRON_SRC_ATT_DESCR_DE] =
      std::string("Bitte erlauben Sie personalisierte Werbung und ein personalisiertes Spielerlebnis");
  t[K::STR_IRON_SRC_ATT_DESCR_ES] = std::string("Permita publicidad personalizada y experiencia de juego");
  t[K::STR_IRON_SRC_ATT_DESCR_FR] =
      std::string("Veuillez permettre une publicité personnalisée et une expérience de jeu");
  t[K::STR_IRON_SRC_ATT_DESCR_JA] = std::string("パーソナライズされた広告とゲーム体験を考慮してください");
  t[K::STR_IRON_SRC_ATT_DESCR_KO] = std::string("개인화된 광고 및 게임 경험을 허용해주세요.");
  t[K::STR_IRON_SRC_ATT_DESCR_CH_SIMP] = std::string("请允许个性化广告和游戏体验");
  t[K::STR_IRON_SRC_ATT_DESCR_CH_TRAD] = std::string("請允許個性化廣告和遊戲體驗");
  // Stored as int, so readers must cast to int; any_cast to long or float would fail.
  t[K::INT_INTERSTITIAL_SHOW_GAP] = 30;
  t[K::INT_INTERSTITIAL_SHOW_GAP_AFTER_REWARDED] = 30;
  t[K::ARRAY_INT_AD_REQUEST_GAPS] = std::vector<int>{1, 2, 4, 8, 16, 32, 64};
  t[K::STR_ADJUST_FACEBOOK_ILRD_EVENT_ID] = std::string();
  t[K::STR_FACEBOOK_APP_NAME] = std::string("Verimo3D");
  t[K::COLOR_BANNER_BACKGROUND_COLOR] = engine::Color::White();
  t[K::STR_APP_NAME_EN] = std::string("Verimo 3D");
  t[K::STR_APP_NAME_CH] = std::string("Verimo 3D");
}

// One entry of the settings file as the key's type; nullopt (logged without the value) when
// it does not fit.
std::optional<std::any> FromSetting(K key, const nlohmann::json& value) {
  std::string_view name = kNames[static_cast<std::size_t>(key)];
  if (name.starts_with("STR_") && value.is_string()) return std::any(value.get<std::string>());
  if (name.starts_with("INT_") && value.is_number_integer()) {
    auto v = value.get<std::int64_t>();
    // A number outside the int range falls through to the final nullopt: 3000000000 is refused,
    // not cut down. A number written as 30.0 is no integer in JSON terms and is refused as well.
    if (v >= INT32_MIN && v <= INT32_MAX) return std::any(static_cast<int>(v));
  }
  if (name.starts_with("BOOL_") && value.is_boolean()) return std::any(value.get<bool>());
  if (name.starts_with("ARRAY_INT_") && value.is_array()) {
    std::vector<int> out;
    // One unfit element rejects the whole array, so no partly read list is stored. An empty array
    // is accepted.
    for (const auto& e : value) {
      if (!e.is_number_integer() || e.get<std::int64_t>() < INT32_MIN || e.get<std::int64_t>() > INT32_MAX)
        return std::nullopt;
      out.push_back(static_cast<int>(e.get<std::int64_t>()));
    }
    return std::any(out);
  }
  // Needs exactly four numbers; whole numbers are accepted too, and the range is not checked.
  if (name.starts_with("COLOR_") && value.is_array() && value.size() == 4) {
    float c[4];
    for (std::size_t i = 0; i < 4; ++i) {
      if (!value[i].is_number()) return std::nullopt;
      c[i] = value[i].get<float>();
    }
    return std::any(engine::Color(c[0], c[1], c[2], c[3]));
  }
  return std::nullopt;
}

void ReadSettingsFile(Table& table) {
  std::filesystem::path path = table.settingsFile.empty()
                                   ? engine::Application::persistentDataPath() / "sdk-config.json"
                                   : table.settingsFile;
  auto text = engine::AtomicFile::Read(path);
  // A file that cannot be read is not an error; the defaults stand.
  if (!text) return;
  // The last argument turns parse exceptions off. Broken JSON gives a discarded value, which is no
  // object and so takes the branch below.
  nlohmann::json settings = nlohmann::json::parse(*text, nullptr, false);
  if (!settings.is_object()) {
    QuillopSDK::LogError("The SDK settings file " + path.filename().string() + " is not a JSON object; it is ignored");
    return;
  }
  for (const auto& [name, value] : settings.items()) {
    auto key = SDKConfig::KeyFromName(name);
    if (!key) {
      QuillopSDK::LogError("The SDK settings file names an unknown key " + name);
      continue;
    }
    // A null removes the built-in value, unlike leaving the name out, which keeps it.
    if (value.is_null()) {
      table.configurations.erase(*key);
      continue;
    }
    if (auto typed = FromSetting(*key, value))
      table.configurations[*key] = std::move(*typed);
    else
      QuillopSDK::LogError("The SDK setting " + name + " has the wrong type; the built-in value is kept");
  }
}

Table& T() {
  Table& table = RawTable();
  if (!table.filled) {
    // Set before loading, so a call back into the configuration while the file is read finds the
    // table instead of starting a second load.
    table.filled = true;
    FillDefaults(table.configurations);
    ReadSettingsFile(table);
  }
  return table;
}

// Returns a view into the caller's text, so it must not outlive that text. The casts matter
// because isspace is undefined for negative char values, which UTF-8 bytes can be.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

}  // namespace

const char* SDKConfig::KeyName(SDKConfigKeys key) {
  auto i = static_cast<std::size_t>(key);
  return i < kNames.size() ? kNames[i] : "?";
}

std::optional<SDKConfigKeys> SDKConfig::KeyFromName(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (name == kNames[i]) return static_cast<SDKConfigKeys>(i);
  return std::nullopt;
}

bool SDKConfig::IsDeploymentKey(SDKConfigKeys key) {
  for (K k : kDeploymentKeys)
    if (k == key) return true;
  return false;
}

// Returns a copy, so changing the result does not change the setting.
std::any SDKConfig::GetConfig(SDKConfigKeys key) {
  auto& t = T().configurations;
  auto it = t.find(key);
  if (it == t.end()) throw SDKException(std::string("SDKConfig: no value for ") + KeyName(key));
  return it->second;
}

std::any SDKConfig::GetConfigSafe(SDKConfigKeys key) {
  auto& t = T().configurations;
  auto it = t.find(key);
  return it == t.end() ? std::any{} : it->second;
}

// Splits text at '&' and then '='. "a=1&b=2=3" gives (a, 1) and (b, 2), since a value ends at a
// second '='. Blank, absent or non-text values give the default. Spaces inside pieces are kept.
SDKConfig::Pairs SDKConfig::GetSpecialFormattedConfigSafe(SDKConfigKeys key, Pairs defaultValue) {
  std::any value = GetConfigSafe(key);
  const auto* text = std::any_cast<std::string>(&value);
  if (!text || Trim(*text).empty()) return defaultValue;
  Pairs pairs;
  std::string_view rest = *text;
  for (;;) {
    std::size_t amp = rest.find('&');
    std::string_view piece = rest.substr(0, amp);
    std::size_t eq = piece.find('=');
    // Also hit by an empty piece, so a trailing '&' as in "a=1&" throws.
    if (eq == std::string_view::npos)
      throw SDKException(std::string("SDKConfig: a piece of ") + KeyName(key) + " has no '='");
    std::string_view after = piece.substr(eq + 1);
    pairs.emplace_back(std::string(piece.substr(0, eq)), std::string(after.substr(0, after.find('='))));
    if (amp == std::string_view::npos) break;
    rest.remove_prefix(amp + 1);
  }
  return pairs;
}

// T loads the defaults and the file first, so a later first read cannot overwrite this value. The
// type is not checked against the key.
void SDKConfig::SetConfig(SDKConfigKeys key, std::any value) { T().configurations[key] = std::move(value); }

void SDKConfig::SetSettingsFile(std::filesystem::path path) {
  RawTable().settingsFile = std::move(path);
  // Forces a reload on next access. Values given to SetConfig before this call are lost with the
  // cleared table, so choose the file first.
  RawTable().filled = false;
  RawTable().configurations.clear();
}

void SDKConfig::ResetForTests() { RawTable() = Table{}; }

}  // namespace com::quillop::sdk
