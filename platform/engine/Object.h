#pragma once
// Base of everything the scene owns (objects and components), and the weak handle Ref<T>
// that code holds to things it does not own: a Ref to something destroyed tests false.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace engine {

class Object;

namespace detail {
// Shared between an object and the Refs to it; cleared when the object is destroyed.
struct Life {
  Object* object = nullptr;
};
}  // namespace detail

// Thrown when code reaches through a Ref whose target is gone. Engine callbacks catch it
// like any other exception: logged, and the frame goes on.
class MissingReferenceException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // Unique for the process; never reused.
  std::uint64_t InstanceId() const { return _instanceId; }
  bool IsAlive() const { return _life->object != nullptr; }
  const std::shared_ptr<detail::Life>& LifeHandle() const { return _life; }

 protected:
  // Called by the owner just before the object is freed: every Ref to it tests false.
  void MarkDead() { _life->object = nullptr; }

 private:
  std::shared_ptr<detail::Life> _life;
  std::uint64_t _instanceId;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) {  // NOLINT: implicit on purpose, as fields are set from raw pointers
    if (target) {
      _life = static_cast<const Object*>(target)->LifeHandle();
      _ptr = target;
    }
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  // The target, or nullptr once it is gone.
  T* Get() const { return (_life && _life->object) ? _ptr : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const {
    T* p = Get();
    if (!p) throw MissingReferenceException("The object of type '" + std::string(TypeName()) +
                                            "' has been destroyed or was never set");
    return p;
  }
  T& operator*() const { return *operator->(); }
  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }
  void Reset() {
    _life.reset();
    _ptr = nullptr;
  }
  // True when set to something that has since been destroyed (not merely never set).
  bool IsDestroyed() const { return _life && !_life->object; }

 private:
  static const char* TypeName() { return "Object"; }
  std::shared_ptr<detail::Life> _life;
  T* _ptr = nullptr;
};

}  // namespace engine
