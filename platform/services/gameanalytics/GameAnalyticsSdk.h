#pragma once
// Stand-in for the game-analytics SDK: initialisation, the event-submission switch, design
// events with a field dictionary, advertisement events and forwarding of the mediation's
// impressions. Every call is recorded; events go to the events file (source
// "game-analytics"). Keys are kept, never logged.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/services/common/CallLog.h"

namespace platform::services {

// A field value; monostate is an absent (null) value.
using GameAnalyticsValue = std::variant<std::monostate, std::int64_t, std::uint64_t, double, std::string>;
using GameAnalyticsFields = std::vector<std::pair<std::string, GameAnalyticsValue>>;

// "null", "int", "uint", "double", "string".
const char* GameAnalyticsValueType(const GameAnalyticsValue& value);

enum class GameAnalyticsAdAction { Undefined, Clicked, Show, FailedShow, RewardReceived, Request, Loaded };
enum class GameAnalyticsAdType { Undefined, Video, RewardedVideo, Playable, Interstitial, OfferWall, Banner };
enum class GameAnalyticsAdError { Undefined, Unknown, Offline, NoFill, InternalError, InvalidRequest, UnableToPrecache };
const char* GameAnalyticsAdActionName(GameAnalyticsAdAction action);
const char* GameAnalyticsAdTypeName(GameAnalyticsAdType type);
const char* GameAnalyticsAdErrorName(GameAnalyticsAdError error);

struct GameAnalyticsDesignEvent {
  std::string eventName;
  GameAnalyticsFields fields;
  bool mergeFields = false;
  bool submitted = false;  // event submission was on
};

struct GameAnalyticsAdEvent {
  GameAnalyticsAdAction action = GameAnalyticsAdAction::Undefined;
  GameAnalyticsAdType type = GameAnalyticsAdType::Undefined;
  std::string network;
  std::string placement;
  std::optional<GameAnalyticsAdError> error;
  bool submitted = false;
};

class GameAnalyticsSdk {
 public:
  static GameAnalyticsSdk& Instance();

  void Initialize(const std::string& gameKey = {}, const std::string& secretKey = {});
  void SetEnabledEventSubmission(bool enabled);
  // From now on every impression of the mediation SDK is recorded as an impression event.
  void SubscribeMediationImpressions();
  void NewDesignEvent(const std::string& eventName, const GameAnalyticsFields& fields = {}, bool mergeFields = false);
  void NewAdEvent(GameAnalyticsAdAction action, GameAnalyticsAdType type, const std::string& network,
                  const std::string& placement);
  void NewAdEvent(GameAnalyticsAdAction action, GameAnalyticsAdType type, const std::string& network,
                  const std::string& placement, GameAnalyticsAdError error);

  // ---- test side ----
  bool initialized() const { return _initialized; }
  bool submissionEnabled() const { return _submission; }
  const std::string& gameKey() const { return _gameKey; }
  const std::string& secretKey() const { return _secretKey; }
  const std::vector<GameAnalyticsDesignEvent>& designEvents() const { return _designEvents; }
  const std::vector<GameAnalyticsAdEvent>& adEvents() const { return _adEvents; }
  std::size_t forwardedImpressions() const { return _impressions; }
  CallLog& calls() { return _calls; }
  void Reset();

 private:
  void RecordAdEvent(GameAnalyticsAdEvent event);
  bool _initialized = false;
  bool _submission = true;
  std::string _gameKey, _secretKey;
  std::vector<GameAnalyticsDesignEvent> _designEvents;
  std::vector<GameAnalyticsAdEvent> _adEvents;
  std::size_t _impressions = 0;
  engine::ListenerId _impressionListener = 0;
  CallLog _calls;
};

}  // namespace platform::services
