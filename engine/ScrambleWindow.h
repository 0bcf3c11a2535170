#pragma once
// The window of bytes that scrambled pictures have inverted: 32 bytes from offset 16 (in a PNG file, its
// header chunk with the picture's size, so a scrambled file does not decode). Inverting twice restores the
// bytes, so one operation both scrambles and unscrambles; scripts/scramble_picture.py does the same to files.

#include <cstddef>
#include <vector>

namespace engine {

class ScrambleWindow {
public:
    static constexpr std::size_t kOffset = 16;
    static constexpr std::size_t kLength = 32;

    // Inverts (bitwise NOT) every byte of the window that the data reaches; shorter data is left as it is.
    static void invert(std::vector<unsigned char>& bytes);
};

}  // namespace engine
