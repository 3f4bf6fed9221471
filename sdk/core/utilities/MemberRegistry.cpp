#include "sdk/core/utilities/MemberRegistry.h"

#include <map>
#include <memory>

namespace com::quillop::sdk::utilities {
namespace {

// Types are registered once at start-up; the entries stay where they are for the run.
std::map<std::type_index, std::unique_ptr<MemberRegistry::TypeInfo>>& Types() {
  static std::map<std::type_index, std::unique_ptr<MemberRegistry::TypeInfo>> types;
  return types;
}

}  // namespace

MemberRegistry::TypeInfo& MemberRegistry::Reset(std::type_index type, std::string typeName) {
  auto& entry = Types()[type];
  if (!entry) entry = std::make_unique<TypeInfo>();
  entry->name = std::move(typeName);
  entry->members.clear();
  return *entry;
}

const MemberRegistry::TypeInfo* MemberRegistry::Find(std::type_index type) {
  const auto& types = Types();
  auto it = types.find(type);
  return it == types.end() ? nullptr : it->second.get();
}

void MemberRegistry::ResetForTests() { Types().clear(); }

}  // namespace com::quillop::sdk::utilities
