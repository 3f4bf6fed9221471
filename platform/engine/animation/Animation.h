#pragma once
// The legacy animation component: clips by name, one playing at a time; its clips' events
// fire through the object's AnimationEventHandlers. Disabling it stops the clip, and enabling
// it plays the default clip when it plays automatically; a freeze keeps the clip and its time.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/animation/AnimationClip.h"

namespace engine {

class Animation : public Behaviour {
 public:
  Animation();
  ~Animation() override;

  std::shared_ptr<AnimationClip> clip;  // the default clip
  bool playAutomatically = true;
  float speed = 1;

  void AddClip(std::shared_ptr<AnimationClip> clip);
  AnimationClip* GetClip(std::string_view name) const;
  // Plays the default clip or the named one from its start; false when there is none.
  bool Play();
  bool Play(std::string_view name);
  void Stop();
  bool isPlaying() const { return _playing != nullptr; }
  bool IsPlaying(std::string_view name) const { return _playing && _playing->name == name; }
  // Seconds of the named clip; 0 when absent.
  float ClipLength(std::string_view name) const;

  void Advance(float seconds);
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<std::shared_ptr<AnimationClip>> _clips;
  std::shared_ptr<AnimationClip> _playing;
  float _time = 0;
  float _cursor = 0;
  bool _cursorInclusive = true;
  int _registryIndex = -1;
  friend class AnimatorSystem;
};

}  // namespace engine
