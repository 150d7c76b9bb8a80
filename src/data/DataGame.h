// The shared enums of the game's layers, inherited next to the engine base,
// and the candy machine's capacity at each of its levels.
#pragma once

class DataGame {
public:
    static constexpr int kCandyLevels = 5;
    int CandiesMaxNum[kCandyLevels] = {5, 7, 10, 15, 25};

    // A button's colour: its images (types 0-6 atlas frames, 10-12 image
    // files; 5, 7, 8 and 9 have none) and its caption colours.
    enum BtnColorType : int {
        Green = 0,
        BrakGame = 1,
        Consume = 2,
        HighLight = 3,
        Gray = 4,
        DarkRed = 5,
        Cyan = 6,
        NumGreen = 7,
        NumRed = 8,
        NumBlue = 9,
        LoginConsume = 10,
        PartyExchange = 11,
        GreenGray = 12,
    };

    // The shop's panel a caller names (the shop shows its prop panel).
    enum ShopOption : int {
        ShopProp = 1,
    };

    // The look of a label kind; the kinds are known by their numbers.
    enum LabelKindType : int {
        LabelKind0 = 0,
        LabelKind1 = 1,
        LabelKind2 = 2,
        LabelKind3 = 3,
        LabelKind4 = 4,
        LabelKind5 = 5,
    };
};
