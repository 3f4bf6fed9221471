/*
 * Maps each screen element key to its enumerator's spelling as a string literal, so the returned
 * pointer stays valid for the whole run and must not be freed. A value that matches no enumerator
 * gives "?" and never null, so the result can go straight into a text.
 */
#include "game/framework/ui/UITypes.h"

namespace MiniGameSystem::UI {

const char* ToString(PanelTypes type) { return type == PanelTypes::GamePanel ? "GamePanel" : "?"; }

const char* ToString(PopupTypes type) {
  // With no default label, a compiler that checks enum switches can report an enumerator added
  // without a name here.
  switch (type) {
    case PopupTypes::LevelCompletePopup: return "LevelCompletePopup";
    case PopupTypes::ClaimX3Popup: return "ClaimX3Popup";
    case PopupTypes::SecondChanceRetryPopup: return "SecondChanceRetryPopup";
    case PopupTypes::SecondChanceSkipPopup: return "SecondChanceSkipPopup";
    case PopupTypes::CalendarEnd: return "CalendarEnd";
    case PopupTypes::NoConnectionPopup: return "NoConnectionPopup";
  }
  return "?";
}

const char* ToString(OverlayTypes type) {
  switch (type) {
    case OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI: return "Floating3DRewardedPrimaryMoneyOverlayUI";
    case OverlayTypes::Floating3DRewardedSecondaryMoneyOverlayUI: return "Floating3DRewardedSecondaryMoneyOverlayUI";
    case OverlayTypes::AndroidRateUsOverlayUI: return "AndroidRateUsOverlayUI";
    case OverlayTypes::MiniGameDescriptionOverlayUI: return "MiniGameDescriptionOverlayUI";
    case OverlayTypes::TutorialHandOverlayUI: return "TutorialHandOverlayUI";
    case OverlayTypes::FeedBackOverlay: return "FeedBackOverlay";
    case OverlayTypes::ChestKeySystemOverlayUI: return "ChestKeySystemOverlayUI";
  }
  return "?";
}

const char* ToString(TransitionParticleTypes type) {
  switch (type) {
    case TransitionParticleTypes::PrimarySetParticles: return "PrimarySetParticles";
    case TransitionParticleTypes::SecondarySetParticles: return "SecondarySetParticles";
    case TransitionParticleTypes::AlphaTransition: return "AlphaTransition";
  }
  // Reached by values outside the enumeration, such as the negative one that asks for a random
  // transition: -1 gives "?".
  return "?";
}

}  // namespace MiniGameSystem::UI
