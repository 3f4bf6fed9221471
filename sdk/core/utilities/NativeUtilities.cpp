/*
 * Reads the app version through the engine, guarding each read with a check that an engine exists,
 * and converts dp to pixels.
 */
#include "sdk/core/utilities/NativeUtilities.h"

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Screen.h"
#include "sdk/core/utilities/InvariantNumbers.h"

namespace com::quillop::sdk::utilities {

std::string NativeUtilities::AppVersion() {
  if (!engine::Engine::Exists()) return "Activity Error!";
  return engine::Application::version();
}

std::string NativeUtilities::BuildNumber() {
  if (!engine::Engine::Exists()) return "Activity Error!";
  return InvariantNumbers::ToString(static_cast<std::int64_t>(engine::Application::versionCode()));
}

// 160 dpi is the density at which one dp is one pixel: 16 dp at 320 dpi gives 32.
float ScreenSizeUtils::DPToPixels(float dp) { return engine::Screen::dpi() * dp / 160.0f; }

}  // namespace com::quillop::sdk::utilities
