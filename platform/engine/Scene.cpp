/*
 * Drives behaviours through their lifecycle and frees objects in a fixed order. Activation goes
 * down a tree through WakeComponent to EnableBehaviour, which enters a behaviour in the frame
 * lists and queues its Start; RunPendingStarts has to mark it started before Walk will call its
 * hooks. Deactivation goes through DisableBehaviour and either ends the routines or, for a freeze,
 * keeps them for ThawTree. Callbacks can change the scene while a transition is under way, so the
 * transitions copy lists into Refs, set flags before calling out and test them again afterwards.
 */
#include "platform/engine/Scene.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/Guard.h"
#include "platform/engine/Log.h"
#include "platform/engine/ScopedConnections.h"

namespace engine {

Scene::Scene() = default;

Scene::~Scene() { DestroyAll(); }

GameObject* Scene::CreateObject(std::string name, Transform* parent) {
  auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
  GameObject* go = owned.get();
  // The object remembers its slot in _objects so that FreeTree can remove it without a search.
  go->_sceneIndex = _objects.size();
  _objects.push_back(std::move(owned));
  Transform* t = go->transform();
  if (parent) {
    t->_parent = parent;
    parent->_children.push_back(t);
  } else {
    _roots.push_back(t);
  }
  // Recorded even before it has further components, so that EndBuild activates it.
  if (_buildDepth > 0) _builtObjects.emplace_back(go);
  return go;
}

// A transform that is already a root keeps its place, whatever the index. With three roots, index
// 1 inserts between the first and the second, while -1 or 3 appends.
void Scene::AttachToRoots(Transform* t, int index) {
  if (std::find(_roots.begin(), _roots.end(), t) != _roots.end()) return;
  if (index < 0 || index >= static_cast<int>(_roots.size())) _roots.push_back(t);
  else _roots.insert(_roots.begin() + index, t);
}

void Scene::DetachFromRoots(Transform* t) {
  _roots.erase(std::remove(_roots.begin(), _roots.end(), t), _roots.end());
}

namespace {
void Visit(Transform* t, const std::function<void(GameObject*)>& visit, bool includeInactive) {
  GameObject* go = t->gameObject();
  // Tests the object's own flag, but returning here also leaves out everything below it.
  if (!includeInactive && !go->activeSelf()) return;
  visit(go);
  // A copy, so the visitor may attach or detach children during the loop. The pointers are raw: a
  // visitor must not free objects still to be visited.
  auto children = t->children();
  for (Transform* c : children) Visit(c, visit, includeInactive);
}
}  // namespace

void Scene::ForEachObject(const std::function<void(GameObject*)>& visit, bool includeInactive) const {
  auto roots = _roots;
  for (Transform* r : roots) Visit(r, visit, includeInactive);
}

// ---- building ----

void Scene::BeginBuild() { ++_buildDepth; }

// Closes one build level; a call without an open build does nothing. An object can be listed
// several times, once for its creation and once per attached component, but the _awoken and _live
// tests in WakeComponent keep the repeats from running Awake or OnEnable again.
void Scene::EndBuild() {
  if (_buildDepth == 0) return;
  if (--_buildDepth > 0) return;
  // Taken out before any callback runs, so a build opened inside an Awake fills a fresh list
  // instead of the one being walked.
  auto built = std::move(_builtObjects);
  _builtObjects.clear();
  for (auto& ref : built)
    if (GameObject* go = ref.Get(); go && go->activeInHierarchy()) ActivateTree(go);
}

// ---- lifecycle ----

void Scene::OnComponentAttached(Component* component) {
  GameObject* go = component->gameObject();
  if (_buildDepth > 0) {
    _builtObjects.emplace_back(go);
    return;
  }
  // Outside a build Awake runs here, during the attach, before the caller can set fields on the
  // component.
  if (go->activeInHierarchy()) WakeComponent(component);
}

// wasActive is the state in the hierarchy before the change. Switching an object on below an
// inactive parent gives false both times, so nothing runs until the parent is activated.
void Scene::OnHierarchyActivationChanged(GameObject* object, bool wasActive) {
  bool now = object->activeInHierarchy();
  if (now == wasActive) return;
  if (now) ActivateTree(object);
  else DeactivateTree(object);
}

void Scene::OnBehaviourEnabledChanged(Behaviour* b) {
  // Before Awake there is nothing to switch: WakeComponent reads _enabled when the object first
  // becomes active.
  if (!b->_awoken || b->_destroyed) return;
  bool shouldLive = b->_enabled && b->gameObject()->activeInHierarchy();
  if (shouldLive && !b->_live) EnableBehaviour(b);
  else if (!shouldLive && b->_live) DisableBehaviour(b);
}

void Scene::WakeComponent(Component* component) {
  auto* b = dynamic_cast<Behaviour*>(component);
  if (!b || b->_destroyed) return;
  Ref<Behaviour> keep(b);
  if (!b->_awoken) {
    // Set before the call, so an activation triggered from inside Awake does not run Awake a
    // second time.
    b->_awoken = true;
    Guarded([b] { b->Awake(); });
    if (!keep || b->_destroyed) return;
  }
  // Read afresh because Awake may have disabled the behaviour, deactivated its object or already
  // caused it to be enabled.
  if (b->_enabled && !b->_live && b->gameObject()->activeInHierarchy()) EnableBehaviour(b);
}

void Scene::ActivateTree(GameObject* object) {
  if (_buildDepth > 0) {
    _builtObjects.emplace_back(object);
    return;
  }
  if (object->_frozen) ThawTree(object);
  else ActivateObjects(object);
}

// Wakes the object's own components first, then its active children. If a callback destroys or
// deactivates the object, the rest is left alone; the next activation picks it up.
void Scene::ActivateObjects(GameObject* object) {
  Ref<GameObject> keep(object);
  std::vector<Ref<Component>> components;
  components.reserve(object->_components.size());
  for (auto& c : object->_components) components.emplace_back(c.get());
  for (auto& ref : components) {
    if (!keep || !object->activeInHierarchy()) return;
    if (Component* c = ref.Get()) WakeComponent(c);
  }
  std::vector<Ref<GameObject>> children;
  for (Transform* t : object->transform()->children()) children.emplace_back(t->gameObject());
  for (auto& ref : children) {
    if (!keep || !object->activeInHierarchy()) return;
    GameObject* child = ref.Get();
    // A child that was moved elsewhere by an earlier callback is skipped. Going through
    // ActivateTree lets a child that was frozen itself thaw with its own kept state.
    if (child && child->activeSelf() && child->parentObject() == object) ActivateTree(child);
  }
}

// Works from the parent down, the same order as activation. Routines are stopped or frozen before
// OnDisable, so one that OnDisable starts is not caught by that step.
void Scene::DeactivateTree(GameObject* object, bool freeze) {
  Ref<GameObject> keep(object);
  std::vector<Ref<Behaviour>> behaviours;
  for (auto& c : object->_components)
    if (auto* b = dynamic_cast<Behaviour*>(c.get())) behaviours.emplace_back(b);
  for (auto& ref : behaviours) {
    Behaviour* b = ref.Get();
    if (!b) continue;
    if (freeze) {
      Engine::Instance().routines().Freeze(b);
      // Marks the behaviour as one whose routines ThawTree has to resume or end.
      b->_frozen = true;
    } else {
      Engine::Instance().routines().StopAll(b);
    }
    if (b->_live) DisableBehaviour(b);
  }
  if (!keep) return;
  std::vector<Ref<GameObject>> children;
  for (Transform* t : object->transform()->children()) children.emplace_back(t->gameObject());
  for (auto& ref : children) {
    GameObject* child = ref.Get();
    // Children switched off themselves were already inactive in the hierarchy, so their behaviours
    // have had their OnDisable.
    if (child && child->activeSelf()) DeactivateTree(child, freeze);
  }
}

namespace {
// The objects whose state a freeze of root keeps: all below it, inactive ones included,
// but not those below another frozen object, which keeps its own.
void CollectKept(GameObject* object, GameObject* root, std::vector<Ref<GameObject>>& out) {
  if (object != root && object->IsFrozen()) return;
  out.emplace_back(object);
  for (Transform* c : object->transform()->children()) CollectKept(c->gameObject(), root, out);
}

std::vector<Ref<GameObject>> KeptObjects(GameObject* root) {
  std::vector<Ref<GameObject>> out;
  CollectKept(root, root, out);
  return out;
}
}  // namespace

void Scene::RunFreezeHooks(GameObject* root, bool frozen) {
  // Without hooks the tree need not be collected.
  if (_freezeHooks.empty()) return;
  std::vector<GameObject*> objects;
  for (auto& ref : KeptObjects(root)) objects.push_back(ref.Get());
  for (auto& hook : _freezeHooks) Guarded([&] { hook(objects, frozen); });
}

void Scene::FreezeTree(GameObject* root) {
  Ref<GameObject> keep(root);
  RunFreezeHooks(root, true);  // first, so what the OnDisable hooks start runs as usual
  if (keep) DeactivateTree(root, true);
}

void Scene::ThawTree(GameObject* root) {
  Ref<GameObject> keep(root);
  // Cleared before the callbacks, so that a set flag afterwards can only mean a new freeze. The
  // behaviours' own flags stay set until their OnEnable calls are done.
  root->_frozen = false;
  ActivateObjects(root);  // the kept behaviours' OnEnable sees IsFrozen()
  if (!keep || root->_frozen) return;  // destroyed, or frozen again, by an OnEnable
  // Routines go on where their object is active again; elsewhere (an object deactivated
  // meanwhile) they end, as a deactivation ends them.
  std::vector<Ref<Behaviour>> kept;
  for (auto& ref : KeptObjects(root))
    for (auto& c : ref->_components)
      if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->_frozen) kept.emplace_back(b);
  for (auto& ref : kept) {
    Behaviour* b = ref.Get();
    // Ending an earlier behaviour's routines can destroy this one or clear its flag, so both are
    // tested at its turn.
    if (!b || !b->_frozen) continue;
    b->_frozen = false;
    // Timed waits move by the length of the freeze: one due at 10, frozen at 8 and thawed at 20,
    // is now due at 22.
    if (b->gameObject()->activeInHierarchy()) Engine::Instance().routines().Thaw(b);
    else Engine::Instance().routines().StopAll(b);  // may run a routine's destructors
  }
  if (keep && !root->_frozen) RunFreezeHooks(root, false);
}

