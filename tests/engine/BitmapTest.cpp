#include "engine/Bitmap.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Decoding takes quick paths for clear and opaque pixels; every colour at every alpha must still come out as
// the one premultiplied colour of the general rule.
TEST(BitmapTest, EveryStraightColourAtEveryAlphaIsPremultipliedByTheOneRule) {
    constexpr int kSide = 256;
    std::vector<unsigned char> straight(kSide * kSide * 4);
    for (int alpha = 0; alpha < kSide; ++alpha) {
        for (int channel = 0; channel < kSide; ++channel) {
            unsigned char* pixel = straight.data() + (alpha * kSide + channel) * 4;
            pixel[0] = static_cast<unsigned char>(channel);
            pixel[1] = static_cast<unsigned char>(255 - channel);
            pixel[2] = static_cast<unsigned char>(channel / 2);
            pixel[3] = static_cast<unsigned char>(alpha);
        }
    }
    const engine::Bitmap bitmap = engine::Bitmap::fromStraightPixels(straight.data(), kSide, kSide);
    for (int alpha = 0; alpha < kSide; ++alpha) {
        for (int channel = 0; channel < kSide; ++channel) {
            const unsigned char* in = straight.data() + (alpha * kSide + channel) * 4;
            const engine::Color4B expected = engine::Bitmap::premultiplied({in[0], in[1], in[2], in[3]});
            const engine::Color4B got = bitmap.pixel(channel, alpha);
            ASSERT_EQ(got, expected) << "channel " << channel << " alpha " << alpha;
        }
    }
}

}  // namespace
