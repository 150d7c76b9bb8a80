// Calls to the host activity's static methods. Each is looked up by name and
// signature at the moment of the call and made if found; a host built
// without the method is skipped silently. Nothing comes back: results
// arrive later as host callbacks (HostCallbacks.h).
#pragma once

void PlayPelkVideoC();
void PlayPelkInsertC();
void FirebasePlaySend(const char* name);
void AnalyticsRegisterExitC(int code);
void CommentGoodGameC();
