/*
 * Answers the game's static Java calls with lambdas that methods() builds and install() hands to
 * the JNI registry. Queries are answered at once from the clock or the scripted outcome, while a
 * purchase or video request goes through buy() or playVideo(), which at most post a result to the
 * main-thread queue. The handler hears of it when that task runs. Toast, event and product texts
 * are kept in logs on the way.
 */
#include "platform/DesktopVornePub.h"

#include "engine/Clock.h"
#include "engine/MainThreadQueue.h"
#include "platform/JavaPlugin.h"
#include "platform/LocalCalendar.h"

#include <utility>

namespace platform {

using engine::JniArguments;
using engine::JniHelper;
using engine::JniValue;

DesktopVornePub& DesktopVornePub::instance() {
    // The registered lambdas and the posted tasks hold a bare this, so the one object has to
    // outlive them; a function static lasts until the program ends.
    static DesktopVornePub plugin;
    return plugin;
}

void DesktopVornePub::install() {
    // Each call of methods() builds a new table, so the bodies can be moved out here and a later
    // install still gets full ones.
    for (Method& method : methods()) {
        JniHelper::instance().registerStaticMethod(kVornePubClassPath, method.name, method.signature,
                                                   std::move(method.body));
    }
}

void DesktopVornePub::uninstall() {
    for (const Method& method : methods()) {
        JniHelper::instance().unregisterStaticMethod(kVornePubClassPath, method.name, method.signature);
    }
}

void DesktopVornePub::reset() {
    // Results already posted are not withdrawn: their tasks stay in the main-thread queue and
    // still call the handler.
    outcome_ = PurchaseOutcome::Failure;
    video_outcome_ = VideoOutcome::None;
    toasts_.clear();
    track_events_.clear();
    purchases_.clear();
    exit_requested_ = false;
}

void DesktopVornePub::postItemOk(const std::string& message) {
    // The handler is read when the task runs, on the main thread, so the app may set it meanwhile.
    engine::MainThreadQueue::instance().post([this, message] {
        // Calling an empty std::function throws std::bad_function_call, so with no handler set the
        // message is dropped here.
        if (handler_.buyItemOk) {
            handler_.buyItemOk(message);
        }
    });
}

void DesktopVornePub::postItemFail() {
    engine::MainThreadQueue::instance().post([this] {
        if (handler_.buyItemFail) {
            handler_.buyItemFail();
        }
    });
}

std::vector<DesktopVornePub::Method> DesktopVornePub::methods() {
    const auto none = [](const JniArguments&) { return JniValue(); };
    const auto dayNumber = [](const JniArguments&) {
        return JniValue(LocalCalendar::dayNumber(engine::Clock::wholeSeconds()));
    };
    // Subtracting 1 from the day number would fail at the start of a month: on 1 March 2024 it
    // would give 20240300, where the calendar answers 20240229.
    const auto previousDayNumber = [](const JniArguments&) {
        return JniValue(LocalCalendar::previousDayNumber(engine::Clock::wholeSeconds()));
    };
    const auto weekday = [](const JniArguments&) {
        return JniValue(LocalCalendar::weekday(engine::Clock::wholeSeconds()));
    };
    const auto exit = [this](const JniArguments&) {
        exit_requested_ = true;
        return JniValue();
    };
    const auto buyProduct = [this](const JniArguments& arguments) {
        buy(JniHelper::textArgument(arguments, 0));
        return JniValue();
    };
    const auto toast = [this](const JniArguments& arguments) {
        toasts_.push(JniHelper::textArgument(arguments, 0));
        return JniValue();
    };
    const auto track = [this](const JniArguments& arguments) {
        track_events_.push(JniHelper::textArgument(arguments, 0));
        return JniValue();
    };
    const auto versionName = [](const JniArguments&) { return JniValue(std::string(kVersionName)); };
    // Failed counts as available too: the video can be started and only its end is bad.
    const auto videoAvailable = [this](const JniArguments&) {
        return JniValue(std::int64_t{video_outcome_ == VideoOutcome::None ? 0 : 1});
    };
    const auto video = [this](const JniArguments&) {
        playVideo();
        return JniValue();
    };
    // No interstitial is ever available: its query answers 0 and its play call reaches only the call log.
    return {
        {"of_exit", "()V", exit},
        {"of_policy_show", "()V", none},
        {"of_input_age", "()V", none},
        {"of_rate", "()V", none},
        {"of_purchase_get_id_infos", "()V", none},
        {"of_noad_set", "()V", none},
        {"of_money_buy1", "(Ljava/lang/String;)V", buyProduct},
        {"of_toast", "(Ljava/lang/String;)V", toast},
        {"of_get_today_number", "()J", dayNumber},
        {"of_get_yesterday_number", "()J", previousDayNumber},
        {"of_get_weekday", "()J", weekday},
        {"of_static_app_version_name", "()Ljava/lang/String;", versionName},
        {"of_satcic_dakto_track", "(Ljava/lang/String;)V", track},
        {"of_vedio_can_play", "(Ljava/lang/String;J)J", videoAvailable},
        {"of_vedio_play", "(Ljava/lang/String;J)V", video},
        {"java_func_of_inter_can_play", "(Ljava/lang/String;J)J", none},
        {"of_ad_interval_pub", "(Ljava/lang/String;J)V", none},
    };
}

void DesktopVornePub::buy(const std::string& productId) {
    // Logged before the outcome is looked at, so a purchase that gets no answer is still recorded.
    purchases_.push(productId);
    // The store answers later, never inside the call, as on the phone.
    switch (outcome_) {
        case PurchaseOutcome::Success: postItemOk(productId); break;
        case PurchaseOutcome::Failure: postItemFail(); break;
        case PurchaseOutcome::NoAnswer: break;
    }
}

void DesktopVornePub::playVideo() {
    switch (video_outcome_) {
        // Both endings travel through buyItemOk and differ only in the text; buyItemFail is left
        // to purchases.
        case VideoOutcome::Watched: postItemOk("VIDEO_PLAY_SUCC"); break;
        case VideoOutcome::Failed: postItemOk("VIDEO_PLAY_FAIL"); break;
        case VideoOutcome::None: break;
    }
}

}  // namespace platform
