#pragma once
// The desktop stand-in of the Java side for the length of a test: installed with its results (purchases,
// videos) handed to the player's items as the app's entry points hand them; reset and cut off afterwards.

#include "platform/DesktopVornePub.h"

class DesktopJavaSide {
public:
    DesktopJavaSide();
    ~DesktopJavaSide();
    DesktopJavaSide(const DesktopJavaSide&) = delete;
    DesktopJavaSide& operator=(const DesktopJavaSide&) = delete;

    static platform::DesktopVornePub& java() { return platform::DesktopVornePub::instance(); }
};
