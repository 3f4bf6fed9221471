#pragma once
// The authored table from level numbers (counted from 1) to attribution event keys sent when
// those levels end.
#include <optional>
#include <string>
#include <vector>

namespace MiniGameSystem::Managers {

struct TikTokEventKeyPair {
  int Level = 0;
  std::string Key;
};

struct TikTokEventKeyHolder {
  std::vector<TikTokEventKeyPair> Pairs;

  // The key of the first pair for the level number, if any.
  std::optional<std::string> KeyForLevel(int levelNumber) const {
    for (const auto& pair : Pairs)
      if (pair.Level == levelNumber) return pair.Key;
    return std::nullopt;
  }
};

}  // namespace MiniGameSystem::Managers
