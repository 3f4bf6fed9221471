/*
 * Serves six numbers through one Get and Set pair, whether they live only in memory or are backed
 * by SettingsStore. In the stored record an empty slot marks a field not loaded yet; Get fills it
 * once, and later reads use the slot without asking the store again. Assignment never copies
 * _isStoredRecord, so each object keeps the role it was constructed with.
 */
#include "game/framework/gamedata/AttributeLevels.h"

#include "game/framework/gamedata/SaturatingMath.h"
#include "platform/engine/SettingsStore.h"

namespace MiniGameSystem::GameData {

AttributeLevels::AttributeLevels(int brainLevel, int muscleLevel, int charismaLevel, int brainPercentage,
                                 int musclePercentage, int charismaPercentage)
    : _fields{brainLevel, muscleLevel, charismaLevel, brainPercentage, musclePercentage, charismaPercentage} {}

AttributeLevels::AttributeLevels(StoredRecordTag) : _isStoredRecord(true) {
  // Without this the default zeros would count as loaded values and Get would never consult the
  // store.
  for (auto& field : _fields) field.reset();
}

// _isStoredRecord is still false here, so the assignment takes the plain branch even when the
// source is the record.
AttributeLevels::AttributeLevels(const AttributeLevels& other) { *this = other; }

AttributeLevels& AttributeLevels::operator=(const AttributeLevels& other) {
  if (this == &other) return *this;
  if (_isStoredRecord) {
    // Assigning into the record stores the other's numbers.
    for (int i = 0; i < FieldCount; ++i) Set(static_cast<Field>(i), other.Get(static_cast<Field>(i)));
  } else {
    // Reading through Get rather than copying slots loads whatever the source has not read yet, so
    // a plain value never receives an empty slot.
    for (int i = 0; i < FieldCount; ++i) _fields[i] = other.Get(static_cast<Field>(i));
  }
  return *this;
}

std::string_view AttributeLevels::KeyOf(Field field) {
  switch (field) {
    case Field::BrainLevel: return BRAINLEVELKEY;
    case Field::MuscleLevel: return MUSCLELEVELKEY;
    case Field::CharismaLevel: return CHARISMALEVELKEY;
    case Field::BrainPercentage: return BRAINPERCENTAGEKEY;
    case Field::MusclePercentage: return MUSCLEPERCENTAGEKEY;
    case Field::CharismaPercentage: return CHARISMAPERCENTAGEKEY;
  }
  return {};
}

int AttributeLevels::Get(Field field) const {
  auto& slot = _fields[static_cast<int>(field)];
  // Slots of a plain value are always filled, so only the record gets past this test.
  if (!slot) {
    // First read of a stored field: load it and write it back, as its setter does.
    const int stored = engine::SettingsStore::GetInt(KeyOf(field), 0);
    slot = stored;
    engine::SettingsStore::SetInt(KeyOf(field), stored);
  }
  return *slot;
}

void AttributeLevels::Set(Field field, int value) {
  _fields[static_cast<int>(field)] = value;
  if (_isStoredRecord) engine::SettingsStore::SetInt(KeyOf(field), value);
}

void AttributeLevels::AddAttributesLevel(const AttributeLevels& increments) {
  SetBrainPercentage(SaturatingAdd(BrainPercentage(), increments.BrainPercentage()));
  SetMusclePercentage(SaturatingAdd(MusclePercentage(), increments.MusclePercentage()));
  SetCharismaPercentage(SaturatingAdd(CharismaPercentage(), increments.CharismaPercentage()));
  // The level tests need the full sums, so they come before the modulo. A percentage of 80 plus 50
  // makes 130, which raises the level by one and leaves 30.
  if (BrainPercentage() >= 100) SetBrainLevel(SaturatingAdd(BrainLevel(), 1));
  if (MusclePercentage() >= 100) SetMuscleLevel(SaturatingAdd(MuscleLevel(), 1));
  if (CharismaPercentage() >= 100) SetCharismaLevel(SaturatingAdd(CharismaLevel(), 1));
  SetBrainPercentage(BrainPercentage() % 100);
  SetMusclePercentage(MusclePercentage() % 100);
  SetCharismaPercentage(CharismaPercentage() % 100);
}

}  // namespace MiniGameSystem::GameData
