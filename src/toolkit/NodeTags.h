// Node tags with a meaning across the game.
#pragma once

// A subtree that keeps running while the level is paused.
inline constexpr int kTagRunsWhilePaused = 530;
// A node that the scene-wide resume leaves paused (its children are resumed).
inline constexpr int kTagStaysPaused = 716;
// A node that fades in and out with the popup that holds it.
inline constexpr int kTagFadesWithPopup = 413;
// The root of an editor-node subtree that fades, whole, with its popup.
inline constexpr int kTagEditorFadesWithPopup = 410;
