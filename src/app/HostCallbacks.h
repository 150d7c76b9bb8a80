// The native methods the host activity calls back. Whatever thread the host
// calls from, each callback runs on the engine's main thread at the start of
// the next frame (the bridge posts it to the main-thread queue); only
// "getLocationPath", a query, is answered at once on the caller's thread.
#pragma once

// Binds every callback the host class declares; one it lacks is logged and
// left out, the others are bound all the same. True when all were bound.
bool RegisterHostCallbacks();
