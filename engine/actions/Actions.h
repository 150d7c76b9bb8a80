// Every action of the engine, for code that builds many kinds at once.
#pragma once

#include "engine/actions/Action.h"
#include "engine/actions/Appearance.h"
#include "engine/actions/Composite.h"
#include "engine/actions/Ease.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "engine/actions/Paths.h"
#include "engine/actions/Progress.h"
