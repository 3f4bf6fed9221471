#pragma once
// The public fields and properties of an object's type, read through the member registry.
// The type is the one the caller names (the template argument), its members read from obj.
#include <string>
#include <typeindex>
#include <vector>

#include "sdk/core/utilities/MemberRegistry.h"

namespace com::quillop::sdk::utilities {

struct ReflectionUtilities {
  // The type's public fields in declaration order; none when it registered no members.
  template <class T>
  static std::vector<MemberRegistry::MemberInfo> GetFields(const T& /*obj*/) {
    return FieldsOf(std::type_index(typeid(T)));
  }
  // One information log: "\n+" the type's name " :\n", then "|-{name} : {value} \n" for each
  // public field and then each public property. A type without registered members logs an
  // error instead.
  template <class T>
  static void LogAllFields(const T& obj) {
    LogAllFields(&obj, std::type_index(typeid(T)));
  }

 private:
  static void LogAllFields(const void* obj, std::type_index type);
  static std::vector<MemberRegistry::MemberInfo> FieldsOf(std::type_index type);
};

}  // namespace com::quillop::sdk::utilities
