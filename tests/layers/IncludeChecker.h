#pragma once
// Reads the quoted includes of a source tree and judges each one against a table of layer
// rules: which files a rule covers, what those files may include and what they never may.
// System headers (<...>) are not read.
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace layercheck {

// One quoted include; both paths are relative to the source root.
struct Include {
  std::string file;
  int line = 0;
  std::string target;

  bool operator==(const Include&) const = default;
};

// Paths in a rule are patterns relative to the source root: "*" matches within one name,
// "**" matches any run of names and folders. "game/minigames/*" is a file directly in that
// folder, "game/minigames/*/**" anything in a folder below it, a plain path only itself.
struct LayerRule {
  std::string id;                        // short key, for tests
  std::string says;                      // the rule as a reader states it
  std::vector<std::string> files;        // the files it covers...
  std::vector<std::string> exceptFiles;  // ...but for these
  std::vector<std::string> allowed;      // when not empty, every include matches one of them
  std::vector<std::string> forbidden;    // no include matches one of these
};

struct Violation {
  std::string file;
  int line = 0;
  std::string target;
  std::string ruleId;
  std::string rule;

  bool operator==(const Violation&) const = default;
};

bool PathMatches(std::string_view pattern, std::string_view path);

// The quoted includes of every source file (.h, .hpp, .cpp, .cc, .inl) below the given
// folders of the root, in file and line order; an absent folder has none. A target is
// resolved beside its file when a file is there, as the compiler does, else from the root.
std::vector<Include> ReadIncludes(const std::filesystem::path& root, const std::vector<std::string>& folders);

// One violation for every rule that an include breaks, in include order.
std::vector<Violation> CheckIncludes(const std::vector<Include>& includes, const std::vector<LayerRule>& rules);

// "file:line: includes \"target\": rule"; Describe gives one violation a line.
std::ostream& operator<<(std::ostream& out, const Violation& violation);
std::ostream& operator<<(std::ostream& out, const Include& include);
std::string Describe(const std::vector<Violation>& violations);

}  // namespace layercheck
