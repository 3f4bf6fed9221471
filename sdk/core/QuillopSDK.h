#pragma once
// The static facade of the SDK: the event bus, the named-function registry, the pipelines,
// every public SDK call with its fallback, and the SDK's log forms.
//
// Bus: events are text names with a filter ("_NF" where none is given). A raise records
// the name as emitted for the rest of the run; with a payload (a std::any holding a value)
// it calls the object callbacks, without one the plain callbacks, never both. Listeners run
// in list order over the list as it stood when the raise began; an error escaping a
// listener is logged by the raise and skips the later listeners of that raise. Main thread
// only.
#include <any>
#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "sdk/core/SDKException.h"
#include "sdk/core/binder/FunctionBinder.h"
#include "sdk/core/binder/SDKQuery.h"
#include "sdk/core/bus/EventPayloads.h"
#include "sdk/core/bus/EventRecord.h"
#include "sdk/core/bus/QuillopEvent.h"
#include "sdk/core/pipeline/Pipeline.h"

namespace com::quillop::sdk {

class ICoroutineRunner;

// Calls the plain invocation of one listener record directly: no emitted-set update, no
// error catching (errors reach whoever calls the invoker).
class SDKEventInvoker {
 public:
  SDKEventInvoker() = default;
  explicit SDKEventInvoker(EventRecord* record) : _record(record) {}
  void operator()() const {
    if (_record) _record->Invoke();
  }
  explicit operator bool() const { return _record != nullptr; }

 private:
  EventRecord* _record = nullptr;
};

// The object form; nothing in the system uses it.
class SDKEventObjectInvoker {
 public:
  SDKEventObjectInvoker() = default;
  explicit SDKEventObjectInvoker(EventRecord* record) : _record(record) {}
  void operator()(const std::any& payload) const {
    if (_record) _record->Invoke(payload);
  }
  // The variant that takes and ignores a payload, calling the object list without one.
  void InvokeIgnoringPayload(const std::any&) const {
    if (_record) _record->Invoke(std::any{});
  }
  explicit operator bool() const { return _record != nullptr; }

 private:
  EventRecord* _record = nullptr;
};

// Callback of "RD_GetDoc".
using RemoteDocumentCallback = std::function<void(const nlohmann::json&)>;

// A list position for subscriptions: any integer type but bool (bool is trigger-once).
template <class T>
concept ListenerPosition = std::integral<T> && !std::same_as<T, bool>;

class QuillopSDK {
 public:
  using Event = EventRecord;
  using FunctionBinder = com::quillop::sdk::FunctionBinder;
  using Pipeline = com::quillop::sdk::Pipeline;
  using SDKQuery = com::quillop::sdk::SDKQuery;
  using Callback = SdkCallback;
  using ObjectCallback = SdkObjectCallback;
  using StringCallback = SdkStringCallback;

  static constexpr std::string_view NO_FILTER_KEY = "_NF";

  // ---- subscription ----
  static void AddListener(std::string_view eventName, std::string_view filterName, Callback callback, bool triggerOnce);
  template <ListenerPosition P>
  static void AddListener(std::string_view eventName, std::string_view filterName, Callback callback, bool triggerOnce,
                          P order) {
    AddPlain(eventName, filterName, std::move(callback), triggerOnce, Position(order));
  }
  static void AddListener(std::string_view eventName, Callback callback);
  template <ListenerPosition P>
  static void AddListener(std::string_view eventName, Callback callback, P order) {
    AddPlain(eventName, NO_FILTER_KEY, std::move(callback), false, Position(order));
  }
  static void AddListener(std::string_view eventName, std::string_view filterName, Callback callback);
  template <ListenerPosition P>
  static void AddListener(std::string_view eventName, std::string_view filterName, Callback callback, P order) {
    AddPlain(eventName, filterName, std::move(callback), false, Position(order));
  }

