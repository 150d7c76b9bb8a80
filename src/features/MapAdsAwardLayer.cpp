#include "features/MapAdsAwardLayer.h"

MapAdsAwardLayer::AdsAwardKindType MapAdsAwardLayer::AdsAwardKind = MapAdsAwardLayer::AdsAwardGems;
