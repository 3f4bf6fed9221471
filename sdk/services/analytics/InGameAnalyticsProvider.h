#pragma once
// The SDK side of the game-progress parameters that the analytics option
// "WithGameProgress" adds: the on-screen element the player last touched ("TriggerAction"),
// the current level index and tag, the level index at the previous advertisement
// opportunity ("PrevOppLevelIndex") and the game's extra parameters.
//
// The game hands over its three operations at start-up (RegisterGameHooks); a missing or
// failing operation gives -1, "-1" and no extra parameters. The touched element comes from
// the event system: the engine's pointer routing unless a test sets another (SetEventSystem);
// without one no element is found.
// Main thread only.
#include <functional>
#include <optional>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Bootstrap.h"
#include "sdk/core/bus/EventPayloads.h"

namespace com::quillop::sdk {

class InGameAnalyticsProvider {
 public:
  using LevelIndexGetter = std::function<int()>;
  using LevelTagGetter = std::function<std::string()>;
  // A null dictionary: nothing.
  using AdditionalAnalyticsGetter = std::function<SdkDictionary()>;

  // What the event system's current input module knows of one touch.
  struct TouchPointerData {
    engine::Ref<engine::GameObject> currentRaycast;
    engine::Ref<engine::GameObject> pressRaycast;
    engine::Ref<engine::GameObject> pointerPress;
    engine::Ref<engine::GameObject> lastPress;
  };
  enum class HandlerKind { Button, PointerClick, PointerDown, PointerUp };
  struct EventSystem {
    std::function<int()> touchCount;
    // Nothing when the input module has no data for the touch.
    std::function<std::optional<TouchPointerData>(int touch)> pointerData;
    // Whether the object itself carries a handler of the kind.
    std::function<bool(const engine::GameObject&, HandlerKind)> hasHandler;
  };

  static constexpr const char* NO_CLICKS_YET = "[NO_CLICKS_YET]";
  static constexpr const char* LEVEL_INDEX_KEY = "QuillopLT_LevelIndex";
  static constexpr const char* LEVEL_TAG_KEY = "QuillopLT_LevelTag";

  static void RegisterGameHooks(LevelIndexGetter levelIndex, LevelTagGetter levelTag,
                                AdditionalAnalyticsGetter additionalAnalytics);
  // The engine's pointer routing: touch i is the i-th touch of the frame, its pointer data
  // the router's record of that finger.
  static EventSystem EngineEventSystem();
  // Empty: no current event system.
  static void SetEventSystem(std::optional<EventSystem> eventSystem);

  static void Register(engine::Bootstrap& bootstrap);
  // After code load: the first-level hook, the advertisement opportunities and the touches.
  static void OnCodeLoaded();

  // The game's value, also stored in "QuillopLT_LevelIndex" (whose listeners run); -1 on failure.
  static int GetCurrentLevelIndex();
  // The game's value, also stored in "QuillopLT_LevelTag"; "-1" on failure.
  static std::string GetCurrentLevelTag();
  // Null on failure or when the game gives nothing.
  static SdkDictionary GetAdditionalAnalytics();
  static SdkDictionary GetGameProgressTracingParameters();
  static void UpdateLastLevelIndexLocal(int index);

  // The touch handlers of the touch tracker (argument: the touch count).
  static void OnTouchDown(int touchCount);
  static void OnTouchUp(int touchCount);

  static void ResetForTests();
};

}  // namespace com::quillop::sdk
