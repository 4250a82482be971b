#pragma once
// The analysis node under a depth, as the read-outs of the graphics window
// pick it: one rule for the section checks, the stress resultants and the
// displacements.

#include <functional>

// The node of `n` levels (cm, increasing by index) nearest to depth d (cm
// below the top): node 0 above the top (and at the top itself with
// `testaInclusa`), the last node at or below the last level rounded to the
// centimetre, else the upper node of the pair that holds d unless the lower
// one is strictly nearer (a tie keeps the upper). -1 when n is 0.
int NodoAQuota(double d, int n, const std::function<double(int)>& livello, bool testaInclusa = false);