void Scene::EnableBehaviour(Behaviour* b) {
  // Set first, so a nested enable request during the calls below finds the behaviour live and does
  // nothing.
  b->_live = true;
  if (b->_callbacks & CallbackUpdate) AddToList(0, b);
  if (b->_callbacks & CallbackFixedUpdate) AddToList(1, b);
  if (b->_callbacks & CallbackLateUpdate) AddToList(2, b);
  // Disabling and enabling again before the first Start queues it twice; RunPendingStarts skips
  // the second entry.
  if (!b->_started) _pendingStart.emplace_back(b);
  if (b->_scopesSlot) {
    Ref<Behaviour> keep(b);
    ScopedConnections::SetLive(b, true);
    // Switching the connections on may disable or destroy the behaviour, and then OnEnable must
    // not follow.
    if (!keep || !b->_live) return;
  }
  Guarded([b] { b->OnEnable(); });
}

// Leaves the frame lists before OnDisable runs, so an OnDisable that enables the behaviour again
// can enter them anew.
void Scene::DisableBehaviour(Behaviour* b) {
  b->_live = false;
  for (int i = 0; i < 3; ++i) RemoveFromList(i, b);
  if (!b->_scopesSlot) {
    Guarded([b] { b->OnDisable(); });
    return;
  }
  Ref<Behaviour> keep(b);
  Guarded([b] { b->OnDisable(); });
  // If OnDisable enabled the behaviour again, its connections have to stay on.
  if (keep && !b->_live) ScopedConnections::SetLive(b, false);
}

