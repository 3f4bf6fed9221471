// Screen manager and screen bases: registration and start panel, the popup and overlay
// rules, hooks and events in order, re-entrant changes from hooks and completions, the
// transitions and the stretch of a 2D micro-game under the overlays.
#include <any>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/framework/managers/UIManager.h"
#include "game/framework/ui/ISaltScripts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace MiniGameSystem::UI;
using MiniGameSystem::Managers::UIManager;
using testsupport::Journal;

// Records every hook and event in the shared journal; a hook may be given an action.
template <class Base>
class Recording : public Base {
 public:
  // May stay null: Note then writes nothing, which lets an element be built without the fixture's
  // Add.
  Journal* journal = nullptr;
  std::string label;
  // Optional actions run inside the hook, after its own entry is written. Tests use them to call
  // back into the element or the manager while an open or close is still under way.
  std::function<void()> afterOpen, afterClose, beforeClose;
  int initializations = 0;

  // The explicit this-> is required because Opened and Closed belong to a base class that depends
  // on the template parameter.
  void Awake() override {
    this->Opened.Subscribe([this] { Note("opened"); }, this);
    this->Closed.Subscribe([this] { Note("closed"); }, this);
  }

 protected:
  void OnInitialize() override { ++initializations; }
  // Writes the parameter only when it is an int: Open(7) on popup A gives "A:before-open(7)",
  // while an empty or differently typed parameter gives the plain "A:before-open".
  void OnBeforeOpen(const std::any& p) override {
    Note(p.has_value() && p.type() == typeid(int) ? "before-open(" + std::to_string(std::any_cast<int>(p)) + ")"
                                                  : "before-open");
  }
  // The entry comes before the action, so whatever the action causes is listed after "after-open"
  // and before "opened".
  void OnAfterOpen(const std::any&) override {
    Note("after-open");
    if (afterOpen) afterOpen();
  }
  void OnBeforeClose() override {
    Note("before-close");
    if (beforeClose) beforeClose();
  }
  void OnAfterClose() override {
    Note("after-close");
    if (afterClose) afterClose();
  }
  // Puts the element's label in front, so that entries from several elements can share one journal
  // and still be told apart.
  void Note(const std::string& what) {
    if (journal) journal->Add(label + ":" + what);
  }
};

using TestPanel = Recording<PanelUI>;
using TestPopup = Recording<PopupUI>;
using TestOverlay = Recording<OverlayUI>;
using TestTransition = Recording<TransitionUI>;

// An overlay shown through its main object while its own object stays active.
class SaltOverlay : public TestOverlay, public ISaltScripts {
 public:
  // Has to be set before the overlay is first opened or closed, since Enable and Disable go
  // straight through it.
  engine::Ref<engine::GameObject> main;
  engine::GameObject* ParentObject() const override { return this->gameObject(); }
  engine::GameObject* MainObject() const override { return main.Get(); }
  // Switches only the main object. The object that carries this component is left alone and stays
  // active through open and close.
  void Enable() override {
    Note("enable");
    main->SetActive(true);
  }
  void Disable() override {
    Note("disable");
    main->SetActive(false);
  }
};

