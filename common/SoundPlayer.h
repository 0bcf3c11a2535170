#pragma once
// What plays the game's sound effects: the game manager, with its sound switch and the gaps between plays.
// The board and the dialogs are handed one, so that they never reach into the manager for a sound.

#include <string>

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Plays the sound file once, unless the player turned sounds off or it played too recently.
    virtual void play_sound(const std::string& path) = 0;
};
