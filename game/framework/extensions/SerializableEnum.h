#pragma once
// An enum value stored as an index and the full name of its enum type. Converting it looks
// the type up among the registered enums and gives the index-th of its values in ascending
// order. Enums are registered by the module that owns them during the start-up bootstrap.
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "game/framework/utilities/EnumValue.h"

namespace MiniGameSystem {

class SerializableEnum {
 public:
  // Editor marker: the field that holds the value.
  struct SerializableEnumAttribute {
    std::string FieldName;
  };

  int _value = 0;
  std::string _type;

  SerializableEnum() = default;
  SerializableEnum(int value, std::string type) : _value(value), _type(std::move(type)) {}

  // Registers an enum under its full name (the type's readable name when none is given).
  template <class E>
    requires std::is_enum_v<E>
  static void RegisterType(std::vector<E> values, std::string fullName = {}) {
    std::vector<int> ascending;
    for (E v : values) ascending.push_back(static_cast<int>(v));
    std::sort(ascending.begin(), ascending.end());
    ascending.erase(std::unique(ascending.begin(), ascending.end()), ascending.end());
    if (fullName.empty()) fullName = Utilities::TypeDisplayName(std::type_index(typeid(E)));
    Register(std::move(fullName), std::move(ascending), [](int v) { return Utilities::EnumValue::Of(static_cast<E>(v)); });
  }

  // The value; nothing (with a logged error) for an unknown type or an index out of range.
  std::optional<Utilities::EnumValue> ToEnum() const;

 private:
  using Factory = std::function<Utilities::EnumValue(int)>;
  static void Register(std::string fullName, std::vector<int> ascending, Factory factory);
};

}  // namespace MiniGameSystem
