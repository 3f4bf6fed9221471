#pragma once
// Lays rich text out in a box with the fonts' fixed metrics: the tags, the lines (new lines
// and word wrap), each shown character's box and link, the size at which the text fits.
//
// Rich-text tags take no room and are not shown: <b> bold, <i> italic, <size=N> the size of
// what they enclose, <color=...> its colour, <link=ID> or <link="ID"> a link with that id;
// each closed by its own closing tag. Any other text in angle brackets is shown as it is.
// With word wrap, a line breaks at the last space that keeps it within the width (the space
// hangs at the end of the line and takes no room); a word wider than a whole line breaks
// between characters.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Rect.h"
#include "platform/engine/text/Font.h"
#include "platform/engine/ui/TextAnchor.h"

namespace engine {

struct TextStyle {
  std::shared_ptr<Font> font;  // null: the default font
  float size = 36;
  bool bold = false;
  bool richText = true;
  bool wordWrap = false;
  TextAnchor alignment = TextAnchor::UpperLeft;
};

class TextLayout {
 public:
  struct Glyph {
    char32_t character = 0;
    Rect box;       // in the box's units, origin at its lower-left corner, y up
    int line = 0;
    int link = -1;  // index into links(), or -1
  };
  struct Line {
    float width = 0, height = 0;
    float top = 0;  // from the box's lower edge
  };

  // The text laid out in a box of the given size: wrapped at its width when the style wraps,
  // aligned in it by the style's alignment.
  static TextLayout Build(std::string_view text, const TextStyle& style, Vector2 box = {0, 0});
  // Width of the widest line and height of all lines; wrapped at wrapWidth when the style
  // wraps and wrapWidth is above 0. An empty text is one line high.
  static Vector2 Measure(std::string_view text, const TextStyle& style, float wrapWidth = 0);
  // The largest whole size from maxSize down to minSize at which the text fits the box
  // (wrapped at its width when the style wraps); minSize when none does.
  static int FitSize(std::string_view text, TextStyle style, Vector2 box, int minSize, int maxSize);
  // The text without its tags.
  static std::string StripTags(std::string_view text);

  const std::vector<Glyph>& glyphs() const { return _glyphs; }
  const std::vector<Line>& lines() const { return _lines; }
  const std::vector<std::string>& links() const { return _links; }
  Vector2 size() const { return _size; }
  // The id of the link whose character lies under a point of the box, or none.
  std::optional<std::string> FindLinkAt(Vector2 point) const;

 private:
  std::vector<Glyph> _glyphs;
  std::vector<Line> _lines;
  std::vector<std::string> _links;
  Vector2 _size{0.0f};
};

}  // namespace engine
