/*
 * Init puts the component on a persistent object, and its Start later reaches the platform
 * watchdog through the native bridge, keeping the class name once found.
 */
#include "sdk/core/anrdetector/ANRDetector.h"

#include <stdexcept>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/services/device/NativeBridge.h"

namespace com::quillop::anrdetector {
namespace {
// Built on first use; empty until Start finds the platform class.
std::optional<std::string>& Detector() {
  static std::optional<std::string> detector;
  return detector;
}
}  // namespace

void ANRDetector::Init() {
  auto* object = engine::GameObject::Create("ANRDetector");
  engine::DontDestroyOnLoad(object);
  object->AddComponent<ANRDetector>();
}

const std::optional<std::string>& ANRDetector::detector() { return Detector(); }

void ANRDetector::ResetForTests() { Detector().reset(); }

// A missing class or operation throws; the engine logs it and the app goes on without the
// watchdog.
void ANRDetector::Start() {
  auto& bridge = platform::services::NativeBridge::Instance();
  const std::string className = "ANRDetector";
  if (!bridge.HasClass(className)) throw std::runtime_error("java.lang.ClassNotFoundException: " + className);
  // Recorded before the calls below, so detector() holds the name even when "create" or "start"
  // then fails.
  Detector() = className;
  // Order matters: a failed "create" throws, so "start" is not attempted.
  for (const char* operation : {"create", "start"})
    if (!bridge.CallStatic(className, operation))
      throw std::runtime_error("java.lang.NoSuchMethodError: " + className + "." + operation);
  engine::Debug::Log("ANRDetector created!");
}

}  // namespace com::quillop::anrdetector