// Builds one canvas with separate parents for panels, popups, overlays and transitions, and fills
// them with recording elements. SetUp leaves the manager uninitialised, so a test has to call
// StartManager, or Initialize itself, before it uses the manager.
class ScreenManager : public testsupport::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    auto* root = engine::GameObject::Create("UIManager");
    root->AddComponent<engine::RectTransform>();
    root->AddComponent<engine::Canvas>();
    manager = root->AddComponent<UIManager>();
    manager->_canvas = root->GetComponent<engine::Canvas>();
    auto* panels = Child(root, "Panels");
    auto* popups = Child(root, "Popups");
    overlays = Child(root, "Overlays");
    auto* transitions = Child(root, "Transitions");
    // The overlay parent must fill the canvas, because the micro-game test expects a child
    // stretched under it to be as wide as the screen.
    overlays->GetComponent<engine::RectTransform>()->Stretch();
    manager->OverlaysParent = overlays->transform();

    panel = Add<TestPanel>(panels, "Panel", false);
    // Types are assigned here, ahead of Initialize, because the manager later looks the elements
    // up by them.
    panel->_type = PanelTypes::GamePanel;
    popupA = Add<TestPopup>(popups, "A", false);
    popupA->_type = PopupTypes::LevelCompletePopup;
    popupB = Add<TestPopup>(popups, "B", false);
    popupB->_type = PopupTypes::ClaimX3Popup;
    popupC = Add<TestPopup>(popups, "C", false);
    popupC->_type = PopupTypes::SecondChanceRetryPopup;
    overlayX = Add<TestOverlay>(overlays, "X", false);
    overlayX->_type = OverlayTypes::FeedBackOverlay;
    // The only element whose own object starts active; what starts hidden is its "Main" child,
    // switched off just below.
    salt = Add<SaltOverlay>(overlays, "S", true);
    salt->_type = OverlayTypes::TutorialHandOverlayUI;
    salt->main = Child(salt->gameObject(), "Main");
    salt->main->SetActive(false);
    fade = Add<TestTransition>(transitions, "Fade", false);
    fade->_type = TransitionParticleTypes::AlphaTransition;
    particles = Add<TestTransition>(transitions, "Particles", false);
    particles->_type = TransitionParticleTypes::PrimarySetParticles;
    // With a single default the pick is certain, so the transition test can name the element that
    // must open.
    manager->_defaultTransitions = {TransitionParticleTypes::AlphaTransition};
  }

  static engine::GameObject* Child(engine::GameObject* parent, const char* name) {
    auto* o = engine::GameObject::Create(name, parent->transform());
    o->AddComponent<engine::RectTransform>();
    return o;
  }
  template <class T>
  T* Add(engine::GameObject* parent, const char* label, bool active) {
    // Every element gets an object of its own under the given parent, so showing or hiding one
    // does not touch its siblings.
    auto* o = Child(parent, label);
    auto* element = o->AddComponent<T>();
    element->journal = &journal;
    element->label = label;
    // The active state is applied last, once the component, journal and label are in place.
    o->SetActive(active);
    return element;
  }

  // Initialize opens the start panel, which writes its own entries. Clearing them lets each test
  // compare the journal with just the entries its own calls cause.
  void StartManager() {
    manager->Initialize();
    journal.Clear();
  }

  UIManager* manager = nullptr;
  engine::GameObject* overlays = nullptr;
  TestPanel* panel = nullptr;
  TestPopup *popupA = nullptr, *popupB = nullptr, *popupC = nullptr;
  TestOverlay* overlayX = nullptr;
  SaltOverlay* salt = nullptr;
  TestTransition *fade = nullptr, *particles = nullptr;
};

TEST_F(ScreenManager, InitializeRegistersInactiveElementsAndOpensTheStartPanel) {
  manager->Initialize();
  EXPECT_EQ(UIManager::ActivePanelType(), PanelTypes::GamePanel);
  EXPECT_TRUE(panel->IsOpen());
  EXPECT_TRUE(panel->gameObject()->activeSelf());
  // Most of these objects are inactive at this point, so the manager must find elements whose
  // objects are switched off as well as the active one.
  for (BaseUI* e : std::vector<BaseUI*>{panel, popupA, popupB, popupC, overlayX, salt, fade, particles})
    EXPECT_TRUE(e->IsInitialized()) << e->name();
  EXPECT_EQ(popupA->initializations, 1);
  EXPECT_EQ(manager->GetPanelUI<TestPanel>(PanelTypes::GamePanel), panel);
  EXPECT_EQ(manager->GetOverlayUI<SaltOverlay>(OverlayTypes::TutorialHandOverlayUI), salt);
  // An overlay is registered under this type, but it is a plain TestOverlay. The typed getter
  // returns null for it instead of a pointer of the wrong class.
  EXPECT_EQ(manager->GetOverlayUI<SaltOverlay>(OverlayTypes::FeedBackOverlay), nullptr) << "not a SaltOverlay";
  EXPECT_EQ(manager->Transitions().size(), 2u);
  EXPECT_FALSE(UIManager::ActivePopupType().has_value());
  EXPECT_TRUE(UIManager::ActiveOverlayTypes().empty());
  // A second call must not run the elements' OnInitialize again, so the counter stays at 1.
  manager->Initialize();
  EXPECT_EQ(popupA->initializations, 1) << "an element is initialised once";
}

