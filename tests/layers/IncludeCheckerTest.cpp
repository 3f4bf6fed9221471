// The include checker: path patterns, reading the quoted includes of a tree (resolved as the
// compiler resolves them, absent folders skipped) and judging them against a rule table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/layers/FixtureTree.h"
#include "tests/layers/IncludeChecker.h"

namespace layercheck {
namespace {

// Covers both wildcards and plain paths, each with near misses as well as matches.
TEST(IncludeCheckerTest, PatternsMatchWholeNamesAndFolders) {
  struct Case {
    const char* pattern;
    const char* path;
    bool matches;
  };
  const Case cases[] = {
      {"platform/engine/**", "platform/engine/Log.h", true},
      {"platform/engine/**", "platform/engine/ui/Canvas.h", true},
      {"platform/engine/**", "platform/engineering/Log.h", false},
      {"platform/engine/**", "platform/services/Log.h", false},
      {"game/minigames/*", "game/minigames/MiniGames.h", true},
      {"game/minigames/*", "game/minigames/FakeDetector/FakeDetectorTemplate.h", false},
      {"game/minigames/*/**", "game/minigames/FakeDetector/FakeDetectorTemplate.h", true},
      {"game/minigames/*/**", "game/minigames/FakeDetector/sub/Part.h", true},
      {"game/minigames/*/**", "game/minigames/MiniGames.h", false},
      {"sdk/core/QuillopSDK.h", "sdk/core/QuillopSDK.h", true},
      {"sdk/core/QuillopSDK.h", "sdk/core/QuillopSDK.hpp", false},
      {"sdk/core/QuillopSDK.h", "sdk/core/QuillopSDK", false},
      {"sdk/core/QuillopSDK.h", "other/sdk/core/QuillopSDK.h", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PathMatches(c.pattern, c.path), c.matches) << c.pattern << " against " << c.path;
}

TEST(IncludeCheckerTest, ReadsQuotedIncludesWithTheirLinesResolvedAsTheCompilerDoes) {
  FixtureTree tree;
  tree.Write("game/ui/Panel.cpp",
             "#include \"game/ui/Panel.h\"\n"
             "#include <vector>\n"
             "  #  include \"platform/engine/Log.h\"  // spaced out\n"
             "// #include \"sdk/services/Commented.h\"\n"
             "#include \"Helper.h\"\n"
             "#include \"platform/engine/../services/Stand.h\"\n"
             "#include \"sdk/core/Elsewhere.h\"\n");
  // Must exist on disk, or "Helper.h" in Panel.cpp would stay as written instead of becoming
  // "game/ui/Helper.h".
  tree.Write("game/ui/Helper.h", "#pragma once\n");
  // Left out for its extension; the file below is left out because "tests" is not among the
  // folders read.
  tree.Write("game/ui/notes.md", "#include \"sdk/services/NotSource.h\"\n");
  tree.Write("tests/game/PanelTest.cpp", "#include \"sdk/services/NotChecked.h\"\n");

  // The tree has no "platform" or "tools" folder, so this also covers the skipping of absent ones.
  const auto includes = ReadIncludes(tree.root(), {"platform", "game", "tools"});

  const std::vector<Include> expected{
      {"game/ui/Panel.cpp", 1, "game/ui/Panel.h"},
      {"game/ui/Panel.cpp", 3, "platform/engine/Log.h"},
      {"game/ui/Panel.cpp", 5, "game/ui/Helper.h"},
      {"game/ui/Panel.cpp", 6, "platform/services/Stand.h"},
      {"game/ui/Panel.cpp", 7, "sdk/core/Elsewhere.h"},
  };
  EXPECT_EQ(includes, expected);
}

TEST(IncludeCheckerTest, ReportsEveryRuleAnIncludeBreaksAndSkipsFilesNoRuleCovers) {
  // "inner" works by its allowed list alone, "secret" by its forbidden list and an exception.
  const std::vector<LayerRule> rules{
      {"inner", "a includes only a and b", {"a/**"}, {}, {"a/**", "b/**"}, {}},
      {"secret", "a, but for a/free, never includes b/secret or c", {"a/**"}, {"a/free/**"}, {},
       {"b/secret/**", "c/**"}},
  };
  const std::vector<Include> includes{
      {"a/x.h", 1, "a/y.h"},          {"a/x.h", 2, "b/open.h"},      {"a/x.h", 3, "c/z.h"},
      {"a/x.h", 4, "b/secret/s.h"},   {"a/free/f.h", 1, "b/secret/s.h"}, {"c/q.h", 1, "d/anything.h"},
  };

  const auto violations = CheckIncludes(includes, rules);

  // The order counts here: includes as given, and for one include the rules in table order.
  const std::vector<Violation> expected{
      {"a/x.h", 3, "c/z.h", "inner", "a includes only a and b"},
      {"a/x.h", 3, "c/z.h", "secret", "a, but for a/free, never includes b/secret or c"},
      {"a/x.h", 4, "b/secret/s.h", "secret", "a, but for a/free, never includes b/secret or c"},
  };
  EXPECT_EQ(violations, expected);
  EXPECT_EQ(Describe({expected[0]}), "a/x.h:3: includes \"c/z.h\": a includes only a and b\n");
}

}  // namespace
}  // namespace layercheck
