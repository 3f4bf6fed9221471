/*
 * Gathers the game-progress parameters for analytics from the game's own operations, the touches
 * and the level history. One shared State holds the game's operations, the event system, a cached
 * element name and two level indexes. The touch handlers fill the cached name and the bus
 * listeners shift the level indexes; GetGameProgressTracingParameters reads them, asking the live
 * event system first. RegisterGameHooks may come after OnCodeLoaded, since the operations are
 * looked up when a value is read.
 */
#include "sdk/services/analytics/InGameAnalyticsProvider.h"

#include <utility>

#include "platform/engine/Log.h"
#include "platform/engine/input/PointerHandlers.h"
#include "platform/engine/input/PointerRouter.h"
#include "platform/engine/ui/Button.h"
#include "sdk/core/QuillopSDK.h"
#include "sdk/core/data/GlobalData.h"
#include "sdk/core/utilities/DictionaryUtilities.h"
#include "sdk/core/utilities/instanced/TouchTrackingUtility.h"

namespace com::quillop::sdk {
namespace {

using engine::GameObject;
using utilities::DictionaryUtilities;
using utilities::instanced::TouchTrackingUtility;
using Provider = InGameAnalyticsProvider;

// The cast also matches components that merely implement T, so one template serves both the Button
// class and the handler interfaces.
template <class T>
bool Carries(const GameObject& object) {
  for (const auto& component : object.components())
    if (dynamic_cast<T*>(component.get())) return true;
  return false;
}

struct State {
  Provider::LevelIndexGetter levelIndexGetter;
  Provider::LevelTagGetter levelTagGetter;
  Provider::AdditionalAnalyticsGetter additionalAnalyticsGetter;
  std::optional<Provider::EventSystem> eventSystem = Provider::EngineEventSystem();
  std::string manuallyTrackedName = Provider::NO_CLICKS_YET;
  // These two are shifted together by UpdateLastLevelIndexLocal; -1 means that no level has been
  // noted yet.
  int lastLevelIndex = -1;
  int lastLevelIndexCache = -1;
};
State& S() {
  static State state;
  return state;
}

enum class TouchKind { Down, Up };

std::optional<Provider::TouchPointerData> PointerData(int touch) {
  const auto& system = S().eventSystem;
  if (touch < 0 || !system || !system->pointerData) return std::nullopt;
  return system->pointerData(touch);
}

// Picks the object a touch stands for. On Down the raycast hits come first and the press records
// are the fallback. On Up the raycasts are ignored, so the answer is the object recorded as
// pressed, not whatever lies under the finger now.
GameObject* TouchedObject(const Provider::TouchPointerData& data, TouchKind kind) {
  if (kind == TouchKind::Down) {
    if (GameObject* hit = data.currentRaycast.Get()) return hit;
    if (GameObject* hit = data.pressRaycast.Get()) return hit;
  }
  if (GameObject* pressed = data.pointerPress.Get()) return pressed;
  return data.lastPress.Get();
}

// The object or the nearest ancestor that carries a handler of the kind.
GameObject* FindHandler(GameObject* object, Provider::HandlerKind kind) {
  // The event system is dereferenced unchecked: FindTouchedElement gets here only after
  // PointerData has returned data, which needs a system.
  const auto& hasHandler = S().eventSystem->hasHandler;
  if (!hasHandler) return nullptr;
  for (GameObject* o = object; o; o = o->parentObject())
    if (hasHandler(*o, kind)) return o;
  return nullptr;
}

// Names the element as "parent/name", or by its name alone at the root. The whole ancestor chain
// is searched for one kind before the next kind is tried, so a Button higher up wins over a click
// handler on the object itself: an icon with a click handler inside button "Play" under "Menu"
// gives "Menu/Play".
std::optional<std::string> ElementName(GameObject* object) {
  using K = Provider::HandlerKind;
  for (K kind : {K::Button, K::PointerClick, K::PointerDown, K::PointerUp}) {
    if (GameObject* element = FindHandler(object, kind)) {
      GameObject* parent = element->parentObject();
      return parent ? parent->name + "/" + element->name : element->name;
    }
  }
  return std::nullopt;
}

// From touch (count - 1) down to touch 0; stops at the first found element or when the
// input module has no data for a touch.
std::optional<std::string> FindTouchedElement(int touchCount, TouchKind kind) {
  for (int touch = touchCount - 1; touch >= 0; --touch) {
    auto data = PointerData(touch);
    if (!data) return std::nullopt;
    GameObject* object = TouchedObject(*data, kind);
    if (!object) continue;
    if (auto name = ElementName(object)) return name;
  }
  return std::nullopt;
}

void OnFirstLevelStart() {
  // Taking itself off the bus first makes this run for the first level start alone.
  QuillopSDK::RemoveListener(QuillopEvent::LT::BeginTracking, SdkCallback::Of<&OnFirstLevelStart>());
  // These reads are made for their side effect: they store the level index and tag in GlobalData.
  Provider::GetCurrentLevelIndex();
  Provider::GetCurrentLevelTag();
  Provider::UpdateLastLevelIndexLocal(Provider::GetCurrentLevelIndex());
}

void OnAdvertisementOpportunity() { Provider::UpdateLastLevelIndexLocal(Provider::GetCurrentLevelIndex()); }

}  // namespace

// Replaces all three operations together; an empty function counts as a missing operation.
void InGameAnalyticsProvider::RegisterGameHooks(LevelIndexGetter levelIndex, LevelTagGetter levelTag,
                                                AdditionalAnalyticsGetter additionalAnalytics) {
  State& s = S();
  s.levelIndexGetter = std::move(levelIndex);
  s.levelTagGetter = std::move(levelTag);
  s.additionalAnalyticsGetter = std::move(additionalAnalytics);
}

InGameAnalyticsProvider::EventSystem InGameAnalyticsProvider::EngineEventSystem() {
  EventSystem system;
  system.touchCount = [] {
    // The router is fetched inside the lambdas at call time, so a system built before the router
    // exists still works later. Without a router there are no touches.
    const auto* router = engine::PointerRouter::Get();
    return router ? static_cast<int>(router->touches().size()) : 0;
  };
  system.pointerData = [](int touch) -> std::optional<TouchPointerData> {
    const auto* router = engine::PointerRouter::Get();
    // Tests the upper bound alone; PointerData has already turned away negative numbers.
    if (!router || touch >= static_cast<int>(router->touches().size())) return std::nullopt;
    // The touch number is a position in the frame's list, not a finger id: with fingers 4 and 7
    // down, touch 1 asks for finger 7.
    const auto* data = router->PointerData(router->touches()[static_cast<std::size_t>(touch)].fingerId);
    if (!data) return std::nullopt;
    TouchPointerData out;
    out.currentRaycast = data->pointerCurrentRaycast.gameObject;
    out.pressRaycast = data->pointerPressRaycast.gameObject;
    out.pointerPress = engine::Ref<GameObject>(data->pointerPress());
    out.lastPress = engine::Ref<GameObject>(data->lastPress());
    return out;
  };
  system.hasHandler = [](const GameObject& object, HandlerKind kind) {
    switch (kind) {
      case HandlerKind::Button: return Carries<engine::Button>(object);
      case HandlerKind::PointerClick: return Carries<engine::IPointerClickHandler>(object);
      case HandlerKind::PointerDown: return Carries<engine::IPointerDownHandler>(object);
      case HandlerKind::PointerUp: return Carries<engine::IPointerUpHandler>(object);
    }
    return false;
  };
  return system;
}

void InGameAnalyticsProvider::SetEventSystem(std::optional<EventSystem> eventSystem) {
  S().eventSystem = std::move(eventSystem);
}

void InGameAnalyticsProvider::Register(engine::Bootstrap& bootstrap) {
  bootstrap.Add(engine::StartupStage::AfterAssembliesLoaded, "InGameAnalyticsProvider", &OnCodeLoaded);
}

void InGameAnalyticsProvider::OnCodeLoaded() {
  QuillopSDK::AddListener(QuillopEvent::LT::BeginTracking, SdkCallback::Of<&OnFirstLevelStart>(), 0);
  // The two advertisement events share one handler, so the previous level index runs across both
  // kinds.
  QuillopSDK::AddListener(QuillopEvent::InternalAnalytic::OnAdIntOpp, SdkCallback::Of<&OnAdvertisementOpportunity>());
  QuillopSDK::AddListener(QuillopEvent::InternalAnalytic::OnAdRewOPP, SdkCallback::Of<&OnAdvertisementOpportunity>());
  TouchTrackingUtility::TouchDownTracked.Subscribe<&InGameAnalyticsProvider::OnTouchDown>();
  TouchTrackingUtility::TouchUpTracked.Subscribe<&InGameAnalyticsProvider::OnTouchUp>();
}

int InGameAnalyticsProvider::GetCurrentLevelIndex() {
  try {
    if (!S().levelIndexGetter) return -1;
    int index = S().levelIndexGetter();
    // The index is stored before it is returned, a negative one included; a throw from the game's
    // operation ends as -1 and stores nothing.
    GlobalData::Get(LEVEL_INDEX_KEY)->Set(index);
    return index;
  } catch (...) {
    return -1;
  }
}

std::string InGameAnalyticsProvider::GetCurrentLevelTag() {
  try {
    if (!S().levelTagGetter) return "-1";
    GlobalData::Get(LEVEL_TAG_KEY)->Set(S().levelTagGetter());
    return S().levelTagGetter();
  } catch (...) {
    return "-1";
  }
}

SdkDictionary InGameAnalyticsProvider::GetAdditionalAnalytics() {
  try {
    if (!S().additionalAnalyticsGetter) return nullptr;
    SdkDictionary extra = S().additionalAnalyticsGetter();
    // A number, text or array from the game becomes null, which the caller treats as no extras.
    return extra.is_object() ? extra : SdkDictionary();
  } catch (...) {
    return nullptr;
  }
}

SdkDictionary InGameAnalyticsProvider::GetGameProgressTracingParameters() {
  State& s = S();
  SdkDictionary parameters = SdkDictionary::object();
  std::string trigger;
  // Touches still on the screen take precedence and give a bare name such as "Menu/Play".
  // Otherwise the cached name stands in, with its "[CachedTrack(...)]" prefix, or as
  // "[NO_CLICKS_YET]" before the first touch.
  if (s.eventSystem && s.eventSystem->touchCount)
    trigger = FindTouchedElement(s.eventSystem->touchCount(), TouchKind::Up).value_or("");
  if (trigger.empty()) trigger = s.manuallyTrackedName;
  // Empty after a touch-down that found no element; the key is then left out.
  if (!trigger.empty()) parameters["TriggerAction"] = trigger;

  int levelIndex = GetCurrentLevelIndex();
  // A failed or negative index is left out, whereas PrevOppLevelIndex is written even as -1.
  if (levelIndex >= 0) parameters["LevelIndex"] = levelIndex;
  parameters["PrevOppLevelIndex"] = s.lastLevelIndex;
  std::string levelTag = GetCurrentLevelTag();
  // A failed tag reads "-1", which is not empty, so it is still reported.
  if (!levelTag.empty()) parameters["LevelTag"] = levelTag;
  // The game's extras go in last and replace entries of the same name, "LevelIndex" included.
  if (!GetAdditionalAnalytics().is_null())
    DictionaryUtilities::AddRange(parameters, GetAdditionalAnalytics(), DictionaryUtilities::ConflictMode::OVERWRITE);
  return parameters;
}

// Moves the pair on by one step, saving the old cache before overwriting it; in the other order
// both would hold the new index. From -1 and -1, a first level start at index 0 gives -1 and 0, an
// opportunity at level 3 gives 0 and 3, and the next at level 5 gives 3 and 5, so lastLevelIndex
// then holds the level of the opportunity before.
void InGameAnalyticsProvider::UpdateLastLevelIndexLocal(int index) {
  State& s = S();
  s.lastLevelIndex = s.lastLevelIndexCache;
  s.lastLevelIndexCache = index;
}

void InGameAnalyticsProvider::OnTouchDown(int touchCount) {
  State& s = S();
  // Cleared first, so that a touch on no element does not leave an earlier name behind.
  s.manuallyTrackedName.clear();
  if (auto name = FindTouchedElement(touchCount, TouchKind::Down)) s.manuallyTrackedName = "[CachedTrack(Down)]" + *name;
}

void InGameAnalyticsProvider::OnTouchUp(int touchCount) {
  // When no element is found, the name cached at touch-down is kept.
  if (auto name = FindTouchedElement(touchCount, TouchKind::Up)) S().manuallyTrackedName = "[CachedTrack(Up)]" + *name;
}

// Drops the game's operations, the cached name and the level indexes, and puts the engine's event
// system back. Of the subscriptions, the two touch handlers are the ones undone here.
void InGameAnalyticsProvider::ResetForTests() {
  S() = State{};
  TouchTrackingUtility::TouchDownTracked.Unsubscribe<&InGameAnalyticsProvider::OnTouchDown>();
  TouchTrackingUtility::TouchUpTracked.Unsubscribe<&InGameAnalyticsProvider::OnTouchUp>();
}

}  // namespace com::quillop::sdk
