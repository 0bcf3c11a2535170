#pragma once
// Facts about the device the game runs on, settable because the desktop has no phone: the language and the
// screen size a new view starts with.

#include "engine/Geometry.h"

#include <string>

namespace engine {

class Device {
public:
    // The device language as a two-letter code: "en" unless set ("zh" for Chinese).
    static const std::string& language();
    static void setLanguage(const std::string& code);

    // The screen a new view takes as its frame and visible size: 1080 x 1920 unless set.
    static Size screenSize();
    static void setScreenSize(const Size& size);

    // Back to "en" and 1080 x 1920.
    static void reset();

    static constexpr Size kDefaultScreenSize{1080, 1920};
};

}  // namespace engine
