#pragma once
// A texture that cameras render into: size, colour format, depth bits, filter; Create makes
// it usable, and each camera render into it is counted.
#include <cstdint>
#include <string>

#include "platform/engine/Texture.h"

namespace engine {

enum class RenderTextureFormat { ARGB32, Default, Depth, ARGBHalf, RGB565, ARGB4444, R8 };
enum class TextureDimension { Tex2D, Tex3D, Cube };

class RenderTexture : public Texture {
 public:
  RenderTexture(int w, int h, int depthBits, RenderTextureFormat fmt = RenderTextureFormat::Default);

  int depth = 0;  // depth buffer bits: 0, 16, 24 or 32
  RenderTextureFormat format = RenderTextureFormat::Default;
  TextureDimension dimension = TextureDimension::Tex2D;
  int antiAliasing = 1;

  // False, with a logged error, for a size that is not positive.
  bool Create();
  bool IsCreated() const { return _created; }
  void Release() { _created = false; }

  // Renders recorded into this texture, and the camera of the last one.
  int renderCount() const { return _renderCount; }
  const std::string& lastCameraName() const { return _lastCamera; }
  void RecordRender(const std::string& cameraName);

 private:
  bool _created = false;
  int _renderCount = 0;
  std::string _lastCamera;
};

}  // namespace engine
