package com.skivorne.tovel.plugin;

import java.time.ZoneId;

/**
 * How the desktop's Java side answers: the outcome of purchases and rewarded videos, and the clock and time
 * zone of its dates. Tests script it; its methods take only texts and longs so that native code can call them.
 */
public final class DesktopScript {
    public enum PurchaseOutcome { SUCCESS, FAILURE, NO_ANSWER }

    public enum VideoOutcome { NONE, WATCHED, FAILED }

    // Failure by default, so that nothing is granted without a store; no video is available.
    private static PurchaseOutcome purchaseOutcome = PurchaseOutcome.FAILURE;
    private static VideoOutcome videoOutcome = VideoOutcome.NONE;
    private static Long fixedClock;
    private static ZoneId zone;

    private DesktopScript() {}

    /** SUCCESS answers buyItemOk with the product id, FAILURE buyItemFail, NO_ANSWER leaves the buy pending. */
    public static synchronized void setPurchaseOutcome(String outcome) {
        purchaseOutcome = PurchaseOutcome.valueOf(outcome);
    }

    /** WATCHED and FAILED make a video available and answer "VIDEO_PLAY_SUCC" or "VIDEO_PLAY_FAIL". */
    public static synchronized void setVideoOutcome(String outcome) {
        videoOutcome = VideoOutcome.valueOf(outcome);
    }

    /** The dates are those of this many seconds since the epoch instead of the system clock. */
    public static synchronized void setClock(long seconds) {
        fixedClock = seconds;
    }

    /** A zone id such as "UTC" or "America/New_York" instead of the system's zone. */
    public static synchronized void setTimeZone(String id) {
        zone = ZoneId.of(id);
    }

    /** The defaults again: purchases fail, no video, the system clock and zone. */
    public static synchronized void reset() {
        purchaseOutcome = PurchaseOutcome.FAILURE;
        videoOutcome = VideoOutcome.NONE;
        fixedClock = null;
        zone = null;
    }

    static synchronized PurchaseOutcome purchaseOutcome() {
        return purchaseOutcome;
    }

    static synchronized VideoOutcome videoOutcome() {
        return videoOutcome;
    }

    static synchronized long clockSeconds() {
        return fixedClock != null ? fixedClock : System.currentTimeMillis() / 1000;
    }

    static synchronized ZoneId timeZone() {
        return zone != null ? zone : ZoneId.systemDefault();
    }
}
