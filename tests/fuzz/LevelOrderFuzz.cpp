// A remote "LevelOrder" text: applied whole (level, front and end micro-game orders of one
// length) or, refused, changing none of the three orders.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/framework/config/GameConfig.h"
#include "tests/fuzz/FuzzSupport.h"

using MiniGameSystem::Config::GameConfig;
using fuzzsupport::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzzsupport::LogLines logs;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto level = GameConfig::LevelOrder();
  const auto front = GameConfig::FrontMicroGameOrder();
  const auto end = GameConfig::EndMicroGameOrder();
  const bool applied = GameConfig::LevelOrderParser(text);
  if (!applied) {
    Check(GameConfig::LevelOrder() == level && GameConfig::FrontMicroGameOrder() == front &&
              GameConfig::EndMicroGameOrder() == end,
          "a refused order changed an order");
  } else {
    const auto applied = GameConfig::LevelOrder().size();
    Check(applied > 0, "an applied order is empty");
    Check(GameConfig::FrontMicroGameOrder().size() == applied && GameConfig::EndMicroGameOrder().size() == applied,
          "the three orders differ in length");
  }
  logs.Take();
  return 0;
}
