// The candy machine's saved state as the map's candy counter and the
// machine's popups read it: the level (1-5), the capacity of a level and the
// candies held.
#pragma once

#include <string>

namespace candy_machine {

inline constexpr int kLowestLevel = 1;
inline constexpr int kHighestLevel = 5;
// Seconds from one free refill to the next.
inline constexpr int kRefillSeconds = 14400;

// The saved level ("Game_Candies_Now_Level", 1 when absent). A value outside
// 1-5 reads as the nearest level, with a log line naming the reader.
int Level(const char* reader);
// The capacity of a level; a level outside 1-5 counts as the nearest.
int Capacity(int level);
// The candies held ("Game_Candies_Now_Save_Num", 0 when absent).
int Held();
void SetHeld(int count);
// "held/capacity".
std::string CountText(int held, int capacity);

}  // namespace candy_machine
