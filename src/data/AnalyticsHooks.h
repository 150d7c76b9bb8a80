// The ad and analytics calls the data rules and the catalogue make. The ads
// side sits above them and fills these in when the program starts; an empty
// hook does nothing.
#pragma once

struct AnalyticsHooks {
    // A named event; `moment` 1 start, 2 won, 3 lost.
    static void (*SendNamedEvent)(const char* name, int moment);
    // List 0: ad events by daily-ad kind; list 1: screen events.
    static void (*SendListEvent)(int list, int index);
    // An interstitial, within its cadence.
    static void (*PlayInsert)();

    static void Named(const char* name, int moment) {
        if (SendNamedEvent) SendNamedEvent(name, moment);
    }
    static void Listed(int list, int index) {
        if (SendListEvent) SendListEvent(list, index);
    }
    static void Insert() {
        if (PlayInsert) PlayInsert();
    }
};
