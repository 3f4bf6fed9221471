#pragma once
// Base of a scene singleton: Instance() is looked up once, under a lock of the class (held again
// by the same thread, as when a T made here asks for Instance() as it wakes). It takes
// the scene's active component of type T; with more than one it logs an error and takes the
// first; with none it makes an object "(singleton) <T::SingletonName>" carrying a new T.
// A stored instance that was destroyed is looked up again.
//
//   class AnimationHelper : public SingletonBehavior<AnimationHelper> {
//    public:
//     static constexpr const char* SingletonName = "AnimationHelper";
//   };
#include <mutex>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace MiniGameSystem::UI::KeyboardUI {

template <class T>
class SingletonBehavior : public engine::Behaviour {
 public:
  static constexpr const char* MoreThanOneError =
      "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening the scene "
      "might fix it.";

  // Null only when no engine runs.
  static T* Instance() {
    std::lock_guard lock(_lock);
    if (T* stored = _instance.Get()) return stored;
    if (!engine::Engine::Exists()) return nullptr;
    const auto found = engine::Engine::Instance().scene().template FindObjectsOfType<T>();
    if (!found.empty()) {
      if (found.size() > 1) engine::Debug::LogError(MoreThanOneError);
      _instance = found.front();
      return found.front();
    }
    T* created = engine::GameObject::Create(std::string("(singleton) ") + T::SingletonName)->template AddComponent<T>();
    _instance = created;
    return created;
  }

 protected:
  SingletonBehavior() = default;

 private:
  static inline std::recursive_mutex _lock;
  static inline engine::Ref<T> _instance;
};

}  // namespace MiniGameSystem::UI::KeyboardUI
