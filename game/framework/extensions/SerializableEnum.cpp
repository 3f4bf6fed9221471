/*
 * Converts a stored type name and index into an enum value through a registry shared by the whole
 * program. Register must have run for a type before ToEnum can resolve its name.
 */
#include "game/framework/extensions/SerializableEnum.h"

#include <map>

#include "platform/engine/Log.h"

namespace MiniGameSystem {
namespace {

struct Entry {
  std::vector<int> Ascending;
  std::function<Utilities::EnumValue(int)> Make;
};

// The function-local static is built on first call, so registration works however early it
// happens.
std::map<std::string, Entry, std::less<>>& Registry() {
  static std::map<std::string, Entry, std::less<>> registry;
  return registry;
}

}  // namespace

void SerializableEnum::Register(std::string fullName, std::vector<int> ascending, Factory factory) {
  // Registering a name again replaces both its values and its factory.
  Registry()[std::move(fullName)] = Entry{std::move(ascending), std::move(factory)};
}

std::optional<Utilities::EnumValue> SerializableEnum::ToEnum() const {
  auto it = Registry().find(_type);
  if (it == Registry().end()) {
    engine::Debug::LogError("SerializableEnum: no enum type named '" + _type + "'");
    return std::nullopt;
  }
  const auto& values = it->second.Ascending;
  if (_value < 0 || _value >= static_cast<int>(values.size())) {
    engine::Debug::LogError("SerializableEnum: " + std::to_string(_value) + " is not a value index of " + _type);
    return std::nullopt;
  }
  // With values 0, 5 and 10 registered, a _value of 1 yields 5: it is a position, not the enum's
  // number.
  return it->second.Make(values[static_cast<std::size_t>(_value)]);
}

}  // namespace MiniGameSystem
