/*
 * Starts an animator state and runs callbacks after a part or all of its length.
 * PlayStateWithWaits first calls PlayStateFromStart, then starts up to two independent
 * WaitForAnimatorState routines on the host.
 */
#include "game/framework/animation/AnimatorStateWait.h"

namespace MiniGameSystem::Animation {

// Name, animator reference and action are taken by value because the routine outlives the call
// that started it.
engine::Routine WaitForAnimatorState(std::string stateName, engine::Ref<engine::Animator> animator, float fraction,
                                     std::function<void()> action) {
  while (animator && !animator->GetCurrentAnimatorStateInfo(0).IsName(stateName)) co_await engine::Wait::NextFrame();
  if (!animator) co_return;
  // The length is read once, on entering the state: a length of 2 with fraction 0.25 waits 0.5
  // seconds.
  const float length = animator->GetCurrentAnimatorStateInfo(0).length;
  co_await engine::Wait::Seconds(static_cast<double>(length) * fraction);
  if (action) action();
}

bool PlayStateFromStart(const std::string& stateName, engine::Animator* animator, const char* speedParameter,
                        float speed) {
  if (stateName.empty() || !animator || !animator->HasState(0, stateName)) return false;
  if (animator->HasParameter(speedParameter)) animator->SetFloat(speedParameter, speed);
  animator->Play(stateName, 0, 0);
  return true;
}

void PlayStateWithWaits(engine::Behaviour* host, const std::string& stateName, engine::Animator* animator,
                        const char* speedParameter, float speed, float fraction, std::function<void()> onFinished,
                        std::function<void()> onFractionReached) {
  if (!PlayStateFromStart(stateName, animator, speedParameter, speed)) {
    // Callers still get their callbacks when nothing plays, so a flow waiting on them does not
    // stall.
    if (onFinished) onFinished();
    if (onFractionReached) onFractionReached();
    return;
  }
  if (onFractionReached)
    host->StartRoutine(WaitForAnimatorState(stateName, animator, fraction, std::move(onFractionReached)));
  // This wait starts even without a finished action; the routine tests the action before calling
  // it.
  host->StartRoutine(WaitForAnimatorState(stateName, animator, 1.0f, std::move(onFinished)));
}

}  // namespace MiniGameSystem::Animation
