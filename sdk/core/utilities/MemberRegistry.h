#pragma once
// The registration that stands in for reflection over a type's public members: a type
// registers its fields and properties once, in declaration order, each by name with a reader
// of its value in an object of the type. Registration happens during the start-up bootstrap;
// reads may come from any thread afterwards.
//
//   MemberRegistry::Register<AdSlot>("AdSlot").Field("Placement", &AdSlot::Placement)
//       .Property("IsReady", [](const AdSlot& s) { return s.IsReady(); });
//
// It also stands in for the look-up of marked static members: a module registers its types'
// static methods, properties and fields, each kind in declaration order, with the markers
// attached to each (values of any type, in attachment order), typed by their C++ signatures.
//
//   MemberRegistry::RegisterStatics("Module", "Debugging")
//       .Method<&Debugging::SetLevel>("SetLevel", {{"logLevel"}}, BindMethod{"Level", "GROUP"})
//       .Property<&Debugging::GetOn, &Debugging::SetOn>("On", BindProperty{"On", "GROUP"});
#include <any>
#include <cstddef>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "sdk/core/utilities/InvariantNumbers.h"
#include "sdk/core/utilities/MemberValue.h"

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

  // ---- marked static members ----
  enum class StaticKind { Method, Property, Field };

  // A parameter's name and default, given at registration.
  struct ParameterSpec {
    ParameterSpec() = default;
    ParameterSpec(std::string name, std::optional<Value> defaultValue = std::nullopt)  // NOLINT: {"name"}
        : name(std::move(name)), defaultValue(std::move(defaultValue)) {}
    std::string name;
    std::optional<Value> defaultValue;
  };
  struct ParameterInfo {
    std::string name;
    ValueTypeInfo type;
    std::optional<Value> defaultValue;
  };

  struct StaticMemberInfo {
    std::string name;
    StaticKind kind = StaticKind::Method;
    ValueTypeInfo valueType;                 // a property's or field's type, a method's result
    std::vector<ParameterInfo> parameters;   // a method's; a setter's one parameter, "value"
    std::function<Value(const std::vector<Value>&)> invoke;  // throws on an argument of another tag
    std::function<Value()> get;
    std::function<void(const Value&)> set;   // throws on a value of another tag
    std::vector<std::any> markers;           // in attachment order
    // A method has an invoker; a property a getter or a setter; a field both.
    bool Valid() const;
  };

  struct StaticTypeInfo {
    std::string module;
    std::string name;
    std::vector<StaticMemberInfo> methods, properties, fields;  // each in declaration order
  };

  class StaticRegistration {
   public:
    explicit StaticRegistration(StaticTypeInfo& info) : _info(&info) {}

    template <auto Function, class... Markers>
    StaticRegistration& Method(std::string name, std::vector<ParameterSpec> parameters, Markers... markers) {
      Add(MakeMethod(Function, std::move(name), std::move(parameters)), markers...);
      return *this;
    }
    // Getter: R(), or nullptr; Setter: void(V), or nullptr.
    template <auto Getter, auto Setter = nullptr, class... Markers>
    StaticRegistration& Property(std::string name, Markers... markers) {
      StaticMemberInfo m;
      m.name = std::move(name);
      m.kind = StaticKind::Property;
      if constexpr (!std::is_null_pointer_v<decltype(Getter)>) {
        m.valueType = MemberValue::InfoOf<decltype(Getter())>();
        m.get = [] { return MemberValue::From(Getter()); };
      }
      if constexpr (!std::is_null_pointer_v<decltype(Setter)>) AddSetter(m, Setter);
      Add(std::move(m), markers...);
      return *this;
    }
    template <auto* Variable, class... Markers>
    StaticRegistration& Field(std::string name, Markers... markers) {
      using V = std::remove_cvref_t<decltype(*Variable)>;
      StaticMemberInfo m;
      m.name = std::move(name);
      m.kind = StaticKind::Field;
      m.valueType = MemberValue::InfoOf<V>();
      m.get = [] { return MemberValue::From(*Variable); };
      m.set = [](const Value& value) { *Variable = Argument<V>(value); };
      Add(std::move(m), markers...);
      return *this;
    }
    // A member described by hand (for members whose shape the templates do not cover).
    template <class... Markers>
    StaticRegistration& Member(StaticMemberInfo member, Markers... markers) {
      Add(std::move(member), markers...);
      return *this;
    }

   private:
    template <class... Markers>
    void Add(StaticMemberInfo member, Markers... markers) {
      (member.markers.emplace_back(std::move(markers)), ...);
      auto& list = member.kind == StaticKind::Method     ? _info->methods
                   : member.kind == StaticKind::Property ? _info->properties
                                                         : _info->fields;
      list.push_back(std::move(member));
    }
    template <class R, class... A>
    static StaticMemberInfo MakeMethod(R (*function)(A...), std::string name, std::vector<ParameterSpec> specs) {
      StaticMemberInfo m;
      m.name = std::move(name);
      m.kind = StaticKind::Method;
      if constexpr (!std::is_void_v<R>) m.valueType = MemberValue::InfoOf<R>();
      const ValueTypeInfo types[] = {MemberValue::InfoOf<A>()..., ValueTypeInfo{}};
      for (std::size_t i = 0; i < sizeof...(A); ++i) {
        ParameterSpec given = i < specs.size() ? std::move(specs[i]) : ParameterSpec{};
        m.parameters.push_back({std::move(given.name), types[i], std::move(given.defaultValue)});
      }
      m.invoke = [function](const std::vector<Value>& args) -> Value {
        if (args.size() != sizeof...(A)) throw std::invalid_argument("wrong number of arguments");
        return Call(function, args, std::index_sequence_for<A...>{});
      };
      return m;
    }
    template <class R, class... A, std::size_t... I>
    static Value Call(R (*function)(A...), const std::vector<Value>& args, std::index_sequence<I...>) {
      if constexpr (std::is_void_v<R>) {
        function(Argument<A>(args[I])...);
        return std::monostate{};
      } else {
        return MemberValue::From(function(Argument<A>(args[I])...));
      }
    }
    template <class V>
    static void AddSetter(StaticMemberInfo& m, void (*setter)(V)) {
      using T = std::remove_cvref_t<V>;
      if (!m.get) m.valueType = MemberValue::InfoOf<T>();
      m.parameters.push_back({"value", MemberValue::InfoOf<T>(), std::nullopt});
      m.set = [setter](const Value& value) { setter(Argument<T>(value)); };
    }
    // A value of the parameter's tag; a parameter without an editor gets its default.
    template <class A>
    static std::remove_cvref_t<A> Argument(const Value& value) {
      using T = std::remove_cvref_t<A>;
      if constexpr (MemberValue::BasicTag<T>() == ValueType::Other && !std::is_enum_v<T>) {
        return T{};
      } else {
        auto v = MemberValue::To<T>(value);
        if (!v) throw std::invalid_argument("a value of another type");
        return *v;
      }
    }
    StaticTypeInfo* _info;
  };

  // Starts the registration of a type's marked static members; the types are kept in the
  // order of their registration (the modules' order, then the types' order in each).
  static StaticRegistration RegisterStatics(std::string module, std::string typeName);
  // The registered types in registration order; their entries stay where they are.
  static std::vector<const StaticTypeInfo*> StaticTypes();

 private:
  static TypeInfo& Reset(std::type_index type, std::string typeName);
};

}  // namespace com::quillop::sdk::utilities
