#pragma once
// The idle rows of the logs panel. Rows are never destroyed: a row that leaves the visible
// band is hidden and queued here, and the next row needed is the oldest idle one.
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>

#include "platform/engine/Transform.h"
#include "tools/console/viewelements/InGameConsoleLogItem.h"

namespace com::Quillop::InGameConsole::ViewElements {

class InGameConsoleLogItemPool {
 public:
  using Row = std::shared_ptr<InGameConsoleLogItem>;

  // The oldest idle row, or a new one under parent when none is idle; shown.
  static Row ProvideLogItem(engine::Transform* parent);
  // Hides the row and queues it as idle.
  static void ToPool(const Row& row);

  // Rows made in this run, and rows idle now.
  static std::size_t CreatedCount();
  static std::size_t IdleCount();
  // Forgets every row (a new run).
  static void Reset();

 private:
  static std::mutex _asyncMutex;
  static std::deque<Row> _inPoolLogItems;
  static std::size_t _created;
};

}  // namespace com::Quillop::InGameConsole::ViewElements
