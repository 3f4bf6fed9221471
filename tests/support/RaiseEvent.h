#pragma once
// The tests' one way to raise an event that only its owning class may raise:
//   testsupport::RaiseEvent(LevelManager::LevelDataLoaded, true);
// The values take the event's own parameter types, so `{}` builds a default argument.
#include <type_traits>

#include "platform/engine/Event.h"

namespace engine {
struct EventTestAccess {
  template <class Owner, class... Args>
  static void Raise(OwnedEvent<Owner, Args...>& event, std::type_identity_t<Args>... values) {
    event.Raise(static_cast<Args>(values)...);
  }
};
}  // namespace engine

namespace testsupport {

template <class Owner, class... Args>
void RaiseEvent(engine::OwnedEvent<Owner, Args...>& event, std::type_identity_t<Args>... values) {
  engine::EventTestAccess::Raise(event, static_cast<Args>(values)...);
}

}  // namespace testsupport
