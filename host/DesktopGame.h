#pragma once
// The game as the desktop runs it, in the place of the phone app's activity: the save folder, the Java
// side's stand-in, the clock, the manager and the sprite sheets the loading screen would preload, then one
// level scene after another (there is no level map to go back to, so a level that ends opens the next one
// to play).

#include <string>
#include <vector>

class LayerGame;

class DesktopGame {
public:
    // "$XDG_DATA_HOME/tovel/", else "$HOME/.local/share/tovel/", else "tovel_save/" here.
    static std::string defaultSaveFolder();

    // The sprite sheets the home screen preloads while it shows its loading bar, as its list names them;
    // and loading them all.
    static std::vector<std::string> preloadedSheets();
    static void preloadSheets();

    // Prepares everything a level needs; the visible size must already be set. The folder is created.
    // False when it cannot be.
    bool start(const std::string& save_folder);
    // Runs the scene of the level to play next (the first level that is not passed yet); false when no
    // level could be started.
    bool openNextLevel();
    // Runs the scene of the level at that 0-based index of the pack; false when it could not start.
    bool openLevel(int index);
    // Once a frame: when the level scene has closed (it left for the map), or a few seconds after its level
    // has ended (there are no result dialogs yet), the next level to play opens.
    void watch();

    // The layer of the level scene in play, or null.
    static LayerGame* runningLevel();

private:
    static constexpr double kResultPause = 3;

    bool levelClosed() const;
    bool levelEnded() const;

    double ended_at_ = -1;  // engine time at which the running level was seen ended; -1 while it plays
};
