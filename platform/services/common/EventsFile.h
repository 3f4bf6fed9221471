#pragma once
// The operator's view of what the game sends: every analytics, game-analytics and
// attribution event and user property becomes one JSON line of `<data>/events.jsonl`:
//
//   {"time":"2024-05-01T10:00:01.250Z","realtime":1.25,"source":"analytics","kind":"event",
//    "name":"LevelStart","parameters":[{"name":"m_Level","type":"int","value":3}]}
//
// Nothing is written until a file is opened. Thread-safe; a failed write is logged once.
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform::services {

class EventsFile {
 public:
  // Appends to the file from now on (created when missing); an empty path closes it.
  static void Open(const std::filesystem::path& path);
  static void Close();
  static bool IsOpen();
  static std::filesystem::path Path();

  // One typed parameter entry: {"name":..., "type":..., "value":...}.
  static nlohmann::ordered_json Parameter(std::string_view name, std::string_view type, nlohmann::ordered_json value);

  // Writes one line with time, source, kind and name; `fields` (an object) adds its members
  // after them, in their order.
  static void Append(std::string_view source, std::string_view kind, std::string_view name,
                     const nlohmann::ordered_json& fields = nlohmann::ordered_json::object());

  // UTC time as "YYYY-MM-DDTHH:MM:SS.mmmZ".
  static std::string FormatUtc(std::chrono::system_clock::time_point time);
};

}  // namespace platform::services
