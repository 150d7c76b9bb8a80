package org.saucebridge.test;

import java.util.ArrayList;
import java.util.List;

/**
 * A stand-in for the host activity: its static methods record what the
 * engine calls, and it calls the natives the engine registers, the way a
 * host does, also from a thread of its own.
 */
public final class TestHost {
    private static final List<String> calls = new ArrayList<>();

    private TestHost() {}

    private static synchronized void record(String call) {
        calls.add(call);
    }

    /** Everything recorded since the last take, one call per line. */
    public static synchronized String takeCalls() {
        String all = String.join("\n", calls);
        calls.clear();
        return all;
    }

    // ---- called by the engine ----------------------------------------------

    public static void noArg() {
        record("noArg");
    }

    public static void withInt(int value) {
        record("withInt " + value);
    }

    public static void withText(String text) {
        record("withText " + text + " (" + text.length() + " units)");
    }

    public static void throwing() {
        throw new IllegalStateException("thrown on purpose");
    }

    // ---- natives the engine registers ---------------------------------------

    static native void onReady();

    static native void onFlag(int flag);

    static native void onText(String text);

    static native String locationPath();

    // Declared but never registered.
    static native void neverBound();

    // ---- the host calling back ----------------------------------------------

    public static void callBack() {
        onReady();
    }

    public static void callBackWithInt(int value) {
        onFlag(value);
    }

    public static void callBackWithUnicode() {
        onText("h\u00e9llo \ud83d\ude00 nul\u0000end");
    }

    public static void callBackWithNull() {
        onText(null);
    }

    public static void callBackFromThread(int value) throws InterruptedException {
        Thread worker = new Thread(() -> onFlag(value), "host-worker");
        worker.start();
        worker.join();
    }

    public static void askLocation() {
        record("location " + locationPath());
    }

    public static void callNeverBound() {
        neverBound();
    }
}
