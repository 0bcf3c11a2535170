/*
 * Loads a font through stb_truetype and turns UTF-8 text into a bitmap. Rendering splits the text
 * into lines, measures each one to size the bitmap and centre the lines, then draws them glyph by
 * glyph. Measuring and drawing walk the same code points with the same advances and kerning, so a
 * change to one must be made in the other or lines drift off centre. Without a loaded font,
 * measuring gives 0 and rendering an empty bitmap.
 */
#include "engine/TrueTypeFont.h"

#include "engine/Log.h"

#include <stb/stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

namespace engine {

// Defined here so that the stb type stays out of the header. The metrics are in unscaled font
// units and need the scale for a pixel height before use.
struct TrueTypeFont::FontInfo {
    stbtt_fontinfo font;
    int ascent = 0;
    int descent = 0;
};

namespace {

constexpr int kReplacement = 0xFFFD;

std::vector<std::string> linesOf(const std::string& text) {
    // Starting with one line means text without a break gives one line, and "a\n" gives two, the
    // second empty.
    std::vector<std::string> lines(1);
    for (const char c : text) {
        if (c == '\n') {
            lines.emplace_back();
        } else {
            lines.back() += c;
        }
    }
    return lines;
}

}  // namespace

const TrueTypeFont& TrueTypeFont::instance() {
    static const TrueTypeFont font(kDefaultFontFile);
    return font;
}

TrueTypeFont::TrueTypeFont(const std::string& font_file) {
    std::ifstream in(font_file, std::ios::binary);
    bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    auto info = std::make_unique<FontInfo>();
    // stb keeps a pointer into bytes_ rather than a copy, so the buffer must stay unchanged for as
    // long as info_ is used.
    const int offset = bytes_.empty() ? -1 : stbtt_GetFontOffsetForIndex(bytes_.data(), 0);
    if (offset < 0 || stbtt_InitFont(&info->font, bytes_.data(), offset) == 0) {
        Log::warn("renderer", "no font at " + font_file + ": texts are not drawn");
        return;
    }
    int line_gap = 0;
    stbtt_GetFontVMetrics(&info->font, &info->ascent, &info->descent, &line_gap);
    // Set only after everything succeeded: a non-null info_ is what isLoaded reports.
    info_ = std::move(info);
}

// Defaulted here because unique_ptr needs the complete FontInfo to delete it.
TrueTypeFont::~TrueTypeFont() = default;

std::vector<int> TrueTypeFont::codePoints(const std::string& utf8) {
    std::vector<int> points;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        // The lead byte's high bits give the sequence length; 0 marks a byte that cannot start
        // one, such as a stray continuation byte.
        int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + length > utf8.size()) {
            points.push_back(kReplacement);
            ++i;
            continue;
        }
        // Masks off the length bits, then each following byte adds six more. For C3 A9: 0xC3 &
        // 0x1F is 3, and (3 << 6) | 0x29 is 0xE9.
        int point = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + k]);
            valid = valid && (next & 0xC0) == 0x80;
            point = (point << 6) | (next & 0x3F);
        }
        points.push_back(valid ? point : kReplacement);
        // After a broken sequence only the lead byte is skipped, so the bytes behind it are read
        // afresh: C3 41 gives U+FFFD and then "A".
        i += valid ? length : 1;
    }
    return points;
}

float TrueTypeFont::lineWidth(const std::string& line, float pixel_height) const {
    if (!isLoaded()) {
        return 0;
    }
    const float scale = stbtt_ScaleForPixelHeight(&info_->font, pixel_height);
    const std::vector<int> points = codePoints(line);
    float width = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        int advance = 0;
        int bearing = 0;
        stbtt_GetCodepointHMetrics(&info_->font, points[i], &advance, &bearing);
        width += advance * scale;
        if (i + 1 < points.size()) {
            width += stbtt_GetCodepointKernAdvance(&info_->font, points[i], points[i + 1]) * scale;
        }
    }
    return width;
}

Bitmap TrueTypeFont::render(const std::string& text, int pixel_height) const {
    if (!isLoaded() || text.empty() || pixel_height <= 0) {
        return {};
    }
    const std::vector<std::string> lines = linesOf(text);
    std::vector<float> widths;
    float widest = 0;
    for (const std::string& line : lines) {
        widths.push_back(lineWidth(line, static_cast<float>(pixel_height)));
        widest = std::max(widest, widths.back());
    }
    // Rounded up so the widest line fits, and at least 1 because text made only of line breaks
    // measures 0.
    const int width = std::max(1, static_cast<int>(std::ceil(widest)));
    Bitmap bitmap(width, pixel_height * static_cast<int>(lines.size()));
    const float scale = stbtt_ScaleForPixelHeight(&info_->font, static_cast<float>(pixel_height));
    const int ascent = static_cast<int>(std::lround(info_->ascent * scale));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const float left = (static_cast<float>(width) - widths[i]) / 2;
        // The baseline lies one scaled ascent below the top of its line.
        drawLine(bitmap, codePoints(lines[i]), scale, left, static_cast<int>(i) * pixel_height + ascent);
    }
    return bitmap;
}

void TrueTypeFont::drawLine(Bitmap& bitmap, const std::vector<int>& line, float scale, float left,
                            int baseline) const {
    float pen = left;
    std::vector<unsigned char> glyph;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const int point = line[i];
        // The fraction of the pen position goes into the glyph's rasterising and the whole part
        // into its placement: a pen at 10.25 draws with shift 0.25 from column 10.
        const float shift = pen - std::floor(pen);
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        stbtt_GetCodepointBitmapBoxSubpixel(&info_->font, point, scale, scale, shift, 0, &x0, &y0, &x1, &y1);
        const int w = x1 - x0;
        const int h = y1 - y0;
        // A glyph without an outline, such as a space, has an empty box; it draws nothing but
        // still moves the pen below.
        if (w > 0 && h > 0) {
            glyph.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
            stbtt_MakeCodepointBitmapSubpixel(&info_->font, glyph.data(), w, h, w, scale, scale, shift, 0, point);
            const int origin_x = static_cast<int>(std::floor(pen)) + x0;
            const int origin_y = baseline + y0;
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    const std::uint8_t coverage = glyph[static_cast<std::size_t>(y) * w + x];
                    const Color4B old = bitmap.pixel(origin_x + x, origin_y + y);
                    // Boxes of neighbouring glyphs can overlap, so the stronger coverage wins and
                    // a later glyph's empty pixels do not erase an earlier one.
                    if (coverage > old.a) {
                        bitmap.setPixel(origin_x + x, origin_y + y, Color4B(coverage, coverage, coverage, coverage));
                    }
                }
            }
        }
        int advance = 0;
        int bearing = 0;
        stbtt_GetCodepointHMetrics(&info_->font, point, &advance, &bearing);
        pen += advance * scale;
        if (i + 1 < line.size()) {
            pen += stbtt_GetCodepointKernAdvance(&info_->font, point, line[i + 1]) * scale;
        }
    }
}

}  // namespace engine
