// Small start-up utilities.
#pragma once

class Utils {
public:
    // Seeds the process-wide random generator from the device clock's
    // milliseconds plus one draw taken before; an unreadable clock leaves
    // it unseeded.
    static void initRandomSeed();
};