TEST_F(ScreenManager, OpenAndCloseRunHooksAndEventsInOrderAndIgnoreRepeats) {
  StartManager();
  bool completed = false;
  popupA->Open(7);
  // Ignored because the popup is already open: no entry with 8 appears, and no hook runs a second
  // time.
  popupA->Open(8);
  EXPECT_EQ(journal.entries(), (std::vector<std::string>{"A:before-open(7)", "A:after-open", "A:opened"}));
  EXPECT_TRUE(popupA->gameObject()->activeSelf());
  journal.Clear();
  // The completion runs last, after the "closed" event, so "done" ends the list.
  popupA->Close([&] { journal.Add("done"); });
  popupA->Close([&] { completed = true; });
  EXPECT_EQ(journal.entries(), (std::vector<std::string>{"A:before-close", "A:after-close", "A:closed", "done"}));
  EXPECT_FALSE(popupA->gameObject()->activeSelf());
  EXPECT_FALSE(completed) << "closing a closed element calls no completion";
  // The active popup record belongs to the manager. Opening an element directly goes past it, so
  // the record is still empty.
  EXPECT_FALSE(UIManager::ActivePopupType().has_value()) << "a direct open changes no record";
}

// Each action repeats the very call that triggered it. The element must therefore already count as
// open when its after-open hook runs, and as closing when its before-close hook runs; otherwise
// the hook would call itself without end.
TEST_F(ScreenManager, HookThatOpensOrClosesItsOwnElementDoesNothing) {
  StartManager();
  popupA->afterOpen = [this] { popupA->Open(1); };
  popupA->beforeClose = [this] { popupA->Close(); };
  popupA->Open();
  popupA->Close();
  EXPECT_EQ(journal.Count("A:before-open"), 1u);
  EXPECT_EQ(journal.Count("A:before-close"), 1u);
}

// "enable" falls between before-open and after-open, and "disable" between before-close and
// after-close, so the after hooks see the main object already switched.
TEST_F(ScreenManager, SaltElementIsShownThroughEnableAndKeepsItsObjectActive) {
  StartManager();
  manager->OpenOverlay(OverlayTypes::TutorialHandOverlayUI);
  EXPECT_TRUE(journal.InOrder({"S:before-open", "S:enable", "S:after-open", "S:opened"}));
  EXPECT_TRUE(salt->main->activeSelf());
  manager->CloseOverlay(OverlayTypes::TutorialHandOverlayUI);
  EXPECT_TRUE(journal.InOrder({"S:before-close", "S:disable", "S:after-close", "S:closed"}));
  EXPECT_FALSE(salt->main->activeSelf());
  EXPECT_TRUE(salt->gameObject()->activeSelf());
}

// One row of the rule table. The last step is the one under test, and the steps before it only
// prepare the state.
struct RuleCase {
  const char* name;
  // Steps receive the manager and the journal as arguments because the table is built once, while
  // every case runs with a newly created manager. A captured manager pointer would be stale from
  // the first case on.
  std::vector<std::function<void(UIManager&, Journal&)>> steps;
  std::vector<std::string> expectedJournal;  // after the set-up steps' entries are cleared
  std::optional<PopupTypes> activePopup;
  // Compared as a vector, so the order of the types counts as well.
  std::vector<OverlayTypes> openOverlays;
  std::vector<const char*> openElements;  // labels of the elements open at the end
  // False unless a row says otherwise, which is why just the row that expects the error ends with
  // true.
  bool errorLogged = false;
};

class ScreenManagerRules : public ScreenManager {
 protected:
  // Reports in the fixed order A, B, C, X, S, whatever order the elements were opened in, so a row
  // must list its labels that way: {"A", "X"} even though X was opened first. The start panel is
  // not included.
  std::vector<const char*> OpenLabels() const {
    std::vector<const char*> out;
    const std::pair<const char*, BaseUI*> all[] = {{"A", popupA}, {"B", popupB}, {"C", popupC}, {"X", overlayX},
                                                   {"S", salt}};
    for (const auto& [label, element] : all)
      if (element->IsOpen()) out.push_back(label);
    return out;
  }
};

// Makes a completion that writes the text to the journal. It keeps the pointer and a reference to
// the journal, so the text must outlive the callback; string literals do.
std::function<void()> Note(Journal& j, const char* text) {
  return [&j, text] { j.Add(text); };
}

