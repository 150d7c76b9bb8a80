// Looks shared by the status bar's files.
#pragma once

#include "engine/base/Types.h"

namespace statusbar {

inline constexpr const char* kBarDir = "GameScene/StateBar/";
inline constexpr const char* kFont = "Fonts_Sea";
inline constexpr engine::Vec2 kRingPosition{48, 51};
inline constexpr engine::Vec2 kComboDigitPosition{35, 38};
inline constexpr engine::Color3B kComboOnColour{255, 240, 228};
inline constexpr engine::Color4B kComboOnOutline{144, 63, 0, 255};
// Index into GameInfoStateData.PropBoolUse. While that entry is set, moneyLaunch shows twice the
// bill: 15 reads "+30".
inline constexpr int kPropDoubleMoney = 6;

}  // namespace statusbar
