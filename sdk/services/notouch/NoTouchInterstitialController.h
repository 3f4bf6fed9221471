#pragma once
// Shows an interstitial when the player has not touched the screen for a while during a
// level: after `_animationStartTime` seconds (5) without a touch it plays the countdown
// clip for `_animationDuration` seconds (3.35) and then asks for an interstitial that
// ignores the interstitial gap ("NoTouch"). A touch cancels the wait or the countdown;
// lifting the finger starts a new wait. Both waits count scaled game time, so they stand
// still at time scale 0. The game's no-touch manager calls Enable() at every level-session
// start and Disable() at every level-session end. A component in the game's scene; main
// thread only.
#include <any>
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

class NoTouchInterstitialController : public engine::Behaviour {
 public:
  static constexpr const char* AD_INT_SHOWN = "AD_INT_SHOWN_NT";
  static constexpr const char* ANIMATION_PLAY_STR = "CountDownParent_Enter";
  static constexpr const char* ANIMATION_TOUCH_EXIT_STR = "CountDownParent_TouchExit";
  static constexpr const char* PLACEMENT = "NoTouch";

  // The clip player that shows the countdown (authored content; may be missing).
  class CountdownAnimation {
   public:
    virtual ~CountdownAnimation() = default;
    virtual void Play(const std::string& clip) = 0;
    virtual bool IsPlaying(const std::string& clip) const = 0;
  };

  NoTouchInterstitialController();

  void Enable();
  void Disable();

  // Scene settings.
  void SetAnimation(CountdownAnimation* animation) { _animation = animation; }
  void SetTimes(float animationStartTime, float animationDuration);

  // How many fingers touch the screen now: the engine's touch list unless a test sets another.
  static void SetTouchCountSource(std::function<int()> source);
  // The controller of the scene, once created.
  static NoTouchInterstitialController* Instance();
  static void ResetForTests();

  bool canShow() const { return _canShow; }
  bool waitingForAd() const { return _waitingForAd; }
  bool counting() const { return _counting; }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void StartFlow();
  void StopFlow();
  void StartCountdown();
  engine::Routine IdleWait();
  engine::Routine Countdown();
  void PlayAd(const std::any& payload);
  void OnIntDisplayed(const std::any& payload);

  bool _canShow = false;
  bool _interacting = false;
  bool _waitingForAd = false;
  bool _counting = false;
  engine::RoutineHandle _routine;
  float _animationStartTime = 5.0f;
  float _animationDuration = 3.35f;
  CountdownAnimation* _animation = nullptr;
};
