#pragma once
// The tests' one way to raise an event that only its owning class may raise:
//   testsupport::RaiseEvent(LevelManager::LevelDataLoaded, true);
#include <utility>

#include "platform/engine/Event.h"

namespace engine {
struct EventTestAccess {
  template <class Owner, class... Args, class... Values>
  static void Raise(OwnedEvent<Owner, Args...>& event, Values&&... values) {
    event.Raise(std::forward<Values>(values)...);
  }
};
}  // namespace engine

namespace testsupport {

template <class Owner, class... Args, class... Values>
void RaiseEvent(engine::OwnedEvent<Owner, Args...>& event, Values&&... values) {
  engine::EventTestAccess::Raise(event, std::forward<Values>(values)...);
}

}  // namespace testsupport
