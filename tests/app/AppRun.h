#pragma once
// Runs the verimo executable on a data folder of the test's own and keeps what it printed:
// the flow lines on standard output, the log and refusals on standard error, the exit status.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/GameErrorsByDesign.h"

namespace apptest {

// The number that follows the first occurrence of the label in the text, -1 when absent.
inline long NumberAfter(const std::string& text, const std::string& label) {
  const auto at = text.find(label);
  if (at == std::string::npos) return -1;
  const auto from = at + label.size();
  const auto to = text.find_first_not_of("0123456789", from);
  if (to == from) return -1;
  return std::stol(text.substr(from, to - from));
}

// One level of a remote order: its identifier, its mini-game kind, and whether it can be lost.
struct OrderedLevel {
  std::string id;
  std::string kind;
  bool canFail = true;
};

inline std::vector<std::string> IdsOf(const std::vector<OrderedLevel>& order) {
  std::vector<std::string> ids;
  for (const auto& level : order) ids.push_back(level.id);
  return ids;
}

// The flow line of the numbered level's end: "level N (id, kind) outcome".
inline std::string LevelLine(std::size_t number, const OrderedLevel& level, const std::string& outcome) {
  return "level " + std::to_string(number) + " (" + level.id + ", " + level.kind + ") " + outcome;
}

struct AppRun {
  int status = -1;
  std::string out;
  std::string err;

  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  bool Has(const std::string& text) const { return out.find(text) != std::string::npos; }
  std::size_t Count(const std::string& text) const {
    std::size_t n = 0;
    for (auto at = out.find(text); at != std::string::npos; at = out.find(text, at + 1)) ++n;
    return n;
  }
  // The flow lines that contain the text, without their time stamps.
  std::vector<std::string> LinesWith(const std::string& text) const {
    std::vector<std::string> found;
    for (const auto& line : Lines()) {
      if (line.find(text) == std::string::npos) continue;
      const auto close = line.find("] ");
      found.push_back(close == std::string::npos ? line : line.substr(close + 2));
    }
    return found;
  }
  // The game time of the first flow line with the text, -1 when none has it.
  double TimeOf(const std::string& text) const {
    for (const auto& line : Lines())
      if (line.find(text) != std::string::npos && line.rfind("[", 0) == 0) return std::stod(line.substr(1));
    return -1;
  }
  // The "level N (...) started" lines, without their time stamps.
  std::vector<std::string> LevelsStarted() const {
    std::vector<std::string> found;
    for (const auto& line : LinesWith(") started"))
      if (line.rfind("level ", 0) == 0) found.push_back(line);
    return found;
  }
  // The error and exception lines of the log that are not the game's by design.
  std::vector<std::string> ErrorsNotByDesign() const {
    std::vector<std::string> found;
    std::istringstream in(err);
    for (std::string line; std::getline(in, line);) {
      if (line.rfind("[Error]", 0) != 0 && line.rfind("[Exception]", 0) != 0 && line.rfind("[Assert]", 0) != 0) continue;
      if (!testsupport::IsGameErrorByDesign(line)) found.push_back(line);
    }
    return found;
  }
  // The number after the label in the summary line ("money 125"), -1 when absent.
  long Summary(const std::string& label) const {
    const auto at = out.find("summary:");
    return at == std::string::npos ? -1 : NumberAfter(out.substr(at), label + " ");
  }
};

// A run of the order in win mode: every level won, none skipped, no error beyond those by design.
inline void ExpectEveryLevelWon(const AppRun& run, const std::vector<OrderedLevel>& order) {
  ASSERT_EQ(run.status, 0) << run.err;
  const int count = static_cast<int>(order.size());
  for (int i = 0; i < count; ++i) EXPECT_TRUE(run.Has(LevelLine(i + 1, order[i], "won"))) << order[i].id << "\n" << run.out;
  EXPECT_EQ(run.Summary("won"), count);
  EXPECT_EQ(run.Summary("skipped"), 0);
  EXPECT_EQ(run.ErrorsNotByDesign(), std::vector<std::string>{});
}

// A run of the order in lose mode: every level that can be lost lost, after its second-chance
// popup, the others won; none skipped, no error beyond those by design.
inline void ExpectLostWhereLevelsCanFail(const AppRun& run, const std::vector<OrderedLevel>& order) {
  ASSERT_EQ(run.status, 0) << run.err;
  const int count = static_cast<int>(order.size());
  int losses = 0;
  for (int i = 0; i < count; ++i) {
    const auto& level = order[i];
    losses += level.canFail ? 1 : 0;
    EXPECT_TRUE(run.Has(LevelLine(i + 1, level, level.canFail ? "lost" : "won"))) << level.id << "\n" << run.out;
  }
  EXPECT_EQ(run.Summary("lost"), losses) << run.out;
  EXPECT_EQ(run.Summary("won"), count - losses) << run.out;
  EXPECT_EQ(run.LinesWith("second-chance popup opened").size(), static_cast<std::size_t>(losses)) << run.out;
  EXPECT_EQ(run.Summary("skipped"), 0);
  EXPECT_EQ(run.ErrorsNotByDesign(), std::vector<std::string>{});
}

class AppFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    _folder = std::filesystem::temp_directory_path() /
              ("verimo-app-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
    std::filesystem::remove_all(_folder);
    std::filesystem::create_directories(_folder);
    data = _folder / "data";
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(_folder, ec);
  }

  // Runs the app with the arguments; the data folder is added unless the arguments name one.
  AppRun Run(std::vector<std::string> arguments) const {
    bool hasData = false;
    for (const auto& a : arguments) hasData |= a == "--data-dir";
    if (!hasData) arguments.insert(arguments.begin(), {"--data-dir", data.string()});
    const auto outFile = _folder / "out.txt";
    const auto errFile = _folder / "err.txt";
    const pid_t child = ::fork();
    if (child == 0) {
      std::vector<char*> argv;
      std::string binary = VERIMO_BINARY;
      argv.push_back(binary.data());
      for (auto& a : arguments) argv.push_back(a.data());
      argv.push_back(nullptr);
      std::freopen(outFile.c_str(), "w", stdout);
      std::freopen(errFile.c_str(), "w", stderr);
      ::execv(binary.c_str(), argv.data());
      ::_exit(127);
    }
    AppRun run;
    int status = 0;
    ::waitpid(child, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.out = Read(outFile);
    run.err = Read(errFile);
    return run;
  }

  // Plays the entries (level identifiers as "LevelOrder" writes them, micro-game numbers
  // included, such as "3Ha12") as the remote order with the extra remote values, by
  // `verimo --autoplay MODE --levels COUNT`; the run's flow lines and ErrorsNotByDesign().
  AppRun RunLevels(const std::vector<std::string>& entries, const std::string& mode, int count,
                   nlohmann::json extraRemoteKeys = nlohmann::json::object()) const {
    std::string order;
    for (const auto& entry : entries) order += (order.empty() ? "\"" : ",\"") + entry + "\"";
    extraRemoteKeys["LevelOrder"] = order;
    WriteData("remote-config.json", extraRemoteKeys.dump());
    return Run({"--autoplay", mode, "--levels", std::to_string(count), "--log-level", "error"});
  }

  void WriteData(const std::string& name, const std::string& text) const {
    std::filesystem::create_directories(data);
    std::ofstream(data / name, std::ios::binary) << text;
  }
  nlohmann::json Settings() const { return nlohmann::json::parse(Read(data / "settings.json")); }

  static std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  std::filesystem::path data;
  const std::filesystem::path& Folder() const { return _folder; }

 private:
  std::filesystem::path _folder;
};

}  // namespace apptest
