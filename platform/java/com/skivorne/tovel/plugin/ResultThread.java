package com.skivorne.tovel.plugin;

import com.skivorne.tovel.TovelActivity;

import java.util.concurrent.ExecutionException;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.concurrent.TimeUnit;
import java.util.concurrent.TimeoutException;

/**
 * The thread on which the desktop's store and adverts answer, as a phone's billing and advert libraries answer
 * on threads of their own. Results leave in the order posted, each through one of the activity's native methods,
 * and are kept in the CallLog once the native method has returned.
 */
public final class ResultThread {
    private static final ExecutorService thread = Executors.newSingleThreadExecutor(task -> {
        Thread answers = new Thread(task, "tovel-results");
        answers.setDaemon(true);
        return answers;
    });

    private ResultThread() {}

    /** Hands a message to the activity's buyItemOk, as a store or an advert network answers. */
    public static void buyItemOk(String message) {
        thread.execute(() -> {
            TovelActivity.buyItemOk(message);
            CallLog.record("buyItemOk", message);
        });
    }

    /** Calls the activity's buyItemFail, as a store that refused a purchase does. */
    public static void buyItemFail() {
        thread.execute(() -> {
            TovelActivity.buyItemFail();
            CallLog.record("buyItemFail");
        });
    }

    /** 1 when every result posted so far has been handed over within the milliseconds given, else 0. */
    public static long awaitIdle(long milliseconds) {
        try {
            thread.submit(() -> {}).get(milliseconds, TimeUnit.MILLISECONDS);
            return 1;
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
            return 0;
        } catch (ExecutionException | TimeoutException e) {
            return 0;
        }
    }
}
