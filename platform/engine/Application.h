#pragma once
// The application: data folder, version, frame rate, multi-touch, reachability, focus and
// pause, quit.
#include <filesystem>
#include <string>

namespace engine {

enum class NetworkReachability { NotReachable = 0, ReachableViaCarrierDataNetwork = 1, ReachableViaLocalAreaNetwork = 2 };

class Application {
 public:
  static const std::filesystem::path& persistentDataPath();
  static const std::string& version();
  static int versionCode();
  static void SetVersion(std::string name, int code);
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
  static bool multiTouchEnabled();
  static void SetMultiTouchEnabled(bool enabled);
  static NetworkReachability internetReachability();
  static void SetInternetReachability(NetworkReachability reachability);
  static bool isFocused();
  static bool isQuitting();

  // Between frames: focus lost, pause, the real clock moves on by the seconds while game
  // time stands still, unpause, focus gained.
  static void SimulateBackground(double seconds);
  // Sends the quit notification to every component and saves the settings store; the
  // engine's owner ends the run when it sees isQuitting.
  static void Quit();

 private:
  friend class Engine;
  static void Reset(const std::filesystem::path& dataFolder);
};

}  // namespace engine
