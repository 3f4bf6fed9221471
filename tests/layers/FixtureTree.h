#pragma once
// A source tree in a fresh temporary folder for the running test, removed at its end.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

namespace layercheck {

class FixtureTree {
 public:
  FixtureTree() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    _root = std::filesystem::temp_directory_path() /
            ("layer-check-" + std::string(test->name()) + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(_root);
    std::filesystem::create_directories(_root);
  }
  ~FixtureTree() {
    std::error_code ignored;
    std::filesystem::remove_all(_root, ignored);
  }
  FixtureTree(const FixtureTree&) = delete;
  FixtureTree& operator=(const FixtureTree&) = delete;

  const std::filesystem::path& root() const { return _root; }

  // Appends the text to the file (relative to the root), making its folders.
  void Write(const std::string& file, const std::string& text) {
    const auto path = _root / file;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::app) << text;
  }

 private:
  std::filesystem::path _root;
};

}  // namespace layercheck
