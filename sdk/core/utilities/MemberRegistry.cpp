/*
 * Keeps two separate stores: object members by type index, and marked static members as a list in
 * registration order. Registration calls create an entry and hand it out to be filled, while Find
 * and StaticTypes give pointers to the stored entries. Entries sit behind unique_ptr, so those
 * pointers survive growth of the containers.
 */
#include "sdk/core/utilities/MemberRegistry.h"

#include <map>
#include <memory>
#include <mutex>

namespace com::quillop::sdk::utilities {
namespace {

// Types are registered once at start-up; the entries stay where they are for the run.
std::map<std::type_index, std::unique_ptr<MemberRegistry::TypeInfo>>& Types() {
  static std::map<std::type_index, std::unique_ptr<MemberRegistry::TypeInfo>> types;
  return types;
}

// The mutex guards the list itself; a StaticRegistration fills its entry after the lock is
// released.
struct Statics {
  std::mutex mutex;
  std::vector<std::unique_ptr<MemberRegistry::StaticTypeInfo>> types;
};

Statics& StaticState() {
  static Statics statics;
  return statics;
}

}  // namespace

bool MemberRegistry::StaticMemberInfo::Valid() const {
  switch (kind) {
    case StaticKind::Method: return static_cast<bool>(invoke);
    case StaticKind::Property: return get || set;
    case StaticKind::Field: return get && set;
  }
  // Reached only when kind holds a value outside the enumeration.
  return false;
}

MemberRegistry::StaticRegistration MemberRegistry::RegisterStatics(std::string module, std::string typeName) {
  auto& s = StaticState();
  std::lock_guard lock(s.mutex);
  auto info = std::make_unique<StaticTypeInfo>();
  info->module = std::move(module);
  info->name = std::move(typeName);
  s.types.push_back(std::move(info));
  // Each call appends a new entry, even for a module and type name already present.
  return StaticRegistration(*s.types.back());
}

std::vector<const MemberRegistry::StaticTypeInfo*> MemberRegistry::StaticTypes() {
  auto& s = StaticState();
  std::lock_guard lock(s.mutex);
  std::vector<const StaticTypeInfo*> out;
  for (const auto& t : s.types) out.push_back(t.get());
  return out;
}

MemberRegistry::TypeInfo& MemberRegistry::Reset(std::type_index type, std::string typeName) {
  auto& entry = Types()[type];
  // An existing entry is reused and emptied, so pointers from an earlier Find stay valid after a
  // second registration.
  if (!entry) entry = std::make_unique<TypeInfo>();
  entry->name = std::move(typeName);
  entry->members.clear();
  return *entry;
}

const MemberRegistry::TypeInfo* MemberRegistry::Find(std::type_index type) {
  const auto& types = Types();
  // Unlike operator[], find adds no entry for an unknown type, so look-ups leave the map
  // unchanged.
  auto it = types.find(type);
  return it == types.end() ? nullptr : it->second.get();
}

// Destroys the entries, so pointers handed out earlier must not be used afterwards.
void MemberRegistry::ResetForTests() {
  Types().clear();
  auto& s = StaticState();
  std::lock_guard lock(s.mutex);
  s.types.clear();
}

}  // namespace com::quillop::sdk::utilities