void Scene::AddToList(int which, Behaviour* b) {
  if (b->_listIndex[which] >= 0) return;
  auto& list = _lists[which];
  b->_listIndex[which] = static_cast<std::int32_t>(list.items.size());
  list.items.push_back(b);
}

// Leaves a hole instead of erasing, because erasing would shift entries under a running Walk and
// make the stored indices wrong. Removing B from [A, B, C] gives [A, null, C] and C keeps index 2;
// Compact later makes it [A, C] and gives C index 1.
void Scene::RemoveFromList(int which, Behaviour* b) {
  auto idx = b->_listIndex[which];
  if (idx < 0) return;
  _lists[which].items[static_cast<std::size_t>(idx)] = nullptr;
  _lists[which].holes = true;
  b->_listIndex[which] = -1;
}

void Scene::Compact(int which) {
  auto& list = _lists[which];
  std::size_t out = 0;
  for (std::size_t i = 0; i < list.items.size(); ++i) {
    Behaviour* b = list.items[i];
    if (!b) continue;
    b->_listIndex[which] = static_cast<std::int32_t>(out);
    list.items[out++] = b;
  }
  list.items.resize(out);
  list.holes = false;
}

void Scene::Walk(int which, void (Behaviour::*hook)()) {
  auto& list = _lists[which];
  // Positions may move only when no walk of this list is running; a nested walk therefore leaves
  // the holes in place.
  if (list.walking == 0 && list.holes) Compact(which);
  ++list.walking;
  // The length is fixed here, so entries added by a hook wait for the next walk. Items are still
  // read by index, since such an addition may reallocate the vector.
  const std::size_t n = list.items.size();
  for (std::size_t i = 0; i < n; ++i) {
    Behaviour* b = list.items[i];
    if (!b || !b->_started) continue;
    // Caught per behaviour, so one that throws neither ends the walk for the others nor leaves the
    // walking count raised.
    try {
      (b->*hook)();
    } catch (...) {
      Debug::LogCurrentException();
    }
  }
  --list.walking;
}

