#pragma once
// Merging of maps: any map type with find/emplace (std::map, std::unordered_map) and JSON
// objects (the SDK's parameter and option dictionaries).
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sdk/core/SDKException.h"

namespace com::quillop::sdk::utilities {

struct DictionaryUtilities {
  enum class ConflictMode : int { SKIP = 0, OVERWRITE = 1 };

  // Copies every pair of source, in its order: SKIP adds only missing keys, OVERWRITE also
  // replaces existing ones.
  template <class Map>
  static void AddRange(Map& dest, const Map& source, ConflictMode mode) {
    for (const auto& [key, value] : source) {
      auto it = dest.find(key);
      if (it == dest.end())
        dest.emplace(key, value);
      else if (mode == ConflictMode::OVERWRITE)
        it->second = value;
    }
  }
  template <class Json>
    requires std::is_same_v<Json, nlohmann::json> || std::is_same_v<Json, nlohmann::ordered_json>
  static void AddRange(Json& dest, const Json& source, ConflictMode mode) {
    if (source.is_null()) return;
    if (dest.is_null()) dest = Json::object();
    for (const auto& [key, value] : source.items())
      if (mode == ConflictMode::OVERWRITE || !dest.contains(key)) dest[key] = value;
  }

  // The listed keys that dest holds, in the order of the list; a held key listed twice
  // throws SDKException.
  template <class Map, class Keys>
  static Map GetSubDictionary(const Map& dest, const Keys& subSet) {
    Map out;
    for (const auto& key : subSet) {
      auto it = dest.find(key);
      if (it == dest.end()) continue;
      if (out.find(key) != out.end()) throw SDKException("GetSubDictionary: a key is listed twice");
      out.emplace(key, it->second);
    }
    return out;
  }
  static nlohmann::ordered_json GetSubDictionary(const nlohmann::ordered_json& dest,
                                                 const std::vector<std::string>& subSet) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    if (!dest.is_object()) return out;
    for (const auto& key : subSet) {
      if (!dest.contains(key)) continue;
      if (out.contains(key)) throw SDKException("GetSubDictionary: a key is listed twice");
      out[key] = dest.at(key);
    }
    return out;
  }

  // dict1's pairs, then dict2's; a key already there gets onConflict(value2, value1).
  template <class Map>
  static Map MergeDictionariesIntoNewOne(
      const Map& dict1, const Map& dict2,
      const std::function<typename Map::mapped_type(const typename Map::mapped_type&, const typename Map::mapped_type&)>&
          onConflictMergeValues) {
    using Value = typename Map::mapped_type;
    return MergeDictionariesIntoNewOne<Map>(
        dict1, dict2,
        std::function<Value(const typename Map::key_type&, const Value&, const Value&)>(
            [&](const typename Map::key_type&, const Value& value2, const Value& value1) {
              return onConflictMergeValues(value2, value1);
            }));
  }
  template <class Map>
  static Map MergeDictionariesIntoNewOne(
      const Map& dict1, const Map& dict2,
      const std::function<typename Map::mapped_type(const typename Map::key_type&, const typename Map::mapped_type&,
                                                    const typename Map::mapped_type&)>& onConflictMergeValues) {
    Map out = dict1;
    for (const auto& [key, value] : dict2) {
      auto it = out.find(key);
      if (it == out.end())
        out.emplace(key, value);
      else
        it->second = onConflictMergeValues(key, value, it->second);
    }
    return out;
  }

  // "{key} : {value}" lines joined by line breaks; values need a text form (ToText).
  template <class Map, class ToText>
  static std::string ToPairedString(const Map& dict, ToText toText) {
    return JoinEntries(dict, '\n', [&](const auto& key, const auto& value) { return toText(key) + " : " + toText(value); });
  }
  template <class Map, class ToText>
  static std::string LogKeys(const Map& dict, ToText toText) {
    return JoinEntries(dict, ',', [&](const auto& key, const auto&) { return toText(key); });
  }

 private:
  template <class Map, class Entry>
  static std::string JoinEntries(const Map& dict, char separator, Entry entry) {
    std::string out;
    for (const auto& [key, value] : dict) {
      if (!out.empty()) out += separator;
      out += entry(key, value);
    }
    return out;
  }
};

}  // namespace com::quillop::sdk::utilities
