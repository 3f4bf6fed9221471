#pragma once
// What every fuzz target shares: a broken rule aborts with its reason (libFuzzer then saves the
// input), a scratch folder of the process's own, the log lines an input produced.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Log.h"

namespace fuzzsupport {

[[noreturn]] inline void Broken(const std::string& rule) {
  std::fprintf(stderr, "rule broken: %s\n", rule.c_str());
  std::abort();
}

inline void Check(bool holds, const std::string& rule) {
  if (!holds) Broken(rule);
}

inline std::filesystem::path Scratch() {
  // Removed when the process ends.
  struct Folder {
    std::filesystem::path path;
    ~Folder() {
      std::error_code ec;
      std::filesystem::remove_all(path, ec);
    }
  };
  static const Folder folder{[] {
    // In memory where the machine has it: the targets write a file per input.
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    auto path = base / ("verimo-fuzz-" + std::to_string(::getpid()));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    return path;
  }()};
  return folder.path;
}

inline void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The log lines written since the last Take(), kept off the terminal.
class LogLines {
 public:
  LogLines() {
    engine::Debug::SetStderrEnabled(false);
    engine::Debug::AddThreadedHook([this](const engine::LogEntry& entry) {
      std::lock_guard lock(_mutex);
      _lines.push_back(entry.message);
    });
  }
  std::vector<std::string> Take() {
    std::lock_guard lock(_mutex);
    return std::exchange(_lines, {});
  }

 private:
  std::mutex _mutex;
  std::vector<std::string> _lines;
};

}  // namespace fuzzsupport
