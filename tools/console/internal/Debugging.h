#pragma once
// The SDK's debug commands, offered to testers as console commands: app version and screen
// resolution, the SDK configuration, the mediation test tools and advertisement switches, a
// window of every analytics event, time-scale and frame-rate read-outs, and the deletion of
// the SDK's stored data. The read-outs are drawn in the engine's debug drawing pass by
// persistent drawer objects.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/DebugGui.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/services/appplatform/AppPlatform.h"
#include "sdk/core/bus/EventRecord.h"
#include "sdk/core/bus/EventPayloads.h"

namespace com::quillop::sdk::Internal {

// Runs its action in every debug drawing pass while its object is active.
class OverlayDrawerBehaviour : public engine::DebugGuiDrawer {
 public:
  std::function<void()> DrawAction;
  void OnGui() override;
};

class Debugging {
 public:
  // A persistent object ("~" + identifier) that draws an action in the debug pass.
  class OverlayDrawer {
   public:
    // Registers under the identifier; an identifier already registered is logged and
    // nothing is created (IsCreated false).
    explicit OverlayDrawer(std::string identifier);
    // An unregistered "~OnGUIDrawer".
    OverlayDrawer();
    ~OverlayDrawer();
    OverlayDrawer(const OverlayDrawer&) = delete;
    OverlayDrawer& operator=(const OverlayDrawer&) = delete;

    void SetDrawAction(std::function<void()> action);
    // Removes the registration, hides the object and destroys it.
    void Destroy();
    bool IsCreated() const { return static_cast<bool>(_behaviourInstance); }
    static bool IsRegistered(const std::string& identifier);

    // Raised with the drawer's object name when its object is made (true) and removed (false).
    static engine::OwnedEvent<OverlayDrawer, const std::string&, bool> OverlayChanged;

    std::string identifier;

   private:
    void Create(const std::string& objectName);
    engine::Ref<OverlayDrawerBehaviour> _behaviourInstance;
    bool _registered = false;
    static std::map<std::string, OverlayDrawer*>& _guiDrawers();
  };

  // ---- commands ----
  static std::string AppVersion();
  static std::string Resolution();
  static void IncrResolution();
  static void DecrResolution();
  static void ShowConfigValues();
  static std::string CopyUserId();
  static void ValidateIronSource();
  static void ShowMediationDebugger();
  static bool GetAreBannerAdsEnabled();
  static void SetAreBannerAdsEnabled(bool value);
  static bool GetAreInterstitialAdsEnabled();
  static void SetAreInterstitialAdsEnabled(bool value);
  static void ShowAnalyticEvents();
  static void SetFirebaseLogLevel(platform::services::AppPlatformLogLevel logLevel);
  static void FakeCrash();
  static void TimeScale();
  static void ToggleFPSCounter();
  static void DeleteUserData();

  // After code load, before the first scene: a stored test-suite request makes this run a
  // test-suite session.
  static void HandleMediationDebug();
  // Registers the commands (the SDK debug module) and the log-level names.
  static void Register();

  // ---- what the commands leave, for the console's screens and tests ----
  // The configuration pages: every key's name, " :\n" and its value (credentials masked),
  // four keys a page.
  static std::vector<std::string> ConfigPages();
  static constexpr const char* kMasked = "********";
  static bool IsTimeScaleShown() { return _timeScaleToggle; }
  static bool IsFpsShown() { return _fpsToggle; }
  static float FpsAverage();
  static bool IsMediationDebugSession() { return _mediationDebugSession; }
  static bool IsAnalyticsOpen() { return _isAnalyticsOpen; }

  // The events window's state.
  struct ListedEvent {
    std::string name;
    SdkDictionary parameters;
    std::string timeText;
  };
  struct OverlayStyle {
    float alpha = 1;
    int fontSize = 0;
  };
  struct EventsWindow {
    std::deque<ListedEvent> events;    // newest first
    std::deque<ListedEvent> filtered;  // newest first
    std::string filter;
    bool hidden = false;
    float backgroundAlpha = 0.75f;
    engine::Vector2 scrollPosition{0.0f};
    OverlayStyle eventName{1, 32}, parameterName{1, 26}, parameterValue{1, 24};
  };
  // Null while the window is closed.
  static const EventsWindow* Events();
  // The filter field's change: empty shows the whole list; other text keeps the events whose
  // name contains it.
  static void OnEventsFilterChanged(const std::string& text);
  // "{0:00}:{1:00}:{2:00}" of whole hours, minutes within the hour and seconds within the minute.
  static std::string TimeText(double seconds);

  static void ResetForTests();

 private:
  static void OnAnalyticEvent(const std::any& payload);
  static void DrawEventsWindow();
  static void CloseEventsWindow();
  static void ShowConfigPage(int page, std::shared_ptr<std::vector<std::string>> pages);

  static bool _creativeDebuggerStatus;
  static bool _mediationDebugSession;
  static bool _isAnalyticsOpen;
  static bool _timeScaleToggle;
  static SdkCallback _timeScaleToggleOnUpdate;
  static std::unique_ptr<OverlayDrawer> _timeScaleDrawer;
  static bool _fpsToggle;
  static SdkCallback _fpsToggleOnUpdate;
  static std::unique_ptr<OverlayDrawer> _fpsDrawer;
};

}  // namespace com::quillop::sdk::Internal