  static void AddListener(std::string_view eventName, ObjectCallback callback);
  template <ListenerPosition P>
  static void AddListener(std::string_view eventName, ObjectCallback callback, P order) {
    AddObject(eventName, NO_FILTER_KEY, std::move(callback), false, Position(order));
  }
  static void AddListener(std::string_view eventName, ObjectCallback callback, bool triggerOnce);
  static void AddListener(std::string_view eventName, std::string_view filterName, ObjectCallback callback);
  template <ListenerPosition P>
  static void AddListener(std::string_view eventName, std::string_view filterName, ObjectCallback callback, P order) {
    AddObject(eventName, filterName, std::move(callback), false, Position(order));
  }
  static void AddListener(std::string_view eventName, std::string_view filterName, ObjectCallback callback,
                          bool triggerOnce);
  template <ListenerPosition P>
  static void AddListener(std::string_view eventName, std::string_view filterName, ObjectCallback callback,
                          bool triggerOnce, P order) {
    AddObject(eventName, filterName, std::move(callback), triggerOnce, Position(order));
  }

  // Text callbacks: kept on their own list, which no raise of the bus calls.
  static void AddListener(std::string_view eventName, std::string_view filterName, StringCallback callback,
                          bool triggerOnce);

  // Removes the most recently added equal callback. A name or filter never subscribed is
  // logged at error level and thrown as SDKException.
  static void RemoveListener(std::string_view eventName, std::string_view filterName, const Callback& callback);
  static void RemoveListener(std::string_view eventName, std::string_view filterName, const ObjectCallback& callback);
  static void RemoveListener(std::string_view eventName, const Callback& callback);
  static void RemoveListener(std::string_view eventName, const ObjectCallback& callback);

  // ---- raising (SDK modules only) ----
  // A payload is present when `data` holds a value (an empty text counts); a const char*
  // payload travels as std::string.
  static void SendSDKEvent(std::string_view eventName);
  static void SendSDKEvent(std::string_view eventName, std::any data);
  static void SendSDKEvent(std::string_view eventName, std::string_view filterName, std::any data);

  // ---- emitted names ----
  static bool IsEventEmitted(std::string_view eventName);
  template <class... Names>
    requires(sizeof...(Names) >= 1 && sizeof...(Names) <= 4)
  static bool IsEventEmitted(std::string_view first, Names... more) {
    return IsEventEmitted(first) && (IsEventEmitted(std::string_view(more)) && ...);
  }
  static bool IsUniqueEvent(std::string_view eventName) { return IsEventEmitted(eventName); }
  // Emitted: runs the callback now (its error reaches the caller). Otherwise subscribes it
  // (plain, "_NF"): it then runs at every later raise without payload.
  static void DoIfOrWhenOccured(std::string_view eventName, Callback callback);
  static bool ConsumeIfEmitted(std::initializer_list<std::string_view> names);
  static void RemoveConsumedEvents();

  // ---- invokers (SDK modules only) ----
  // The name counts as emitted from now on.
  static SDKEventInvoker BindSDKEventInvoker(std::string_view eventName, std::string_view filterName = NO_FILTER_KEY);
  static SDKEventObjectInvoker BindSDKEventObjectInvoker(std::string_view eventName,
                                                         std::string_view filterName = NO_FILTER_KEY);
  // The record of (name, filter), or nullptr (tests and the debug tools).
  static EventRecord* FindEventRecord(std::string_view eventName, std::string_view filterName = NO_FILTER_KEY);

  // ---- facade calls ----
  static void SendAnalyticEvent(std::string eventName, SdkDictionary data = nullptr, SdkDictionary options = nullptr);
  static void SendAppTrackingEvent(std::string eventToken, SdkDictionary data = nullptr, SdkDictionary options = nullptr);
  static void SendIAPTrackingEvent(std::string eventToken, std::string transactionID, double revenue, std::string currency,
                                   SdkDictionary parameters = nullptr, SdkDictionary options = nullptr);
  static void UpdateUserProperty(std::string propertyName, std::string value);

  static void ShowInterstitialAd(std::optional<std::string> impressionSource = std::nullopt);
  static void ShowInterstitialAdGapless(std::optional<std::string> impressionSource = std::nullopt);
  static void ShowRewardedAd(std::string watchingFor);
  static void ShowBanner();
  static void HideBanner();
  static void DisableBanner();
  static void EnableBanner();
  static void DisableInterstitial();
  static void EnableInterstitial();
  static void SetInterstitialGapDuration(int duration);
  static void SetInterstitialGapDurationAfterRewarded(int duration);
  static int GetInterstitialGapDuration();
  static int GetInterstitialGapDurationAfterRewarded();
  static bool IsInterstitialAdReady();
  static bool IsInterstitialInGap();
  static bool IsRewardedAdReady();
  static bool AreBannerAdsDisabled();
  static bool AreInterstitialAdsDisabled();
  static float GetBannerHeight(bool scaled);

