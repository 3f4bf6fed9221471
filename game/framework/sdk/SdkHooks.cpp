/*
 * Routes each call of the game's data layer to a function held in one shared set of bindings, or
 * gives a fallback when that function is empty. Every call looks the set up afresh, so a new
 * binding takes effect from the next call on. Calls made while unbound are dropped, not queued for
 * a later Bind.
 */
#include "game/framework/sdk/SdkHooks.h"

#include <utility>

namespace MiniGameSystem {

SdkHooks::Bindings& SdkHooks::Current() {
  // Built on first use, so static initialisers elsewhere can call a hook before this file's own
  // statics exist.
  static Bindings bindings;
  return bindings;
}

void SdkHooks::Bind(Bindings bindings) { Current() = std::move(bindings); }
void SdkHooks::Unbind() { Current() = Bindings{}; }

bool SdkHooks::IsEventEmitted(std::string_view eventName) {
  const auto& hook = Current().IsEventEmitted;
  return hook ? hook(eventName) : false;
}

void SdkHooks::SubscribePlain(std::string_view eventName, std::function<void()> callback, int position) {
  const auto& hook = Current().SubscribePlain;
  if (hook) hook(eventName, std::move(callback), position);
}

std::string SdkHooks::RC_GetString(std::string_view key, std::string_view defaultValue) {
  const auto& hook = Current().RC_GetString;
  return hook ? hook(key, defaultValue) : std::string(defaultValue);
}

int SdkHooks::RC_GetInt(std::string_view key, int defaultValue) {
  const auto& hook = Current().RC_GetInt;
  return hook ? hook(key, defaultValue) : defaultValue;
}

bool SdkHooks::RC_GetBool(std::string_view key, bool defaultValue) {
  const auto& hook = Current().RC_GetBool;
  return hook ? hook(key, defaultValue) : defaultValue;
}

void SdkHooks::SendAnalyticEvent(std::string_view eventName, const Parameters& data, const Parameters& options) {
  const auto& hook = Current().SendAnalyticEvent;
  if (hook) hook(eventName, data, options);
}

}  // namespace MiniGameSystem
