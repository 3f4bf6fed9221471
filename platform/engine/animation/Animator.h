#pragma once
// The animator: runs a controller's states, advancing after Update on game time (or real
// time), firing the clips' named events through the object's AnimationEventHandlers and
// taking transitions. Deactivating and activating it (or its object) restarts it in the
// default states with its triggers cleared; after a freeze it goes on where it was.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/animation/AnimatorController.h"

namespace engine {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

struct AnimatorStateInfo {
  int shortNameHash = 0;
  std::string name;
  float length = 0;          // seconds of the state's clip
  float normalizedTime = 0;  // 1 per pass of the clip; goes on past 1
  float speed = 1;
  bool loop = false;
  bool IsName(std::string_view stateName) const { return stateName == name; }
};

class Animator : public Behaviour {
 public:
  Animator();
  ~Animator() override;

  float speed = 1;
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

  const std::shared_ptr<AnimatorController>& runtimeAnimatorController() const { return _controller; }
  // Sets the controller; parameters take its defaults and each layer its default state.
  void SetController(std::shared_ptr<AnimatorController> controller);

  static int StringToHash(std::string_view name);

  void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
  void SetTrigger(int hash);
  void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
  void ResetTrigger(int hash);
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  bool HasParameter(std::string_view name) const { return HasParameter(StringToHash(name)); }
  bool HasParameter(int hash) const;
  bool HasState(int layer, int stateHash) const;
  bool HasState(int layer, std::string_view name) const { return HasState(layer, StringToHash(name)); }
  int layerCount() const { return static_cast<int>(_layers.size()); }

  // Jumps to a state at a normalised time (layer -1: the first layer that has it).
  void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0);
  void Play(int stateHash, int layer = -1, float normalizedTime = 0);
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;

  // Fires a named event as a clip would (for tests and relays).
  bool FireEvent(const AnimationEvent& event);

  // One step of the given seconds (the engine calls it after Update).
  void Advance(float seconds);

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Parameter {
    int hash;
    AnimatorControllerParameterType type;
    float value;  // bool, int and trigger values kept as numbers
  };
  struct LayerState {
    int state = 0;
    float time = 0;    // seconds into the state
    float cursor = 0;  // events up to here have fired
    bool cursorInclusive = true;
    std::uint32_t entered = 0;  // bumped on each entry, so a Play from an event is kept
  };
  Parameter* Find(int hash);
  const Parameter* Find(int hash) const;
  void Restart();
  void Enter(int layer, int state, float normalizedTime);
  void FireEvents(const AnimationClip& clip, float from, bool inclusive, float to);
  bool ConditionsHold(const AnimatorStateTransition& t) const;
  void ConsumeTriggers(const AnimatorStateTransition& t);
  float StateLength(int layer, int state) const;

  std::shared_ptr<AnimatorController> _controller;
  std::vector<Parameter> _parameters;
  std::vector<LayerState> _layers;
  bool _everEnabled = false;
  int _registryIndex = -1;
  friend class AnimatorSystem;
};

}  // namespace engine