  static std::string RC_GetString(std::string key, std::string defaultValue);
  static int RC_GetInt(std::string key, int defaultValue);
  static std::int64_t RC_GetLong(std::string key, std::int64_t defaultValue);
  static float RC_GetFloat(std::string key, float defaultValue);
  static double RC_GetDouble(std::string key, double defaultValue);
  static bool RC_GetBool(std::string key, bool defaultValue);

  static std::vector<std::string> CsvToStringArray(std::string_view commaSeparatedValues);

  static void TrackLevelStart();
  static void TrackLevelEnd();
  static void TrackAppBecameAvailableToInteract();
  static void ShowRateUs();
  static void DoConsentRequiringAction(std::function<void()> onConsented);
  static std::string GetCountry();
  static void GetCountry(std::function<void(const std::string&)> onObtained);
  static ICoroutineRunner* CoroutineRunner();
  static void GetRemoteDocument(bool forceServerFetching, RemoteDocumentCallback callback, std::vector<std::string> path);
  static void PlayCrossPromoVideo() {}
  static void StopCrossPromoVideo() {}
  static void RewindCrossPromoVideo() {}

  // ---- log forms (through the engine's log) ----
  static void Log(std::string_view message);
  static void Log(std::string_view label, std::string_view message);
  static void LogError(std::string_view message);
  // Written at the information level, like the labelled Log.
  static void LogError(std::string_view label, std::string_view message);
  // "{0}", "{1}" ... replaced by the arguments' invariant text.
  template <class... A>
  static void LogFormat(std::string_view format, const A&... args) {
    Log(FormatIndexed(format, {ToText(args)...}));
  }
  template <class... A>
  static void LogFormatLabelled(std::string_view label, std::string_view format, const A&... args) {
    Log(label, FormatIndexed(format, {ToText(args)...}));
  }
  template <class... A>
  static void LogErrorFormat(std::string_view format, const A&... args) {
    LogError(FormatIndexed(format, {ToText(args)...}));
  }
  template <class... A>
  static void LogErrorFormatLabelled(std::string_view label, std::string_view format, const A&... args) {
    LogError(label, FormatIndexed(format, {ToText(args)...}));
  }
  static void LogObjectAsJson(std::string_view label, const nlohmann::json& objectToSerialize);

  static std::string FormatIndexed(std::string_view format, const std::vector<std::string>& args);

  // Code load: the invariant number format for the process, and the clean-up of consumed
  // names at every late frame.
  static void Init();
  // Forgets the bus, the registry and the bound pipelines.
  static void ResetForTests();

 private:
  template <ListenerPosition P>
  static std::optional<std::size_t> Position(P order) {
    if constexpr (std::is_signed_v<P>)
      if (order < 0) return static_cast<std::size_t>(-1);
    return static_cast<std::size_t>(order);
  }
  static void AddPlain(std::string_view eventName, std::string_view filterName, Callback callback, bool triggerOnce,
                       std::optional<std::size_t> position);
  static void AddObject(std::string_view eventName, std::string_view filterName, ObjectCallback callback,
                        bool triggerOnce, std::optional<std::size_t> position);
  static std::string ToText(const std::string& s) { return s; }
  static std::string ToText(std::string_view s) { return std::string(s); }
  static std::string ToText(const char* s) { return s ? s : ""; }
  static std::string ToText(bool b) { return b ? "True" : "False"; }
  static std::string ToText(int v);
  static std::string ToText(long v);
  static std::string ToText(long long v);
  static std::string ToText(unsigned v);
  static std::string ToText(unsigned long v);
  static std::string ToText(unsigned long long v);
  static std::string ToText(float v);
  static std::string ToText(double v);
};

}  // namespace com::quillop::sdk
