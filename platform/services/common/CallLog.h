#pragma once
// The ordered record of every call a stand-in received, for tests to read. Thread-safe.
#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace platform::services {

struct Call {
  std::string name;
  std::vector<std::string> args;
  // "name" or "name(a, b)".
  std::string Text() const;
};

class CallLog {
 public:
  void Record(std::string name, std::vector<std::string> args = {});
  std::vector<Call> Calls() const;
  // Each call as Call::Text(), in order.
  std::vector<std::string> Texts() const;
  std::vector<std::string> Names() const;
  std::size_t Count(std::string_view name) const;
  bool Contains(std::string_view name) const { return Count(name) > 0; }
  // The calls of one name, in order.
  std::vector<Call> Of(std::string_view name) const;
  std::size_t Size() const;
  void Clear();

 private:
  mutable std::mutex _mutex;
  std::vector<Call> _calls;
};

}  // namespace platform::services
