/*
 * Appends events as single JSON lines to one file shared by the whole process. Open selects the
 * file, Append builds a line and writes it, and Close is an Open with an empty path. All of them
 * work on one static sink whose mutex guards the stream, the path and the flag that limits error
 * logging.
 */
#include "platform/services/common/EventsFile.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace platform::services {
namespace {

struct Sink {
  std::mutex mutex;
  std::filesystem::path path;
  std::ofstream out;
  bool failureLogged = false;
};

Sink& S() {
  static Sink s;
  return s;
}

}  // namespace

void EventsFile::Open(const std::filesystem::path& path) {
  auto& s = S();
  std::lock_guard lock(s.mutex);
  s.out.close();
  // close() sets the fail bit when no file was open, and earlier write errors stay set too, so the
  // state is cleared before the stream is reused.
  s.out.clear();
  s.path = path;
  s.failureLogged = false;
  if (path.empty()) return;
  std::error_code ec;
  // The error code keeps this from throwing; a directory that could not be made shows up as a
  // failed open below.
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  s.out.open(path, std::ios::app | std::ios::binary);
  if (!s.out) {
    engine::Debug::LogError("[EventsFile] cannot open " + path.string() + " for appending; events are not written");
    s.failureLogged = true;
  }
}

void EventsFile::Close() { Open({}); }

bool EventsFile::IsOpen() {
  auto& s = S();
  std::lock_guard lock(s.mutex);
  return s.out.is_open();
}

std::filesystem::path EventsFile::Path() {
  auto& s = S();
  std::lock_guard lock(s.mutex);
  return s.path;
}

nlohmann::ordered_json EventsFile::Parameter(std::string_view name, std::string_view type, nlohmann::ordered_json value) {
  nlohmann::ordered_json p = nlohmann::ordered_json::object();
  p["name"] = name;
  p["type"] = type;
  p["value"] = std::move(value);
  return p;
}

std::string EventsFile::FormatUtc(std::chrono::system_clock::time_point time) {
  using namespace std::chrono;
  auto ms = duration_cast<milliseconds>(time.time_since_epoch()).count();
  std::time_t seconds = static_cast<std::time_t>(ms / 1000);
  int millis = static_cast<int>(ms % 1000);
  // Division rounds toward zero, so times before 1970 leave a negative remainder: -1 ms gives
  // second 0 and -1 ms, corrected to second -1 and 999 ms.
  if (millis < 0) {
    millis += 1000;
    seconds -= 1;
  }
  std::tm tm{};
  gmtime_r(&seconds, &tm);
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", tm.tm_year + 1900, tm.tm_mon + 1,
                tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, millis);
  return buffer;
}

void EventsFile::Append(std::string_view source, std::string_view kind, std::string_view name,
                        const nlohmann::ordered_json& fields) {
  auto& s = S();
  {
    std::lock_guard lock(s.mutex);
    // A cheap exit while no file is open. The lock is then released so that the line is built
    // without holding up other threads.
    if (!s.out.is_open()) return;
  }
  nlohmann::ordered_json line = nlohmann::ordered_json::object();
  const bool running = engine::Engine::Exists();
  line["time"] = FormatUtc(running ? engine::Time::UtcNow() : std::chrono::system_clock::now());
  line["realtime"] = running ? engine::Time::realtimeSinceStartup() : 0.0;
  line["source"] = source;
  line["kind"] = kind;
  line["name"] = name;
  // Anything but an object, such as a default-constructed null, adds nothing. A field named like
  // one of the five above replaces its value in place.
  if (fields.is_object())
    for (const auto& [key, value] : fields.items()) line[key] = value;
  // Invalid UTF-8 in a name or value is replaced rather than losing the line.
  std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);

  std::lock_guard lock(s.mutex);
  // Another thread may have closed or switched the file since the first check; the line goes to
  // whichever file is open now.
  if (!s.out.is_open()) return;
  s.out << text << '\n';
  // Flushing each line makes a write error visible to the check below and leaves finished lines
  // outside the stream's buffer.
  s.out.flush();
  if (!s.out && !s.failureLogged) {
    s.failureLogged = true;
    engine::Debug::LogError("[EventsFile] writing " + s.path.string() + " failed; later events may be lost");
  }
}

}  // namespace platform::services
