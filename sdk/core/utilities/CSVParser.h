#pragma once
// A plain CSV reader keyed by the "Key Id" column: no quoting, a comma always separates
// cells. Rows with fewer cells than columns leave the missing cells empty; a repeated key id
// keeps its last row.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace com::quillop::sdk {

struct CSVParser {
  using Row = std::map<std::string, std::string>;
  // nullopt (logged) for an empty content; an empty map (logged) without the headers.
  static std::optional<std::map<std::string, Row>> ParseAsCSV(std::string_view content);
  static std::optional<std::map<std::string, Row>> ParseAsCSV(const std::filesystem::path& file);
};

}  // namespace com::quillop::sdk
