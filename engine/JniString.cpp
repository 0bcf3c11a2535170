/*
 * Converts between UTF-8 bytes and UTF-16 units by way of single code points. One direction
 * decodes a point from the bytes and writes it as one or two units; the other joins surrogate
 * pairs and writes each point as one to four bytes. Neither fails: broken input becomes the
 * replacement character and reading goes on after it.
 */
#include "engine/JniString.h"

namespace engine {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The range the byte after `lead` must lie in (this rules out overlong forms, surrogates and values past
// U+10FFFF), and the length of the sequence; 0 for a byte that cannot start one.
struct Lead {
    int length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
};

Lead leadOf(unsigned char byte) {
    if (byte >= 0xC2 && byte <= 0xDF) {
        return {2};
    }
    if (byte == 0xE0) {
        return {3, 0xA0, 0xBF};
    }
    // Tested before the range 0xE1 to 0xEF, which includes it; otherwise encoded surrogates would
    // pass.
    if (byte == 0xED) {
        return {3, 0x80, 0x9F};
    }
    if (byte >= 0xE1 && byte <= 0xEF) {
        return {3};
    }
    if (byte == 0xF0) {
        return {4, 0x90, 0xBF};
    }
    if (byte == 0xF4) {
        return {4, 0x80, 0x8F};
    }
    if (byte >= 0xF1 && byte <= 0xF3) {
        return {4};
    }
    return {};
}

// Decodes the character at `at` and moves past it; a broken sequence is skipped up to the byte that breaks it.
char32_t decode(const std::string& text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80) {
        return lead;
    }
    const Lead form = leadOf(lead);
    if (form.length == 0) {
        return kReplacement;
    }
    // The mask keeps the lead's payload bits: 0x0F for a length of 3. The bytes E2 82 AC give 0x2,
    // then 0x82, then 0x20AC.
    char32_t point = lead & (0x7F >> form.length);
    for (int k = 1; k < form.length; ++k) {
        if (at >= text.size()) {
            return kReplacement;
        }
        const auto next = static_cast<unsigned char>(text[at]);
        const bool fits = k == 1 ? next >= form.low && next <= form.high : isContinuation(next);
        // `at` stays on the byte that does not fit, so the next call reads it as a lead: E2 41
        // gives U+FFFD and then "A".
        if (!fits) {
            return kReplacement;
        }
        point = (point << 6) | (next & 0x3F);
        ++at;
    }
    return point;
}

void appendUtf8(char32_t point, std::string& out) {
    if (point < 0x80) {
        out += static_cast<char>(point);
    } else if (point < 0x800) {
        out += static_cast<char>(0xC0 | (point >> 6));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        out += static_cast<char>(0xE0 | (point >> 12));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (point >> 18));
        out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    }
}

bool isHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

std::u16string JniString::toJava(const std::string& text) {
    std::u16string out;
    // Enough for the whole result, as no sequence gives more units than it has bytes.
    out.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const char32_t point = decode(text, at);
        if (point < 0x10000) {
            out += static_cast<char16_t>(point);
        } else {
            // U+1F600 less 0x10000 is 0xF600: its upper bits, 0x3D, give 0xD83D and its lower ten,
            // 0x200, give 0xDE00.
            out += static_cast<char16_t>(0xD800 + ((point - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((point - 0x10000) & 0x3FF));
        }
    }
    return out;
}

std::string JniString::fromJava(const std::u16string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        // The length is tested before the next unit is read, so a high surrogate at the very end
        // falls through to the replacement.
        if (isHighSurrogate(unit) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
            appendUtf8(0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(text[i + 1]) - 0xDC00), out);
            ++i;
        } else if (isHighSurrogate(unit) || isLowSurrogate(unit)) {
            appendUtf8(kReplacement, out);
        } else {
            appendUtf8(unit, out);
        }
    }
    return out;
}

}  // namespace engine
