#pragma once
// A fresh engine on the simulated clock (1/60 s a frame) for each test, with the memory log
// and an ordered journal for order assertions.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace testsupport {

// Ordered record of what happened, for order assertions.
class Journal {
 public:
  void Add(std::string entry) { _entries.push_back(std::move(entry)); }
  const std::vector<std::string>& entries() const { return _entries; }
  void Clear() { _entries.clear(); }
  std::size_t Count(const std::string& entry) const;
  // Index of the first entry equal to the text, or -1.
  int IndexOf(const std::string& entry) const;
  // True when the given entries appear in this order (others may stand between).
  bool InOrder(const std::vector<std::string>& expected) const;
  std::string Joined(const char* separator = ", ") const;

 private:
  std::vector<std::string> _entries;
};

class EngineFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The running engine (a test may shut it down and create another).
  engine::Engine& Engine() { return engine::Engine::Instance(); }
  void Frames(int n) { Engine().Frames(n); }
  void Advance(double seconds) { Engine().AdvanceSeconds(seconds); }
  // Ends this engine and starts a new one on the same data folder.
  void Restart();
  // A fresh folder for this test, removed at the end.
  const std::filesystem::path& DataFolder() const { return _dataFolder; }

  // Set in a test to allow errors; TearDown fails the test on unexpected errors.
  void ExpectErrors() { _errorsExpected = true; }
  void ExpectNoErrors() const;

  engine::LogMemory log;
  Journal journal;

  // Options for the engine; change in a derived SetUp before calling EngineFixture::SetUp.
  engine::EngineOptions options;

 private:
  std::filesystem::path _dataFolder;
  bool _errorsExpected = false;
};

}  // namespace testsupport
