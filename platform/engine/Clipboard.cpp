/*
 * Holds one process-wide string behind a mutex; GetText copies it under the lock, so callers never
 * share the stored string.
 */
#include "platform/engine/Clipboard.h"

#include <mutex>

namespace engine {
namespace {

struct State {
  std::mutex mutex;
  std::string text;
};

State& S() {
  static State state;
  return state;
}

}  // namespace

void Clipboard::SetText(std::string text) {
  std::lock_guard lock(S().mutex);
  S().text = std::move(text);
}

std::string Clipboard::GetText() {
  std::lock_guard lock(S().mutex);
  return S().text;
}

}  // namespace engine
