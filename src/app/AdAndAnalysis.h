// Ads and analytics through the host application: rewarded videos with
// their caps, wait shield and award dispatch, interstitials, and analytics
// events. Main thread only; the host's callbacks arrive there.
#pragma once

#include <string>

// Which popup a rewarded video rewards. Each of these popups is a direct
// child of the running scene tagged with its id, except 1 and 10 to 12,
// which are reached through the map screen.
enum ADSVIDEO_TYPE_ENUM : int {
    AdsVideoLevelProp = 1,
    AdsVideoUseProp = 2,
    AdsVideoLostProp = 3,
    AdsVideoDoubleMoney = 4,
    AdsVideoMapVit = 5,
    AdsVideoOverVit = 6,
    AdsVideoFreeAward = 7,
    AdsVideoSignDouble = 9,
    AdsVideoLuckSpin = 10,
    AdsVideoLuckThree = 11,
    AdsVideoLuckAgain = 12,
};

class AdAndAnalysis {
public:
    // ---- rewarded videos (AdAndAnalysis.cpp) -------------------------------
    // Saves the award id, then asks the host for a video unless today's 20
    // are used (daily-limit hint), or the 10 s lock-out runs or 5 played in
    // the current 30 minutes (wait hint). The wait shield goes up with it.
    // A lock-out or window stamped ahead of the clock (moved back) is over.
    static void PlayAdsVideo(ADSVIDEO_TYPE_ENUM awardId);
    // Host: the video was watched. The shield goes 0.65 s later; 0.2 s
    // later the award is handed to its popup, once: the saved id is cleared
    // as it is read, so a repeated success grants nothing more.
    static void SucceedAdsVideoAward();
    // Host: the video failed; a nonzero flag starts the lock-out.
    static void FailAdsVideoAward(int flag);
    // Host: a video was played (window and day counters).
    static void VideoPlayNumStting();

    // ---- interstitials -----------------------------------------------------
    // At most one in 180 s and ten a day.
    static void PlayAdsInsert();
    // Host: an interstitial was shown.
    static void InsertPlayNumSetting();
    // The foreground handler calls this after its background rules: the ad
    // that was on screen when the app left is over, so the next move to the
    // background stamps its time again.
    static void ForegroundAdsDone();

    // ---- analytics (AdAndAnalysisEvents.cpp) -------------------------------
    // List 0: ad events by daily-ad kind; list 1: screen events.
    static void SetIosFirebaseSend(int list, int index);
    // A named event; the moment (1 start, 2 won, 3 lost) is not sent.
    static void SetIosFirebaseSend(const char* name, int moment);
    static void AnalyticsRegisterExitSend(int code);
    // Asks the host to open the store's rating page.
    static void CommentGoodGame();
    // No rating prompt on this platform; always 0.
    static int showIosComments();

    // ---- host services (AdAndAnalysisHost.cpp) -----------------------------
    // A backup of the saved values in the preferences XML form: its int and
    // boolean entries go to the store (BackupImport.h says which), then the
    // start-up records are read again. The text is never logged.
    static void DownSaveData(const std::string& text);
    // The key-value store's file; safe on any thread.
    static std::string SaveDataLocation();
    static void SetGameTimeLimitKind(int kind);
};
