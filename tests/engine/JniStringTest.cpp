/*
 * Checks the conversion between byte strings and the UTF-16 that Java uses. Valid UTF-8 must
 * survive the round trip unchanged, while malformed input on either side turns into U+FFFD instead
 * of failing.
 */
#include "engine/JniString.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::JniString;

TEST(JniStringTest, TextsBecomeUtf16AndBack) {
    struct Case {
        const char* name;
        std::string text;
        std::u16string java;
    };
    // The text with a NUL is built with an explicit length, since a plain literal would end at the
    // NUL.
    const Case cases[] = {
        {"ASCII with line ends", "u_event=a\r\n", u"u_event=a\r\n"},
        {"two bytes", "caf\xC3\xA9", u"caf\u00E9"},
        {"three bytes", "500\xEF\xBC\x81", u"500\uFF01"},
        {"four bytes become a surrogate pair", "\xF0\x9F\x8E\x89", u"\U0001F389"},
        {"the last character", "\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
        {"a NUL inside", std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
        {"empty", "", u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(JniString::toJava(c.text), c.java);
        EXPECT_EQ(JniString::fromJava(c.java), c.text);
    }
}

TEST(JniStringTest, BytesThatAreNotUtf8BecomeReplacementCharacters) {
    struct Case {
        const char* name;
        std::string text;
        std::u16string java;
    };
    // A cut-off but valid start counts as one error: E2 82 before "A" gives one U+FFFD. In E0 80
    // AF, 80 may not follow E0, so each byte is replaced by itself.
    const Case cases[] = {
        {"GBK bytes", "x\xA3\xA1y", u"x\uFFFD\uFFFDy"},
        {"a lead byte at the end", "ab\xE2", u"ab\uFFFD"},
        {"a sequence cut short", "\xE2\x82" "A", u"\uFFFDA"},
        {"an overlong slash", "\xC0\xAF", u"\uFFFD\uFFFD"},
        {"an overlong three-byte form", "\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},
        {"a surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
        {"past U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"no lead byte", "\xFF", u"\uFFFD"},
    };
    // Only one direction is checked, because replacement loses the original bytes.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(JniString::toJava(c.text), c.java);
    }
}

TEST(JniStringTest, UnpairedSurrogatesFromJavaBecomeReplacementCharacters) {
    const std::u16string lone_high = {u'a', char16_t(0xD83C), u'b'};
    const std::u16string lone_low = {char16_t(0xDF89)};
    // A low surrogate before a high one is no pair, so each is replaced separately.
    const std::u16string swapped = {char16_t(0xDF89), char16_t(0xD83C)};
    // The literal is split because "b" is a hex digit and would otherwise be read as part of \xBD.
    EXPECT_EQ(JniString::fromJava(lone_high), "a\xEF\xBF\xBD" "b");
    EXPECT_EQ(JniString::fromJava(lone_low), "\xEF\xBF\xBD");
    EXPECT_EQ(JniString::fromJava(swapped), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

}  // namespace
