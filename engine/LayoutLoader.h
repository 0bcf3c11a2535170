#pragma once
// Makes nodes and timelines from the game's layout files (our own JSON format, see engine/LAYOUTS.md). Each
// file is read once and kept; every call makes a fresh node tree or a fresh timeline from it. A missing or
// unreadable file is reported once on the log and gives an empty plain node and a 60-frame timeline, so that
// movies that end themselves at their last frame still do.

#include <string>

namespace engine {

class Node;
class Timeline;

class LayoutLoader {
public:
    // The timeline of a missing layout: one second at 60 frames a second.
    static constexpr int kMissingLastFrame = 60;

    // The file's root node with its whole tree, autoreleased; never null.
    static Node* createNode(const std::string& file);
    // A new timeline of the file, autoreleased, not yet running; never null. A file without a timeline gives
    // one whose last frame is 0.
    static Timeline* createTimeline(const std::string& file);
    // Whether the file exists and reads as a layout (without reporting anything).
    static bool isLayoutFile(const std::string& file);

    // Forgets the files read and what was reported (tests, a reload of the assets).
    static void clearCache();
};

}  // namespace engine
