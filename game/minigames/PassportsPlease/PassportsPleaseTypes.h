#pragma once
// The border check's small authored types: which entry a hint is, which stamp came down, the
// customers' animation triggers (each member's name is its trigger) and one row of a
// customer's record saying whether that entry is fake.
namespace MiniGames::PassportsPlease_Minigame::PassportsPleaseScripts {

enum class HintType { Photo = 0, Name = 1, City = 2, BirthYear = 3, Stamp = 4 };
enum class StampType { Fake = 0, Real = 1 };
enum class AnimType { Idle = 0, Walk = 1, Putting = 2, False_Take = 3, Real_Take = 4 };

inline const char* ToString(AnimType type) {
  switch (type) {
    case AnimType::Idle: return "Idle";
    case AnimType::Walk: return "Walk";
    case AnimType::Putting: return "Putting";
    case AnimType::False_Take: return "False_Take";
    case AnimType::Real_Take: return "Real_Take";
  }
  return "Idle";
}

inline const char* ToString(HintType type) {
  switch (type) {
    case HintType::Photo: return "Photo";
    case HintType::Name: return "Name";
    case HintType::City: return "City";
    case HintType::BirthYear: return "BirthYear";
    case HintType::Stamp: return "Stamp";
  }
  return "Photo";
}

struct CustomerInfoRow {
  PassportsPleaseScripts::HintType HintType = PassportsPleaseScripts::HintType::Photo;
  bool IsFake = false;
};

}  // namespace MiniGames::PassportsPlease_Minigame::PassportsPleaseScripts
