#pragma once
// The money bubble's overlay; registered once per money type (its authored type).
#include "game/ui/overlays/Floating3DItemOverlayUI.h"

namespace MiniGameSystem::UI::Overlays {

class Floating3DRewardedMoneyBubbleOverlayUI : public Floating3DItemOverlayUI {};

}  // namespace MiniGameSystem::UI::Overlays
