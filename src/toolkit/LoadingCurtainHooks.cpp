/*
 * Keeps the application's curtain hook and calls it, giving null when it is empty.
 */
#include "toolkit/LoadingCurtainHooks.h"

LoadingCurtainHooks& loadingCurtainHooks() {
    static LoadingCurtainHooks hooks;
    return hooks;
}

engine::Node* NewLoadingBlank() {
    const auto& make = loadingCurtainHooks().createLoadingBlank;
    return make ? make() : nullptr;
}
