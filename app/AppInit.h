#pragma once
// The engine's app-init hook, which the Java activity calls once when the native library starts: it makes
// the application delegate, the app's one delegate from then on (one made before is deleted).

class AppDelegate;

class AppInit {
public:
    static constexpr const char* kLogTag = "main";

    // Logs the hook's name, replaces the delegate and answers the new one.
    static AppDelegate* of_app_init();
    // The delegate the hook made last, or null.
    static AppDelegate* of_delegate();
    // Deletes the delegate (the end of the process; tests).
    static void of_release();
};
