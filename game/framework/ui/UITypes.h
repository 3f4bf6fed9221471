#pragma once
// The type keys of the screen elements.
namespace MiniGameSystem::UI {

enum class PanelTypes { GamePanel = 0 };

enum class PopupTypes {
  LevelCompletePopup = 0,
  ClaimX3Popup = 1,
  SecondChanceRetryPopup = 2,
  SecondChanceSkipPopup = 3,
  CalendarEnd = 4,
  NoConnectionPopup = 5,
};

enum class OverlayTypes {
  Floating3DRewardedPrimaryMoneyOverlayUI = 0,
  Floating3DRewardedSecondaryMoneyOverlayUI = 1,
  AndroidRateUsOverlayUI = 2,
  MiniGameDescriptionOverlayUI = 3,
  TutorialHandOverlayUI = 4,
  FeedBackOverlay = 5,
  ChestKeySystemOverlayUI = 6,
};

// A negative value asks for a random default transition.
enum class TransitionParticleTypes { PrimarySetParticles = 0, SecondarySetParticles = 1, AlphaTransition = 2 };

const char* ToString(PanelTypes type);
const char* ToString(PopupTypes type);
const char* ToString(OverlayTypes type);
const char* ToString(TransitionParticleTypes type);

}  // namespace MiniGameSystem::UI
