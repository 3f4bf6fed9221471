// The facade calls: each forwards to a named function or raises a bus event; where nothing
// is registered in the shape it calls, it takes its fallback or reports the failure.
#include "sdk/core/QuillopSDK.h"

#include <clocale>
#include <locale>

#include "platform/engine/Log.h"
#include "sdk/core/utilities/InvariantNumbers.h"

namespace com::quillop::sdk {

using utilities::InvariantNumbers;

// Sets the process-wide locale for the C++ and the C library, so that number formatting and
// parsing that follow it use a point as decimal mark, whatever the device language. Streams
// created earlier keep the locale they had.
void QuillopSDK::Init() {
  std::locale::global(std::locale::classic());
  std::setlocale(LC_ALL, "C");
  // Of identifies the delegate by the function alone, so another one made the same way compares
  // equal and can be used to unsubscribe this listener.
  AddListener(QuillopEvent::Runtime::OnLateFrame, Callback::Of<&QuillopSDK::RemoveConsumedEvents>());
}

// ---- analytics and attribution ----

void QuillopSDK::SendAnalyticEvent(std::string eventName, SdkDictionary data, SdkDictionary options) {
  // The three parts travel as one AnalyticEventData value, so a listener has to take that type.
  SendSDKEvent(QuillopEvent::InternalAnalytic::EventOccured,
               AnalyticEventData{std::move(eventName), std::move(data), std::move(options)});
}

void QuillopSDK::SendAppTrackingEvent(std::string eventToken, SdkDictionary data, SdkDictionary options) {
  SendSDKEvent(QuillopEvent::InternalAppTracking::AppTrackerCustomEvent,
               AppTrackingEventData{std::move(eventToken), std::move(data), std::move(options)});
}

void QuillopSDK::SendIAPTrackingEvent(std::string eventToken, std::string transactionID, double revenue,
                                      std::string currency, SdkDictionary parameters, SdkDictionary options) {
  // The order changes here: the method takes revenue before currency, while IAPTrackingEventData
  // is filled with currency first. Keep the two lists apart when adding a field.
  SendSDKEvent(QuillopEvent::InternalAppTracking::AppTrackerIAPEvent,
               IAPTrackingEventData{std::move(eventToken), std::move(transactionID), std::move(currency), revenue,
                                    std::move(parameters), std::move(options)});
}

void QuillopSDK::UpdateUserProperty(std::string propertyName, std::string value) {
  FunctionBinder::Run(SDKQuery::Analytics::UpdateUserProperty, std::move(propertyName), std::move(value));
}

// ---- advertisements ----

void QuillopSDK::ShowInterstitialAd(std::optional<std::string> impressionSource) {
  // When no function could be run, the hidden event is sent in its place, with an empty string as
  // payload, so a game waiting for the ad to close can go on. A missing source is passed on as
  // NOT-SET.
  if (!FunctionBinder::SafeRun(SDKQuery::Mediation::ShowInterstitialAd, impressionSource.value_or("NOT-SET")))
    SendSDKEvent(QuillopEvent::MediationInt::OnAdHiddenEvent, std::string());
}

void QuillopSDK::ShowInterstitialAdGapless(std::optional<std::string> impressionSource) {
  // Same fallback as ShowInterstitialAd, so listeners to OnAdHiddenEvent need not know which of
  // the two was asked for.
  if (!FunctionBinder::SafeRun(SDKQuery::Mediation::ShowGaplessInterstitialAd, impressionSource.value_or("NOT-SET")))
    SendSDKEvent(QuillopEvent::MediationInt::OnAdHiddenEvent, std::string());
}

void QuillopSDK::ShowRewardedAd(std::string watchingFor) {
  // watchingFor is passed without std::move because the fallback still needs it: the result sent
  // then names the same purpose, with false for no reward earned.
  if (!FunctionBinder::SafeRun(SDKQuery::Mediation::ShowRewardedAd, watchingFor))
    SendSDKEvent(QuillopEvent::MediationRVHandle::OnRewardedResulted, RewardedResult{std::move(watchingFor), false});
}

// The outcome of SafeRun is dropped for showing and hiding: unlike the full-screen ads, a banner
// that cannot be shown sends no event in its place.
void QuillopSDK::ShowBanner() { FunctionBinder::SafeRun(SDKQuery::Mediation::ShowBannerField); }
void QuillopSDK::HideBanner() { FunctionBinder::SafeRun(SDKQuery::Mediation::HideBannerField); }
void QuillopSDK::DisableBanner() { FunctionBinder::Run(SDKQuery::Mediation::DisableBannerAds); }
void QuillopSDK::EnableBanner() { FunctionBinder::Run(SDKQuery::Mediation::EnableBannerAds); }
void QuillopSDK::DisableInterstitial() { FunctionBinder::Run(SDKQuery::Mediation::DisableInterstitialAds); }
void QuillopSDK::EnableInterstitial() { FunctionBinder::Run(SDKQuery::Mediation::EnableInterstitialAds); }

void QuillopSDK::SetInterstitialGapDuration(int duration) {
  FunctionBinder::Run(SDKQuery::Mediation::SetInterstitialGapTimerDuration, duration);
}
void QuillopSDK::SetInterstitialGapDurationAfterRewarded(int duration) {
  FunctionBinder::Run(SDKQuery::Mediation::SetInterstitialAfterRewardedGapDuration, duration);
}
int QuillopSDK::GetInterstitialGapDuration() {
  return FunctionBinder::Get<int>(SDKQuery::Mediation::GetInterstitialGapTimerDuration);
}
int QuillopSDK::GetInterstitialGapDurationAfterRewarded() {
  return FunctionBinder::Get<int>(SDKQuery::Mediation::GetInterstitialAfterRewardedGapDuration);
}

bool QuillopSDK::IsInterstitialAdReady() { return FunctionBinder::Get<bool>(SDKQuery::Mediation::IsInterstitialAdReady); }
bool QuillopSDK::IsInterstitialInGap() { return FunctionBinder::Get<bool>(SDKQuery::Mediation::IsInterstitialAdInGap); }
bool QuillopSDK::IsRewardedAdReady() { return FunctionBinder::Get<bool>(SDKQuery::Mediation::IsRewardedAdReady); }
bool QuillopSDK::AreBannerAdsDisabled() { return FunctionBinder::Get<bool>(SDKQuery::Mediation::AreBannerAdsDisabled); }
bool QuillopSDK::AreInterstitialAdsDisabled() {
  return FunctionBinder::Get<bool>(SDKQuery::Mediation::AreInterstitialAdsDisabled);
}
float QuillopSDK::GetBannerHeight(bool scaled) {
  // The scaled flag is only passed on; any scaling is up to the bound function.
  return FunctionBinder::Get<float>(SDKQuery::Mediation::GetBannerHeight, scaled);
}

// ---- remote configuration ----

std::string QuillopSDK::RC_GetString(std::string key, std::string defaultValue) {
  // The default goes along as an argument, so the bound function decides when it applies; nothing
  // here compares or replaces the value. The same holds for the other RC getters, which differ in
  // the type asked for.
  return FunctionBinder::Get<std::string>(SDKQuery::RC::GetString, std::move(key), std::move(defaultValue));
}
int QuillopSDK::RC_GetInt(std::string key, int defaultValue) {
  return FunctionBinder::Get<int>(SDKQuery::RC::GetInt, std::move(key), defaultValue);
}
std::int64_t QuillopSDK::RC_GetLong(std::string key, std::int64_t defaultValue) {
  return FunctionBinder::Get<std::int64_t>(SDKQuery::RC::GetLong, std::move(key), defaultValue);
}
float QuillopSDK::RC_GetFloat(std::string key, float defaultValue) {
  return FunctionBinder::Get<float>(SDKQuery::RC::GetFloat, std::move(key), defaultValue);
}
double QuillopSDK::RC_GetDouble(std::string key, double defaultValue) {
  return FunctionBinder::Get<double>(SDKQuery::RC::GetDouble, std::move(key), defaultValue);
}
bool QuillopSDK::RC_GetBool(std::string key, bool defaultValue) {
  return FunctionBinder::Get<bool>(SDKQuery::RC::GetBool, std::move(key), defaultValue);
}

// Splits one line of quoted values. The outer quotes are stripped first, so "a","b" becomes a","b
// and the separator of quote, comma, quote cuts it into a and b. A comma inside a value does not
// split it, and neither does one in text without quotes: a,b stays one piece.
std::vector<std::string> QuillopSDK::CsvToStringArray(std::string_view text) {
  while (!text.empty() && text.front() == '"') text.remove_prefix(1);
  while (!text.empty() && text.back() == '"') text.remove_suffix(1);
  std::vector<std::string> pieces;
  constexpr std::string_view separator = "\",\"";
  std::size_t start = 0;
  for (;;) {
    std::size_t at = text.find(separator, start);
    if (at == std::string_view::npos) {
      // The rest after the last separator is a piece too, so the result is never empty: an empty
      // text gives one empty string.
      pieces.emplace_back(text.substr(start));
      return pieces;
    }
    pieces.emplace_back(text.substr(start, at - start));
    start = at + separator.size();
  }
}

// ---- tracking, rating, consent, country ----

void QuillopSDK::TrackLevelStart() { SendSDKEvent(QuillopEvent::LT::BeginTracking); }
void QuillopSDK::TrackLevelEnd() { SendSDKEvent(QuillopEvent::LT::EndTracking); }
void QuillopSDK::TrackAppBecameAvailableToInteract() { SendSDKEvent(QuillopEvent::QT::AppReadyToInteract); }
void QuillopSDK::ShowRateUs() { SendSDKEvent(QuillopEvent::AppRating::OnRateEvent); }

void QuillopSDK::DoConsentRequiringAction(std::function<void()> onConsented) {
  // The action is not run here; it is handed over, and the bound function decides whether and when
  // to call it.
  FunctionBinder::Run(SDKQuery::Privacy::ConsentCheckAction, std::move(onConsented));
}

std::string QuillopSDK::GetCountry() { return FunctionBinder::Get<std::string>(SDKQuery::IPL::GetIPLocation); }

void QuillopSDK::GetCountry(std::function<void(const std::string&)> onObtained) {
  // The std::function wrapper matters: it picks the Delegate constructor that gives a unique key.
  // A bare lambda would be identified by its type and a null owner, so the callbacks of two
  // GetCountry calls would compare equal.
  DoIfOrWhenOccured(QuillopEvent::IPLocation::OnObtained, Callback(std::function<void()>([onObtained] {
                      // The country is read when the callback runs, not when it is registered, as
                      // it may not be known before the event.
                      std::string country = QuillopSDK::GetCountry();
                      if (onObtained) onObtained(country);
                    })));
}

ICoroutineRunner* QuillopSDK::CoroutineRunner() {
  return FunctionBinder::Get<ICoroutineRunner*>(SDKQuery::Coroutines::GetCoroutineRunner);
}

void QuillopSDK::GetRemoteDocument(bool forceServerFetching, RemoteDocumentCallback callback,
                                   std::vector<std::string> path) {
  // The bound function takes the path first and the flag last, the reverse of this method's
  // parameters.
  FunctionBinder::Run(SDKQuery::RD::GetDoc, std::move(path), std::move(callback), forceServerFetching);
}

// ---- log forms ----

void QuillopSDK::Log(std::string_view message) { engine::Debug::Log("[QuillopSDK] -> " + std::string(message)); }

void QuillopSDK::Log(std::string_view label, std::string_view message) {
  engine::Debug::Log("[QuillopSDK] - [" + std::string(label) + "] -> " + std::string(message));
}

void QuillopSDK::LogError(std::string_view message) {
  engine::Debug::LogError("[QuillopSDK] -> " + std::string(message));
}

void QuillopSDK::LogError(std::string_view label, std::string_view message) { Log(label, message); }

void QuillopSDK::LogObjectAsJson(std::string_view label, const nlohmann::json& objectToSerialize) {
  // Indent -1 keeps the JSON on one line. The replace handler puts a replacement character where a
  // string holds invalid UTF-8; the default handler would throw, and a log call should not.
  engine::Debug::Log("[QuillopSDK] -> " + std::string(label) + " :\n " +
                     objectToSerialize.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

// Fills {0}, {1} and so on from args, with {{ and }} for literal braces. For the single argument
// a, {{{0}}} gives {a}: the first pair becomes one brace, {0} becomes a, and the last pair closes
// it. Inserted text is not scanned again, so an argument containing {1} stays as it is.
std::string QuillopSDK::FormatIndexed(std::string_view format, const std::vector<std::string>& args) {
  std::string out;
  out.reserve(format.size());
  for (std::size_t i = 0; i < format.size(); ++i) {
    char c = format[i];
    // Must come before the placeholder test, or the first brace of a pair would be taken as the
    // start of an index.
    if (c == '{' && i + 1 < format.size() && format[i + 1] == '{') {
      out += '{';
      ++i;
      continue;
    }
    if (c == '}' && i + 1 < format.size() && format[i + 1] == '}') {
      out += '}';
      ++i;
      continue;
    }
    if (c == '{') {
      std::size_t close = format.find('}', i);
      if (close != std::string_view::npos) {
        auto index = InvariantNumbers::ParseInt64(format.substr(i + 1, close - i - 1));
        // An index that does not parse, is negative or lies past the end of args is no error: the
        // brace is copied as plain text and the scan goes on behind it, so {5} with two arguments
        // stays {5}.
        if (index && *index >= 0 && static_cast<std::size_t>(*index) < args.size()) {
          out += args[static_cast<std::size_t>(*index)];
          // Moves to the closing brace; the loop's own step then passes it.
          i = close;
          continue;
        }
      }
    }
    out += c;
  }
  return out;
}

// One overload for each built-in integer type, since std::int64_t is long on some platforms and
// long long on others; with a type left out, a call with it would be ambiguous. Signed and
// unsigned values are widened separately, so large unsigned values do not turn negative.
std::string QuillopSDK::ToText(int v) { return InvariantNumbers::ToString(static_cast<std::int64_t>(v)); }
std::string QuillopSDK::ToText(long v) { return InvariantNumbers::ToString(static_cast<std::int64_t>(v)); }
std::string QuillopSDK::ToText(long long v) { return InvariantNumbers::ToString(static_cast<std::int64_t>(v)); }
std::string QuillopSDK::ToText(unsigned v) { return InvariantNumbers::ToString(static_cast<std::uint64_t>(v)); }
std::string QuillopSDK::ToText(unsigned long v) { return InvariantNumbers::ToString(static_cast<std::uint64_t>(v)); }
std::string QuillopSDK::ToText(unsigned long long v) {
  return InvariantNumbers::ToString(static_cast<std::uint64_t>(v));
}
std::string QuillopSDK::ToText(float v) { return InvariantNumbers::ToString(v); }
std::string QuillopSDK::ToText(double v) { return InvariantNumbers::ToString(v); }

}  // namespace com::quillop::sdk
