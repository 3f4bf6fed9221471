/*
 * Gives testers static commands, which Register enters in the member registry with the group and
 * label the console panel shows them under. Commands that draw something hold an OverlayDrawer, a
 * persistent object that runs a draw action in the debug pass and reserves its name in a shared
 * map. The analytics window is fed by a bus listener that puts events at the front of g_events,
 * which DrawEventsWindow then lays out; g_events is null while the window is closed, and both
 * functions rely on that. The mediation test suite spans two runs: one stores a flag, and
 * HandleMediationDebug must read it at the next start before the command can launch the suite.
 */
#include "tools/console/internal/Debugging.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <stdexcept>

#include "platform/engine/Clipboard.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Guard.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/services/mediation/MediationSdk.h"
#include "sdk/core/QuillopSDK.h"
#include "sdk/core/config/SDKConfig.h"
#include "sdk/core/store/UserData.h"
#include "sdk/core/utilities/InvariantNumbers.h"
#include "sdk/core/utilities/MemberRegistry.h"
#include "sdk/core/utilities/MemberValue.h"
#include "sdk/core/utilities/NativeUtilities.h"
#include "sdk/services/analytics/AnalyticsPayloads.h"
#include "tools/console/InGameConsoleBindAttributes.h"
#include "tools/console/ingamepopups/InGamePopups.h"

