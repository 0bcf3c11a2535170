package com.skivorne.tovel.plugin;

/**
 * The app's Java plug-in class on the desktop: every static method the native game calls, answering as the
 * C++ stand-in of the desktop (platform/DesktopVornePub) does. Each call is kept in the CallLog. Purchases and
 * videos end as DesktopScript says; their results reach the game later, from the ResultThread, through the
 * activity's native methods, never inside the call.
 */
public final class VornePub {
    /** What of_static_app_version_name answers. */
    public static final String VERSION_NAME = "1.0.0-desktop";

    private VornePub() {}

    public static void of_exit() {
        CallLog.record("of_exit");
        CallLog.requestExit();
    }

    public static void of_policy_show() {
        CallLog.record("of_policy_show");
    }

    public static void of_input_age() {
        CallLog.record("of_input_age");
    }

    public static void of_rate() {
        CallLog.record("of_rate");
    }

    public static void of_purchase_get_id_infos() {
        CallLog.record("of_purchase_get_id_infos");
    }

    public static void of_noad_set() {
        CallLog.record("of_noad_set");
    }

    public static void of_money_buy1(String productId) {
        CallLog.record("of_money_buy1", productId);
        switch (DesktopScript.purchaseOutcome()) {
            case SUCCESS:
                ResultThread.buyItemOk(productId);
                break;
            case FAILURE:
                ResultThread.buyItemFail();
                break;
            case NO_ANSWER:
                break;
        }
    }

    public static void of_toast(String text) {
        CallLog.record("of_toast", text);
    }

    public static long of_get_today_number() {
        CallLog.record("of_get_today_number");
        return DesktopCalendar.dayNumber(DesktopScript.clockSeconds(), DesktopScript.timeZone());
    }

    public static long of_get_yesterday_number() {
        CallLog.record("of_get_yesterday_number");
        return DesktopCalendar.previousDayNumber(DesktopScript.clockSeconds(), DesktopScript.timeZone());
    }

    public static long of_get_weekday() {
        CallLog.record("of_get_weekday");
        return DesktopCalendar.weekday(DesktopScript.clockSeconds(), DesktopScript.timeZone());
    }

    public static String of_static_app_version_name() {
        CallLog.record("of_static_app_version_name");
        return VERSION_NAME;
    }

    public static void of_satcic_dakto_track(String eventText) {
        CallLog.record("of_satcic_dakto_track", eventText);
    }

    public static long of_vedio_can_play(String place, long level) {
        CallLog.record("of_vedio_can_play", place, Long.toString(level));
        return DesktopScript.videoOutcome() == DesktopScript.VideoOutcome.NONE ? 0 : 1;
    }

    public static void of_vedio_play(String place, long level) {
        CallLog.record("of_vedio_play", place, Long.toString(level));
        switch (DesktopScript.videoOutcome()) {
            case WATCHED:
                ResultThread.buyItemOk("VIDEO_PLAY_SUCC");
                break;
            case FAILED:
                ResultThread.buyItemOk("VIDEO_PLAY_FAIL");
                break;
            case NONE:
                break;
        }
    }

    /** No interstitial is ever available on the desktop. */
    public static long java_func_of_inter_can_play(String place, long level) {
        CallLog.record("java_func_of_inter_can_play", place, Long.toString(level));
        return 0;
    }

    public static void of_ad_interval_pub(String place, long level) {
        CallLog.record("of_ad_interval_pub", place, Long.toString(level));
    }
}
