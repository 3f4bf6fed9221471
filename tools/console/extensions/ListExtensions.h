#pragma once
// A list used as a first-in first-out queue, and inserting at its front.
#include <utility>

namespace com::Quillop::InGameConsole::Extensions {

struct ListExtensions {
  // Removes and returns the first item; the list must not be empty.
  template <class List>
  static typename List::value_type DequeueFromList(List& list) {
    auto item = std::move(list.front());
    list.erase(list.begin());
    return item;
  }
  template <class List, class Item>
  static void EnqueueToList(List& list, Item&& item) {
    list.push_back(std::forward<Item>(item));
  }
  template <class List, class Item>
  static void InsertHead(List& list, Item&& item) {
    list.insert(list.begin(), std::forward<Item>(item));
  }
};

}  // namespace com::Quillop::InGameConsole::Extensions
