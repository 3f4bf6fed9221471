#pragma once
// An object of the scene: name, tag, layer, active flag, Transform and components. The
// scene owns every object; an object owns its components. Code that does not own an
// object holds a Ref to it.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

namespace engine {

class Scene;

class GameObject : public Object {
 public:
  // A new object at the scene root, or under parent (local placement zero).
  static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
  ~GameObject() override;

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;

  Transform* transform() const { return _transform; }

  // Activation
  bool activeSelf() const { return _activeSelf; }
  bool activeInHierarchy() const;
  void SetActive(bool active);
  // Deactivates the object as SetActive(false) does (OnDisable runs, colliders report no
  // exit), keeping what runs in its tree for the next activation, which SetActive(true)
  // brings: animators at their state and clip time, routines with what remained of their
  // waits, tweens and delayed calls of the tree's objects where they were. Start does not
  // run again, nor does an animation event. Destroying the frozen tree frees what it kept.
  // An object that is not active in the hierarchy has nothing running: it is deactivated.
  void Freeze();
  // Frozen and not active again yet.
  bool IsFrozen() const { return _frozen; }

  bool CompareTag(std::string_view t) const { return tag == t; }

  // Components
  template <class T, class... A>
  T* AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a component type");
    auto owned = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = owned.get();
    AttachComponent(std::move(owned));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& c : _components)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : _components)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  template <class T>
  T* GetOrAddComponent() {
    if (T* t = GetComponent<T>()) return t;
    return AddComponent<T>();
  }
  // Depth first, this object first; inactive objects only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : _transform->children())
      if (T* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  // This object first, then its ancestors.
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const {
    for (const GameObject* o = this; o; o = o->parentObject()) {
      if (!includeInactive && !o->activeInHierarchy()) continue;
      if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

  GameObject* parentObject() const;

  // Active objects by name anywhere in the scene; a '/' path is resolved from a root.
  static GameObject* Find(std::string_view nameOrPath);
  static GameObject* FindWithTag(std::string_view tag);

 private:
  friend class Scene;
  explicit GameObject(std::string name);
  void AttachComponent(std::unique_ptr<Component> component);

  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (const auto& c : _components)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (Transform* child : _transform->children())
      child->gameObject()->CollectInChildren<T>(out, includeInactive);
  }

  std::vector<std::unique_ptr<Component>> _components;
  Transform* _transform = nullptr;
  bool _activeSelf = true;
  bool _frozen = false;
  bool _destroyQueued = false;
  std::size_t _sceneIndex = 0;
};

template <class T>
T* Component::GetComponent() const {
  return _gameObject->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
  return _gameObject->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return _gameObject->GetComponentInParent<T>(includeInactive);
}

// Deferred to the end of the frame; destroying an object destroys its children, and
// cancels its tweens, delayed calls and routines.
void Destroy(Object* target);
void Destroy(const Ref<GameObject>& target);
// Now; for tests and for code that must not leave the object for the rest of the frame.
void DestroyImmediate(Object* target);
// The scene is the only one; kept so code that marks persistent objects reads as it does.
inline void DontDestroyOnLoad(GameObject*) {}

}  // namespace engine