void Scene::RunPendingStarts() {
  // Behaviours enabled by a Start get theirs in the next round of the same call. After 16 rounds
  // the remainder stays queued for the next call, which keeps an endless chain of new objects from
  // blocking the frame.
  for (int round = 0; round < 16 && !_pendingStart.empty(); ++round) {
    auto pending = std::move(_pendingStart);
    _pendingStart.clear();
    for (auto& ref : pending) {
      Behaviour* b = ref.Get();
      // One disabled before its turn is dropped here; EnableBehaviour queues it again because
      // _started is still false.
      if (!b || !b->_live || b->_started) continue;
      b->_started = true;
      Guarded([b] { b->Start(); });
    }
  }
}

void Scene::RunFixedUpdate() { Walk(1, &Behaviour::FixedUpdate); }
void Scene::RunUpdate() { Walk(0, &Behaviour::Update); }
void Scene::RunLateUpdate() { Walk(2, &Behaviour::LateUpdate); }

void Scene::Broadcast(const std::function<void(Behaviour*)>& call) {
  std::vector<Ref<Behaviour>> targets;
  ForEachObject([&](GameObject* o) {
    for (auto& c : o->_components)
      if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->_live) targets.emplace_back(b);
  }, false);
  // Tested again because an earlier receiver may have disabled or destroyed this one.
  for (auto& ref : targets)
    if (Behaviour* b = ref.Get(); b && b->_live) Guarded([&] { call(b); });
}

void Scene::BroadcastFocus(bool hasFocus) { Broadcast([hasFocus](Behaviour* b) { b->OnApplicationFocus(hasFocus); }); }
void Scene::BroadcastPause(bool paused) { Broadcast([paused](Behaviour* b) { b->OnApplicationPause(paused); }); }
void Scene::BroadcastQuit() { Broadcast([](Behaviour* b) { b->OnApplicationQuit(); }); }

// ---- destruction ----

void Scene::QueueDestroy(Object* target) {
  if (auto* go = dynamic_cast<GameObject*>(target)) {
    // Objects are queued once. A component can be queued twice, and the later entry is skipped
    // when its Ref has become empty.
    if (go->_destroyQueued) return;
    go->_destroyQueued = true;
  }
  _destroyQueue.emplace_back(target);
}

void Scene::FlushDestroyQueue() {
  // Destroys queued by OnDestroy are handled in the same flush, up to 64 rounds; what is left
  // waits for the next flush.
  for (int round = 0; round < 64 && !_destroyQueue.empty(); ++round) {
    auto queue = std::move(_destroyQueue);
    _destroyQueue.clear();
    for (auto& ref : queue)
      if (Object* o = ref.Get()) DestroyNow(o);
  }
}

void Scene::DestroyNow(Object* target) {
  if (auto* go = dynamic_cast<GameObject*>(target)) DestroyObjectNow(go);
  else if (auto* c = dynamic_cast<Component*>(target)) DestroyComponentNow(c);
}

namespace {
void CollectTree(GameObject* go, std::vector<Ref<GameObject>>& out) {
  out.emplace_back(go);
  for (Transform* c : go->transform()->children()) CollectTree(c->gameObject(), out);
}
}  // namespace

