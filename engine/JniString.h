#pragma once
// The contents of a Java string (UTF-16) from the game's texts (UTF-8 bytes) and back. Java's own
// "modified UTF-8" would mangle characters outside the basic plane and is undefined for bytes that are not
// UTF-8, so the bridge converts through UTF-16 itself.

#include <string>

namespace engine {

class JniString {
public:
    // Each byte sequence that is not UTF-8 (a stray or missing continuation byte, an overlong form, a
    // surrogate, a value past U+10FFFF) becomes one U+FFFD.
    static std::u16string toJava(const std::string& text);
    // An unpaired surrogate becomes U+FFFD.
    static std::string fromJava(const std::u16string& text);
};

}  // namespace engine
