/*
 * Flips the bits of one window of a buffer in place.
 */
#include "engine/ScrambleWindow.h"

#include <algorithm>

namespace engine {

void ScrambleWindow::invert(std::vector<unsigned char>& bytes) {
    // For 20 bytes end is 20: only 16 to 19 flip.
    const std::size_t end = std::min(bytes.size(), kOffset + kLength);
    for (std::size_t i = kOffset; i < end; ++i) {
        bytes[i] = static_cast<unsigned char>(~bytes[i]);
    }
}

}  // namespace engine
