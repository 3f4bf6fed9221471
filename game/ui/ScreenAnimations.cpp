/*
 * Builds the animator state machines of the popups, buttons, signs and overlays in code. Each
 * public function returns a new controller, so changing one instance leaves the others alone.
 * Control enters through named triggers, timed clips move on by themselves at their end, and
 * looping one-second clips hold a resting state until a trigger comes. Code outside learns of
 * progress through string events placed at the end of some clips, so the trigger and event names
 * are a contract with the listeners and must match them exactly.
 */
#include "game/ui/ScreenAnimations.h"

#include <string>

namespace MiniGameSystem::UI::ScreenAnimations {

using engine::AnimationClip;
using engine::AnimatorConditionMode;
using engine::AnimatorController;

namespace {

// A null eventAtEnd gives a silent clip. Otherwise the event sits exactly at the clip's length, so
// changing a duration moves the event with it.
std::shared_ptr<AnimationClip> Clip(const std::string& name, float length, const char* eventAtEnd = nullptr,
                                    bool loop = false) {
  auto clip = AnimationClip::Create(name, length, loop);
  if (eventAtEnd) clip->AddEvent(length, "OnAnimEvent", std::string(eventAtEnd));
  return clip;
}

// The 0 is the condition's threshold, which a trigger condition doesn't use.
void OnTrigger(AnimatorController& c, int from, int to, const char* trigger) {
  c.AddTransition(from, to).AddCondition(AnimatorConditionMode::If, 0, trigger);
}

// Exit time is counted in clip lengths, not seconds: 1 means one full play, whether the clip lasts
// 0.3 or 3 seconds.
void AtEnd(AnimatorController& c, int from, int to) { c.AddTransition(from, to).WithExitTime(1); }

}  // namespace

// Path: Idle, one of two openings, Shown, Closing, Closed. Both openings report the same
// OnEnableFinished, so a listener needn't know which one ran; they differ in clip and duration.
std::shared_ptr<AnimatorController> LevelEndVariant(bool opensAtOnce) {
  auto c = std::make_shared<AnimatorController>("LevelEndVariant");
  c->AddTrigger("WithDelay").AddTrigger("WithoutDelay").AddTrigger("Close");
  const int idle = c->AddState("Idle", Clip("Idle", 1, nullptr, true));
  const int opening = c->AddState("Opening", Clip("Opening", OpeningSeconds, "OnEnableFinished"));
  const int delayed = c->AddState("OpeningWithDelay", Clip("OpeningWithDelay", OpeningWithDelaySeconds, "OnEnableFinished"));
  const int shown = c->AddState("Shown", Clip("Shown", 1, nullptr, true));
  const int closing = c->AddState("Closing", Clip("Closing", ClosingSeconds, "OnDisableFinished"));
  const int closed = c->AddState("Closed", Clip("Closed", 1, nullptr, true));
  // Starting in Opening skips Idle, so no opening trigger is needed, and OnEnableFinished still
  // comes at the clip's end.
  if (opensAtOnce) c->SetDefaultState(opening);
  OnTrigger(*c, idle, opening, "WithoutDelay");
  OnTrigger(*c, idle, delayed, "WithDelay");
  AtEnd(*c, opening, shown);
  AtEnd(*c, delayed, shown);
  // Close leads on only from Shown, so an opening clip isn't cut short by it.
  OnTrigger(*c, shown, closing, "Close");
  AtEnd(*c, closing, closed);
  return c;
}

// Like the level-end machine, but a timed Countdown follows the opening, and there is no variant
// that opens without a trigger.
std::shared_ptr<AnimatorController> SecondChanceVariant() {
  auto c = std::make_shared<AnimatorController>("SecondChanceVariant");
  c->AddTrigger("WithDelay").AddTrigger("WithoutDelay").AddTrigger("Close");
  const int idle = c->AddState("Idle", Clip("Idle", 1, nullptr, true));
  const int opening = c->AddState("Opening", Clip("Opening", OpeningSeconds, "OnEnableFinished"));
  const int delayed = c->AddState("OpeningWithDelay", Clip("OpeningWithDelay", OpeningWithDelaySeconds, "OnEnableFinished"));
  const int countdown = c->AddState("Countdown", Clip("Countdown", SecondChanceCountdownSeconds, "CountdownEnded"));
  const int waiting = c->AddState("Waiting", Clip("Waiting", 1, nullptr, true));
  const int closing = c->AddState("Closing", Clip("Closing", ClosingSeconds, "OnDisableFinished"));
  const int closed = c->AddState("Closed", Clip("Closed", 1, nullptr, true));
  OnTrigger(*c, idle, opening, "WithoutDelay");
  OnTrigger(*c, idle, delayed, "WithDelay");
  AtEnd(*c, opening, countdown);
  AtEnd(*c, delayed, countdown);
  // The end of the countdown only reports CountdownEnded and rests in Waiting. The popup doesn't
  // close until Close is set.
  AtEnd(*c, countdown, waiting);
  // Close is accepted both during the countdown and after it, so an early choice needn't wait for
  // the timer.
  OnTrigger(*c, countdown, closing, "Close");
  OnTrigger(*c, waiting, closing, "Close");
  AtEnd(*c, closing, closed);
  return c;
}

// The button's own machine, separate from its popup's: it reports once when fully open and once
// when its countdown has run out, then waits for Close.
std::shared_ptr<AnimatorController> NextButton() {
  auto c = std::make_shared<AnimatorController>("NextButton");
  c->AddTrigger("Open").AddTrigger("Close");
  const int hidden = c->AddState("Hidden", Clip("Hidden", 1, nullptr, true));
  const int opening = c->AddState("Opening", Clip("ButtonOpening", ButtonOpeningSeconds, "OpenAnimFinished"));
  const int countdown = c->AddState("Countdown", Clip("ButtonCountdown", ButtonCountdownSeconds, "ButtonCountdownFinished"));
  const int waiting = c->AddState("Waiting", Clip("ButtonWaiting", 1, nullptr, true));
  // The closing clip carries no event and no transition leaves this state, so a listener can't
  // wait for the button to finish closing.
  const int closing = c->AddState("Closing", Clip("ButtonClosing", ClosingSeconds));
  OnTrigger(*c, hidden, opening, "Open");
  AtEnd(*c, opening, countdown);
  AtEnd(*c, countdown, waiting);
  OnTrigger(*c, countdown, closing, "Close");
  OnTrigger(*c, waiting, closing, "Close");
  return c;
}

// A day's mark is either drawn with an animation or put up at once in its final state. Checked and
// Crossed have no way out, so a sign keeps its mark.
std::shared_ptr<AnimatorController> DaySign() {
  auto c = std::make_shared<AnimatorController>("DaySign");
  c->AddTrigger("Check").AddTrigger("Cross").AddTrigger("AlreadyChecked").AddTrigger("AlreadyCrossed").AddFloat("Speed", 1);
  const int blank = c->AddState("Blank", Clip("Blank", 1, nullptr, true));
  // Check ends with CrossFinished too, the same event as Cross, so one handler serves both marks.
  const int check = c->AddState("Check", Clip("Check", DaySignSeconds, "CrossFinished"));
  const int cross = c->AddState("Cross", Clip("Cross", DaySignSeconds, "CrossFinished"));
  const int checked = c->AddState("Checked", Clip("Checked", 1, nullptr, true));
  const int crossed = c->AddState("Crossed", Clip("Crossed", 1, nullptr, true));
  // Only the two drawing clips follow the Speed parameter. Its default of 1 plays them in
  // DaySignSeconds; at 2 they take half that time, and the event comes earlier as well.
  c->State(check).speedParameter = "Speed";
  c->State(cross).speedParameter = "Speed";
  OnTrigger(*c, blank, check, "Check");
  OnTrigger(*c, blank, cross, "Cross");
  // The Already triggers go past the drawing clips, so CrossFinished isn't sent on this path.
  OnTrigger(*c, blank, checked, "AlreadyChecked");
  OnTrigger(*c, blank, crossed, "AlreadyCrossed");
  AtEnd(*c, check, checked);
  AtEnd(*c, cross, crossed);
  return c;
}

// The flag picks the clip and with it the duration: PositiveImageParticleSeconds, or half a second
// for the plain one. Neither sends an event at its end.
std::shared_ptr<AnimatorController> Feedback(bool positiveImageParticle) {
  auto c = std::make_shared<AnimatorController>("Feedback");
  c->AddTrigger("Gain").AddTrigger("Loss").AddTrigger("Play").AddTrigger("Fail");
  const int idle = c->AddState("Idle", Clip("Idle", 1, nullptr, true));
  const int play = c->AddState(
      "Play", positiveImageParticle ? Clip("PositiveImageParticleFeedbackAnimation", PositiveImageParticleSeconds)
                                    : Clip("FeedbackPlay", 0.5f));
  // The source -1 stands for any state. The four triggers lead to the same clip, so at this level
  // a gain looks no different from a loss.
  for (const char* trigger : {"Gain", "Loss", "Play", "Fail"}) c->AddTransition(-1, play).AddCondition(AnimatorConditionMode::If, 0, trigger);
  AtEnd(*c, play, idle);
  return c;
}

namespace {

// Hidden --"Show" from any state--> the clip --its end--> Hidden.
std::shared_ptr<AnimatorController> ShownOnce(const char* name, std::shared_ptr<AnimationClip> clip) {
  auto c = std::make_shared<AnimatorController>(name);
  c->AddTrigger("Show");
  const int hidden = c->AddState("Hidden", Clip("Hidden", 1, nullptr, true));
  const int show = c->AddState("Show", std::move(clip));
  c->AddTransition(-1, show).AddCondition(AnimatorConditionMode::If, 0, "Show");
  AtEnd(*c, show, hidden);
  return c;
}

}  // namespace

// Ends silently: the message returns to Hidden without telling a listener.
std::shared_ptr<AnimatorController> FeedbackMessage() {
  return ShownOnce("FeedbackMessage", Clip("FeedbackMessageShow", FeedbackMessageSeconds));
}

// Unlike the feedback message, this one sends Closed at its end, just as the machine goes back to
// Hidden.
std::shared_ptr<AnimatorController> Description() {
  return ShownOnce("Description", Clip("DescriptionShow", DescriptionSeconds, "Closed"));
}

// Only closing sends an event, Finished; the end of the opening goes unreported.
std::shared_ptr<AnimatorController> RateUs() {
  auto c = std::make_shared<AnimatorController>("RateUs");
  c->AddTrigger("Open").AddTrigger("Close");
  const int hidden = c->AddState("Hidden", Clip("Hidden", 1, nullptr, true));
  const int open = c->AddState("Open", Clip("RateUsOpen", RateUsSeconds));
  const int shown = c->AddState("Shown", Clip("Shown", 1, nullptr, true));
  const int closing = c->AddState("Closing", Clip("RateUsClose", RateUsSeconds, "Finished"));
  OnTrigger(*c, hidden, open, "Open");
  AtEnd(*c, open, shown);
  // Close also works while the opening clip still runs, so a quick tap isn't held up until Shown.
  OnTrigger(*c, open, closing, "Close");
  OnTrigger(*c, shown, closing, "Close");
  return c;
}

// Free, Drag and Click loop until another trigger arrives, and any pose can follow any other
// without passing through Idle.
std::shared_ptr<AnimatorController> TutorialHand() {
  auto c = std::make_shared<AnimatorController>("TutorialHand");
  c->AddTrigger("Free").AddTrigger("Drag").AddTrigger("DragEnd").AddTrigger("Click");
  const int idle = c->AddState("Idle", Clip("HandIdle", 1, nullptr, true));
  const int free = c->AddState("Free", Clip("HandFree", 1, nullptr, true));
  const int drag = c->AddState("Drag", Clip("HandPressAndHold", 1, nullptr, true));
  // The one pose that doesn't loop: it plays for 0.3 seconds and then falls back to Idle by
  // itself.
  const int release = c->AddState("DragEnd", Clip("HandRelease", 0.3f));
  const int click = c->AddState("Click", Clip("HandClick", 0.6f, nullptr, true));
  // The first pair spells out its type because the loop deduces the list's element type from it;
  // the brace-only pairs after it can't supply one.
  for (const auto& [trigger, state] : {std::pair{"Free", free}, {"Drag", drag}, {"DragEnd", release}, {"Click", click}})
    c->AddTransition(-1, state).AddCondition(AnimatorConditionMode::If, 0, trigger);
  AtEnd(*c, release, idle);
  return c;
}

}  // namespace MiniGameSystem::UI::ScreenAnimations
