/*
 * Lends out list rows, oldest idle one first, and takes them back hidden. One mutex guards both
 * the queue and the creation counter.
 */
#include "tools/console/viewelements/InGameConsoleLogItemPool.h"

namespace com::Quillop::InGameConsole::ViewElements {

std::mutex InGameConsoleLogItemPool::_asyncMutex;
std::deque<InGameConsoleLogItemPool::Row> InGameConsoleLogItemPool::_inPoolLogItems;
std::size_t InGameConsoleLogItemPool::_created = 0;

InGameConsoleLogItemPool::Row InGameConsoleLogItemPool::ProvideLogItem(engine::Transform* parent) {
  Row row;
  {
    std::lock_guard lock(_asyncMutex);
    // Rows of an ended engine are gone: skip them.
    while (!_inPoolLogItems.empty() && !row) {
      Row idle = std::move(_inPoolLogItems.front());
      _inPoolLogItems.pop_front();
      if (idle && idle->Alive()) row = std::move(idle);
    }
    if (!row) {
      // The parent matters only for a new row; a reused one stays under the transform it was built
      // with.
      row = std::make_shared<InGameConsoleLogItem>(parent);
      ++_created;
    }
  }
  row->Enable();
  return row;
}

void InGameConsoleLogItemPool::ToPool(const Row& row) {
  if (!row) return;
  // Hidden before it is queued, so a row that another caller can pop is already inactive.
  row->Disable();
  std::lock_guard lock(_asyncMutex);
  _inPoolLogItems.push_back(row);
}

std::size_t InGameConsoleLogItemPool::CreatedCount() {
  std::lock_guard lock(_asyncMutex);
  return _created;
}

std::size_t InGameConsoleLogItemPool::IdleCount() {
  std::lock_guard lock(_asyncMutex);
  return _inPoolLogItems.size();
}

void InGameConsoleLogItemPool::Reset() {
  std::lock_guard lock(_asyncMutex);
  // Drops only the queue's own shared pointers; rows held elsewhere live on.
  _inPoolLogItems.clear();
  _created = 0;
}

}  // namespace com::Quillop::InGameConsole::ViewElements
