// Fills the hooks through which the map's feature popups reach the ads
// side, the cloud save and the loading curtain.
#pragma once

void RegisterMapFeatureHooks();
