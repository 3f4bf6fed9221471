#pragma once
// The few facade calls of the game's data layer (remote values, the remote-values report on
// the bus, analytics), gathered in one seam so that configuration and save data run without
// the SDK. The start-up binds them to QuillopSDK; while unbound, a getter answers its default
// (as the SDK does before remote configuration has arrived), "is emitted" answers false, a
// subscription is kept nowhere and an analytics event goes nowhere.
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace MiniGameSystem {

class SdkHooks {
 public:
  // Text-keyed maps of values, as the facade's analytics call takes them.
  using Parameters = nlohmann::json;

  struct Bindings {
    // QuillopSDK.IsEventEmitted(eventName).
    std::function<bool(std::string_view eventName)> IsEventEmitted;
    // A plain (payload-less) bus callback of eventName at the given position of its listener
    // list (0 runs first; a position at or beyond the end appends).
    std::function<void(std::string_view eventName, std::function<void()> callback, int position)> SubscribePlain;
    // QuillopSDK.RC_GetString / RC_GetInt / RC_GetBool: the remote value, or the default.
    std::function<std::string(std::string_view key, std::string_view defaultValue)> RC_GetString;
    std::function<int(std::string_view key, int defaultValue)> RC_GetInt;
    std::function<bool(std::string_view key, bool defaultValue)> RC_GetBool;
    // QuillopSDK.SendAnalyticEvent(eventName, data, options).
    std::function<void(std::string_view eventName, const Parameters& data, const Parameters& options)>
        SendAnalyticEvent;
  };

  // Replaces every binding (an empty function leaves that call unbound).
  static void Bind(Bindings bindings);
  static void Unbind();

  static bool IsEventEmitted(std::string_view eventName);
  static void SubscribePlain(std::string_view eventName, std::function<void()> callback, int position);
  static std::string RC_GetString(std::string_view key, std::string_view defaultValue = {});
  static int RC_GetInt(std::string_view key, int defaultValue);
  static bool RC_GetBool(std::string_view key, bool defaultValue);
  static void SendAnalyticEvent(std::string_view eventName, const Parameters& data = Parameters::object(),
                                const Parameters& options = Parameters::object());

 private:
  static Bindings& Current();
};

}  // namespace MiniGameSystem
