// Hands the award of a watched rewarded video to the popup that asked for it.
#pragma once

// Reads the saved award id and clears it, then finds the receiver: the
// running scene's child tagged with the id, or for ids 1 and 10 to 12 the
// popup the map screen holds. A receiver found counts the id's daily-ad kind
// and gets its reward; none found (or an id without one) gives nothing.
void DispatchVideoAward();
