// Ads and analytics through the host application.
#pragma once

class AdAndAnalysis {
public:
    // Asks for an interstitial. For now the request is only logged; the host
    // bridge shows the ad.
    static void PlayAdsInsert();
};
