#pragma once
// A clip as the animator sees it: name, length, loop and named events at times.
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class AnimationEventArgument { None, String, Float, Int };

struct AnimationEvent {
  float time = 0;  // seconds into the clip
  std::string functionName;
  AnimationEventArgument argument = AnimationEventArgument::None;
  std::string stringParameter;
  float floatParameter = 0;
  int intParameter = 0;
};

class AnimationClip {
 public:
  static std::shared_ptr<AnimationClip> Create(std::string name, float length, bool loop = false);

  std::string name;
  float length = 1;
  bool loop = false;
  std::vector<AnimationEvent> events;  // kept sorted by time

  AnimationClip& AddEvent(float time, std::string functionName);
  AnimationClip& AddEvent(float time, std::string functionName, std::string argument);
  AnimationClip& AddEvent(float time, std::string functionName, float argument);
  AnimationClip& AddEvent(float time, std::string functionName, int argument);
  AnimationClip& AddEvent(AnimationEvent event);
};

}  // namespace engine
