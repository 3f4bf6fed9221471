/*
 * Gives each test its own engine on an empty folder and turns the recorded log and journal into
 * checks. SetUp clears the folder, puts it into the options and creates the engine from them;
 * Restart reuses the same options, so files survive it. TearDown ends the engine before it looks
 * at the log.
 */
#include "tests/support/EngineFixture.h"

#include <sstream>
#include <unistd.h>

#include "platform/engine/Assets.h"

namespace testsupport {

std::size_t Journal::Count(const std::string& entry) const {
  std::size_t n = 0;
  for (const auto& e : _entries)
    if (e == entry) ++n;
  return n;
}

int Journal::IndexOf(const std::string& entry) const {
  for (std::size_t i = 0; i < _entries.size(); ++i)
    if (_entries[i] == entry) return static_cast<int>(i);
  return -1;
}

// One pass with a cursor: for entries a, x, b and expected a, b it moves at a and at b, ending at
// 2, the expected size. An empty expectation is true.
bool Journal::InOrder(const std::vector<std::string>& expected) const {
  std::size_t at = 0;
  for (const auto& e : _entries)
    if (at < expected.size() && e == expected[at]) ++at;
  return at == expected.size();
}

std::string Journal::Joined(const char* separator) const {
  std::ostringstream out;
  for (std::size_t i = 0; i < _entries.size(); ++i) out << (i ? separator : "") << _entries[i];
  return out.str();
}

void EngineFixture::SetUp() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  _dataFolder = std::filesystem::temp_directory_path() /
                ("verimo-test-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
  std::filesystem::remove_all(_dataFolder);
  std::filesystem::create_directories(_dataFolder);
  engine::Debug::SetStderrEnabled(false);
  options.dataFolder = _dataFolder;
  engine::Engine::Create(options);
}

void EngineFixture::TearDown() {
  engine::Engine::Shutdown();
  // Checked after the shutdown so that errors logged while shutting down also fail the test.
  if (!_errorsExpected) ExpectNoErrors();
  std::error_code ec;
  std::filesystem::remove_all(_dataFolder, ec);
}

void EngineFixture::Restart() {
  engine::Engine::Shutdown();
  engine::Engine::Create(options);
}

void EngineFixture::ExpectNoErrors() const {
  for (const auto& e : log.Errors()) ADD_FAILURE() << "unexpected " << engine::LogTypeName(e.type) << ": " << e.message;
}

}  // namespace testsupport
