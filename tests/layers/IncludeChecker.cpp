/*
 * Turns the folders of a source tree into a sorted list of quoted includes, then tests each
 * include against each rule. ReadIncludes works line by line and resolves targets on disk;
 * CheckIncludes needs only the resulting strings, so hand-made includes can be judged without
 * files. The lists in a rule hold path patterns, matched by the recursive PathMatches.
 */
#include "tests/layers/IncludeChecker.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <optional>
#include <sstream>

namespace layercheck {
namespace fs = std::filesystem;

namespace {

constexpr std::array kSourceExtensions{".h", ".hpp", ".cpp", ".cc", ".inl"};

bool IsSource(const fs::path& path) {
  const std::string extension = path.extension().string();
  return std::find(kSourceExtensions.begin(), kSourceExtensions.end(), extension) != kSourceExtensions.end();
}

// The quoted name of an include directive on this line, if it has one.
std::optional<std::string> QuotedInclude(std::string_view line) {
  // Captures the view by reference, so each skip shortens the same line the checks below look at.
  auto skipSpaces = [&line] {
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
  };
  skipSpaces();
  if (!line.starts_with('#')) return std::nullopt;
  line.remove_prefix(1);
  skipSpaces();
  if (!line.starts_with("include")) return std::nullopt;
  line.remove_prefix(7);
  skipSpaces();
  if (!line.starts_with('"')) return std::nullopt;
  line.remove_prefix(1);
  const auto end = line.find('"');
  if (end == std::string_view::npos) return std::nullopt;
  return std::string(line.substr(0, end));
}

// Tries the includer's folder first: "Helper.h" in game/ui/Panel.cpp becomes "game/ui/Helper.h" if
// that file exists, else stays "Helper.h". Normalising removes "..", so a rule's pattern sees one
// spelling of a path.
std::string Resolve(const fs::path& root, const fs::path& file, const std::string& target) {
  const fs::path beside = (file.parent_path() / target).lexically_normal();
  if (fs::is_regular_file(root / beside)) return beside.generic_string();
  return fs::path(target).lexically_normal().generic_string();
}

bool MatchesAny(const std::vector<std::string>& patterns, std::string_view path) {
  return std::any_of(patterns.begin(), patterns.end(), [path](const std::string& p) { return PathMatches(p, path); });
}

bool Covers(const LayerRule& rule, std::string_view file) {
  return MatchesAny(rule.files, file) && !MatchesAny(rule.exceptFiles, file);
}

// An empty allowed list restricts nothing. The forbidden list is still consulted for an allowed
// target, so it can carve a part out of an allowed folder.
bool Breaks(const LayerRule& rule, std::string_view target) {
  if (!rule.allowed.empty() && !MatchesAny(rule.allowed, target)) return true;
  return MatchesAny(rule.forbidden, target);
}

}  // namespace

bool PathMatches(std::string_view pattern, std::string_view path) {
  if (pattern.starts_with("**")) {
    pattern.remove_prefix(2);
    for (std::size_t i = 0; i <= path.size(); ++i)
      if (PathMatches(pattern, path.substr(i))) return true;
    return false;
  }
  if (pattern.starts_with('*')) {
    pattern.remove_prefix(1);
    for (std::size_t i = 0; i <= path.size(); ++i) {
      if (PathMatches(pattern, path.substr(i))) return true;
      if (i < path.size() && path[i] == '/') return false;
    }
    return false;
  }
  if (pattern.empty() || path.empty()) return pattern.empty() && path.empty();
  return pattern.front() == path.front() && PathMatches(pattern.substr(1), path.substr(1));
}

std::vector<Include> ReadIncludes(const fs::path& root, const std::vector<std::string>& folders) {
  std::vector<fs::path> files;
  for (const auto& folder : folders) {
    if (!fs::is_directory(root / folder)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder))
      if (entry.is_regular_file() && IsSource(entry.path())) files.push_back(entry.path().lexically_relative(root));
  }
  // Directory iteration has no fixed order; sorting makes the result the same on every run.
  std::sort(files.begin(), files.end());

  std::vector<Include> includes;
  for (const auto& file : files) {
    std::ifstream in(root / file);
    std::string text;
    for (int line = 1; std::getline(in, text); ++line)
      if (auto target = QuotedInclude(text)) includes.push_back({file.generic_string(), line, Resolve(root, file, *target)});
  }
  return includes;
}

std::vector<Violation> CheckIncludes(const std::vector<Include>& includes, const std::vector<LayerRule>& rules) {
  std::vector<Violation> violations;
  for (const auto& include : includes)
    for (const auto& rule : rules)
      if (Covers(rule, include.file) && Breaks(rule, include.target))
        violations.push_back({include.file, include.line, include.target, rule.id, rule.says});
  return violations;
}

std::ostream& operator<<(std::ostream& out, const Violation& v) {
  return out << v.file << ':' << v.line << ": includes \"" << v.target << "\": " << v.rule;
}

std::ostream& operator<<(std::ostream& out, const Include& include) {
  return out << include.file << ':' << include.line << ": includes \"" << include.target << '"';
}

std::string Describe(const std::vector<Violation>& violations) {
  std::ostringstream out;
  for (const auto& v : violations) out << v << '\n';
  return out.str();
}

}  // namespace layercheck
