#pragma once
// A bundle of equal round bars (an anchor's rods, or its strands laid as
// round bars) side by side in a round hole: how wide a hole it needs. Not a
// layout of the bars for drawing; only the room they take.
//
// Up to thirteen bars the room is that of their tightest packing, which is
// settled; past thirteen, where only numerical best packings are known, the
// room of the tightest of the layouts built here (rings round the axis, or a
// triangular lattice), each one the bars can be laid in: a bundle taken can
// always be laid, and one refused needs at most a few per cent more than the
// best packing known.

#include <cstdint>

// The diameter, in bar diameters, of the smallest hole that holds `barre`
// equal round bars: 1 for one bar, 2 for two, 3 for six and for seven.
// Never less than what one bar fewer needs. A count below 1 counts as 1.
double DiametroFascio(std::int64_t barre);
