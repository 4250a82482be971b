// The watch over the report's registries (Sorveglianza.h): the installed
// chapters and the windows' figure sources, objects a test may own. For the
// programs that link the report.

#include <cstdio>
#include <string>
#include <vector>

#include "report/CapitoliRelazione.h"
#include "report/SorgenteFigura.h"
#include "tests/common/Sorveglianza.h"

namespace {

std::string Indirizzo(const void* p) {
  char testo[32];
  std::snprintf(testo, sizeof testo, "%p", p);
  return testo;
}

std::vector<std::string> Registri() {
  std::vector<std::string> voci{"report chapters " + Indirizzo(&Capitoli())};
  if (SorgenteFigura* s = Sorgente(FinestraFigura::Grafica)) voci.push_back("graphics figure source " + Indirizzo(s));
  if (SorgenteFigura* s = Sorgente(FinestraFigura::Input)) voci.push_back("input figure source " + Indirizzo(s));
  return voci;
}

}  // namespace

SORVEGLIA(SorvegliaNomi("report registry entry", Registri));
