#pragma once
// Splitting of remote texts: every piece between separators, empty pieces kept, so n
// separators always give n + 1 pieces. The pieces view the given text.
#include <string_view>
#include <vector>

namespace MiniGameSystem::Utilities {

inline std::vector<std::string_view> SplitKeepingEmpty(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> pieces;
  std::size_t from = 0;
  if (!separator.empty()) {
    for (auto at = text.find(separator); at != std::string_view::npos; at = text.find(separator, from)) {
      pieces.push_back(text.substr(from, at - from));
      from = at + separator.size();
    }
  }
  pieces.push_back(text.substr(from));
  return pieces;
}

}  // namespace MiniGameSystem::Utilities
