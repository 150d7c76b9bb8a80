/*
 * Stores a factory that builds a new curtain per call and leaves attaching it to the caller.
 */
#include "app/LoadingCurtainRegistration.h"

#include "app/LoadingBeforeBlank.h"
#include "toolkit/LoadingCurtainHooks.h"

void RegisterLoadingCurtainHooks() {
    loadingCurtainHooks().createLoadingBlank = []() -> engine::Node* {
        return LoadingBeforeBlank::create();
    };
}
