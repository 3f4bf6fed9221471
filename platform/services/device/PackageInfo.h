#pragma once
// Stand-in for the package manager's view of the installed app: version name and code.
// They follow the engine's Application version unless a test sets its own.
#include <optional>
#include <string>

namespace platform::services {

class PackageInfo {
 public:
  static PackageInfo& Instance();

  std::string VersionName() const;
  int VersionCode() const;

  void SetVersion(std::string name, int code);
  void Reset();

 private:
  std::optional<std::string> _name;
  std::optional<int> _code;
};

}  // namespace platform::services
