/*
 * Keeps the created flag and the render bookkeeping of a texture, without drawing anything itself.
 */
#include "platform/engine/RenderTexture.h"

#include "platform/engine/Log.h"

namespace engine {

RenderTexture::RenderTexture(int w, int h, int depthBits, RenderTextureFormat fmt)
    : Texture("RenderTexture", w, h), depth(depthBits), format(fmt) {}

bool RenderTexture::Create() {
  if (width <= 0 || height <= 0) {
    Debug::LogError("RenderTexture.Create failed: width & height must be larger than 0");
    return false;
  }
  _created = true;
  return true;
}

// Release clears only the created flag, so the count and camera name run on across a Release and a
// new Create.
void RenderTexture::RecordRender(const std::string& cameraName) {
  if (!_created) _created = true;  // rendering into a texture creates it, as engines do
  ++_renderCount;
  _lastCamera = cameraName;
}

}  // namespace engine
