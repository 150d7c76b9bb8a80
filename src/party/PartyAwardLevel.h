// The award level of a map's party (GameInfoStateData.PartyAwardLevel):
// 0-2 boxes of the first cycle pending, 3 its forty levels open, 4-6 and 7
// the same for the second cycle, -1 the final state. It indexes the party's
// stage and box tables, so a value outside -1 .. 7 reads as the nearest
// valid one, logged.
#pragma once

inline constexpr int kPartyAwardFinal = -1;
inline constexpr int kPartyAwardLast = 7;

// Quietly clamped (read often, e.g. while a list is built).
int PartyAwardLevelOf(int map);
// The same, logged when the saved value is outside the range: called once
// where a screen starts.
int PartyAwardLevelChecked(int map);
