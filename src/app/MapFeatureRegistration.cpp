/*
 * Gives the map's feature popups three actions as lambdas, two of which only forward to
 * AdAndAnalysis.
 */
#include "app/MapFeatureRegistration.h"

#include "app/AdAndAnalysis.h"
#include "app/HttpRequestFunc.h"
#include "engine/core/Node.h"
#include "features/MapFeatureHooks.h"

void RegisterMapFeatureHooks() {
    MapFeatureHooks& hooks = mapFeatureHooks();
    hooks.playAdsVideo = [](int awardId) {
        AdAndAnalysis::PlayAdsVideo(static_cast<ADSVIDEO_TYPE_ENUM>(awardId));
    };
    hooks.uploadSave = [](engine::Node* parent) {
        HttpRequestFunc* upload = HttpRequestFunc::create();
        if (!upload || !parent) return;
        // The layer is attached before the upload starts, because the reply reaches it only while
        // it lives.
        parent->addChild(upload);
        upload->SaveServerData(2);
    };
    hooks.sendExit = [](int code) { AdAndAnalysis::AnalyticsRegisterExitSend(code); };
}
