/*
 * Edits and walks the callback lists of one listener record. Adding and removing build a changed
 * copy of a vector and swap the list's shared pointer, while an invocation keeps its own pointer
 * to the old one. The plain, payload and text lists share one trigger-once state, so an invocation
 * of one kind also uses up the turn of the others.
 */
#include "sdk/core/bus/EventRecord.h"

namespace com::quillop::sdk {

template <class D>
void EventRecord::Insert(List<D>& list, D callback, std::optional<std::size_t> position) {
  auto next = list ? std::make_shared<std::vector<D>>(*list) : std::make_shared<std::vector<D>>();
  if (position && *position < next->size())
    next->insert(next->begin() + static_cast<std::ptrdiff_t>(*position), std::move(callback));
  else
    next->push_back(std::move(callback));
  list = std::move(next);
}

template <class D>
void EventRecord::RemoveLast(List<D>& list, const D& callback) {
  if (!list) return;
  for (auto it = list->rbegin(); it != list->rend(); ++it) {
    if (*it == callback) {
      auto next = std::make_shared<std::vector<D>>(*list);
      // Turns the reverse position into a forward index: with three entries and a match on the
      // last, the distance to rend is 3, so index 2 is erased.
      next->erase(next->begin() + (std::distance(it, list->rend()) - 1));
      list = std::move(next);
      return;
    }
  }
}

void EventRecord::AddCallback(SdkCallback callback, std::optional<std::size_t> position) {
  Insert(_callbacks, std::move(callback), position);
}
void EventRecord::AddObjectCallback(SdkObjectCallback callback, std::optional<std::size_t> position) {
  Insert(_objCallbacks, std::move(callback), position);
}
void EventRecord::AddStringCallback(SdkStringCallback callback) {
  Insert(_strCallbacks, std::move(callback), std::nullopt);
}
void EventRecord::RemoveCallback(const SdkCallback& callback) { RemoveLast(_callbacks, callback); }
void EventRecord::RemoveObjectCallback(const SdkObjectCallback& callback) { RemoveLast(_objCallbacks, callback); }
void EventRecord::RemoveStringCallback(const SdkStringCallback& callback) { RemoveLast(_strCallbacks, callback); }

bool EventRecord::BeginInvocation() {
  if (_triggerOnce && _triggered) return false;
  // Set before any callback runs, so a callback that raises the same trigger-once event again is
  // refused instead of recursing. It is set even when the list is empty.
  _triggered = true;
  return true;
}

void EventRecord::Invoke() {
  if (!BeginInvocation()) return;
  auto list = _callbacks;
  if (!list) return;
  for (const auto& callback : *list)
    if (callback) callback();
}

void EventRecord::Invoke(const std::any& payload) {
  if (!BeginInvocation()) return;
  auto list = _objCallbacks;
  if (!list) return;
  for (const auto& callback : *list)
    if (callback) callback(payload);
}

void EventRecord::InvokeString(const std::string& text) {
  if (!BeginInvocation()) return;
  auto list = _strCallbacks;
  if (!list) return;
  for (const auto& callback : *list)
    if (callback) callback(text);
}

}  // namespace com::quillop::sdk
