#pragma once
// Assets found by name (sprites, textures, audio clips): the content registers them at
// start-up and code looks them up. Registries are per process.
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AudioClip;
class Sprite;
class Texture;

template <class T>
class NamedLibrary {
 public:
  // Replaces an asset of the same name. Assets without a name are refused.
  static bool Add(std::shared_ptr<T> asset) {
    if (!asset || asset->name.empty()) return false;
    Map()[asset->name] = std::move(asset);
    return true;
  }
  // Null for a name that nothing was registered under.
  static std::shared_ptr<T> Find(std::string_view name) {
    auto& map = Map();
    auto it = map.find(name);
    return it == map.end() ? nullptr : it->second;
  }
  static bool Contains(std::string_view name) { return Map().find(name) != Map().end(); }
  static void Remove(std::string_view name) {
    auto& map = Map();
    if (auto it = map.find(name); it != map.end()) map.erase(it);
  }
  static void Clear() { Map().clear(); }

 private:
  static std::map<std::string, std::shared_ptr<T>, std::less<>>& Map() {
    static std::map<std::string, std::shared_ptr<T>, std::less<>> map;
    return map;
  }
};

using SpriteLibrary = NamedLibrary<Sprite>;
using TextureLibrary = NamedLibrary<Texture>;
using AudioClipLibrary = NamedLibrary<AudioClip>;

}  // namespace engine
