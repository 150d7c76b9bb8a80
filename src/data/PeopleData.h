// Shared values of the customer looks: the per-look values that outfits
// change, and the lengths of the figures' mood animations.
#pragma once

class PeopleData {
public:
    // The per-look values that outfits change.
    enum ClothInfoTpye : int {
        ClothWaitTime = 0,  // patience seconds
        ClothAddMoney = 1,  // tip
    };

    static constexpr int kLookCount = 8;
    // The mood animations whose lengths are kept, in the order of the table.
    enum MoodAnimation : int {
        MoodNormal = 0,
        MoodImpatient = 1,
        MoodAngry = 2,
    };
    // Frames (at 60 per second) of "normal", "impatient" and "angry" by look.
    static constexpr float MoodFrames[3][kLookCount] = {
        {135, 115, 100, 110, 110, 145, 115, 120},
        {140, 130, 150, 130, 150, 140, 140, 140},
        {145, 150, 150, 150, 150, 150, 150, 150},
    };
    // One mood loop: the animation and its rest, in frames.
    static constexpr float MoodLoopFrames = 220;
    static constexpr float FramesPerSecond = 60;
};
