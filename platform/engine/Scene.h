#pragma once
// The one scene: owns every GameObject, keeps the roots in order, runs the lifecycle
// transitions and the per-frame walks. Lists that are walked tolerate changes from inside
// the callbacks: removed entries are skipped, entries added during a walk start with the
// next walk.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"

namespace engine {

class Scene {
 public:
  Scene();
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  GameObject* CreateObject(std::string name, Transform* parent);
  const std::vector<Transform*>& roots() const { return _roots; }
  std::size_t objectCount() const { return _objects.size(); }

  // Every object, roots in order and each tree depth first.
  void ForEachObject(const std::function<void(GameObject*)>& visit, bool includeInactive = true) const;

  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    T* found = nullptr;
    ForEachObject([&](GameObject* o) {
      if (!found && (includeInactive || o->activeInHierarchy())) found = o->GetComponent<T>();
    });
    return found;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    ForEachObject([&](GameObject* o) {
      if (includeInactive || o->activeInHierarchy())
        for (T* t : o->GetComponents<T>()) out.push_back(t);
    });
    return out;
  }

  // Template building: while a build is open, new components are not woken; at the end
  // of the outermost build every object it touched that is active in the hierarchy gets
  // Awake and OnEnable, so fields set by the builder are there before Awake.
  void BeginBuild();
  void EndBuild();
  bool IsBuilding() const { return _buildDepth > 0; }

  // Lifecycle transitions (called by GameObject, Transform and Behaviour).
  void OnComponentAttached(Component* component);
  void OnHierarchyActivationChanged(GameObject* object, bool wasActiveInHierarchy);
  void OnBehaviourEnabledChanged(Behaviour* behaviour);
  void AttachToRoots(Transform* t, int index = -1);
  void DetachFromRoots(Transform* t);
  // The deactivation of GameObject::Freeze: the tree's behaviours are disabled with their
  // routines kept, and the freeze hooks keep the rest; the object's next activation thaws it.
  void FreezeTree(GameObject* root);

  // Destruction.
  void QueueDestroy(Object* target);
  void DestroyNow(Object* target);
  void FlushDestroyQueue();
  void DestroyAll();

  // Frame walks.
  void RunPendingStarts();
  void RunFixedUpdate();
  void RunUpdate();
  void RunLateUpdate();
  void BroadcastFocus(bool hasFocus);
  void BroadcastPause(bool paused);
  void BroadcastQuit();

  // Called for every object just before it is destroyed (tweens and timers of other
  // engine systems are dropped here).
  using DestroyHook = std::function<void(GameObject*)>;
  void AddDestroyHook(DestroyHook hook) { _destroyHooks.push_back(std::move(hook)); }
  // Called with the objects of a tree when it is frozen and again when it is thawed (tweens
  // and delayed calls of other engine systems are held here).
  using FreezeHook = std::function<void(const std::vector<GameObject*>&, bool frozen)>;
  void AddFreezeHook(FreezeHook hook) { _freezeHooks.push_back(std::move(hook)); }

 private:
  struct FrameList {
    std::vector<Behaviour*> items;
    int walking = 0;
    bool holes = false;
  };

  void ActivateTree(GameObject* object);
  void ActivateObjects(GameObject* object);
  void DeactivateTree(GameObject* object, bool freeze = false);
  void ThawTree(GameObject* root);
  void RunFreezeHooks(GameObject* root, bool frozen);
  void WakeComponent(Component* component);
  void EnableBehaviour(Behaviour* b);
  void DisableBehaviour(Behaviour* b);
  void AddToList(int which, Behaviour* b);
  void RemoveFromList(int which, Behaviour* b);
  void Compact(int which);
  void Walk(int which, void (Behaviour::*hook)());
  void DestroyObjectNow(GameObject* object);
  void DestroyComponentNow(Component* component);
  void FreeTree(GameObject* object);
  void Broadcast(const std::function<void(Behaviour*)>& call);

  std::vector<std::unique_ptr<GameObject>> _objects;
  std::vector<Transform*> _roots;
  FrameList _lists[3];  // update, fixed update, late update
  std::vector<Ref<Behaviour>> _pendingStart;
  std::vector<Ref<Object>> _destroyQueue;
  int _buildDepth = 0;
  std::vector<Ref<GameObject>> _builtObjects;
  std::vector<DestroyHook> _destroyHooks;
  std::vector<FreezeHook> _freezeHooks;
  bool _destroyingAll = false;
};

}  // namespace engine
