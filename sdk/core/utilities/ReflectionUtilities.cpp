/*
 * Looks a type up in the member registry and either copies out its fields or logs its member
 * values as one text.
 */
#include "sdk/core/utilities/ReflectionUtilities.h"

#include "platform/engine/Log.h"

namespace com::quillop::sdk::utilities {

using Kind = MemberRegistry::MemberKind;

std::vector<MemberRegistry::MemberInfo> ReflectionUtilities::FieldsOf(std::type_index type) {
  std::vector<MemberRegistry::MemberInfo> fields;
  if (const auto* info = MemberRegistry::Find(type))
    for (const auto& member : info->members)
      if (member.kind == Kind::Field) fields.push_back(member);
  return fields;
}

void ReflectionUtilities::LogAllFields(const void* obj, std::type_index type) {
  // obj is untyped from here on, so type must describe what it really points to: valueText reads
  // through it.
  const auto* info = MemberRegistry::Find(type);
  if (!info) {
    engine::Debug::LogError(std::string("LogAllFields: no members are registered for the type ") + type.name());
    return;
  }
  std::string text = "\n+" + info->name + " :\n";
  // Two passes put fields before properties even when they were registered interleaved.
  for (Kind kind : {Kind::Field, Kind::Property})
    for (const auto& member : info->members)
      if (member.kind == kind) text += "|-" + member.name + " : " + member.valueText(obj) + " \n";
  engine::Debug::Log(text);
}

}  // namespace com::quillop::sdk::utilities
