#pragma once
// The registration that stands in for reflection over a type's public members: a type
// registers its fields and properties once, in declaration order, each by name with a reader
// of its value in an object of the type. Registration happens during the start-up bootstrap;
// reads may come from any thread afterwards.
//
//   MemberRegistry::Register<AdSlot>("AdSlot").Field("Placement", &AdSlot::Placement)
//       .Property("IsReady", [](const AdSlot& s) { return s.IsReady(); });
#include <functional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "sdk/core/utilities/InvariantNumbers.h"

namespace com::quillop::sdk::utilities {

class MemberRegistry {
 public:
  enum class MemberKind { Field, Property };

  struct MemberInfo {
    std::string name;
    MemberKind kind = MemberKind::Field;
    // The member's value in an object of the registered type, as text.
    std::function<std::string(const void* object)> valueText;
  };

  struct TypeInfo {
    std::string name;
    std::vector<MemberInfo> members;  // in registration order
  };

  // Members as text: texts as they are, flags "True"/"False", numbers in the invariant form,
  // enumerations as their number.
  static std::string ValueText(const std::string& value) { return value; }
  static std::string ValueText(const char* value) { return value ? value : ""; }
  static std::string ValueText(bool value) { return value ? "True" : "False"; }
  template <class V>
  static std::string ValueText(const V& value) {
    if constexpr (std::is_enum_v<V>) {
      return InvariantNumbers::ToString(static_cast<std::int64_t>(value));
    } else if constexpr (std::is_floating_point_v<V>) {
      return InvariantNumbers::ToString(value);
    } else if constexpr (std::is_integral_v<V> && std::is_signed_v<V>) {
      return InvariantNumbers::ToString(static_cast<std::int64_t>(value));
    } else if constexpr (std::is_integral_v<V>) {
      return InvariantNumbers::ToString(static_cast<std::uint64_t>(value));
    } else {
      static_assert(std::is_convertible_v<V, std::string>, "register a property that gives the member as text");
      return std::string(value);
    }
  }

  template <class T>
  class Registration {
   public:
    explicit Registration(TypeInfo& info) : _info(&info) {}
    template <class V>
    Registration& Field(std::string name, V T::*member) {
      Add(std::move(name), MemberKind::Field,
          [member](const void* object) { return ValueText(static_cast<const T*>(object)->*member); });
      return *this;
    }
    // getter(const T&) gives the value.
    template <class G>
    Registration& Property(std::string name, G getter) {
      Add(std::move(name), MemberKind::Property,
          [getter = std::move(getter)](const void* object) { return ValueText(getter(*static_cast<const T*>(object))); });
      return *this;
    }

   private:
    void Add(std::string name, MemberKind kind, std::function<std::string(const void*)> read) {
      _info->members.push_back({std::move(name), kind, std::move(read)});
    }
    TypeInfo* _info;
  };

  // Starts (or replaces) the registration of T under its type name.
  template <class T>
  static Registration<T> Register(std::string typeName) {
    return Registration<T>(Reset(std::type_index(typeid(T)), std::move(typeName)));
  }
  // Null when the type registered nothing.
  static const TypeInfo* Find(std::type_index type);
  template <class T>
  static const TypeInfo* Find() {
    return Find(std::type_index(typeid(T)));
  }
  static void ResetForTests();

 private:
  static TypeInfo& Reset(std::type_index type, std::string typeName);
};

}  // namespace com::quillop::sdk::utilities