// The rows show when a completion is called. It runs after a change, after a close, and when
// CloseCurrentPopup finds no record. It does not run when ClosePopup finds nothing open or another
// type open, nor when the recorded popup was already closed directly. Overlays differ: opening an
// open one or closing a closed one still completes.
TEST_F(ScreenManagerRules, PopupAndOverlayRules) {
  using P = PopupTypes;
  using O = OverlayTypes;
  const auto A = P::LevelCompletePopup, B = P::ClaimX3Popup;
  // Changing to the popup that is already open is not ignored, as a repeated Open is: A(1)
  // followed by A(2) closes A and opens it again with 2. The rows with a re-entrant close
  // completion need the record to survive that completion; clearing it unconditionally afterwards
  // would wipe the record that the completion had just set.
  const std::vector<RuleCase> cases = {
      {"change to a popup opens it with its parameters, then completes",
       {[A](UIManager& m, Journal& j) { m.ChangeToPopup(A, 5, Note(j, "cb")); }},
       {"A:before-open(5)", "A:after-open", "A:opened", "cb"},
       A,
       {},
       {"A"}},
      {"change to another popup closes the open one without its completion",
       {[A](UIManager& m, Journal&) { m.ChangeToPopup(A); }, [B](UIManager& m, Journal& j) { m.ChangeToPopup(B, 2, Note(j, "cb")); }},
       {"A:before-close", "A:after-close", "A:closed", "B:before-open(2)", "B:after-open", "B:opened", "cb"},
       B,
       {},
       {"B"}},
      {"change to the open popup closes and reopens it with the new parameters",
       {[A](UIManager& m, Journal&) { m.ChangeToPopup(A, 1); }, [A](UIManager& m, Journal&) { m.ChangeToPopup(A, 2); }},
       {"A:before-close", "A:after-close", "A:closed", "A:before-open(2)", "A:after-open", "A:opened"},
       A,
       {},
       {"A"}},
      {"close current popup hands over its completion and clears the record",
       {[A](UIManager& m, Journal&) { m.ChangeToPopup(A); }, [](UIManager& m, Journal& j) { m.CloseCurrentPopup(Note(j, "cb")); }},
       {"A:before-close", "A:after-close", "A:closed", "cb"},
       std::nullopt,
       {},
       {}},
      {"close current popup with none open completes at once",
       {[](UIManager& m, Journal& j) { m.CloseCurrentPopup(Note(j, "cb")); }},
       {"cb"},
       std::nullopt,
       {},
       {}},
      {"close current popup on a popup closed by other means completes nothing and clears the record",
       {[A](UIManager& m, Journal&) { m.ChangeToPopup(A); }, [](UIManager& m, Journal&) { m.GetPopupUI(PopupTypes::LevelCompletePopup)->Close(); },
        [](UIManager& m, Journal& j) { m.CloseCurrentPopup(Note(j, "cb")); }},
       {},
       std::nullopt,
       {},
       {}},
      {"close popup of the open type closes it",
       {[A](UIManager& m, Journal&) { m.ChangeToPopup(A); }, [A](UIManager& m, Journal& j) { m.ClosePopup(A, Note(j, "cb")); }},
       {"A:before-close", "A:after-close", "A:closed", "cb"},
       std::nullopt,
       {},
       {}},
      {"close popup with none open does nothing, not even its completion",
       {[A](UIManager& m, Journal& j) { m.ClosePopup(A, Note(j, "cb")); }},
       {},
       std::nullopt,
       {},
       {}},
      {"close popup of another type logs the error and leaves the open one",
       {[A](UIManager& m, Journal&) { m.ChangeToPopup(A); }, [B](UIManager& m, Journal& j) { m.ClosePopup(B, Note(j, "cb")); }},
       {},
       A,
       {},
       {"A"},
       true},
      {"open overlay twice opens it once and completes both",
       {[](UIManager& m, Journal& j) { m.OpenOverlay(O::FeedBackOverlay, Note(j, "cb1")); },
        [](UIManager& m, Journal& j) { m.OpenOverlay(O::FeedBackOverlay, Note(j, "cb2")); }},
       {"cb2"},
       std::nullopt,
       {O::FeedBackOverlay},
       {"X"}},
      {"close of a closed overlay only completes",
       {[](UIManager& m, Journal& j) { m.CloseOverlay(O::FeedBackOverlay, Note(j, "cb")); }},
       {"cb"},
       std::nullopt,
       {},
       {}},
      {"overlays by type stay open beside each other and beside a popup",
       {[](UIManager& m, Journal&) { m.OpenOverlay(O::TutorialHandOverlayUI); },
        [](UIManager& m, Journal&) { m.OpenOverlay(O::FeedBackOverlay); }, [A](UIManager& m, Journal&) { m.ChangeToPopup(A); },
        [](UIManager& m, Journal&) { m.CloseOverlay(O::TutorialHandOverlayUI); }},
       {"S:before-close", "S:disable", "S:after-close", "S:closed"},
       A,
       {O::FeedBackOverlay},
       {"A", "X"}},
      {"a close completion that changes to another popup keeps the new record",
       {[A](UIManager& m, Journal&) { m.ChangeToPopup(A); },
        [B](UIManager& m, Journal&) { m.CloseCurrentPopup([&m, B] { m.ChangeToPopup(B); }); }},
       {"A:before-close", "A:after-close", "A:closed", "B:before-open", "B:after-open", "B:opened"},
       B,
       {},
       {"B"}},
      {"a close completion that reopens the same popup keeps its record",
       {[A](UIManager& m, Journal&) { m.ChangeToPopup(A, 1); },
        [A](UIManager& m, Journal&) { m.CloseCurrentPopup([&m, A] { m.ChangeToPopup(A, 2); }); }},
       {"A:before-close", "A:after-close", "A:closed", "A:before-open(2)", "A:after-open", "A:opened"},
       A,
       {},
       {"A"}},
      {"an open completion that changes popup again wins",
       {[A, B](UIManager& m, Journal&) { m.ChangeToPopup(A, {}, [&m, B] { m.ChangeToPopup(B); }); }},
       {"A:before-open", "A:after-open", "A:opened", "A:before-close", "A:after-close", "A:closed", "B:before-open",
        "B:after-open", "B:opened"},
       B,
       {},
       {"B"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    // The records are static and outlive the manager, so without this reset the popup or overlays
    // left by one case would still count as open in the next.
    UIManager::ResetRecords();
    SetUp();
    StartManager();
    // Drops earlier messages, so the error check at the end sees only what this case logged.
    log.Clear();
    if (c.errorLogged) ExpectErrors();
    // Runs all steps but the last. A row with one step skips the loop, and each row needs at least
    // one step because back() is called below.
    for (std::size_t i = 0; i + 1 < c.steps.size(); ++i) c.steps[i](*manager, journal);
    journal.Clear();
    c.steps.back()(*manager, journal);
    EXPECT_EQ(journal.entries(), c.expectedJournal);
    EXPECT_EQ(UIManager::ActivePopupType(), c.activePopup);
    EXPECT_EQ(UIManager::ActiveOverlayTypes(), c.openOverlays);
    auto open = OpenLabels();
    // Converted to strings because comparing const char* values would compare addresses instead of
    // text.
    EXPECT_EQ(std::vector<std::string>(open.begin(), open.end()),
              std::vector<std::string>(c.openElements.begin(), c.openElements.end()));
    // Works in both directions: the message must appear in the row that expects it and must be
    // absent from the others.
    EXPECT_EQ(log.ContainsError("THERE IS A POPUP PROBLEM HERE"), c.errorLogged);
  }
}

TEST_F(ScreenManager, CloseHookThatChangesPopupStillLeavesOnlyTheRequestedOneOpen) {
  StartManager();
  manager->ChangeToPopup(PopupTypes::LevelCompletePopup);
  // A closes only once here, so this hook fires once and cannot start a loop of changes.
  popupA->afterClose = [this] { manager->ChangeToPopup(PopupTypes::SecondChanceRetryPopup); };
  // Closing A runs the hook, which opens C in the middle of this request. When control returns,
  // the request has to notice C, close it and only then open B.
  manager->ChangeToPopup(PopupTypes::ClaimX3Popup);
  EXPECT_EQ(UIManager::ActivePopupType(), PopupTypes::ClaimX3Popup);
  EXPECT_TRUE(popupB->IsOpen());
  EXPECT_FALSE(popupA->IsOpen());
  EXPECT_FALSE(popupC->IsOpen()) << "the popup opened from the hook is closed by the request that was under way";
  // Checks relative order only, so entries not named here, such as "B:before-open", may stand in
  // between.
  EXPECT_TRUE(journal.InOrder({"A:after-close", "C:opened", "C:closed", "B:opened"}));
}

TEST_F(ScreenManager, ChangePanelClosesTheActiveOneAndRecordsTheNew) {
  StartManager();
  // The start panel is already the active one, and asking for it again closes and reopens it
  // instead of doing nothing. The completion follows the "opened" event.
  manager->ChangePanel(PanelTypes::GamePanel, [this] { journal.Add("cb"); });
  EXPECT_EQ(journal.entries(), (std::vector<std::string>{"Panel:before-close", "Panel:after-close", "Panel:closed",
                                                         "Panel:before-open", "Panel:after-open", "Panel:opened", "cb"}));
  journal.Clear();
  manager->ClosePanel(PanelTypes::GamePanel, [this] { journal.Add("cb"); });
  EXPECT_TRUE(journal.InOrder({"Panel:closed", "cb"}));
  EXPECT_EQ(UIManager::ActivePanelType(), PanelTypes::GamePanel) << "close panel leaves the record";
  journal.Clear();
  // Calls the completion even though there is nothing to close, so a caller waiting on it is not
  // left hanging.
  manager->ClosePanel(PanelTypes::GamePanel, [this] { journal.Add("cb"); });
  EXPECT_EQ(journal.entries(), std::vector<std::string>{"cb"}) << "an inactive panel is not closed again";
  manager->OpenPanel(PanelTypes::GamePanel);
  EXPECT_TRUE(panel->IsOpen());
}

TEST_F(ScreenManager, ShowTransitionPicksADefaultForANegativeType) {
  StartManager();
  // The value -1 names no transition. The manager then takes one from _defaultTransitions, which
  // holds only the fade.
  manager->ShowTransition(static_cast<TransitionParticleTypes>(-1));
  EXPECT_TRUE(fade->IsOpen());
  EXPECT_FALSE(particles->IsOpen());
  manager->ShowTransition(TransitionParticleTypes::PrimarySetParticles);
  EXPECT_TRUE(particles->IsOpen());
}

TEST_F(ScreenManager, UnregisteredTypeIsLoggedAndStillCompletes) {
  ExpectErrors();
  StartManager();
  bool done = false;
  // SetUp adds no element of this type. The completion still runs, so code that continues from it
  // is not stuck, and the log names the type that was asked for.
  manager->OpenOverlay(OverlayTypes::ChestKeySystemOverlayUI, [&] { done = true; });
  EXPECT_TRUE(done);
  EXPECT_TRUE(log.ContainsError("ChestKeySystemOverlayUI"));
}

// Adds nothing to Behaviour; it only serves as the component through which the manager reaches the
// game's object.
class TestMicroGame : public engine::Behaviour {};

TEST_F(ScreenManager, MicroGameUnderTheOverlaysIsStretchedWithItsMainObject) {
  StartManager();
  auto* game = engine::GameObject::Create("MicroGame");
  auto* rect = game->AddComponent<engine::RectTransform>();
  // Size, position and scale all start away from the expected values, so each reset made by the
  // manager can be seen.
  rect->SetSizeDelta({200, 300});
  rect->SetAnchoredPosition({40, 50});
  game->transform()->SetLocalScale(engine::Vector3(2.0f));
  auto* microGame = game->AddComponent<TestMicroGame>();
  auto* inner = engine::GameObject::Create("Salt", game->transform());
  inner->AddComponent<engine::RectTransform>()->SetSizeDelta({20, 20});
  auto* saltPart = inner->AddComponent<SaltOverlay>();
  auto* main = engine::GameObject::Create("Main", inner->transform());
  auto* mainRect = main->AddComponent<engine::RectTransform>();
  mainRect->SetSizeDelta({10, 10});
  // Assigned before the call below, because the manager has to reach this object through the
  // overlay's MainObject.
  saltPart->main = main;

  manager->Set2DMicroGameUnderOverlay(microGame);
  EXPECT_EQ(game->transform()->parent(), overlays->transform());
  // Both the game's own rect and the main object nested inside it must be reset. Anchors from (0,
  // 0) to (1, 1) with zero offsets make a rect fill its parent exactly, and scale 1 undoes the
  // factor 2 set above.
  for (auto* r : {rect, mainRect}) {
    EXPECT_EQ(r->anchorMin(), engine::Vector2(0, 0));
    EXPECT_EQ(r->anchorMax(), engine::Vector2(1, 1));
    EXPECT_EQ(r->offsetMin(), engine::Vector2(0, 0));
    EXPECT_EQ(r->offsetMax(), engine::Vector2(0, 0));
    EXPECT_EQ(r->pivot(), engine::Vector2(0.5f, 0.5f));
    EXPECT_EQ(r->transform()->localScale(), engine::Vector3(1.0f));
  }
  // Filling the parent gives the full screen width only because the overlay parent itself fills
  // the canvas. That is why the check is made on the outer rect and not on the nested one.
  EXPECT_EQ(rect->ScreenRect().width, static_cast<float>(engine::Screen::width()));
}

}  // namespace
