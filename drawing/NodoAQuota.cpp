/*
 * Settles depths beyond either end first, then scans the level pairs for the nearer node.
 */
#include "drawing/NodoAQuota.h"

#include <cmath>

#include "foundation/Zu_utility.h"

int NodoAQuota(double d, int n, const std::function<double(int)>& livello, bool testaInclusa) {
  if (n <= 0) return -1;
  if (d < 0 || (testaInclusa && d <= 0)) return 0;
  if (d >= RoundToInt(livello(n - 1), 1)) return n - 1;
  // Kept when no pair holds d: 250.8 with a last level of 250.6, rounded to 251.
  int k = n - 1;
  for (int j = 0; j + 1 < n; ++j) {
    if (livello(j) <= d && d < livello(j + 1)) {
      k = j;
      break;
    }
  }
  if (k + 1 < n && std::fabs(livello(k + 1) - d) < std::fabs(livello(k) - d)) ++k;
  return k;
}
