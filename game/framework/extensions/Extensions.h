#pragma once
// List, queue and text helpers shared by the framework and the mini-games.
#include <algorithm>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/Math.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"

namespace MiniGameSystem {

struct Extensions {
  // The index wrapped into 0..count-1, negatives counting back from the end; 0 when count is
  // not positive.
  static constexpr int WrapIndex(int index, int count) {
    if (count <= 0) return 0;
    const int m = index % count;
    return m < 0 ? m + count : m;
  }

  // Index drawn with the given weights (uniform when they sum to 0).
  template <class T>
  static int PickRandomIndexWithProbability(const std::vector<T>& list, const std::function<float(const T&)>& weight) {
    if (list.empty()) return -1;
    double total = 0;
    for (const auto& item : list) total += weight(item);
    if (total == 0) return engine::Random::Range(0, static_cast<int>(list.size()));
    double target = total * engine::Random::Value();
    double sum = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
      sum += weight(list[i]);
      if (sum >= target) return static_cast<int>(i);
    }
    return static_cast<int>(list.size()) - 1;
  }

  // A random item (weighted when a weight function is given), removed when asked. An empty
  // list logs an error and gives the default value.
  template <class T>
  static T PickRandom(std::vector<T>& list, bool shouldItemBeRemoved = false,
                      const std::function<float(const T&)>& weight = nullptr) {
    if (list.empty()) {
      engine::Debug::LogError("PickRandom() --> There is no item in the list!");
      return T{};
    }
    int index = weight ? PickRandomIndexWithProbability(list, weight)
                       : engine::Random::Range(0, static_cast<int>(list.size()));
    T item = list[static_cast<std::size_t>(index)];
    if (shouldItemBeRemoved) list.erase(list.begin() + index);
    return item;
  }
  template <class T>
  static T PickRandom(const std::vector<T>& list) {
    auto copy = list;
    return PickRandom(copy, false);
  }

  // Refills the working list from the source (without the excluded items) only when it is empty.
  template <class T>
  static void RefillNoneRepeatingListIfItIsEmpty(const std::vector<T>& source, std::vector<T>& working,
                                                 const std::vector<T>& excluded = {}) {
    if (!working.empty()) return;
    working = source;
    for (const auto& e : excluded) {
      auto it = std::find(working.begin(), working.end(), e);
      if (it != working.end()) working.erase(it);
    }
  }

  // Every item comes once before any repeats.
  template <class T>
  static T PickRandomNoRepeat(const std::vector<T>& source, std::vector<T>& working, const std::vector<T>& excluded = {}) {
    RefillNoneRepeatingListIfItIsEmpty(source, working, excluded);
    return PickRandom(working, true);
  }

  // elementsCount items in random order, without repetition.
  template <class T>
  static std::vector<T> GetRandomElements(const std::vector<T>& sequence, int elementsCount) {
    std::vector<std::pair<float, std::size_t>> keyed;
    keyed.reserve(sequence.size());
    for (std::size_t i = 0; i < sequence.size(); ++i) keyed.emplace_back(engine::Random::Value(), i);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<T> out;
    for (std::size_t i = 0; i < keyed.size() && static_cast<int>(i) < elementsCount; ++i)
      out.push_back(sequence[keyed[i].second]);
    return out;
  }

  template <class T>
  static void Shuffle(std::vector<T>& list) {
    const int n = static_cast<int>(list.size());
    for (int i = 0; i < n; ++i) std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(engine::Random::Range(i, n))]);
  }

  template <class T, class F>
  static void DoForAll(std::vector<T>& list, F&& action) {
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n && i < list.size(); ++i) action(list[i]);
  }

  // The first item with the smallest value; an empty list logs an error and gives nothing.
  template <class T, class F>
  static std::optional<T> Min(const std::vector<T>& list, F&& value) {
    if (list.empty()) {
      engine::Debug::LogError("Min --> There is no item in the list!");
      return std::nullopt;
    }
    std::size_t best = 0;
    for (std::size_t i = 1; i < list.size(); ++i)
      if (value(list[i]) < value(list[best])) best = i;
    return list[best];
  }

  template <class T>
  static int CheckCountOfItem(const std::vector<T*>& list, const T* item) {
    return static_cast<int>(std::count(list.begin(), list.end(), item));
  }
  template <class T>
  static bool CompareTwo(const T* x, const T* y) {
    return x == y;
  }

  template <class T>
  static void AddRange(std::deque<T>& queue, const std::vector<T>& items) {
    for (const auto& i : items) queue.push_back(i);
  }
  template <class T>
  static void PutFront(std::deque<T>& queue, const std::vector<T>& items) {
    queue.insert(queue.begin(), items.begin(), items.end());
  }
  template <class T>
  static void PutFront(std::deque<T>& queue, const T& item) {
    queue.push_front(item);
  }

  template <class E>
  static std::vector<int> ConvertListValuesToInt(const std::vector<E>& list) {
    std::vector<int> out;
    for (auto v : list) out.push_back(static_cast<int>(v));
    return out;
  }
  template <class E>
  static std::vector<E> ConvertIntegerListValuesToEnum(const std::vector<int>& list) {
    std::vector<E> out;
    for (int v : list) out.push_back(static_cast<E>(v));
    return out;
  }

  // Non-empty texts parsed as integers (texts that are not whole numbers are skipped with an error).
  static std::vector<int> ParseStringListValuesToInts(const std::vector<std::string>& list);
  static std::vector<float> ParseStringListValuesToFloats(const std::vector<std::string>& list);
  static int CountOf(std::string_view text, char character);
  // The digit at the index of the number's decimal text; -1 when there is none.
  static int ReturnNumberAtIndex(int number, int index);
  // Adds to a text read as spreadsheet-column letters: "Z" + 1 is "AA", "AZ" + 1 is "BA".
  static std::string UpperCaseAlphabeticAddition(std::string_view text, int amount);
  static std::string LowerCaseAlphabeticAddition(std::string_view text, int amount);
  // True when a uniform integer in 0..99 is at most the probability.
  static bool ReturnProbabilityResult(float probability);
  static engine::Vector3 XY_TO_XZ(const engine::Vector2& v) { return {v.x, 0.0f, v.y}; }
  static void ResetLocalTransform(engine::Transform* t);
  static void ResetTransformExtension(engine::Transform* t);
};

}  // namespace MiniGameSystem
