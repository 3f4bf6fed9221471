#pragma once
// The one-line title of the running mini-game, shown at each mini-game start while
// descriptions are on ("GameDescriptions"). A description that has not finished is shown
// again after a pause; a finished one is not. Its images are off while a micro-game is open.
#include <string>
#include <vector>

#include "game/framework/animation/AnimEventTriggerDetector.h"
#include "game/framework/gamedata/MiniGameTypes.h"
#include "game/framework/ui/ISaltScripts.h"
#include "game/framework/ui/OverlayUI.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScopedConnections.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/TextLabel.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames {
class MicroGameManager;
}

namespace MiniGameSystem::UI::Overlays {

class MiniGameDescriptionOverlayUI : public OverlayUI, public ISaltScripts {
 public:
  MiniGameDescriptionOverlayUI() { _type = OverlayTypes::MiniGameDescriptionOverlayUI; }

  // Authored.
  engine::Ref<engine::GameObject> _mainObject;
  engine::Ref<engine::TextLabel> _descriptionText;
  engine::Ref<engine::Animator> _animator;
  engine::Ref<Animation::AnimEventTriggerDetector> _animEventTriggerDetector;
  std::vector<engine::Ref<engine::Graphic>> _maskableGraphics;

  static void ShowDescription(const std::string& description);
  static void RestartDescription();
  static bool IsAlreadyFinished() { return _isAlreadyFinished; }

  engine::GameObject* ParentObject() const override { return gameObject(); }
  engine::GameObject* MainObject() const override { return _mainObject.Get(); }

 protected:
  void OnInitialize() override;
  void OnBeforeOpen(const std::any&) override;
  void OnAfterOpen(const std::any&) override {}
  void OnBeforeClose() override;
  void OnAfterClose() override {}
  void OnDestroy() override;

 private:
  void OnMiniGameStarted(GameData::MiniGameTypes);
  void OnMicroGameStarted(GameMechBehaviours::MicroGames::MicroGameManager*) { SetGraphics(false); }
  void OnMicroGameFinished(bool) { SetGraphics(true); }
  void SetGraphics(bool on);
  void OnAnimEvent(const std::string& name);
  void Show(const std::string& description);

  bool _subscribed = false;
  bool _listeningToStarts = false;
  engine::ScopedConnections _connections;
  engine::ScopedConnections _openConnections;  // while the overlay is open
  static inline engine::Ref<MiniGameDescriptionOverlayUI> _instance;
  static inline bool _isAlreadyFinished = false;
};

}  // namespace MiniGameSystem::UI::Overlays
