#pragma once
// Components live on a GameObject, which owns them. Behaviour adds the `enabled` switch and
// the lifecycle hooks the engine calls: Awake once when the object is first active in the
// hierarchy; OnEnable/OnDisable each time the component becomes, or stops being, active and
// enabled; Start once before its first Update; OnDestroy at destruction.
// A freeze of the object's tree (GameObject::Freeze) is a deactivation that keeps what runs
// for the next activation; IsFrozen() tells the hooks of that deactivation and activation.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;
class ScopedConnections;

class Component : public Object {
 public:
  ~Component() override;

  GameObject* gameObject() const { return _gameObject; }
  Transform* transform() const;
  const std::string& name() const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;

 protected:
  Component() = default;

 private:
  friend class GameObject;
  GameObject* _gameObject = nullptr;
};

// Which per-frame hooks a behaviour takes part in; engine components opt out of what they
// do not use, so the frame walks only what needs it.
enum FrameCallbacks : std::uint8_t {
  CallbackNone = 0,
  CallbackUpdate = 1,
  CallbackFixedUpdate = 2,
  CallbackLateUpdate = 4,
  CallbackAll = 7,
};

class Behaviour : public Component {
 public:
  ~Behaviour() override;
  bool enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  // Active in the hierarchy, enabled, and its OnEnable has run.
  bool isActiveAndEnabled() const { return _live; }

  // Routines run on this behaviour; they stop when its object is deactivated or destroyed.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle& handle);
  void StopAllRoutines();

  // Lifecycle, called by the engine; every call is guarded so an exception is logged.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  // Physics contacts, delivered at fixed steps.
  virtual void OnTriggerEnter(Collider* /*other*/) {}
  virtual void OnTriggerStay(Collider* /*other*/) {}
  virtual void OnTriggerExit(Collider* /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}

  bool HasAwoken() const { return _awoken; }
  bool HasStarted() const { return _started; }
  // Deactivated by a freeze and not active again yet: true in the OnDisable of the freeze
  // and the OnEnable of the thaw, so a component keeps its state across them.
  bool IsFrozen() const { return _frozen; }
  std::uint8_t frameCallbacks() const { return _callbacks; }

 protected:
  Behaviour() = default;
  // Called from a constructor: the per-frame hooks this behaviour uses.
  void SetFrameCallbacks(std::uint8_t callbacks) { _callbacks = callbacks; }

 private:
  friend class Scene;
  friend class ScopedConnections;

  bool _enabled = true;
  bool _awoken = false;
  bool _started = false;
  bool _live = false;  // OnEnable ran and OnDisable has not
  bool _destroyed = false;
  bool _frozen = false;
  std::uint8_t _callbacks = CallbackAll;
  std::int32_t _listIndex[3] = {-1, -1, -1};  // slots in the scene's frame lists
  std::uint32_t _scopesSlot = 0;  // its scoped connections that live while it is enabled; 0: none
};

}  // namespace engine
