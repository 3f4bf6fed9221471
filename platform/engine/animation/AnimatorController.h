#pragma once
// An animator controller authored in code: parameters, layers of states (each with a clip
// and a speed), and transitions from a state or from any state, on conditions, at exit
// time, or both.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/animation/AnimationClip.h"

namespace engine {

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

struct AnimatorControllerParameter {
  std::string name;
  int nameHash = 0;
  AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
  float defaultFloat = 0;
  int defaultInt = 0;
  bool defaultBool = false;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  std::string parameter;
  float threshold = 0;
};

struct AnimatorStateTransition {
  int destination = 0;  // state index in the layer
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;  // normalised time of the source state

  AnimatorStateTransition& AddCondition(AnimatorConditionMode mode, float threshold, std::string parameter);
  AnimatorStateTransition& WithExitTime(float normalisedTime);
};

struct AnimatorState {
  std::string name;
  int nameHash = 0;
  std::shared_ptr<AnimationClip> clip;
  float speed = 1;
  std::string speedParameter;  // a float parameter multiplying the speed, when set
  std::string timeParameter;   // a float parameter giving the normalised time (a scrub pose), when set
  std::vector<AnimatorStateTransition> transitions;
};

struct AnimatorControllerLayer {
  std::string name;
  std::vector<AnimatorState> states;
  int defaultState = 0;
  std::vector<AnimatorStateTransition> anyStateTransitions;
};

class AnimatorController {
 public:
  explicit AnimatorController(std::string name = "Controller");

  std::string name;
  std::vector<AnimatorControllerParameter> parameters;
  std::vector<AnimatorControllerLayer> layers;

  AnimatorController& AddFloat(std::string name, float value = 0);
  AnimatorController& AddInt(std::string name, int value = 0);
  AnimatorController& AddBool(std::string name, bool value = false);
  AnimatorController& AddTrigger(std::string name);
  // Adds a state (the first of a layer is its default); returns its index. Layers are made
  // as needed.
  int AddState(std::string name, std::shared_ptr<AnimationClip> clip, int layer = 0);
  AnimatorState& State(int index, int layer = 0);
  int StateIndex(const std::string& name, int layer = 0) const;  // -1 when absent
  void SetDefaultState(int index, int layer = 0);
  // From a state, or from any state with from = -1.
  AnimatorStateTransition& AddTransition(int from, int to, int layer = 0);

  // Every state's clip, once each, in state order.
  std::vector<std::shared_ptr<AnimationClip>> animationClips() const;

 private:
  AnimatorControllerLayer& Layer(int index);
};

}  // namespace engine
