#include "app/AdAndAnalysis.h"

#include "engine/base/Log.h"

void AdAndAnalysis::PlayAdsInsert() {
    engine::log("AdAndAnalysis: interstitial asked");
}
