/*
 * Manages an object's activation, its component list and the lookups by name and tag, and passes
 * to the scene what concerns more than this object. Changes are made on the object first and then
 * reported, so the scene works from the new state. Most of these paths check that the engine
 * exists, which lets objects be changed or torn down without one; Create does not and needs a
 * running engine.
 */
#include "platform/engine/GameObject.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace engine {

// The Transform is placed directly, not through AttachComponent, so the scene gets no attach
// report for it. It takes the first slot, and _transform only borrows what the list owns.
GameObject::GameObject(std::string n) : name(std::move(n)) {
  auto t = std::unique_ptr<Transform>(new Transform());
  t->_gameObject = this;
  _transform = t.get();
  _components.push_back(std::move(t));
}

// Popping from the back destroys components in reverse order of attachment, so the Transform in
// the first slot is still there while the others go.
GameObject::~GameObject() {
  // Components die before the object; Refs to them test false from here on.
  while (!_components.empty()) _components.pop_back();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
  return Engine::Instance().scene().CreateObject(std::move(name), parent);
}

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parentObject())
    if (!o->_activeSelf) return false;
  return true;
}

GameObject* GameObject::parentObject() const {
  Transform* p = _transform->parent();
  return p ? p->gameObject() : nullptr;
}

void GameObject::SetActive(bool active) {
  if (_activeSelf == active) return;
  // Must be read before the flag changes, since activeInHierarchy looks at _activeSelf; the scene
  // needs the old state to tell whether anything really changed.
  bool was = activeInHierarchy();
  _activeSelf = active;
  if (Engine::Exists()) Engine::Instance().scene().OnHierarchyActivationChanged(this, was);
}

void GameObject::Freeze() {
  if (!_activeSelf) return;
  // Below an inactive object nothing runs to keep; a frozen one keeps what it kept.
  if (_frozen || !activeInHierarchy() || !Engine::Exists()) return SetActive(false);
  // Both flags are set before FreezeTree, so the scene already sees an inactive, frozen object
  // while it works on the tree.
  _activeSelf = false;
  _frozen = true;
  Engine::Instance().scene().FreezeTree(this);
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  // The owner comes before the report to the scene, because a component's GetComponent goes
  // through _gameObject without a null check.
  raw->_gameObject = this;
  _components.push_back(std::move(component));
  if (Engine::Exists()) Engine::Instance().scene().OnComponentAttached(raw);
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
  if (!Engine::Exists()) return nullptr;
  auto& scene = Engine::Instance().scene();
  std::string_view path = nameOrPath;
  // "/A/B/C" becomes first "A" and rest "B/C". "/A" has no slash left, so it is searched by name
  // among all objects, not only roots.
  if (!path.empty() && path.front() == '/') path.remove_prefix(1);
  auto slash = path.find('/');
  if (slash != std::string_view::npos) {
    std::string_view first = path.substr(0, slash), rest = path.substr(slash + 1);
    // Roots may share a name: when one has no active match below it, the next is tried.
    for (Transform* root : scene.roots()) {
      if (root->gameObject()->name != first) continue;
      Transform* t = root->Find(rest);
      if (t && t->gameObject()->activeInHierarchy()) return t->gameObject();
    }
    return nullptr;
  }
  GameObject* found = nullptr;
  scene.ForEachObject([&](GameObject* o) {
    // The walk is not stopped at a match, so the test on found is what keeps the first one.
    if (!found && o->name == path && o->activeInHierarchy()) found = o;
  });
  return found;
}

GameObject* GameObject::FindWithTag(std::string_view t) {
  if (!Engine::Exists()) return nullptr;
  GameObject* found = nullptr;
  Engine::Instance().scene().ForEachObject([&](GameObject* o) {
    if (!found && o->tag == t && o->activeInHierarchy()) found = o;
  });
  return found;
}

void Destroy(Object* target) {
  if (target && Engine::Exists()) Engine::Instance().scene().QueueDestroy(target);
}

void Destroy(const Ref<GameObject>& target) { Destroy(target.Get()); }

void DestroyImmediate(Object* target) {
  if (target && Engine::Exists()) Engine::Instance().scene().DestroyNow(target);
}

}  // namespace engine
