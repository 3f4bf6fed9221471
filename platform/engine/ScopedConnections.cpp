/*
 * Ties groups of event connections to the lifetime or the enabled state of an owner. WhileEnabled
 * lists a scope in a registry under its owner's slot; enabling the owner then walks that list and
 * runs each connect function, while disabling it drops what the scopes hold. A slot goes back to
 * the free list when its last scope detaches or its owner goes, so slot numbers are reused.
 */
#include "platform/engine/ScopedConnections.h"

#include <algorithm>
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Guard.h"
#include "platform/engine/Log.h"

namespace engine {
namespace {

// The scopes that live while their owner is enabled, by the owner's slot (slot 0 unused),
// so a behaviour pays one number for them. Main thread only, as behaviours are.
struct Registry {
  // Starts with one empty list, so the first slot handed out is 1 and 0 can mean "no slot".
  std::vector<std::vector<ScopedConnections*>> lists{1};
  std::vector<std::uint32_t> free;
};

Registry& Scopes() {
  static Registry registry;
  return registry;
}

}  // namespace

ScopedConnections::~ScopedConnections() {
  DisconnectAll();
  Detach();
}

ScopedConnections& ScopedConnections::operator+=(Connection connection) {
  // Drops dead connections first, so a scope that is subscribed to again and again does not keep
  // growing.
  std::erase_if(_connections, [](const Connection& c) { return !c.Connected(); });
  _connections.push_back(std::move(connection));
  return *this;
}

void ScopedConnections::DisconnectAll() {
  // Moved out before the loop, so a disconnect that reaches back into this scope cannot change the
  // vector being walked.
  auto held = std::move(_connections);
  _connections.clear();
  for (Connection& c : held) c.Disconnect();
}

std::size_t ScopedConnections::Count() const {
  return static_cast<std::size_t>(
      std::count_if(_connections.begin(), _connections.end(), [](const Connection& c) { return c.Connected(); }));
}

void ScopedConnections::WhileEnabled(Behaviour* owner, ConnectFunction connect) {
  if (!owner || !owner->IsAlive()) {
    Debug::LogError("ScopedConnections::WhileEnabled needs a live owner; nothing is connected");
    return;
  }
  DisconnectAll();
  if (_owner.Get() != owner) {
    Detach();
    auto& scopes = Scopes();
    if (owner->_scopesSlot == 0) {
      if (scopes.free.empty()) {
        owner->_scopesSlot = static_cast<std::uint32_t>(scopes.lists.size());
        scopes.lists.emplace_back();
      } else {
        owner->_scopesSlot = scopes.free.back();
        scopes.free.pop_back();
      }
    }
    scopes.lists[owner->_scopesSlot].push_back(this);
    _owner = owner;
  }
  _connect = std::move(connect);
  if (owner->isActiveAndEnabled()) OwnerEnabled();
}

void ScopedConnections::Detach() {
  Behaviour* owner = _owner.Get();
  _owner.Reset();
  if (!owner || owner->_scopesSlot == 0) return;
  auto& scopes = Scopes();
  auto& list = scopes.lists[owner->_scopesSlot];
  std::erase(list, this);
  if (list.empty()) {
    scopes.free.push_back(owner->_scopesSlot);
    owner->_scopesSlot = 0;
  }
}

void ScopedConnections::OwnerEnabled() {
  DisconnectAll();
  if (_connect) Guarded([this] { _connect(*this); });
}

void ScopedConnections::SetLive(Behaviour* owner, bool live) {
  if (owner->_scopesSlot == 0) return;
  // Tested before each scope, since a connect function may destroy the owner.
  Ref<Behaviour> keep(owner);
  auto scopes = Scopes().lists[owner->_scopesSlot];  // a connect function may add or drop scopes
  for (ScopedConnections* s : scopes) {
    if (!keep || owner->_scopesSlot == 0) return;
    // Looked up again on each pass: a connect function may grow the lists and move their storage,
    // and a scope no longer listed may already be destroyed.
    const auto& current = Scopes().lists[owner->_scopesSlot];
    if (std::find(current.begin(), current.end(), s) == current.end()) continue;
    if (live) s->OwnerEnabled();
    else s->DisconnectAll();
  }
}

// Needs an owner whose slot is not 0, as the slot is freed without a test. Resetting each scope's
// owner makes its later Detach return early, so the slot is not freed twice.
void ScopedConnections::OwnerGone(Behaviour* owner) {
  auto& scopes = Scopes();
  for (ScopedConnections* s : scopes.lists[owner->_scopesSlot]) s->_owner.Reset();
  scopes.lists[owner->_scopesSlot].clear();
  scopes.free.push_back(owner->_scopesSlot);
  owner->_scopesSlot = 0;
}

}  // namespace engine
