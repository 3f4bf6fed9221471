#pragma once
// Base of the full-screen transitions; keyed by its authored type. A transition closes itself.
#include "game/framework/ui/BaseUI.h"
#include "game/framework/ui/UITypes.h"

namespace MiniGameSystem::UI {

class TransitionUI : public BaseUI {
 public:
  TransitionParticleTypes _type = TransitionParticleTypes::PrimarySetParticles;
  TransitionParticleTypes TransitionType() const { return _type; }
};

}  // namespace MiniGameSystem::UI
