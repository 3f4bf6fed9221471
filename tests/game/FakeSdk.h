#pragma once
// A stand-in for the SDK facade behind SdkHooks: remote values set by the test, the bus's
// "RConf_FetchingCompleted" listeners with their positions, and the analytics events sent.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/framework/sdk/SdkHooks.h"

namespace gametest {

class FakeSdk {
 public:
  struct Subscription {
    std::string eventName;
    int position;
    std::function<void()> callback;
  };
  struct SentEvent {
    std::string name;
    nlohmann::json data;
    nlohmann::json options;
  };

  FakeSdk() { Bind(); }
  ~FakeSdk() { MiniGameSystem::SdkHooks::Unbind(); }
  FakeSdk(const FakeSdk&) = delete;
  FakeSdk& operator=(const FakeSdk&) = delete;

  std::map<std::string, std::string, std::less<>> strings;
  std::map<std::string, int, std::less<>> ints;
  std::map<std::string, bool, std::less<>> bools;
  std::vector<std::string> emitted;
  std::vector<Subscription> subscriptions;  // in listener order
  std::vector<SentEvent> sent;

  // Clears every remote value, as a fetch that brings nothing.
  void ClearRemote() {
    strings.clear();
    ints.clear();
    bools.clear();
  }

  // Raises an event without payload: its plain listeners run in order.
  void Raise(const std::string& eventName) {
    emitted.push_back(eventName);
    auto snapshot = subscriptions;
    for (const auto& s : snapshot)
      if (s.eventName == eventName) s.callback();
  }

 private:
  void Bind() {
    MiniGameSystem::SdkHooks::Bindings b;
    b.IsEventEmitted = [this](std::string_view name) {
      for (const auto& e : emitted)
        if (e == name) return true;
      return false;
    };
    b.SubscribePlain = [this](std::string_view name, std::function<void()> callback, int position) {
      Subscription s{std::string(name), position, std::move(callback)};
      if (position < 0 || static_cast<std::size_t>(position) >= subscriptions.size())
        subscriptions.push_back(std::move(s));
      else
        subscriptions.insert(subscriptions.begin() + position, std::move(s));
    };
    b.RC_GetString = [this](std::string_view key, std::string_view def) {
      auto it = strings.find(key);
      return it == strings.end() ? std::string(def) : it->second;
    };
    b.RC_GetInt = [this](std::string_view key, int def) {
      auto it = ints.find(key);
      return it == ints.end() ? def : it->second;
    };
    b.RC_GetBool = [this](std::string_view key, bool def) {
      auto it = bools.find(key);
      return it == bools.end() ? def : it->second;
    };
    b.SendAnalyticEvent = [this](std::string_view name, const nlohmann::json& data, const nlohmann::json& options) {
      sent.push_back({std::string(name), data, options});
    };
    MiniGameSystem::SdkHooks::Bind(std::move(b));
  }
};

}  // namespace gametest
