#pragma once
// An overlay that hosts one floating element: the element is hidden while the overlay is
// closed, floats from leg to leg while it is open, and restarts its floating with the new
// borders after a resolution change (OverlayUI::Updated). An overlay without an element logs
// its error at initialisation and then does nothing when opened or closed.
#include "game/framework/ui/OverlayUI.h"
#include "game/ui/overlays/Floating3DItemOverlayUIElement.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScopedConnections.h"

namespace MiniGameSystem::UI::Overlays {

class Floating3DItemOverlayUI : public OverlayUI {
 public:
  static constexpr const char* NoElementError = "There is an error with floating 3d item!";

  // Authored; else the first element among the children (inactive ones included).
  engine::Ref<Floating3DItemOverlayUIElement> _floating3DItemOverlayUiElement;

  Floating3DItemOverlayUIElement* Element() const { return _floating3DItemOverlayUiElement.Get(); }

 protected:
  void OnInitialize() override;
  void OnBeforeOpen(const std::any& parameters) override;
  void OnAfterOpen(const std::any& parameters) override;
  void OnBeforeClose() override {}
  void OnAfterClose() override;
  virtual void OnUpdated();

 private:
  engine::ScopedConnections _connections;
};

}  // namespace MiniGameSystem::UI::Overlays
