#pragma once
// The engine's log severities as the console names them, a set of them, and one captured
// message.
#include <cstdint>
#include <string>

#include "platform/engine/Log.h"

namespace com::Quillop::InGameConsole {

enum class ConsoleLogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

inline ConsoleLogType ToConsoleLogType(engine::LogType type) { return static_cast<ConsoleLogType>(type); }

// A set of log types, one bit per type: small enough to be swapped whole through an atomic.
class ConsoleLogTypeSet {
 public:
  constexpr ConsoleLogTypeSet() = default;
  static constexpr ConsoleLogTypeSet All() { return ConsoleLogTypeSet(0x1F); }
  static constexpr ConsoleLogTypeSet FromBits(std::uint8_t bits) { return ConsoleLogTypeSet(bits & 0x1F); }

  constexpr bool Contains(ConsoleLogType type) const { return (_bits >> static_cast<int>(type)) & 1u; }
  constexpr ConsoleLogTypeSet With(ConsoleLogType type) const {
    return ConsoleLogTypeSet(static_cast<std::uint8_t>(_bits | (1u << static_cast<int>(type))));
  }
  constexpr std::uint8_t Bits() const { return _bits; }
  constexpr bool operator==(const ConsoleLogTypeSet&) const = default;

 private:
  constexpr explicit ConsoleLogTypeSet(std::uint8_t bits) : _bits(bits) {}
  std::uint8_t _bits = 0;
};

// One captured message; never changed once made.
struct LogEntry {
  ConsoleLogType Type = ConsoleLogType::Log;
  std::string Condition;
  std::string StackTrace;
};

}  // namespace com::Quillop::InGameConsole
