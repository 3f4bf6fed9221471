#pragma once
// The animator controllers of the screens, with their clip lengths and the named events each
// screen waits for. Every event is sent as "OnAnimEvent" with the event's name, which the
// AnimEventTriggerDetector beside the animator turns into its AnimEventOccured event.
//
//   variant opening ("WithoutDelay" 0.45 s, "WithDelay" 0.6 s)  -> "OnEnableFinished"
//   closing ("Close" 0.35 s)                                    -> "OnDisableFinished"
//   second-chance countdown (5 s after the opening)             -> "CountdownEnded"
//   next button opening 0.4 s -> "OpenAnimFinished"; its countdown 3 s -> "ButtonCountdownFinished"
//   day sign check or cross 0.4 s (float "Speed")               -> "CrossFinished"
//   description 2.5 s -> "Closed"; rate-us close 0.3 s -> "Finished"
//   feedback message ("Show") 2 s, in and back out
//   positive image-particle feedback "PositiveImageParticleFeedbackAnimation" 1.2 s
#include <memory>

#include "platform/engine/animation/AnimatorController.h"

namespace MiniGameSystem::UI::ScreenAnimations {

inline constexpr float OpeningSeconds = 0.45f;
inline constexpr float OpeningWithDelaySeconds = 0.6f;
inline constexpr float ClosingSeconds = 0.35f;
inline constexpr float SecondChanceCountdownSeconds = 5.0f;
inline constexpr float ButtonOpeningSeconds = 0.4f;
inline constexpr float ButtonCountdownSeconds = 3.0f;
inline constexpr float DaySignSeconds = 0.4f;
inline constexpr float DescriptionSeconds = 2.5f;
inline constexpr float RateUsSeconds = 0.3f;
inline constexpr float PositiveImageParticleSeconds = 1.2f;
inline constexpr float FeedbackMessageSeconds = 2.0f;

// A level-end variant: waits for "WithDelay"/"WithoutDelay" (or opens at once when
// opensAtOnce), then "Close".
std::shared_ptr<engine::AnimatorController> LevelEndVariant(bool opensAtOnce);
// A second-chance variant: opening, then the countdown; "Close" from the shown states.
std::shared_ptr<engine::AnimatorController> SecondChanceVariant();
// The training-day next button: "Open", then its countdown; "Close".
std::shared_ptr<engine::AnimatorController> NextButton();
// A day sign: "Check"/"Cross" play today's sign; "AlreadyChecked"/"AlreadyCrossed" the earlier days.
std::shared_ptr<engine::AnimatorController> DaySign();
// A counter or feedback animator with its triggers; the positive image-particle one carries
// the clip "PositiveImageParticleFeedbackAnimation".
std::shared_ptr<engine::AnimatorController> Feedback(bool positiveImageParticle);
// The feedback overlay's message: "Show" plays it in and back out to "Hidden"; a "Show"
// while it plays starts it again.
std::shared_ptr<engine::AnimatorController> FeedbackMessage();
std::shared_ptr<engine::AnimatorController> Description();
std::shared_ptr<engine::AnimatorController> RateUs();
// The tutorial hand's poses, each entered by the trigger of its name from any state: "Free"
// and "Click" loop, "Drag" presses and holds, "DragEnd" releases and rests.
std::shared_ptr<engine::AnimatorController> TutorialHand();

}  // namespace MiniGameSystem::UI::ScreenAnimations
