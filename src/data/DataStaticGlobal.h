// The build's setting table "DataCsv/GameSetting.csv": developer and test
// switches and the cap on opened houses.
#pragma once

struct DataStaticSttingStruct {
    bool BoolDeveloper;       // developer build
    bool BoolDeveloperUI;     // developer buttons use their test images
    bool BoolTestLevelPlate;  // a locked house opens at once when tapped
    bool BoolAllLevelsClear;  // first-run preset: every level won
    bool BoolStopAtHome;      // the data-loading scene stops at its home animation
    bool BoolHideMapOption;   // the map hides one of its option buttons
    int UnlockHouseMaxNum;    // houses that may be opened
};

class DataStaticGlobal {
public:
    // The switches as read (GameApplication::DataStaticStting refers here).
    static DataStaticSttingStruct Setting;

    // Reads the table into GameApplication::DataStaticStting. Rows 1-6 hold
    // the switches (on only for the number 1), row 7 the house cap; a missing
    // table leaves everything 0.
    static void InitSettingData();
};
