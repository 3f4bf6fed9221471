// A remote game-code list: quotes off both ends, one item more than the `","` separators left,
// no item holding a separator, and the items joined back give the trimmed text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/framework/config/GameConfig.h"
#include "tests/fuzz/FuzzSupport.h"

using MiniGameSystem::Config::GameConfig;
using fuzzsupport::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto items = GameConfig::CSVToStringArray(text);
  while (!text.empty() && text.front() == '"') text.remove_prefix(1);
  while (!text.empty() && text.back() == '"') text.remove_suffix(1);
  Check(!items.empty(), "a list of no items");
  std::string joined;
  for (std::size_t i = 0; i < items.size(); ++i) {
    Check(items[i].find("\",\"") == std::string::npos, "an item holds the separator");
    if (i) joined += "\",\"";
    joined += items[i];
  }
  Check(joined == text, "the items do not join back into the text");
  return 0;
}
