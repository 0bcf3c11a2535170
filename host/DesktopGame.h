#pragma once
// The game as the desktop runs it, in the place of the phone app's activity: the save folder, the Java
// side's stand-in and the clock, then the app-init hook and the delegate's launch, which opens the home
// screen (or, for people who make levels, one level of the pack at once). The window's focus is the app's
// background and foreground. A level that has ended without a result dialog to answer leaves for the level
// map after a pause, as the result dialog's choice would.

#include <string>
#include <vector>

class AppDelegate;
class LayerGame;

class DesktopGame {
public:
    // A level that ended stays on screen this long before it leaves for the map, unless a result dialog
    // shows (that dialog then decides).
    static constexpr double kResultPause = 4;

    // "$XDG_DATA_HOME/tovel/", else "$HOME/.local/share/tovel/", else "tovel_save/" here.
    static std::string defaultSaveFolder();

    // The sprite sheets the home screen preloads while it shows its loading bar, as its list names them;
    // and loading them all.
    static std::vector<std::string> preloadedSheets();
    static void preloadSheets();

    // The save folder (created; false when it cannot be), the Java side and the clock, then the app-init
    // hook: the delegate exists afterwards. The visible size must already be set.
    bool start(const std::string& save_folder);
    // The delegate's launch: the home screen runs.
    bool launch();
    // In place of the home screen: the manager starts up and the level at that 0-based index of the pack
    // runs; false when it could not start.
    bool openLevel(int index);
    // Once a frame (see kResultPause).
    void watch();
    // The window's moments.
    void enterBackground();
    void enterForeground();

    AppDelegate* delegate() const { return delegate_; }

    // The layer of the level scene in play, or null.
    static LayerGame* runningLevel();

private:
    bool levelEndedWithoutResult() const;

    AppDelegate* delegate_ = nullptr;
    double ended_at_ = -1;  // engine time at which the running level was seen ended; -1 while it plays
    const LayerGame* ended_level_ = nullptr;
};
