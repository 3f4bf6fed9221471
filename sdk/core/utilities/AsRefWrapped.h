#pragma once
// A value shared and changed by reference.
#include <utility>

namespace com::quillop::sdk::utilities::StructureUtilities {

template <class T>
class AsRefWrapped {
 public:
  AsRefWrapped() = default;
  AsRefWrapped(T value) : Value(std::move(value)) {}  // NOLINT: wraps implicitly
  void Set(T value) { Value = std::move(value); }
  operator T() const { return Value; }  // NOLINT: unwraps implicitly
  T Value{};
};

}  // namespace com::quillop::sdk::utilities::StructureUtilities
