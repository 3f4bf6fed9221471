/*
 * Keeps calls in arrival order behind one mutex. Queries copy their results out under the lock, so
 * a caller can go on reading them while other threads record.
 */
#include "platform/services/common/CallLog.h"

namespace platform::services {

// Arguments are joined without escaping: {"a", "b"} and {"a, b"} both read "name(a, b)". Compare
// args where that difference matters.
std::string Call::Text() const {
  if (args.empty()) return name;
  std::string out = name + "(";
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (i) out += ", ";
    out += args[i];
  }
  return out + ")";
}

void CallLog::Record(std::string name, std::vector<std::string> args) {
  std::lock_guard lock(_mutex);
  _calls.push_back({std::move(name), std::move(args)});
}

std::vector<Call> CallLog::Calls() const {
  std::lock_guard lock(_mutex);
  return _calls;
}

std::vector<std::string> CallLog::Texts() const {
  std::lock_guard lock(_mutex);
  std::vector<std::string> out;
  out.reserve(_calls.size());
  // Text takes no lock, which is why it can be called here; calling a locking method such as Size
  // would lock the non-recursive mutex twice.
  for (const auto& c : _calls) out.push_back(c.Text());
  return out;
}

std::vector<std::string> CallLog::Names() const {
  std::lock_guard lock(_mutex);
  std::vector<std::string> out;
  out.reserve(_calls.size());
  for (const auto& c : _calls) out.push_back(c.name);
  return out;
}

std::size_t CallLog::Count(std::string_view name) const {
  std::lock_guard lock(_mutex);
  std::size_t n = 0;
  for (const auto& c : _calls)
    if (c.name == name) ++n;
  return n;
}

std::vector<Call> CallLog::Of(std::string_view name) const {
  std::lock_guard lock(_mutex);
  std::vector<Call> out;
  for (const auto& c : _calls)
    if (c.name == name) out.push_back(c);
  return out;
}

std::size_t CallLog::Size() const {
  std::lock_guard lock(_mutex);
  return _calls.size();
}

void CallLog::Clear() {
  std::lock_guard lock(_mutex);
  _calls.clear();
}

}  // namespace platform::services
