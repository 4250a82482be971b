#pragma once
// Whether the wall's stored section checks were made with the bars the
// reinforcement record holds. Each ultimate check keeps the areas of the
// two faces it read; a file may hold checks made with other bars (every
// value within its window), and the documents would then print a verdict
// beside bars it never judged.

// True when a stored check of a wall section (not the stem's) holds other
// bar areas than the stretch at its level gives now: the ultimate steps'
// records, and the service steps' of walls whose stress checks read both
// faces (diaphragms and T panels). Records that hold no area (NaN, the
// steps no rule checks; 0 on both faces) are left out; no stored checks,
// false.
bool VerificheDiAltriFerri();
