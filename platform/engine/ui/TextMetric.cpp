#include "platform/engine/ui/TextMetric.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace engine {
namespace {

struct Tag {
  enum Kind { None, Bold, Italic, Size, Color } kind = None;
  bool closing = false;
  float size = 0;
  std::size_t length = 0;  // with the brackets
};

// The tag that starts at text[at] ('<'), or Kind None when it is plain text.
Tag ReadTag(std::string_view text, std::size_t at) {
  Tag tag;
  std::size_t end = text.find('>', at);
  if (end == std::string_view::npos) return tag;
  std::string_view body = text.substr(at + 1, end - at - 1);
  if (!body.empty() && body.front() == '/') {
    tag.closing = true;
    body.remove_prefix(1);
  }
  if (body == "b") tag.kind = Tag::Bold;
  else if (body == "i") tag.kind = Tag::Italic;
  else if (body == "size" && tag.closing) tag.kind = Tag::Size;
  else if (body == "color" && tag.closing) tag.kind = Tag::Color;
  else if (!tag.closing && body.starts_with("color=") && body.size() > 6) tag.kind = Tag::Color;
  else if (!tag.closing && body.starts_with("size=")) {
    std::string_view number = body.substr(5);
    float v = 0;
    auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), v);
    if (ec == std::errc() && ptr == number.data() + number.size() && v >= 0) {
      tag.kind = Tag::Size;
      tag.size = v;
    }
  }
  if (tag.kind != Tag::None) tag.length = end - at + 1;
  return tag;
}

bool StartsCodePoint(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

}  // namespace

std::string TextMetric::StripTags(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] == '<')
      if (Tag t = ReadTag(text, i); t.kind != Tag::None) {
        i += t.length;
        continue;
      }
    out += text[i++];
  }
  return out;
}

Vector2 TextMetric::Measure(std::string_view text, float fontSize, bool bold, bool richText) {
  std::vector<float> sizes{fontSize};
  int boldDepth = bold ? 1 : 0;
  float width = 0, height = 0, line = 0, lineSize = 0;
  auto endLine = [&] {
    width = std::max(width, line);
    height += (lineSize > 0 ? lineSize : sizes.back()) * kLineHeight;
    line = lineSize = 0;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (richText && c == '<') {
      Tag t = ReadTag(text, i);
      if (t.kind != Tag::None) {
        if (t.kind == Tag::Bold) boldDepth = std::max(0, boldDepth + (t.closing ? -1 : 1));
        if (t.kind == Tag::Size) {
          if (!t.closing) sizes.push_back(t.size);
          else if (sizes.size() > 1) sizes.pop_back();
        }
        i += t.length - 1;
        continue;
      }
    }
    if (c == '\n') {
      endLine();
      continue;
    }
    if (!StartsCodePoint(c)) continue;
    float size = sizes.back();
    line += size * (boldDepth > 0 ? kBoldAdvance : kAdvance);
    lineSize = std::max(lineSize, size);
  }
  endLine();
  return {width, height};
}

}  // namespace engine
