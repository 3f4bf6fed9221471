/*
 * Links components to their object and passes a behaviour's enabled switch and routines on to the
 * engine's scene and routine runner. Without an engine, switching only stores the flag and
 * starting a routine returns an empty handle.
 */
#include "platform/engine/Component.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ScopedConnections.h"

namespace engine {

Component::~Component() = default;

Transform* Component::transform() const { return _gameObject ? _gameObject->transform() : nullptr; }

const std::string& Component::name() const {
  static const std::string empty;
  return _gameObject ? _gameObject->name : empty;
}

Behaviour::~Behaviour() {
  if (_scopesSlot) ScopedConnections::OwnerGone(this);
}

void Behaviour::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  // Stored before the scene is told, so the scene's handler already reads the new value; setting
  // the same value again notifies nobody.
  _enabled = enabled;
  if (gameObject() && Engine::Exists()) Engine::Instance().scene().OnBehaviourEnabledChanged(this);
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
  if (!Engine::Exists()) return {};
  if (!gameObject() || !gameObject()->activeInHierarchy() || _destroyed) {
    Debug::LogError("Routine couldn't be started because the game object '" + name() + "' is inactive!");
    return {};
  }
  return Engine::Instance().routines().Start(this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle& handle) {
  handle.Stop();
}

void Behaviour::StopAllRoutines() {
  if (Engine::Exists()) Engine::Instance().routines().StopAll(this);
}

}  // namespace engine
