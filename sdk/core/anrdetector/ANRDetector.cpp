#include "sdk/core/anrdetector/ANRDetector.h"

#include <stdexcept>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/services/watchdog/AnrWatchdog.h"

namespace com::quillop::anrdetector {
namespace {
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
  using services::watchdog::AnrWatchdog;
  if (!AnrWatchdog::HasClass(AnrWatchdog::ClassName))
    throw std::runtime_error("java.lang.ClassNotFoundException: " + std::string(AnrWatchdog::ClassName));
  Detector() = std::string(AnrWatchdog::ClassName);
  AnrWatchdog::CallStatic(*Detector(), "create");
  AnrWatchdog::CallStatic(*Detector(), "start");
  engine::Debug::Log("ANRDetector created!");
}

}  // namespace com::quillop::anrdetector
