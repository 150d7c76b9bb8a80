#include "app/GameApplication.h"

DataStaticSttingStruct GameApplication::DataStaticStting{};
