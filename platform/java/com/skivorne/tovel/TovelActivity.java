package com.skivorne.tovel;

/**
 * The app's activity as the native game sees it: it loads the game library and hands the Java side's
 * purchase and advert results to it. Its native methods may be called from any thread.
 */
public final class TovelActivity {
    static {
        System.loadLibrary("tovel");
    }

    private TovelActivity() {}

    /** A purchase's store id, or one of the prefixed messages of the Java side. */
    public static native void buyItemOk(String message);

    /** The purchase in progress failed. */
    public static native void buyItemFail();
}
