#pragma once
// The one TrueType font the renderer writes every text with (DejaVu Sans from Debian's fonts-dejavu-core,
// read through stb_truetype): measures lines and draws texts as white coverage on transparent pixels.

#include "engine/Bitmap.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class TrueTypeFont {
public:
    static constexpr const char* kDefaultFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    // The default font, read on the first ask; a missing font file is reported once and draws no text.
    static const TrueTypeFont& instance();
    explicit TrueTypeFont(const std::string& font_file);
    ~TrueTypeFont();
    TrueTypeFont(const TrueTypeFont&) = delete;
    TrueTypeFont& operator=(const TrueTypeFont&) = delete;

    bool isLoaded() const { return info_ != nullptr; }

    // The advance width in pixels of one line (no line breaks) whose lines are `pixel_height` tall.
    float lineWidth(const std::string& line, float pixel_height) const;
    // The text with its lines (split at '\n') one under the other, each centred, `pixel_height` pixels per
    // line; the width is the widest line's. Empty for an empty text or when no font is loaded.
    Bitmap render(const std::string& text, int pixel_height) const;

    // The code points of a UTF-8 text; a broken sequence gives U+FFFD.
    static std::vector<int> codePoints(const std::string& utf8);

private:
    struct FontInfo;

    void drawLine(Bitmap& bitmap, const std::vector<int>& line, float scale, float left, int baseline) const;

    std::vector<unsigned char> bytes_;
    std::unique_ptr<FontInfo> info_;
};

}  // namespace engine
