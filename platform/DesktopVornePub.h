#pragma once
// The desktop stand-in of the app's Java plug-in class VornePub: fake static methods in the engine's JNI
// registry that answer as the phone's Java side would, except that purchases and rewarded videos end as
// scripted (purchases fail and no video is available unless a test says otherwise) and no interstitial plays.
// platform/java has the same class in Java, for a real Java VM.

#include "engine/BoundedLog.h"
#include "engine/JniHelper.h"
#include "platform/PurchaseResultHandler.h"

#include <string>
#include <utility>
#include <vector>

namespace platform {

enum class PurchaseOutcome { Success, Failure, NoAnswer };
// None: no video is available. Watched and Failed: one is, and playing it answers "VIDEO_PLAY_SUCC" or
// "VIDEO_PLAY_FAIL".
enum class VideoOutcome { None, Watched, Failed };

class DesktopVornePub {
public:
    // What "of_static_app_version_name" answers.
    static constexpr const char* kVersionName = "1.0.0-desktop";

    static DesktopVornePub& instance();

    // Registers every method of the plug-in class under kVornePubClassPath; call it again after the
    // registry has been cleared.
    void install();
    void uninstall();
    // Empties the logs, forgets an exit request, scripts purchases to fail and videos to be unavailable again;
    // the handler stays.
    void reset();

    // The app's native entry points; until one is set, results of the Java side go nowhere.
    void setPurchaseResultHandler(PurchaseResultHandler handler) { handler_ = std::move(handler); }
    // How the next purchases end: Failure by default, so that nothing is granted without a store.
    void setPurchaseOutcome(PurchaseOutcome outcome) { outcome_ = outcome; }
    PurchaseOutcome purchaseOutcome() const { return outcome_; }
    void setVideoOutcome(VideoOutcome outcome) { video_outcome_ = outcome; }
    VideoOutcome videoOutcome() const { return video_outcome_; }

    // Hands a message to the app's buyItemOk (or calls buyItemFail) on the main thread, at the start of the
    // next frame step, as the Java side's results arrive. Safe from any thread.
    void postItemOk(const std::string& message);
    void postItemFail();

    // What the game asked the Java side for, oldest first.
    const std::deque<std::string>& toasts() const { return toasts_.entries(); }
    const std::deque<std::string>& trackEvents() const { return track_events_.entries(); }
    const std::deque<std::string>& purchases() const { return purchases_.entries(); }
    // Set by "of_exit": the host should quit.
    bool exitRequested() const { return exit_requested_; }

private:
    struct Method {
        const char* name;
        const char* signature;
        engine::JniMethod body;
    };

    DesktopVornePub() = default;
    std::vector<Method> methods();
    void buy(const std::string& productId);
    void playVideo();

    PurchaseResultHandler handler_;
    PurchaseOutcome outcome_ = PurchaseOutcome::Failure;
    VideoOutcome video_outcome_ = VideoOutcome::None;
    engine::BoundedLog<std::string> toasts_;
    engine::BoundedLog<std::string> track_events_;  // analytics event texts, as handed over
    engine::BoundedLog<std::string> purchases_;     // product ids handed to "of_money_buy1"
    bool exit_requested_ = false;
};

}  // namespace platform
