#pragma once
// Opens every level of the current pack in turn, each in a level scene pushed over the running scene, and
// saves a picture of each from the software renderer. Its caller (the command line, the host) runs the whole
// chain itself: no step waits as a delayed call on a scene that another scene covers. Developer builds only.

#include <string>

class LevelCapture {
public:
    // How long each level's scene plays before its picture is taken.
    static constexpr double kShowSeconds = 0.3;
    static constexpr float kPictureScale = 0.5f;  // 540 x 960 pictures of a 1080 x 1920 screen

    static constexpr const char* kFolder = "capture";

    // Opens the levels from the 0-based index on, one after the other, and saves "level_0001.png" and so on
    // into the folder (a relative one is under the writable directory; it is made when missing). A level
    // that does not start is skipped. Answers the number of pictures written. It steps the director itself:
    // call it between frames (from the host or a command line), never during a frame step.
    static int of_capture_screen(int index, const std::string& folder = kFolder, double seconds = kShowSeconds,
                                 float scale = kPictureScale);
    // The picture's name of the 0-based index.
    static std::string of_picture_name(int index);

private:
    // Starts the level and plays its pushed scene for the time; false when it did not start.
    static bool show_level(int index, double seconds);
};
