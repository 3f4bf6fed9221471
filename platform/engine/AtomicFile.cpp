/*
 * Replaces and reads whole files. Write reaches the rename only after each earlier step on the
 * temporary file has succeeded, and an atomic switch lets tests stop it just before.
 */
#include "platform/engine/AtomicFile.h"

#include <atomic>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>

#include <unistd.h>

#include "platform/engine/Log.h"

namespace engine {
namespace {
std::atomic<bool> g_interruptBeforeRename{false};
}

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view bytes) {
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  std::filesystem::path tmp = path;
  // Appended to the full name, as in save.json.tmp, so the file shares the target's folder and the
  // rename stays on one file system.
  tmp += ".tmp";
  std::FILE* f = std::fopen(tmp.c_str(), "wb");
  if (!f) {
    Debug::LogError("Could not write " + tmp.string());
    return false;
  }
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // The call stands before "&& ok" so that it runs even after a failure; fclose below must, to
  // release the handle.
  ok = std::fflush(f) == 0 && ok;
  ok = ::fsync(::fileno(f)) == 0 && ok;
  ok = std::fclose(f) == 0 && ok;
  if (!ok) {
    Debug::LogError("Could not write " + tmp.string());
    std::filesystem::remove(tmp, ec);
    return false;
  }
  // Leaves the temporary file behind; the next Write truncates it.
  if (g_interruptBeforeRename.load()) return false;
  std::filesystem::rename(tmp, path, ec);
  if (ec) {
    Debug::LogError("Could not replace " + path.string() + ": " + ec.message());
    std::filesystem::remove(tmp, ec);
    return false;
  }
  return true;
}

std::optional<std::string> AtomicFile::Read(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void AtomicFile::SetInterruptBeforeRenameForTests(bool interrupt) {
  g_interruptBeforeRename.store(interrupt);
}

}  // namespace engine
