package com.skivorne.tovel.plugin;

import java.util.ArrayList;
import java.util.List;

/**
 * Every call the desktop's Java side received, and every result it handed back, oldest first: what a toast
 * showed, which events were tracked, which products were bought. Kept to the newest 4096 entries. Native code
 * reads it by index, with texts and longs only.
 */
public final class CallLog {
    private static final int CAPACITY = 4096;

    private static final List<String[]> entries = new ArrayList<>();
    private static boolean exitRequested;

    private CallLog() {}

    /** The method's name, then its arguments as texts. */
    static synchronized void record(String method, String... arguments) {
        String[] entry = new String[arguments.length + 1];
        entry[0] = method;
        System.arraycopy(arguments, 0, entry, 1, arguments.length);
        entries.add(entry);
        if (entries.size() > CAPACITY) {
            entries.remove(0);
        }
    }

    static synchronized void requestExit() {
        exitRequested = true;
    }

    /** 1 once of_exit was called: the app should leave. */
    public static synchronized long exitRequested() {
        return exitRequested ? 1 : 0;
    }

    public static synchronized long size() {
        return entries.size();
    }

    /** The method name of the entry at index; "" past the end. */
    public static synchronized String method(long index) {
        return index >= 0 && index < entries.size() ? entries.get((int) index)[0] : "";
    }

    public static synchronized long argumentCount(long index) {
        return index >= 0 && index < entries.size() ? entries.get((int) index).length - 1 : 0;
    }

    /** The argument at position of the entry at index; "" when there is none. */
    public static synchronized String argument(long index, long position) {
        if (index < 0 || index >= entries.size()) {
            return "";
        }
        String[] entry = entries.get((int) index);
        return position >= 0 && position + 1 < entry.length ? entry[(int) position + 1] : "";
    }

    /** Forgets the entries and an exit request. */
    public static synchronized void clear() {
        entries.clear();
        exitRequested = false;
    }
}
