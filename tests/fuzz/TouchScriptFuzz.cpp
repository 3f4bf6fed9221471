// A touch-script text (the app's --script file): every line it cannot read is logged and
// skipped, and the load reports false exactly when one was; nothing else is logged.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/engine/Engine.h"
#include "platform/engine/input/TouchScript.h"
#include "tests/fuzz/FuzzSupport.h"

using fuzzsupport::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzzsupport::LogLines logs;
  engine::Engine::Create(engine::EngineOptions{});
  logs.Take();
  const bool loaded = engine::TouchScript::Get().Load(std::string_view(reinterpret_cast<const char*>(data), size));
  const auto lines = logs.Take();
  bool lineRefused = false;
  for (const auto& line : lines) {
    Check(line.rfind("Touch script line ", 0) == 0, "an unexpected log line: " + line);
    lineRefused = true;
  }
  Check(loaded != lineRefused, loaded ? "a line was refused but the load reported success"
                                      : "the load failed without a refused line");
  engine::Engine::Shutdown();
  return 0;
}
