// Fills the loading curtain's hook (toolkit/LoadingCurtainHooks.h) with the
// application's curtain, LoadingBeforeBlank.
#pragma once

void RegisterLoadingCurtainHooks();
