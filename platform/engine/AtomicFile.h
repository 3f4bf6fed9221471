#pragma once
// Whole-file writes that never leave a partial file: the bytes go to "<path>.tmp", are
// flushed, and the temporary file is renamed over the old one.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class AtomicFile {
 public:
  // False (with an error logged) when the file could not be written; the old file is kept.
  static bool Write(const std::filesystem::path& path, std::string_view bytes);
  static std::optional<std::string> Read(const std::filesystem::path& path);

  // Test switch: the next writes stop after the temporary file, before the rename, as a
  // crash there would.
  static void SetInterruptBeforeRenameForTests(bool interrupt);
};

}  // namespace engine
