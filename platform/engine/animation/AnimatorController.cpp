/*
 * Builds a controller in code by appending to plain vectors of parameters, layers and states.
 * Parameter and state names are hashed as they are added with the same StringToHash that
 * Animator's by-name calls use. Methods that take a layer go through Layer, which creates missing
 * layers, except StateIndex, which only looks. States are referred to by their index in the layer,
 * so AddState comes before a State or AddTransition call that starts from that state. The Add
 * calls for parameters and the transition setters return references for chaining.
 */
#include "platform/engine/animation/AnimatorController.h"

#include <algorithm>

#include "platform/engine/animation/Animator.h"

namespace engine {

AnimatorStateTransition& AnimatorStateTransition::AddCondition(AnimatorConditionMode mode, float threshold,
                                                               std::string parameter) {
  conditions.push_back({mode, std::move(parameter), threshold});
  return *this;
}

AnimatorStateTransition& AnimatorStateTransition::WithExitTime(float normalisedTime) {
  hasExitTime = true;
  exitTime = normalisedTime;
  return *this;
}

AnimatorController::AnimatorController(std::string n) : name(std::move(n)) {}

namespace {
AnimatorControllerParameter Param(std::string name, AnimatorControllerParameterType type) {
  AnimatorControllerParameter p;
  // The hash is taken before the name is moved away; the other way round it would hash a
  // moved-from string.
  p.nameHash = Animator::StringToHash(name);
  p.name = std::move(name);
  p.type = type;
  return p;
}
}  // namespace

AnimatorController& AnimatorController::AddFloat(std::string n, float value) {
  auto p = Param(std::move(n), AnimatorControllerParameterType::Float);
  p.defaultFloat = value;
  parameters.push_back(std::move(p));
  return *this;
}
AnimatorController& AnimatorController::AddInt(std::string n, int value) {
  auto p = Param(std::move(n), AnimatorControllerParameterType::Int);
  p.defaultInt = value;
  parameters.push_back(std::move(p));
  return *this;
}
AnimatorController& AnimatorController::AddBool(std::string n, bool value) {
  auto p = Param(std::move(n), AnimatorControllerParameterType::Bool);
  p.defaultBool = value;
  parameters.push_back(std::move(p));
  return *this;
}
AnimatorController& AnimatorController::AddTrigger(std::string n) {
  parameters.push_back(Param(std::move(n), AnimatorControllerParameterType::Trigger));
  return *this;
}

AnimatorControllerLayer& AnimatorController::Layer(int index) {
  // A negative index means layer 0. Missing layers are filled in up to the index, so asking for
  // layer 2 of an empty controller makes "Base Layer", "Layer 1" and "Layer 2". Growing the vector
  // can move the layers, so a reference to one must not be kept across a call that may add
  // another.
  index = std::max(0, index);
  while (static_cast<int>(layers.size()) <= index) {
    layers.emplace_back();
    layers.back().name = layers.size() == 1 ? "Base Layer" : "Layer " + std::to_string(layers.size() - 1);
  }
  return layers[static_cast<std::size_t>(index)];
}

int AnimatorController::AddState(std::string n, std::shared_ptr<AnimationClip> clip, int layer) {
  auto& l = Layer(layer);
  AnimatorState s;
  s.nameHash = Animator::StringToHash(n);
  s.name = std::move(n);
  s.clip = std::move(clip);
  l.states.push_back(std::move(s));
  return static_cast<int>(l.states.size()) - 1;
}

AnimatorState& AnimatorController::State(int index, int layer) {
  // The layer is created when missing but the state is not: an index out of range, negative ones
  // included, throws std::out_of_range.
  return Layer(layer).states.at(static_cast<std::size_t>(index));
}

int AnimatorController::StateIndex(const std::string& n, int layer) const {
  if (layer < 0 || layer >= static_cast<int>(layers.size())) return -1;
  const auto& states = layers[static_cast<std::size_t>(layer)].states;
  // With duplicate names the first state added wins.
  for (std::size_t i = 0; i < states.size(); ++i)
    if (states[i].name == n) return static_cast<int>(i);
  return -1;
}

void AnimatorController::SetDefaultState(int index, int layer) { Layer(layer).defaultState = index; }

AnimatorStateTransition& AnimatorController::AddTransition(int from, int to, int layer) {
  auto& l = Layer(layer);
  AnimatorStateTransition t;
  t.destination = to;
  if (from < 0) {
    // The returned reference points into a vector, and the next transition added to the same list
    // may move it. Add conditions and the exit time at once, before adding another.
    l.anyStateTransitions.push_back(t);
    return l.anyStateTransitions.back();
  }
  auto& state = l.states.at(static_cast<std::size_t>(from));
  state.transitions.push_back(t);
  return state.transitions.back();
}

std::vector<std::shared_ptr<AnimationClip>> AnimatorController::animationClips() const {
  std::vector<std::shared_ptr<AnimationClip>> out;
  // Clips are compared by pointer, so two equal but separate clips are both listed. States without
  // a clip are skipped.
  for (const auto& l : layers)
    for (const auto& s : l.states)
      if (s.clip && std::find(out.begin(), out.end(), s.clip) == out.end()) out.push_back(s.clip);
  return out;
}

}  // namespace engine
