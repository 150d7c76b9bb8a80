#include "app/LevelFlowRegistration.h"

#include "app/AdAndAnalysis.h"
#include "app/LoadingBeforeBlank.h"
#include "levelflow/LevelFlowHooks.h"

void RegisterLevelFlowHooks() {
    LevelFlowHooks& hooks = levelFlowHooks();
    hooks.createLoadingBlank = []() -> engine::Node* { return LoadingBeforeBlank::create(); };
    hooks.playAdsVideo = [](int awardId) {
        AdAndAnalysis::PlayAdsVideo(static_cast<ADSVIDEO_TYPE_ENUM>(awardId));
    };
}
