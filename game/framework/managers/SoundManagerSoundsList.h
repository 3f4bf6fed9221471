#pragma once
// The authored sound list: clip i plays for SoundTypes value i.
#include <memory>
#include <vector>

#include "platform/engine/Audio.h"

namespace MiniGameSystem::Managers {

struct SoundManagerSoundsList {
  std::vector<std::shared_ptr<engine::AudioClip>> AudioClips;
};

}  // namespace MiniGameSystem::Managers