// Runs in whole passes over the tree: deactivate, stop routines and call the destroy hooks, call
// OnDestroy, then unlink and free. Freeing comes last so that an OnDestroy can still reach other
// objects of its tree.
void Scene::DestroyObjectNow(GameObject* object) {
  Ref<GameObject> keep(object);
  if (object->activeInHierarchy()) DeactivateTree(object);
  if (!keep) return;
  std::vector<Ref<GameObject>> tree;
  CollectTree(object, tree);
  for (auto& ref : tree) {
    GameObject* go = ref.Get();
    if (!go) continue;
    for (auto& c : go->_components)
      if (auto* b = dynamic_cast<Behaviour*>(c.get())) Engine::Instance().routines().StopAll(b);
    for (auto& hook : _destroyHooks) Guarded([&] { hook(go); });
  }
  for (auto& ref : tree) {
    GameObject* go = ref.Get();
    if (!go) continue;
    std::vector<Ref<Behaviour>> behaviours;
    for (auto& c : go->_components)
      if (auto* b = dynamic_cast<Behaviour*>(c.get())) behaviours.emplace_back(b);
    for (auto& bref : behaviours) {
      Behaviour* b = bref.Get();
      if (!b || b->_destroyed) continue;
      b->_destroyed = true;
      // A behaviour that never had Awake gets no OnDestroy either.
      if (b->_awoken) Guarded([b] { b->OnDestroy(); });
    }
  }
  if (!keep) return;
  Transform* t = object->transform();
  if (t->_parent) {
    auto& siblings = t->_parent->_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), t), siblings.end());
    t->_parent = nullptr;
  } else {
    DetachFromRoots(t);
  }
  FreeTree(object);
}

// Frees children before their parent and runs no lifecycle callbacks; the callers do that
// beforehand where it is wanted.
void Scene::FreeTree(GameObject* object) {
  auto children = object->transform()->_children;
  for (Transform* c : children) FreeTree(c->gameObject());
  for (auto& c : object->_components)
    if (auto* b = dynamic_cast<Behaviour*>(c.get()))
      for (int i = 0; i < 3; ++i) RemoveFromList(i, b);
  std::size_t idx = object->_sceneIndex;
  if (idx >= _objects.size() || _objects[idx].get() != object) return;
  // Removes by swapping with the last entry: freeing B from [A, B, C, D] gives [A, D, C], and D's
  // _sceneIndex changes from 3 to 1. The order of _objects therefore means nothing; _roots holds
  // the order.
  if (idx != _objects.size() - 1) {
    std::swap(_objects[idx], _objects.back());
    _objects[idx]->_sceneIndex = idx;
  }
  // Taken out of the vector before it is deleted, so _objects is already consistent when the
  // destructors run.
  auto owned = std::move(_objects.back());
  _objects.pop_back();
  owned.reset();
}

void Scene::DestroyComponentNow(Component* component) {
  if (dynamic_cast<Transform*>(component)) {
    Debug::LogError("Destroying the Transform of '" + component->name() + "' is not allowed; destroy the object");
    return;
  }
  Ref<Component> keep(component);
  if (auto* b = dynamic_cast<Behaviour*>(component)) {
    // Same order as for a whole object: routines, OnDisable, OnDestroy, then removal from the
    // lists and from the object.
    Engine::Instance().routines().StopAll(b);
    if (b->_live) DisableBehaviour(b);
    if (!keep) return;
    if (!b->_destroyed) {
      b->_destroyed = true;
      if (b->_awoken) Guarded([b] { b->OnDestroy(); });
    }
    if (!keep) return;
    for (int i = 0; i < 3; ++i) RemoveFromList(i, b);
  }
  GameObject* go = component->gameObject();
  auto& list = go->_components;
  auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == component; });
  if (it != list.end()) list.erase(it);
}

void Scene::DestroyAll() {
  _destroyingAll = true;
  // Callbacks may create new roots while the old ones go, hence several rounds, limited to 8.
  for (int guard = 0; guard < 8 && !_roots.empty(); ++guard) {
    std::vector<Ref<GameObject>> roots;
    for (Transform* r : _roots) roots.emplace_back(r->gameObject());
    for (auto& ref : roots)
      if (GameObject* go = ref.Get()) DestroyObjectNow(go);
  }
  // Whatever remains is freed tree by tree without OnDisable or OnDestroy, so no callback can add
  // more objects through them.
  while (!_objects.empty()) {
    Transform* root = _objects.back()->transform()->root();
    DetachFromRoots(root);
    FreeTree(root->gameObject());
  }
  _roots.clear();
  for (auto& l : _lists) l.items.clear();
  _pendingStart.clear();
  _destroyQueue.clear();
  _builtObjects.clear();
  _destroyingAll = false;
}

}  // namespace engine
