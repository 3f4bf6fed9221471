/*
 * Turns CSV text into a map from key id to row, each row being a map from column name to cell.
 * Line ends are unified first, then the first line gives the columns and the later lines the rows,
 * both cut by Split. The file overload reads the text and hands it to the other one.
 */
#include "sdk/core/utilities/CSVParser.h"

#include <vector>

#include "platform/engine/AtomicFile.h"
#include "platform/engine/Log.h"

namespace com::quillop::sdk {
namespace {

// Gives at least one piece even for empty text, which keeps lines.front() valid; "a,,b" gives
// three pieces with an empty one in the middle.
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (;;) {
    std::size_t at = text.find(separator, start);
    out.emplace_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return out;
    start = at + 1;
  }
}

}  // namespace

std::optional<std::map<std::string, CSVParser::Row>> CSVParser::ParseAsCSV(std::string_view content) {
  if (content.empty()) {
    engine::Debug::LogError("Parse CSV Content failed! Content can not be empty!");
    return std::nullopt;
  }
  std::string normalised;
  normalised.reserve(content.size());
  for (std::size_t i = 0; i < content.size(); ++i) {
    if (content[i] == '\r') {
      normalised += '\n';
      if (i + 1 < content.size() && content[i + 1] == '\n') ++i;
    } else {
      normalised += content[i];
    }
  }
  auto lines = Split(normalised, '\n');
  auto columns = Split(lines.front(), ',');
  // The column count stands for "not found", as no index reaches it.
  std::size_t keyColumn = columns.size();
  for (std::size_t i = 0; i < columns.size(); ++i)
    if (columns[i] == "Key Id") keyColumn = i;
  std::map<std::string, Row> result;
  if (columns.size() < 3 || keyColumn == columns.size()) {
    engine::Debug::LogError("Missing Headers! Be sure Key Id header exist");
    return result;
  }
  for (std::size_t l = 1; l < lines.size(); ++l) {
    auto cells = Split(lines[l], ',');
    // Drops blank lines too, since they split into a single empty cell.
    if (keyColumn >= cells.size() || cells[keyColumn].empty()) continue;
    Row row;
    for (std::size_t c = 0; c < columns.size(); ++c) row[columns[c]] = c < cells.size() ? cells[c] : std::string();
    result[cells[keyColumn]] = std::move(row);
  }
  return result;
}

std::optional<std::map<std::string, CSVParser::Row>> CSVParser::ParseAsCSV(const std::filesystem::path& file) {
  auto text = engine::AtomicFile::Read(file);
  // When Read gives no text, an empty one goes on and the result is nullopt.
  return ParseAsCSV(std::string_view(text ? *text : std::string()));
}

}  // namespace com::quillop::sdk
