#pragma once
// Kills the app at random moments on one data folder, as a phone does, and restarts it there:
// after each kill both store files are whole and load, the restarted game loads exactly the
// progress they held, and the stored next level never goes back.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace apptest {

struct StoredProgress {
  long nextLevel = -1;  // as the flow prints it: the stored level index + 1
  long money = -1;
};

struct KillReport {
  int kills = 0;
  int duringSave = 0;       // a store file's replacement was being written at the kill
  int loadsChecked = 0;     // restarts that reported their loaded progress before their kill
  long highestLevel = 0;    // the highest stored next level seen
  std::vector<std::string> faults;
};

class KillLoop {
 public:
  KillLoop(std::filesystem::path folder, std::string binary, std::uint64_t seed, int maxDelayMs)
      : _folder(std::move(folder)), _binary(std::move(binary)), _random(seed), _maxDelayMs(maxDelayMs) {}

  KillReport Run(int kills) {
    KillReport report;
    std::filesystem::create_directories(Data());
    long highestLevel = 0;
    for (int i = 0; i < kills; ++i) {
      const auto before = ReadStored(report, "before run " + std::to_string(i + 1));
      // A run killed before it opened its output must not show the last run's.
      std::filesystem::remove(Out());
      const pid_t child = Start();
      const int delay = std::uniform_int_distribution<int>(0, _maxDelayMs)(_random);
      std::this_thread::sleep_for(std::chrono::milliseconds(delay));
      const bool duringSave = std::filesystem::exists(Data() / "settings.json.tmp") ||
                              std::filesystem::exists(Data() / "playerData.bin.tmp");
      ::kill(child, SIGKILL);
      int status = 0;
      ::waitpid(child, &status, 0);
      ++report.kills;
      if (duringSave) ++report.duringSave;
      const std::string at = "kill " + std::to_string(i + 1) + " after " + std::to_string(delay) + " ms";

      if (const auto loaded = LoadedProgress(); loaded && before && before->money >= 0) {
        ++report.loadsChecked;
        if (loaded->nextLevel != before->nextLevel || loaded->money != before->money)
          report.faults.push_back(at + ": the game loaded next level " + std::to_string(loaded->nextLevel) +
                                  ", money " + std::to_string(loaded->money) + " where the files held " +
                                  std::to_string(before->nextLevel) + ", " + std::to_string(before->money));
      }
      const auto after = ReadStored(report, at);
      if (after) {
        if (after->nextLevel < highestLevel)
          report.faults.push_back(at + ": the stored next level went back from " + std::to_string(highestLevel) +
                                  " to " + std::to_string(after->nextLevel));
        highestLevel = std::max(highestLevel, after->nextLevel);
      }
      report.highestLevel = highestLevel;
    }
    return report;
  }

 private:
  std::filesystem::path Data() const { return _folder / "data"; }
  std::filesystem::path Out() const { return _folder / "out.txt"; }

  pid_t Start() const {
    std::fflush(nullptr);  // the child must not write out this process's buffered output again
    const pid_t child = ::fork();
    if (child == 0) {
      std::vector<std::string> arguments = {_binary,  "--data-dir", Data().string(), "--autoplay", "mixed",
                                            "--levels", "100000",    "--log-level",   "error"};
      std::vector<char*> argv;
      for (auto& a : arguments) argv.push_back(a.data());
      argv.push_back(nullptr);
      std::freopen(Out().c_str(), "w", stdout);
      std::freopen("/dev/null", "w", stderr);
      ::execv(_binary.c_str(), argv.data());
      ::_exit(127);
    }
    return child;
  }

  static std::optional<std::string> Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // UTF-16LE to text; units outside ASCII (only ever inside strings) become '?'.
  static std::optional<std::string> DecodeUtf16Le(const std::string& bytes) {
    if (bytes.size() % 2 != 0) return std::nullopt;
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
      const unsigned unit = static_cast<unsigned char>(bytes[i]) | (static_cast<unsigned char>(bytes[i + 1]) << 8);
      if (i == 0 && unit == 0xFEFF) continue;
      text.push_back(unit < 0x80 ? static_cast<char>(unit) : '?');
    }
    return text;
  }

  // The progress the files hold, with every fault of the files noted; none before the first save.
  std::optional<StoredProgress> ReadStored(KillReport& report, const std::string& at) const {
    for (const char* name : {"settings.json.corrupt", "playerData.bin.corrupt"})
      if (std::filesystem::exists(Data() / name)) {
        report.faults.push_back(at + ": " + name + " exists: a store file was found damaged");
        std::filesystem::remove(Data() / name);
      }
    const auto data = Read(Data() / "playerData.bin");
    if (data) {
      const auto text = DecodeUtf16Le(*data);
      if (!text || !nlohmann::json::accept(*text)) report.faults.push_back(at + ": playerData.bin is not whole JSON");
    }
    const auto settings = Read(Data() / "settings.json");
    // None before the settings store's first save (the SDK store may have written already).
    if (!settings) return std::nullopt;
    if (!nlohmann::json::accept(*settings)) {
      report.faults.push_back(at + ": settings.json is not whole JSON (" + std::to_string(settings->size()) + " bytes)");
      return std::nullopt;
    }
    const auto json = nlohmann::json::parse(*settings);
    auto stored = [&json](const char* key, long fallback) {
      return json.contains(key) && json[key].contains("i") ? json[key]["i"].get<long>() : fallback;
    };
    // Money not stored yet is the game's default, which the file does not tell: not compared.
    return StoredProgress{stored("__FISHLEVELSAVEKEY__", 0) + 1, stored("__SCORESAVEKEY__", -1)};
  }

  // What the killed run reported loading at its start, if it got that far.
  std::optional<StoredProgress> LoadedProgress() const {
    const auto out = Read(Out());
    if (!out) return std::nullopt;
    const std::string label = "progress loaded: next level ";
    const auto at = out->find(label);
    if (at == std::string::npos) return std::nullopt;
    const auto end = out->find('\n', at);
    if (end == std::string::npos) return std::nullopt;  // cut mid-line
    StoredProgress loaded;
    if (std::sscanf(out->c_str() + at + label.size(), "%ld, money %ld", &loaded.nextLevel, &loaded.money) != 2)
      return std::nullopt;
    return loaded;
  }

  std::filesystem::path _folder;
  std::string _binary;
  std::mt19937_64 _random;
  int _maxDelayMs;
};

}  // namespace apptest
