#pragma once
// The kinds of marked places, the camera's two states, and a marked place.
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

namespace MiniGames::FakeNews_Minigame::FakeNewsScripts {

enum class Stage { One = 0, Two = 1 };
enum class CamState { In = 0, Out = 1 };

// A marked place, copied whole.
struct LetterPlace {
  // On the template, the part that the drag moves (the authored data's "template"); a paper's
  // entry does not use it.
  engine::Ref<engine::Transform> templatePart;
  // The reference point whose world x and y are compared.
  engine::Ref<engine::Transform> trs;
  Stage stage = Stage::One;
};

}  // namespace MiniGames::FakeNews_Minigame::FakeNewsScripts