namespace com::quillop::sdk::Internal {
namespace {

using utilities::InvariantNumbers;
using Keys = SDKConfig::SDKConfigKeys;
namespace igc = com::Quillop::InGameConsole;

// Stored flag that carries a test-suite request from one run to the next: ShowMediationDebugger
// sets it, HandleMediationDebug reads it, and launching the suite clears it.
constexpr const char* kTestSuiteKey = "USER_MED_TEST_SUITE_STATUS";

// The frame-rate read-out's running sums.
struct FpsState {
  // Sum of the per-frame rates since the last average was taken.
  float sum = 0;
  int count = 0;
  // Mean of the last full batch of ten frames; it stays 0 until the first batch is complete and
  // holds still while the next one fills.
  float average = 0;
};
FpsState g_fps;

// The resolution factors, noted when a read-out opens.
struct Factors {
  // Display size divided by drawing size, so that fw * W is the display width and fh * H the
  // display height.
  float fw = 1, fh = 1;
  // The drawing size in pixels, and m, its shorter side, from which the window's square buttons
  // are sized.
  float W = 0, H = 0, m = 0;
};
// For a display 1080 wide and a screen 540 wide, fw is 1080 / 540 = 2. A screen side of 0 gives
// the factor 1 instead of a division by zero. Callers keep the result, so a resolution change
// leaves an open read-out's layout as it was until it is opened again.
Factors Note() {
  const auto display = engine::Screen::currentResolution();
  Factors f;
  f.W = static_cast<float>(engine::Screen::width());
  f.H = static_cast<float>(engine::Screen::height());
  f.fw = f.W > 0 ? display.width / f.W : 1;
  f.fh = f.H > 0 ? display.height / f.H : 1;
  f.m = std::min(f.W, f.H);
  return f;
}

// Held here so that the restart box stays up after the command returns; destroying the drawer
// would remove it.
std::unique_ptr<Debugging::OverlayDrawer> g_restartDrawer;
std::unique_ptr<Debugging::OverlayDrawer> g_eventsDrawer;
// Doubles as the open state of the window: the listener, the filter and the draw action return at
// once when it is null.
std::unique_ptr<Debugging::EventsWindow> g_events;
Factors g_eventsFactors;  // noted when the window opens
engine::Ref<engine::GameObject> g_blocker;
// The very callback given to AddListener, kept because RemoveListener is called with it on
// closing.
SdkObjectCallback g_eventsListener;

// The cases are numeric values of the key enumeration, so inserting or reordering keys there
// shifts what is masked and this list has to follow. A key that is not listed is shown as plain
// text.
bool IsCredential(Keys key) {
  switch (static_cast<int>(key)) {
    case 0: case 1: case 14: case 16: case 17: case 18: case 19: case 20: case 21: case 22: case 23:
    case 27: case 28: case 29: case 30: case 31: case 40: case 41:
      return true;
    default:
      return false;
  }
}

// A configuration value as text: texts as they are, numbers and flags in their tester form,
// int lists as "[1, 2]".
std::string ConfigText(const std::any& value) {
  // any_cast matches the stored type exactly, without conversions, so the order of these tests
  // doesn't matter. An empty value and a type not tested for here both come out as an empty text.
  if (!value.has_value()) return "";
  if (const auto* s = std::any_cast<std::string>(&value)) return *s;
  if (const auto* b = std::any_cast<bool>(&value)) return *b ? "True" : "False";
  if (const auto* i = std::any_cast<int>(&value)) return InvariantNumbers::ToString(*i);
  if (const auto* f = std::any_cast<float>(&value)) return InvariantNumbers::ToString(*f);
  if (const auto* d = std::any_cast<double>(&value)) return InvariantNumbers::ToString(*d);
  if (const auto* list = std::any_cast<std::vector<int>>(&value)) {
    std::string out = "[";
    // The separator goes in front of each number but the first, so one element gives "[1]" and an
    // empty list "[]".
    for (std::size_t k = 0; k < list->size(); ++k) out += (k ? ", " : "") + InvariantNumbers::ToString((*list)[k]);
    return out + "]";
  }
  if (const auto* c = std::any_cast<engine::Color>(&value))
    return "RGBA(" + InvariantNumbers::ToFixed(c->r, 3) + ", " + InvariantNumbers::ToFixed(c->g, 3) + ", " +
           InvariantNumbers::ToFixed(c->b, 3) + ", " + InvariantNumbers::ToFixed(c->a, 3) + ")";
  return "";
}

// The width is a third of the display's. The caller picks y so that both read-outs can be up
// together: the frame rate sits at 0 and the time scale one box height, fh * 132, below it.
engine::Rect ReadOutRect(const Factors& f, float y) { return {f.fh * f.W * 0.625f, y, f.fw * f.W / 3, f.fh * 132}; }

// The read-outs' box: the plain box on black at alpha 0.75, large text, sized as its rect.
engine::DebugGuiStyle ReadOutStyle(const Factors& f) {
  auto style = engine::DebugGuiStyle::Box();
  style.background = engine::Color(0, 0, 0, 0.75f);
  style.fontSize = 128;
  style.fixedWidth = f.fw * f.W / 3;
  style.fixedHeight = f.fh * 132;
  return style;
}

// A style with a text colour, weight and font size of its own.
engine::DebugGuiStyle Styled(engine::DebugGuiStyle style, std::optional<engine::Color> color, bool bold, int fontSize) {
  // Without a colour the style keeps the text colour it came with.
  if (color) style.textColor = *color;
  style.bold = bold;
  style.fontSize = fontSize;
  return style;
}

engine::Color WithAlpha(engine::Color color, float alpha) {
  color.a = alpha;
  return color;
}

// Runs on the bus's frame event while the counter is on. Ten frames of 0.02 s add 50 each, so the
// sum reaches 500 and the average becomes 50; the sum and count then start again. Unscaled time
// keeps the figure independent of the time scale that the game sets.
void OnFrame() {
  const float delta = engine::Time::unscaledDeltaTime();
  if (delta <= 0) return;  // a zero-length frame has no rate
  g_fps.sum += 1.0f / delta;
  if (++g_fps.count >= 10) {
    g_fps.average = g_fps.sum / 10;
    g_fps.sum = 0;
    g_fps.count = 0;
  }
}

// Steps by a quarter and wraps. The modulus lies just above 1 so that full opacity is reached:
// 0.75 goes to 1, and 1 goes to 1.25 - 1.00001, about 0.25. With a modulus of exactly 1 the step
// from 0.75 would land on 0 and make the element invisible.
float StepAlpha(float alpha) { return std::fmod(alpha + 0.25f, 1.00001f); }

}  // namespace

bool Debugging::_creativeDebuggerStatus = false;
// Set at start-up from the stored flag and not cleared by launching the suite, so the command can
// launch it again within the same run.
bool Debugging::_mediationDebugSession = false;
bool Debugging::_isAnalyticsOpen = false;
bool Debugging::_timeScaleToggle = false;
SdkCallback Debugging::_timeScaleToggleOnUpdate;
std::unique_ptr<Debugging::OverlayDrawer> Debugging::_timeScaleDrawer;
bool Debugging::_fpsToggle = false;
// Kept from switching on to switching off, since the same callback has to be handed to
// RemoveListener.
SdkCallback Debugging::_fpsToggleOnUpdate;
std::unique_ptr<Debugging::OverlayDrawer> Debugging::_fpsDrawer;

// ---- drawers ----

void OverlayDrawerBehaviour::OnGui() {
  // The action is empty between the creation of the object and SetDrawAction, and a drawing pass
  // may fall in between.
  if (DrawAction) engine::Guarded(DrawAction);
}

std::map<std::string, Debugging::OverlayDrawer*>& Debugging::OverlayDrawer::_guiDrawers() {
  // Never destroyed: drawers held in statics unregister at exit.
  static auto* drawers = new std::map<std::string, OverlayDrawer*>();
  return *drawers;
}

// A name counts as taken only while its drawer still has an object. If that object is gone, the
// new drawer takes over the entry in the map. When the name is taken, _registered stays false, so
// destroying this failed drawer leaves the other's entry alone.
Debugging::OverlayDrawer::OverlayDrawer(std::string id) : identifier(std::move(id)) {
  auto& drawers = _guiDrawers();
  if (auto it = drawers.find(identifier); it != drawers.end() && it->second->IsCreated()) {
    QuillopSDK::LogError("Debugging", "OverlayDrawer already exists: " + identifier);
    return;
  }
  drawers[identifier] = this;
  _registered = true;
  Create("~" + identifier);
}

// Makes no entry in the map, so any number of these can exist side by side under the same object
// name.
Debugging::OverlayDrawer::OverlayDrawer() { Create("~OnGUIDrawer"); }

Debugging::OverlayDrawer::~OverlayDrawer() { Destroy(); }

engine::OwnedEvent<Debugging::OverlayDrawer, const std::string&, bool> Debugging::OverlayDrawer::OverlayChanged;

// The object survives scene loads, so it lives until Destroy is called. The event is raised last,
// when IsCreated already holds for listeners.
void Debugging::OverlayDrawer::Create(const std::string& objectName) {
  auto* go = engine::GameObject::Create(objectName);
  engine::DontDestroyOnLoad(go);
  _behaviourInstance = go->AddComponent<OverlayDrawerBehaviour>();
  OverlayChanged.Raise(objectName, true);
}

void Debugging::OverlayDrawer::SetDrawAction(std::function<void()> action) {
  // Without an object the action is dropped, so a caller whose drawer was refused can still call
  // this.
  if (_behaviourInstance) _behaviourInstance->DrawAction = std::move(action);
}

// May be called repeatedly: the first call clears both the registration and the object reference,
// and later ones, including the destructor's, find nothing to do.
void Debugging::OverlayDrawer::Destroy() {
  if (_registered) {
    auto& drawers = _guiDrawers();
    // The entry is erased only if it still points to this drawer, because a later drawer of the
    // same name may have taken it over.
    if (auto it = drawers.find(identifier); it != drawers.end() && it->second == this) drawers.erase(it);
    _registered = false;
  }
  if (!_behaviourInstance) return;
  auto* go = _behaviourInstance->gameObject();
  // Copied first, because the event below needs the name after the object has been given up for
  // destruction.
  const std::string name = go->name;
  // Destruction takes effect at the end of the frame; deactivating the object stops its drawing at
  // once.
  go->SetActive(false);
  engine::Destroy(go);
  _behaviourInstance = nullptr;
  OverlayChanged.Raise(name, false);
}

bool Debugging::OverlayDrawer::IsRegistered(const std::string& id) { return _guiDrawers().count(id) > 0; }

// ---- app and resolution ----

std::string Debugging::AppVersion() {
  return utilities::NativeUtilities::AppVersion() + "(" + utilities::NativeUtilities::BuildNumber() + ")";
}

std::string Debugging::Resolution() { return engine::Screen::currentResolution().ToString(); }

// Sides are cut to whole pixels, and this is not the inverse of DecrResolution: 1000 grows to
// 1250, but 1250 shrinks to 937 (937.5 cut).
void Debugging::IncrResolution() {
  const auto r = engine::Screen::currentResolution();
  engine::Screen::SetResolution(static_cast<int>(r.width * 1.25), static_cast<int>(r.height * 1.25), true);
}

void Debugging::DecrResolution() {
  const auto r = engine::Screen::currentResolution();
  engine::Screen::SetResolution(static_cast<int>(r.width * 0.75), static_cast<int>(r.height * 0.75), true);
}

// ---- configuration pages ----

std::vector<std::string> Debugging::ConfigPages() {
  std::vector<std::string> pages;
  std::string page;
  for (int k = 0; k < SDKConfig::KeyCount; ++k) {
    const auto key = static_cast<Keys>(k);
    const auto value = SDKConfig::GetConfigSafe(key);
    const auto text = ConfigText(value);
    // A credential without a value is left blank rather than masked, so a tester can tell an unset
    // key from a set one.
    page += std::string(SDKConfig::KeyName(key)) + " :\n" + (IsCredential(key) && !text.empty() ? kMasked : text);
    if ((k + 1) % 4 == 0) {
      pages.push_back(std::move(page));
      // A moved-from string has no guaranteed content, so it is cleared before the next page is
      // started.
      page.clear();
    } else {
      page += "\n";
    }
  }
  // Tested so that a key count divisible by four doesn't end in an empty page.
  if (!page.empty()) pages.push_back(std::move(page));
  return pages;
}

// Shows one page of a snapshot that the buttons share, so paging back and forth doesn't read the
// configuration again. An index outside the pages, and so also an empty list, shows nothing.
void Debugging::ShowConfigPage(int p, std::shared_ptr<std::vector<std::string>> pages) {
  const int count = static_cast<int>(pages->size());
  if (p < 0 || p >= count) return;
  // The buttons must close a popup that doesn't exist yet when they are built. They capture this
  // shared cell, which is filled with the pointer once ShowPopup returns.
  auto holder = std::make_shared<ingamepopups::InGamePopup*>(nullptr);
  std::vector<ingamepopups::InGamePopup::ButtonInfo> buttons;
  if (p < count - 1)
    buttons.emplace_back("Next", [holder, pages, p] {
      // The current popup is closed before the neighbouring page opens, so pages don't pile up.
      if (*holder) (*holder)->Close();
      ShowConfigPage(p + 1, pages);
    }, nullptr, false);
  if (p > 0)
    buttons.emplace_back("Prev", [holder, pages, p] {
      if (*holder) (*holder)->Close();
      ShowConfigPage(p - 1, pages);
    }, nullptr, false);
  *holder = ingamepopups::InGamePopups::ShowPopup(
      "SDK Configuration[" + std::to_string(p + 1) + "/" + std::to_string(count) + "]", nullptr, (*pages)[p],
      [](engine::TextLabel& content) {
        content.resizeTextForBestFit = true;
        content.enableWordWrapping = true;
      },
      ingamepopups::InGamePopup::ButtonInfo("Close", nullptr, nullptr, true), buttons);
}

void Debugging::ShowConfigValues() { ShowConfigPage(0, std::make_shared<std::vector<std::string>>(ConfigPages())); }

// ---- mediation ----

std::string Debugging::CopyUserId() {
  // The clipboard is overwritten even when the loaded identifier is empty.
  auto id = UserData::Load<std::string>("USER_APP_WISE_UID", std::string());
  engine::Clipboard::SetText(id);
  return id;
}

void Debugging::ValidateIronSource() { platform::services::MediationSdk::Instance().ValidateIntegration(); }

// In an ordinary run this stores the request, forces it to storage and covers the screen with a
// call to reopen the app. In a run that started with the request stored, it launches the suite as
// soon as the mediation SDK has been initialised.
void Debugging::ShowMediationDebugger() {
  if (_mediationDebugSession) {
    // The bus keeps this subscription for later raises too: launch once per tap.
    auto launched = std::make_shared<bool>(false);
    QuillopSDK::DoIfOrWhenOccured("OnMediationSdkInitializedEvent", SdkCallback(std::function<void()>([launched] {
                                    if (*launched) return;
                                    *launched = true;
                                    platform::services::MediationSdk::Instance().LaunchTestSuite();
                                    // Clearing the flag at the launch, and not at start-up, keeps
                                    // the request alive if this run ends before the suite was
                                    // opened.
                                    UserData::Save(kTestSuiteKey, false);
                                    UserData::ForceSyncSaveData();
                                  })));
    return;
  }
  UserData::Save(kTestSuiteKey, true);
  UserData::ForceSyncSaveData();
  auto drawer = std::make_unique<OverlayDrawer>("__PleaseRestartApp");
  if (!drawer->IsCreated()) return;  // the box is up already
  g_restartDrawer = std::move(drawer);
  g_restartDrawer->SetDrawAction([] {
    const auto r = engine::Screen::currentResolution();
    auto style = engine::DebugGuiStyle::Box();
    style.textColor = engine::Color(1, 0, 1, 1);
    style.background = engine::Color::Black();
    style.fontSize = 4 * engine::DebugGuiStyle::Box().EffectiveFontSize();
    engine::DebugGui::Box({0, 0, static_cast<float>(r.width), static_cast<float>(r.height)}, "Please Re-Open The App", style);
  });
}

void Debugging::HandleMediationDebug() {
  if (UserData::Load<bool>(kTestSuiteKey, false)) _mediationDebugSession = true;
}

// The SDK exposes the switches as "disabled"; the getters invert them so that true means the ads
// are on, matching the setters.
bool Debugging::GetAreBannerAdsEnabled() { return !QuillopSDK::AreBannerAdsDisabled(); }
void Debugging::SetAreBannerAdsEnabled(bool value) { value ? QuillopSDK::EnableBanner() : QuillopSDK::DisableBanner(); }
bool Debugging::GetAreInterstitialAdsEnabled() { return !QuillopSDK::AreInterstitialAdsDisabled(); }
void Debugging::SetAreInterstitialAdsEnabled(bool value) {
  value ? QuillopSDK::EnableInterstitial() : QuillopSDK::DisableInterstitial();
}

// ---- analytics ----

std::string Debugging::TimeText(double seconds) {
  const auto whole = static_cast<long long>(std::floor(std::max(seconds, 0.0)));
  char text[32];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", whole / 3600, (whole / 60) % 60, whole % 60);
  return text;
}

const Debugging::EventsWindow* Debugging::Events() { return g_events.get(); }

void Debugging::OnAnalyticEvent(const std::any& payload) {
  if (!g_events) return;
  // The pointer form of any_cast yields null for a payload of another type, which is then ignored
  // instead of throwing.
  const auto* routed = std::any_cast<RoutedAnalyticEvent>(&payload);
  if (!routed) return;
  ListedEvent e{routed->eventName, routed->parameters, TimeText(engine::Time::realtimeSinceStartup())};
  if (!g_events->filter.empty() && e.name == g_events->filter) g_events->filtered.push_front(e);
  // Moved only here, after the possible copy above, because the move empties the local event.
  g_events->events.push_front(std::move(e));
}

void Debugging::OnEventsFilterChanged(const std::string& text) {
  if (!g_events) return;
  // The matches are rebuilt from the full list each time. That list is newest first and the loop
  // appends, so the order carries over. The comparison is case-sensitive. For an empty text no
  // copy is needed, since the drawing reads the full list then.
  g_events->filter = text;
  g_events->filtered.clear();
  if (text.empty()) return;
  for (const auto& e : g_events->events)
    if (e.name.find(text) != std::string::npos) g_events->filtered.push_back(e);
}

void Debugging::ShowAnalyticEvents() {
  if (_isAnalyticsOpen) return;
  // A second tap while the window is open returns above, so there is one listener and one blocker
  // at a time.
  _isAnalyticsOpen = true;
  auto* blocker = engine::GameObject::Create("~BlockerCanvas");
  engine::DontDestroyOnLoad(blocker);
  blocker->AddComponent<engine::RectTransform>()->Stretch();
  // Puts the invisible full-screen image above the game's own canvases, so that taps meant for the
  // window don't reach what lies under it.
  blocker->AddComponent<engine::Canvas>()->sortingOrder = 32766;
  auto* catcher = blocker->AddComponent<engine::Image>();
  catcher->color = engine::Color(0, 0, 0, 0);
  g_blocker = blocker;
  // State and factors come before the draw action, which reads both from its first pass on.
  g_events = std::make_unique<EventsWindow>();
  g_eventsFactors = Note();
  g_eventsDrawer = std::make_unique<OverlayDrawer>("Events Window");
  g_eventsDrawer->SetDrawAction(&DrawEventsWindow);
  g_eventsListener = SdkObjectCallback(&OnAnalyticEvent);
  QuillopSDK::AddListener("InternalAnalytic_EventOccuredForAllPlatforms", g_eventsListener);
}

// Runs from within the window's own draw action. It deletes the state that DrawEventsWindow refers
// to, so the caller must return straight afterwards.
void Debugging::CloseEventsWindow() {
  QuillopSDK::RemoveListener("InternalAnalytic_EventOccuredForAllPlatforms", g_eventsListener);
  _isAnalyticsOpen = false;
  if (g_blocker) engine::Destroy(g_blocker.Get());
  g_blocker = nullptr;
  g_events.reset();
  // The drawer is running this pass: its object goes at the end of the frame.
  if (g_eventsDrawer) g_eventsDrawer->Destroy();
}

void Debugging::DrawEventsWindow() {
  // Lays out the whole window anew in each pass. Input and drawing are the same calls: a button
  // call draws the button and tells whether it was pressed, and the text field and scroll view
  // return their new state, which has to be stored for the next pass.
  if (!g_events) return;
  auto& w = *g_events;
  const auto& f = g_eventsFactors;
  const float s = 1;
  const auto buttons = Styled(engine::DebugGuiStyle::Button(), {}, false, 64);
  engine::DebugGuiLayout::Label(" ", engine::DebugGuiStyle::Label(), {.height = s * f.fh * f.H * 0.1f});
  // Hidden leaves just the Show button and switches the blocker off, so the game can be used. The
  // listener stays on, and events that arrive meanwhile are in the list when the window returns.
  if (w.hidden) {
    if (engine::DebugGuiLayout::Button("Show", buttons)) {
      if (g_blocker) g_blocker->SetActive(true);
      w.hidden = false;
    }
    return;
  }
  auto background = engine::DebugGuiStyle::Box();
  background.background = engine::Color(0, 0, 0, w.backgroundAlpha);
  background.fontSize = 128;
  background.fixedWidth = f.fw * f.W;
  background.fixedHeight = f.fh * f.H;
  engine::DebugGui::Box({0, 0, f.fw * f.W * s, f.fh * f.H * s}, "", background);

  engine::DebugGuiLayout::BeginHorizontal();
  // Both results are stored and acted on after EndHorizontal, so the early returns below can't
  // leave the row group open.
  const bool hide = engine::DebugGuiLayout::Button("Hide", buttons);
  const bool close = engine::DebugGuiLayout::Button("Close", buttons);
  engine::DebugGuiLayout::EndHorizontal();
  if (hide) {
    if (g_blocker) g_blocker->SetActive(false);
    w.hidden = true;
    return;
  }
  if (close) {
    CloseEventsWindow();
    return;
  }

  const engine::Color green(0, 1, 0, 1), cyan(0, 1, 1, 1);
  engine::DebugGuiLayout::Label("Filter", Styled(engine::DebugGuiStyle::Label(), green, true, 32));
  auto field = Styled(engine::DebugGuiStyle::TextField(), engine::Color::White(), true, 64);
  field.alignment = engine::TextAnchor::MiddleLeft;
  const auto filter = engine::DebugGuiLayout::TextField(w.filter, field, {.height = s * f.fh * f.H * 0.04f});
  // Applied before the list is chosen below, so this pass already draws the matches for the new
  // text.
  if (filter != w.filter) OnEventsFilterChanged(filter);

  const auto eventName = Styled(engine::DebugGuiStyle::Label(), WithAlpha(green, w.eventName.alpha), true, w.eventName.fontSize);
  const auto parameterName =
      Styled(engine::DebugGuiStyle::Label(), WithAlpha(cyan, w.parameterName.alpha), true, w.parameterName.fontSize);
  const auto parameterValue =
      Styled(engine::DebugGuiStyle::Label(), WithAlpha(cyan, w.parameterValue.alpha), false, w.parameterValue.fontSize);
  w.scrollPosition =
      engine::DebugGuiLayout::BeginScrollView(w.scrollPosition, {.width = s * f.fw * f.W * 0.8f}, s * f.W * 0.05f * f.fw);
  const auto& shown = w.filter.empty() ? w.events : w.filtered;
  for (const auto& e : shown) {
    engine::DebugGuiLayout::Label(e.name + " [" + e.timeText + "]", eventName);
    if (e.parameters.is_object())
      for (const auto& [name, value] : e.parameters.items()) {
        engine::DebugGuiLayout::BeginHorizontal();
        engine::DebugGuiLayout::Label(name + " :", parameterName);
        // Strings are printed as they are, because dump would put them in quotes; other values
        // appear as JSON, nested objects included.
        engine::DebugGuiLayout::Label(value.is_string() ? value.get<std::string>() : value.dump(), parameterValue);
        engine::DebugGuiLayout::EndHorizontal();
      }
    engine::DebugGuiLayout::Label("\n\n", eventName);
  }
  engine::DebugGuiLayout::Label(" ", engine::DebugGuiStyle::Label(), {.height = s * f.fh * f.H * 0.1f});
  engine::DebugGuiLayout::EndScrollView();

  // The four squares stand to the right of the scroll view, which takes 80 % of the width. With H
  // = 1000, m = 500 and factors of 1, half is 500, the side is 100 and the tops are at 550, 450,
  // 350 and 250: the spacing equals the side, so they touch without overlapping.
  const float side = s * 0.2f * f.m;
  const float x = f.fw * f.W * 0.8f;
  const float half = static_cast<float>(static_cast<int>(f.H) / 2);
  const auto square = [&](float y) { return engine::Rect{x, f.fh * y, side * f.fw, side * f.fh}; };
  OverlayStyle* const styles[] = {&w.eventName, &w.parameterName, &w.parameterValue};
  // The chain lets one square act per pass. The two size buttons are repeat buttons, so holding
  // them keeps changing the text size.
  if (engine::DebugGui::Button(square(half + 0.1f * f.m * s), "\xE2\x98\x80", buttons)) {
    w.backgroundAlpha = StepAlpha(w.backgroundAlpha);
  } else if (engine::DebugGui::Button(square(half - 0.1f * f.m * s), "T", buttons)) {
    for (auto* style : styles) style->alpha = StepAlpha(style->alpha);
  } else if (engine::DebugGui::RepeatButton(square(half - 0.3f * f.m * s), "T\xE2\x86\x93", buttons)) {
    for (auto* style : styles) --style->fontSize;
  } else if (engine::DebugGui::RepeatButton(square(half - 0.5f * f.m * s), "T\xE2\x86\x91", buttons)) {
    for (auto* style : styles) ++style->fontSize;
  }
}

void Debugging::SetFirebaseLogLevel(platform::services::AppPlatformLogLevel logLevel) {
  platform::services::AppPlatform::Instance().SetLogLevel(logLevel);
}

// Tapped in the console panel, the exception ends in RunTap, which logs it at exception level.
void Debugging::FakeCrash() { throw std::runtime_error("[IGNORE] CRASHLYTICS FAKE EXCEPTION"); }

// ---- read-outs ----

void Debugging::TimeScale() {
  if (_timeScaleToggle) {
    _timeScaleDrawer.reset();
    _timeScaleToggle = false;
    return;
  }
  _timeScaleToggle = true;
  const auto f = Note();
  _timeScaleDrawer = std::make_unique<OverlayDrawer>("TimeScaleDrawer");
  // The lambda is mutable so that it can build the style on its first pass and keep it for the
  // later ones.
  _timeScaleDrawer->SetDrawAction([f, style = std::optional<engine::DebugGuiStyle>()]() mutable {
    if (!style) style = ReadOutStyle(f);
    engine::DebugGui::Box(ReadOutRect(f, f.fh * 132), InvariantNumbers::ToFixed(engine::Time::timeScale(), 1), *style);
  });
}

void Debugging::ToggleFPSCounter() {
  if (_fpsToggle) {
    // The listener goes first, so no further frames are added to the sums once the counter is off.
    QuillopSDK::RemoveListener("Runtime_OnFrame", _fpsToggleOnUpdate);
    _fpsDrawer.reset();
    _fpsToggle = false;
    return;
  }
  // Clears what an earlier session left, so the box starts at 0.0 and not at an old average.
  g_fps = {};
  _fpsToggleOnUpdate = SdkCallback(&OnFrame);
  QuillopSDK::AddListener("Runtime_OnFrame", _fpsToggleOnUpdate);
  _fpsToggle = true;
  const auto f = Note();
  _fpsDrawer = std::make_unique<OverlayDrawer>("FPS Counter");
  _fpsDrawer->SetDrawAction([f, style = std::optional<engine::DebugGuiStyle>()]() mutable {
    if (!style) style = ReadOutStyle(f);
    engine::DebugGui::Box(ReadOutRect(f, 0), InvariantNumbers::ToFixed(g_fps.average, 1), *style);
  });
}

float Debugging::FpsAverage() { return g_fps.average; }

void Debugging::DeleteUserData() { UserData::DeleteUserData(); }

// ---- registration ----

void Debugging::Register() {
  using platform::services::AppPlatformLogLevel;
  using utilities::MemberRegistry;
  // Gives the log levels names, which the panel needs to offer SetFirebaseLogLevel's parameter as
  // a list of choices.
  utilities::MemberValue::RegisterEnum<AppPlatformLogLevel>(
      "LogLevel", {{"Verbose", AppPlatformLogLevel::Verbose},
                   {"Debug", AppPlatformLogLevel::Debug},
                   {"Info", AppPlatformLogLevel::Info},
                   {"Warning", AppPlatformLogLevel::Warning},
                   {"Error", AppPlatformLogLevel::Error},
                   {"Assert", AppPlatformLogLevel::Assert}});
  using Method = igc::InGameConsoleBindMethodAttribute;
  using Property = igc::InGameConsoleBindPropertyAttribute;
  using AutoCall = igc::InGameConsoleBindAutoCallPropertyAttribute;
  // Declaration order: the methods, then the properties.
  MemberRegistry::RegisterStatics("com.quillop.sdk", "Debugging")
      .Method<&IncrResolution>("IncrResolution", {}, Method("Incr Res", "RESOLUTION"))
      .Method<&DecrResolution>("DecrResolution", {}, Method("Decr Res", "RESOLUTION"))
      .Method<&ShowConfigValues>("ShowConfigValues", {}, Method("Show Config Values", "SDK CONFIG"))
      .Method<&CopyUserId>("CopyUserId", {}, Method("Copy User Id", "MEDIATION DEBUGGING"))
      .Method<&ValidateIronSource>("ValidateIronSource", {}, Method("IronSource Validator", "MEDIATION DEBUGGING"))
      .Method<&ShowMediationDebugger>("ShowMediationDebugger", {}, Method("Show IronSrc Debugger", "MEDIATION DEBUGGING"))
      .Method<&ShowAnalyticEvents>("ShowAnalyticEvents", {}, Method("Show Analytic Events", "ANALYTICS DEBUGGING"))
      .Method<&SetFirebaseLogLevel>("SetFirebaseLogLevel", {{"logLevel"}}, Method("Firebase Log Level", "ANALYTICS DEBUGGING"))
      .Method<&FakeCrash>("FakeCrash", {}, Method("Crashlytics-FakeCrash", "ANALYTICS DEBUGGING"))
      .Method<&TimeScale>("TimeScale", {}, Method("Toggle TimeScale Display", "TIMING DEBUGGING"))
      .Method<&ToggleFPSCounter>("ToggleFPSCounter", {}, Method("Toggle FPS Counter", "PERFORMANCE DEBUGGING"))
      .Method<&DeleteUserData>("DeleteUserData", {}, Method("Delete User Data", "USER DATA"))
      .Property<&AppVersion>("AppVersion", AutoCall("Version", "App Info", false, true))
      .Property<&Resolution>("Resolution", Property("CurrentResolution", "RESOLUTION"))
      .Property<&GetAreBannerAdsEnabled, &SetAreBannerAdsEnabled>("AreBannerAdsEnabled",
                                                                  Property("AreBannerAdsEnabled", "MEDIATION DEBUGGING"))
      .Property<&GetAreInterstitialAdsEnabled, &SetAreInterstitialAdsEnabled>(
          "AreInterstitialAdsEnabled", Property("AreInterstitialAdsEnabled", "MEDIATION DEBUGGING"));
}

void Debugging::ResetForTests() {
  // Dropping the drawers also frees their names in the shared map, so the next test can open the
  // same read-outs again.
  _mediationDebugSession = _isAnalyticsOpen = _timeScaleToggle = _fpsToggle = false;
  _timeScaleDrawer.reset();
  _fpsDrawer.reset();
  g_restartDrawer.reset();
  g_eventsDrawer.reset();
  g_events.reset();
  g_blocker = nullptr;
  g_fps = {};
}

}  // namespace com::quillop::sdk::Internal
