/*
 * Keeps the application's state in one process-wide record that the static accessors read and
 * write. Setters only store their value; SimulateBackground and Quit also notify the scene and
 * save the settings store.
 */
#include "platform/engine/Application.h"

#include "platform/engine/Engine.h"
#include "platform/engine/SettingsStore.h"

namespace engine {
namespace {
struct AppState {
  std::filesystem::path dataFolder;
  std::string version = "1.0.0";
  int versionCode = 1;
  int targetFrameRate = -1;
  bool multiTouch = false;
  NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
  bool focused = true;
  bool quitting = false;
};
// Built on first use, so it is ready even for callers that run during static initialisation.
AppState& S() {
  static AppState s;
  return s;
}
}  // namespace

const std::filesystem::path& Application::persistentDataPath() { return S().dataFolder; }
const std::string& Application::version() { return S().version; }
int Application::versionCode() { return S().versionCode; }
void Application::SetVersion(std::string name, int code) {
  S().version = std::move(name);
  S().versionCode = code;
}
int Application::targetFrameRate() { return S().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { S().targetFrameRate = fps; }
bool Application::multiTouchEnabled() { return S().multiTouch; }
void Application::SetMultiTouchEnabled(bool enabled) { S().multiTouch = enabled; }
NetworkReachability Application::internetReachability() { return S().reachability; }
void Application::SetInternetReachability(NetworkReachability r) { S().reachability = r; }
bool Application::isFocused() { return S().focused; }
bool Application::isQuitting() { return S().quitting; }

void Application::SimulateBackground(double seconds) {
  if (!Engine::Exists()) return;
  auto& scene = Engine::Instance().scene();
  // Changed before the broadcast, so handlers that read isFocused() already see the new value.
  S().focused = false;
  scene.BroadcastFocus(false);
  scene.BroadcastPause(true);
  // Saving after the pause broadcast includes settings that handlers write while it runs.
  SettingsStore::Save();
  if (seconds > 0) Engine::Instance().SkipClock(seconds);
  scene.BroadcastPause(false);
  S().focused = true;
  scene.BroadcastFocus(true);
}

void Application::Quit() {
  if (S().quitting) return;
  // Set before the broadcast, so a handler that calls Quit again returns at once.
  S().quitting = true;
  if (Engine::Exists()) Engine::Instance().scene().BroadcastQuit();
  SettingsStore::Save();
}

void Application::Reset(const std::filesystem::path& dataFolder) {
  // Only the version name and code carry over; the rest returns to its defaults, such as frame
  // rate -1. Filling a separate copy first keeps dataFolder valid even if it refers to the old
  // state.
  AppState fresh;
  fresh.dataFolder = dataFolder;
  fresh.version = S().version;
  fresh.versionCode = S().versionCode;
  S() = fresh;
}

}  // namespace engine
