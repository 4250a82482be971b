#include "model/Impaginatore.h"

IMPAGINATORE Impaginatore;

void IMPAGINATORE::Clear() {
  didascalie.Clear();
  std::vector<DisegnoImpaginato>().swap(disegni);
  nPagine = 0;
}
