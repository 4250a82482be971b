/*
 * Reads the global wall dimensions and analysis results afresh on each call and turns them into
 * the lengths, bounds checks, units and step names that the diagram views share, keeping no state
 * of its own.
 */
#include "drawing/QorDisegnaRisultati_comune.h"

#include <array>

#include "foundation/Zu_utility.h"
#include "model/CampiDati.h"
#include "model/Dati.h"
#include "model/Inviluppi.h"
#include "model/RisultatiPassi.h"

namespace {

constexpr std::array<TipoUnita, NUMERO_DIAGRAMMI> kUnita = {MOMENTO, FORZA1, FORZA1, PRESS2, LUNG2};

}  // namespace

double LunghezzaParete() { return Dimensioni.altezzaTotale; }

double AltezzaTotaleParete() { return Dimensioni.altezzaFuoriTerra + Dimensioni.infissione; }

std::int32_t MetriSegnati() {
  const double h = AltezzaTotaleParete();
  // Written as a negated range test so that a NaN depth, which fails both comparisons, also
  // returns 0 before it can reach the rounding.
  if (!(h >= 0 && h <= limiti::kProfonditaMassima)) return 0;
  return RoundInt(h);
}

bool PareteDisegnabile() {
  const double L = LunghezzaParete(), h = AltezzaTotaleParete();
  return L > 0 && L <= limiti::kProfonditaMassima && h >= 0 && h <= limiti::kProfonditaMassima;
}

TipoUnita UnitaDiagramma(int k) {
  // A kind outside the table gets UDIM instead of reading past the array.
  return k >= 0 && k < NUMERO_DIAGRAMMI ? kUnita[std::size_t(k)] : UDIM;
}

int DecimaliEstremi(int k) { return k == DIAGRAMMA_SPOSTAMENTI ? 3 : 0; }

bool RisultatiPerFasi() { return RisultatiAnalisi.TipoAnalisi == ANALISI_FASI; }

std::string TestoLunghezza(double metri) { return FormatInUnit(metri, LUNG1, 2) + " " + UnitSymbol(LUNG1); }

std::string NomePassoLegenda(std::int32_t i) {
  const PASSO_ANALISI* p = GetPasso(i);
  if (!p) return {};
  // Steps are indexed from 0 but shown from 1, so index 0 reads "Fase 1".
  const std::string numero = std::to_string(i + 1);
  if (RisultatiPerFasi()) return "Fase " + numero + " - h=" + TestoLunghezza(p->AltezzaScavo);
  return numero + " - " + p->GetTipoDescrizione(0);
}
