/*
 * Keeps the language and screen size in function-local statics, which are built on first use and
 * so are ready even for code that runs during static initialisation. Every getter, setter and
 * reset goes through the same two accessors.
 */
#include "engine/Device.h"

namespace engine {

namespace {

std::string& languageSetting() {
    static std::string language = "en";
    return language;
}

Size& screenSetting() {
    static Size size = Device::kDefaultScreenSize;
    return size;
}

}  // namespace

// The reference is to the live setting, so one that is held sees later changes.
const std::string& Device::language() {
    return languageSetting();
}

void Device::setLanguage(const std::string& code) {
    languageSetting() = code;
}

Size Device::screenSize() {
    return screenSetting();
}

void Device::setScreenSize(const Size& size) {
    screenSetting() = size;
}

void Device::reset() {
    languageSetting() = "en";
    screenSetting() = kDefaultScreenSize;
}

}  // namespace engine
