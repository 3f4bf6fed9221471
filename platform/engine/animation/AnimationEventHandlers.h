#pragma once
// The handlers of named animation events on one object: components of the object register
// them by name; the object's Animator and Animation call them. An event without a handler is
// ignored; a handler whose owner is gone is skipped.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/animation/AnimationClip.h"

namespace engine {

class AnimationEventHandlers : public Component {
 public:
  using Handler = std::function<void(const AnimationEvent&)>;

  // Registers on the object (adding the registry when it has none).
  static void Register(GameObject* object, std::string name, const Object* owner, Handler handler);
  static void Register(GameObject* object, std::string name, const Object* owner, std::function<void()> handler);
  static void Register(GameObject* object, std::string name, const Object* owner, std::function<void(const std::string&)> handler);
  static void Register(GameObject* object, std::string name, const Object* owner, std::function<void(float)> handler);
  static void Register(GameObject* object, std::string name, const Object* owner, std::function<void(int)> handler);
  // Removes the owner's handlers of that name.
  static void Unregister(GameObject* object, const std::string& name, const Object* owner);

  // Runs every live handler of the event's name (guarded); false when there is none.
  bool Fire(const AnimationEvent& event);
  // Through the object's registry; false when the object has none or no handler.
  static bool FireOn(GameObject* object, const AnimationEvent& event);

 private:
  struct Entry {
    std::string name;
    std::shared_ptr<detail::Life> owner;
    Handler handler;
  };
  std::vector<Entry> _entries;
};

}  // namespace engine
