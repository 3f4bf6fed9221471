/*
 * Turns tape length into the displayed number and remembers it with its dimension, so that
 * DoneMeasurment can pass the latest pair to the level. An update must therefore come before it.
 * The clipboard's Show also lives here and prints both claims in the same format.
 */
#include "game/minigames/TapeMeasure/Measure_DeviceController.h"

#include "game/minigames/TapeMeasure/Measure_ClipBoard.h"
#include "platform/engine/GameObject.h"

namespace MiniGames::TapeMeasure_Minigame::TapeMeasureScripts {

void Measure_DeviceController::UpdateDevice(float x, Dimension dim) {
  _currentDim = dim;
  // The stored value keeps its full precision and only the label is rounded: 2.504 units give
  // 30.048, shown as 30.0.
  _currentMeasurment = x * UnitsPerLength;
  auto* label = dim == Dimension::Width ? _widthText.Get() : _heightText.Get();
  if (label) label->text = FormatMeasurement(_currentMeasurment);
}

void Measure_DeviceController::DoneMeasurment() {
  if (_level) _level->EnterMeasurement(_currentDim, _currentMeasurment);
}

void Measure_ClipBoard::Show(float width, float height) {
  gameObject()->SetActive(true);
  if (_widthText) _widthText->text = FormatMeasurement(width);
  if (_heightText) _heightText->text = FormatMeasurement(height);
}

}  // namespace MiniGames::TapeMeasure_Minigame::TapeMeasureScripts
