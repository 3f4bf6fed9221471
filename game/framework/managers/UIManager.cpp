/*
 * Registers the panels, popups, overlays and transitions found under its object and switches them
 * by type. Changing a panel or popup closes the recorded one, records the new type, raises a
 * change counter and only then opens the new element. The counters let a close notice that a hook
 * or completion changed the record meanwhile. Records and counters are static, so they are shared
 * between instances and outlive them; ResetRecords clears the records.
 */
#include "game/framework/managers/UIManager.h"

#include <algorithm>
#include <string>

#include "game/framework/extensions/Extensions.h"
#include "game/framework/ui/ISaltScripts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ui/LayoutGroup.h"

namespace MiniGameSystem::Managers {

using namespace MiniGameSystem::UI;

namespace {

// Closing a popup may open another, whose close may open another: a bounded number of rounds.
constexpr int kMaxCloseRounds = 16;

// An unregistered type and a reference that has become null are treated alike: an error is logged
// and null is returned, which the callers test before use.
template <class Map, class Key>
auto* Lookup(const Map& map, Key type, const char* kind) {
  auto it = map.find(type);
  auto* element = it == map.end() ? nullptr : it->second.Get();
  if (!element) engine::Debug::LogError(std::string("UIManager: no ") + kind + " " + ToString(type) + " is registered");
  return element;
}

template <class Element, class Map>
void Register(engine::GameObject* root, Map& map) {
  for (auto* element : root->GetComponentsInChildren<Element>(true)) {
    // The first element of a type is kept. Meeting that same element again, as in a second
    // Initialize, is not reported.
    auto [it, added] = map.emplace(element->_type, element);
    if (!added && it->second.Get() != element) engine::Debug::LogError(std::string("UIManager: a second element of type ") + ToString(element->_type) +
                                        " is ignored");
  }
}

template <class Map>
void InitializeAll(Map& map) {
  for (auto& [type, element] : map)
    if (element) element->Initialize();
}

}  // namespace

PanelUI* UIManager::Panel(PanelTypes type) const { return Lookup(_panels, type, "panel"); }
PopupUI* UIManager::Popup(PopupTypes type) const { return Lookup(_popups, type, "popup"); }
OverlayUI* UIManager::Overlay(OverlayTypes type) const { return Lookup(_overlays, type, "overlay"); }
// Returns null quietly where Popup would log an error.
PopupUI* UIManager::GetPopupUI(PopupTypes type) const {
  auto it = _popups.find(type);
  return it == _popups.end() ? nullptr : it->second.Get();
}

void UIManager::Initialize() {
  Register<PanelUI>(gameObject(), _panels);
  Register<PopupUI>(gameObject(), _popups);
  Register<OverlayUI>(gameObject(), _overlays);
  Register<TransitionUI>(gameObject(), _transitions);
  // The four maps are complete before the first element is initialised, so an element's Initialize
  // can already look up others of any kind.
  InitializeAll(_panels);
  InitializeAll(_popups);
  InitializeAll(_overlays);
  InitializeAll(_transitions);
  ChangePanel(_startPanel);
  if (_floating3DItemOverlayUIsHandler) _floating3DItemOverlayUIsHandler->Initialize();
}

// --- panels ---------------------------------------------------------------------------------

void UIManager::CloseRecordedPanel() {
  // If closing panel A leads a hook to change to panel B, the counter differs and the next round
  // closes B. An unchanged counter ends the loop, and the record is left for ChangePanel to
  // overwrite.
  for (int round = 0; round < kMaxCloseRounds && _activePanelType; ++round) {
    const unsigned changes = _panelChanges;
    if (auto* panel = Panel(*_activePanelType)) panel->Close();
    if (changes == _panelChanges) return;
  }
}

void UIManager::ChangePanel(PanelTypes type, Action onComplete) {
  CloseRecordedPanel();
  // Recorded and counted before Open, so a hook run by the opening already sees this type as
  // active.
  _activePanelType = type;
  ++_panelChanges;
  if (auto* panel = Panel(type)) panel->Open();
  if (onComplete) onComplete();
}

void UIManager::OpenPanel(PanelTypes type, Action onComplete) {
  // Neither closes other panels nor touches the record, so more than one panel can be open this
  // way.
  if (auto* panel = Panel(type); panel && !panel->gameObject()->activeInHierarchy()) panel->Open();
  if (onComplete) onComplete();
}

void UIManager::ClosePanel(PanelTypes type, Action onComplete) {
  if (auto* panel = Panel(type); panel && panel->gameObject()->activeInHierarchy()) panel->Close();
  if (onComplete) onComplete();
}

// --- popups ---------------------------------------------------------------------------------

void UIManager::CloseRecordedPopup() {
  // Works like CloseRecordedPanel, with the popup's own record and counter.
  for (int round = 0; round < kMaxCloseRounds && _activePopupType; ++round) {
    const unsigned changes = _popupChanges;
    if (auto* popup = Popup(*_activePopupType)) popup->Close();
    if (changes == _popupChanges) return;
  }
}

void UIManager::ChangeToPopup(PopupTypes type, const std::any& parameters, Action onComplete) {
  CloseRecordedPopup();
  _activePopupType = type;
  ++_popupChanges;
  if (auto* popup = Popup(type)) popup->Open(parameters);
  if (onComplete) onComplete();
}

void UIManager::CloseCurrentPopup(Action onComplete) {
  // With no popup recorded the completion still runs, so a caller may chain its next step on it.
  if (!_activePopupType) {
    if (onComplete) onComplete();
    return;
  }
  const unsigned changes = _popupChanges;
  if (auto* popup = Popup(*_activePopupType)) popup->Close(std::move(onComplete));
  // Equal counters mean that nothing else was recorded during the close. If the counter was 5 and
  // a hook opened another popup, it is now 6 and the new record must be kept.
  if (changes == _popupChanges) {
    _activePopupType.reset();
    // Clearing counts as a change too: an outer CloseRecordedPopup goes round once more, finds no
    // record and stops.
    ++_popupChanges;
  }
}

// Passes the completion on only when the type is the recorded popup; a different type is logged
// and nothing is closed.
void UIManager::ClosePopup(PopupTypes type, Action onComplete) {
  if (!_activePopupType) return;
  if (*_activePopupType == type) {
    CloseCurrentPopup(std::move(onComplete));
    return;
  }
  engine::Debug::LogError("THERE IS A POPUP PROBLEM HERE");
}

// --- overlays -------------------------------------------------------------------------------

bool UIManager::IsOverlayOpen(OverlayTypes type) {
  return std::find(_activeOverlayTypes.begin(), _activeOverlayTypes.end(), type) != _activeOverlayTypes.end();
}

void UIManager::OpenOverlay(OverlayTypes type, Action onComplete) {
  if (!IsOverlayOpen(type)) {
    // Listed before Open, so a nested request for the same overlay finds it open and does not open
    // it twice.
    _activeOverlayTypes.push_back(type);
    if (auto* overlay = Overlay(type)) overlay->Open();
  }
  if (onComplete) onComplete();
}

void UIManager::CloseOverlay(OverlayTypes type, Action onComplete) {
  auto it = std::find(_activeOverlayTypes.begin(), _activeOverlayTypes.end(), type);
  if (it != _activeOverlayTypes.end()) {
    // Removed before Close for the same reason: a hook that closes this overlay again finds
    // nothing to do.
    _activeOverlayTypes.erase(it);
    if (auto* overlay = Overlay(type)) overlay->Close();
  }
  if (onComplete) onComplete();
}

// --- transitions ----------------------------------------------------------------------------

void UIManager::ShowTransition(TransitionParticleTypes type) {
  if (static_cast<int>(type) < 0) {
    // An empty list leaves nothing to pick from, so it is reported before PickRandom is reached.
    if (_defaultTransitions.empty()) {
      engine::Debug::LogError("UIManager: there is no default transition to show");
      return;
    }
    type = Extensions::PickRandom(_defaultTransitions);
  }
  if (auto* transition = Lookup(_transitions, type, "transition")) transition->Open();
}

// --- layout ---------------------------------------------------------------------------------

void UIManager::StretchtRectTransform(engine::RectTransform* rect) {
  if (!rect) return;
  // The offsets are measured from the anchors, so with the anchors at the parent's corners, zero
  // offsets make the edges meet the parent's.
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetOffsetMin({0, 0});
  rect->SetOffsetMax({0, 0});
  rect->transform()->SetLocalScale(engine::Vector3(1.0f));
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
  engine::Canvas::ForceUpdateCanvases();
}

void UIManager::Set2DMicroGameUnderOverlay(engine::Component* microGame, engine::RectTransform* overlayParent) {
  if (!microGame || !overlayParent) return;
  microGame->transform()->SetParent(overlayParent->transform(), false);
  // A micro-game without a RectTransform is still moved; the stretch simply returns on null.
  StretchtRectTransform(microGame->GetComponent<engine::RectTransform>());
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(overlayParent);
}

void UIManager::Set2DMicroGameUnderOverlay(engine::Component* microGame) {
  if (!microGame || !OverlaysParent) return;
  auto* parentRect = OverlaysParent->gameObject()->GetComponent<engine::RectTransform>();
  microGame->transform()->SetParent(OverlaysParent.Get(), false);
  StretchtRectTransform(microGame->GetComponent<engine::RectTransform>());
  for (auto* component : microGame->gameObject()->GetComponentsInChildren<engine::Component>(true)) {
    // The search covers all components and the cast picks out those with the interface. The loop
    // ends at the first match, even if that one has no main object.
    auto* salt = dynamic_cast<ISaltScripts*>(component);
    if (!salt) continue;
    if (auto* main = salt->MainObject()) StretchtRectTransform(main->GetComponent<engine::RectTransform>());
    break;
  }
  if (parentRect) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(parentRect);
}

// Closes no element. The change counters can stay, as they are only compared before and after a
// close and their absolute value does not matter.
void UIManager::ResetRecords() {
  _activeOverlayTypes.clear();
  _activePanelType.reset();
  _activePopupType.reset();
}

}  // namespace MiniGameSystem::Managers
