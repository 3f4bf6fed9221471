#pragma once
// Registry and switcher of the screen elements under its object: one active panel, at most
// one open popup, any number of open overlays, and the transitions. It places 2D micro-games
// under the overlay layer. An element opened or closed through its own Open/Close does not
// change the records.
//
// Re-entrant changes: a hook or completion that changes the popup (or panel) while the
// previous one closes is honoured, and the request that started the close still ends with
// its own element as the only open one; the close of the current popup clears the record
// only when nothing changed it meanwhile.
#include <any>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "game/framework/ui/OverlayUI.h"
#include "game/framework/ui/PanelUI.h"
#include "game/framework/ui/PopupUI.h"
#include "game/framework/ui/TransitionUI.h"
#include "game/framework/ui/UITypes.h"
#include "game/framework/ui/overlays/Floating3DItemOverlayUIsHandler.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"

namespace MiniGameSystem::Managers {

class UIManager : public engine::Behaviour {
 public:
  using Action = std::function<void()>;
  using PanelTypes = UI::PanelTypes;
  using PopupTypes = UI::PopupTypes;
  using OverlayTypes = UI::OverlayTypes;
  using TransitionParticleTypes = UI::TransitionParticleTypes;

  UIManager() { SetFrameCallbacks(engine::CallbackNone); }

  // Authored.
  engine::Ref<engine::Transform> Floating3DItemOverlayUIsHandlerParent;
  engine::Ref<engine::Transform> PanelsParent;
  engine::Ref<engine::Transform> OverlaysParent;
  engine::Ref<engine::Transform> TransitionParent;
  engine::Ref<engine::Transform> PopupParent;
  engine::Ref<engine::Canvas> _canvas;
  engine::Ref<UI::Overlays::Floating3DItemOverlayUIsHandler> _floating3DItemOverlayUIsHandler;
  std::vector<TransitionParticleTypes> _defaultTransitions;
  PanelTypes _startPanel = PanelTypes::GamePanel;

  // Registers and initialises every element below (inactive ones too), opens the start
  // panel and initialises the floating-overlay handler.
  void Initialize();

  void ChangePanel(PanelTypes type, Action onComplete = nullptr);
  void OpenPanel(PanelTypes type, Action onComplete = nullptr);
  void ClosePanel(PanelTypes type, Action onComplete = nullptr);

  void ChangeToPopup(PopupTypes type, const std::any& parameters = {}, Action onComplete = nullptr);
  void CloseCurrentPopup(Action onComplete = nullptr);
  void ClosePopup(PopupTypes type, Action onComplete = nullptr);

  void OpenOverlay(OverlayTypes type, Action onComplete = nullptr);
  void CloseOverlay(OverlayTypes type, Action onComplete = nullptr);
  static bool IsOverlayOpen(OverlayTypes type);

  // A negative type picks one of the default transitions at random.
  void ShowTransition(TransitionParticleTypes type);

  template <class T>
  T* GetOverlayUI(OverlayTypes type) const {
    auto it = _overlays.find(type);
    return it == _overlays.end() ? nullptr : dynamic_cast<T*>(it->second.Get());
  }
  template <class T>
  T* GetPanelUI(PanelTypes type) const {
    auto it = _panels.find(type);
    return it == _panels.end() ? nullptr : dynamic_cast<T*>(it->second.Get());
  }
  UI::PopupUI* GetPopupUI(PopupTypes type) const;

  // Moves a micro-game's object under the overlays, stretched, with its first ISaltScripts'
  // main object stretched too, and lays the overlays out at once.
  void Set2DMicroGameUnderOverlay(engine::Component* microGame);
  static void Set2DMicroGameUnderOverlay(engine::Component* microGame, engine::RectTransform* overlayParent);
  // Fills the parent (anchors 0..1, offsets 0, pivot centre, scale 1), laid out at once.
  static void StretchtRectTransform(engine::RectTransform* rect);

  engine::Canvas* Canvas() const { return _canvas.Get(); }
  const std::map<TransitionParticleTypes, engine::Ref<UI::TransitionUI>>& Transitions() const { return _transitions; }
  static std::optional<PanelTypes> ActivePanelType() { return _activePanelType; }
  static std::optional<PopupTypes> ActivePopupType() { return _activePopupType; }
  // A copy of the open list.
  static std::vector<OverlayTypes> ActiveOverlayTypes() { return _activeOverlayTypes; }

  // Forgets the static records (a new run).
  static void ResetRecords();

 private:
  UI::PanelUI* Panel(PanelTypes type) const;
  UI::PopupUI* Popup(PopupTypes type) const;
  UI::OverlayUI* Overlay(OverlayTypes type) const;
  // Closes the recorded popup; again when a close hook recorded another.
  void CloseRecordedPopup();
  void CloseRecordedPanel();

  std::map<OverlayTypes, engine::Ref<UI::OverlayUI>> _overlays;
  std::map<PanelTypes, engine::Ref<UI::PanelUI>> _panels;
  std::map<PopupTypes, engine::Ref<UI::PopupUI>> _popups;
  std::map<TransitionParticleTypes, engine::Ref<UI::TransitionUI>> _transitions;

  static inline std::vector<OverlayTypes> _activeOverlayTypes;
  static inline std::optional<PanelTypes> _activePanelType;
  static inline std::optional<PopupTypes> _activePopupType;
  static inline unsigned _popupChanges = 0;
  static inline unsigned _panelChanges = 0;
};

}  // namespace MiniGameSystem::Managers
