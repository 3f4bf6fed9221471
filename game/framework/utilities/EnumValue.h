#pragma once
// A value of some enumeration, with the enumeration it belongs to: how configuration and slot
// records hold "an item" whose enum type is only known at run time.
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

namespace MiniGameSystem::Utilities {

// Readable name of a type ("MiniGameSystem::GameData::CustomizableCharacterData::HeadSlotTypes").
std::string TypeDisplayName(const std::type_index& type);

class EnumValue {
 public:
  template <class E>
    requires std::is_enum_v<E>
  static EnumValue Of(E value) {
    return EnumValue(std::type_index(typeid(E)), static_cast<int>(value));
  }

  const std::type_index& Type() const { return _type; }
  int Value() const { return _value; }
  template <class E>
  bool Is() const {
    return _type == std::type_index(typeid(E));
  }
  template <class E>
  E As() const {
    return static_cast<E>(_value);
  }
  bool operator==(const EnumValue&) const = default;

 private:
  EnumValue(std::type_index type, int value) : _type(type), _value(value) {}
  std::type_index _type;
  int _value;
};

}  // namespace MiniGameSystem::Utilities
