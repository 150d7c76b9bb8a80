// The map's feature popups that the map opens through its popup hooks, and
// the registration of their openers.
#pragma once

#include "features/MapAdsCloth.h"
#include "features/MapClothingLayer.h"
#include "features/MapClothingTeach.h"

// Registers the openers of these popups (and of the shop, sign-in, free
// reward and roulette) with the map.
void RegisterMapFeaturePopups();
