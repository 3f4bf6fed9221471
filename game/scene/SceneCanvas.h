#pragma once
// The scene's canvas: the screen manager with the game panel and its two money handlers, the
// level-end popup (its variant chosen by LevelEndKind; the scene's is the level-complete
// variant, which closes by itself), both second-chance popups, the no-connection popup, the
// feedback, tutorial-hand, description and rate-us overlays and the particle transition, all
// with their authored animators. Every popup carries a full-screen input blocker that covers
// the game panel below it. A background image behind the panels takes the host's
// freeze-frame; the floating 3D items have their own camera and parent, with a money bubble
// overlay per money type.
#include <vector>

#include "game/framework/managers/UIManager.h"
#include "game/framework/ui/overlays/Floating3DItemOverlayUIsHandler.h"
#include "game/ui/overlays/AndroidRateUs.h"
#include "game/ui/overlays/FeedbackUI.h"
#include "game/ui/overlays/Floating3DRewardedMoneyBubbleOverlayUI.h"
#include "game/ui/overlays/MiniGameDescriptionOverlayUI.h"
#include "game/ui/overlays/TutorialHandOverlayUI.h"
#include "game/ui/panels/GamePanelFeedbackHandler.h"
#include "game/ui/panels/GamePanelUI.h"
#include "game/ui/popups/LevelEndPopupUI.h"
#include "game/ui/popups/NoConnectionPopupUI.h"
#include "game/ui/popups/RewardedOptionPopupUI.h"
#include "game/ui/transitions/TransitionParticleUI.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"

namespace MiniGameSystem::Scene {

class SceneCanvas {
 public:
  enum class LevelEndKind { LevelComplete, TrainingDay, X3 };
  static constexpr float ReferenceWidth = 1080;
  static constexpr float ReferenceHeight = 1920;

  SceneCanvas() = default;
  // The popups' templates build through this canvas: it stays where it was built.
  SceneCanvas(const SceneCanvas&) = delete;
  SceneCanvas& operator=(const SceneCanvas&) = delete;

  // ---- authoring choices (before BuildScreens) ----
  LevelEndKind levelEndKind = LevelEndKind::LevelComplete;
  bool retryWithText = false;

  // ---- the built canvas ----
  Managers::UIManager* manager = nullptr;
  engine::RawImage* background = nullptr;
  UI::Panels::GamePanelUI* panel = nullptr;
  UI::Panels::GamePanelFeedbackHandler* primary = nullptr;
  UI::Panels::GamePanelFeedbackHandler* secondary = nullptr;
  engine::GameObject* hideable = nullptr;
  UI::Popups::LevelEndPopupUI* levelEnd = nullptr;
  UI::Popups::RewardedOptionPopupUI* retryPopup = nullptr;
  UI::Popups::RewardedOptionPopupUI* skipPopup = nullptr;
  UI::Popups::NoConnectionPopupUI* noConnectionPopup = nullptr;
  UI::Overlays::FeedbackUI* feedback = nullptr;
  UI::Overlays::TutorialHandOverlayUI* hand = nullptr;
  UI::Overlays::MiniGameDescriptionOverlayUI* description = nullptr;
  UI::Overlays::AndroidRateUs* rateUs = nullptr;
  UI::Transitions::MinigameTransitionParticleUI* particles = nullptr;
  UI::Overlays::Floating3DItemOverlayUIsHandler* floatingItems = nullptr;
  std::vector<UI::Overlays::Floating3DRewardedMoneyBubbleOverlayUI*> moneyBubbles;

  // Builds the canvas with its screen manager under the parent (none: at the scene's top).
  void BuildScreens(engine::GameObject* parent);
  // The variants' templates, as the popups instantiate them.
  engine::GameObject* BuildLevelEndVariant(engine::Transform* parent);
  engine::GameObject* BuildSecondChanceVariant(engine::Transform* parent, bool skip);

 private:
  UI::Panels::GamePanelFeedbackHandler* BuildHandler(engine::GameObject* parent, UI::Panels::FeedbackHandlerType type);
  void BuildPanel(engine::GameObject* panels);
  void BuildPopups(engine::GameObject* popups);
  void BuildOverlays(engine::GameObject* overlays);
};

}  // namespace MiniGameSystem::Scene
