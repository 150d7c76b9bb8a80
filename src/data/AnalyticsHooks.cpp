/*
 * Gives the hook pointers their storage, null until something assigns them.
 */
#include "data/AnalyticsHooks.h"

void (*AnalyticsHooks::SendNamedEvent)(const char*, int) = nullptr;
void (*AnalyticsHooks::SendListEvent)(int, int) = nullptr;
void (*AnalyticsHooks::PlayInsert)() = nullptr;
