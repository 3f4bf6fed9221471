#pragma once
#include <algorithm>
#include <vector>

namespace com::quillop::sdk::utilities {

struct ArrayUtilities {
  // Each distinct element of both arrays once, in order of first appearance.
  template <class T>
  static std::vector<T> MergeDistinctAsNew(const std::vector<T>& thisArray, const std::vector<T>& otherArray) {
    std::vector<T> out;
    for (const auto* source : {&thisArray, &otherArray})
      for (const T& item : *source)
        if (std::find(out.begin(), out.end(), item) == out.end()) out.push_back(item);
    return out;
  }
};

}  // namespace com::quillop::sdk::utilities
