#pragma once
// The wait shared by the animation helpers: until the animator's current state on layer 0
// has the name (checked now, then once a frame), then the state's length times the fraction
// on game time, then the action. The wait goes on when the state changes again before its
// time has run out; it ends without the action when the animator is destroyed.
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/animation/Animator.h"

namespace MiniGameSystem::Animation {

engine::Routine WaitForAnimatorState(std::string stateName, engine::Ref<engine::Animator> animator, float fraction,
                                     std::function<void()> action);

// Plays a state from its start on layer 0, setting the float parameter (when the animator
// has it) to the speed first. False, with nothing done, for an empty name, a missing animator
// or a state the animator lacks.
bool PlayStateFromStart(const std::string& stateName, engine::Animator* animator, const char* speedParameter,
                        float speed);

// Plays the state and starts, on the host, the fraction wait and the end wait; a state that
// cannot be played runs the finished action, then the fraction action, at once.
void PlayStateWithWaits(engine::Behaviour* host, const std::string& stateName, engine::Animator* animator,
                        const char* speedParameter, float speed, float fraction, std::function<void()> onFinished,
                        std::function<void()> onFractionReached);

}  // namespace MiniGameSystem::Animation
