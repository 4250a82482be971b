/*
 * Shows the embedment figures of a design problem for one analysis step, on top of the force and
 * stability panels inherited from TRisultatiParatia. The depth rows are declared once with string
 * keys, and Aggiorna fills them by those keys from the step and the wall's dimensions. The title
 * is rebuilt on the same pass, so it stays in line with the figures.
 */
#include "results/U_frmrisultatiprogetto.h"

#include <QLabel>

#include "model/Dati.h"
#include "model/OpzioniAnalisi.h"
#include "model/Risultati.h"
#include "model/RisultatiPassi.h"
#include "model/U_defcombinazioni.h"
#include "results/PannelloValori.h"
#include "results/RisultatiComuni.h"

TSingleWindow<TfrmRisultatiProgetto> frmRisultatiProgetto;

namespace {

FormSpec SpecProgetto() {
  return {.name = "frmRisultatiProgetto",
          .caption = {"Risultati Analisi", "Results"},
          .kind = kDataWindow,
          .size = QSize(383, 359),
          .flags = Qt::Tool | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint};
}

// The first string of each row is the key Aggiorna writes to, so a renamed or added row must be
// changed there too, including in the list used when there is no step.
std::vector<TestiRiga> RigheProfondita() {
  return {{"Necessaria", "Profondità di infissione necessaria ", "Necessary penetration depth ", LUNG1},
          {"Infissione", "Profondità di infissione ", "Total penetration depth ", LUNG1},
          {"Nullo", "Punto di nullo ", "Null point on the diagram ", LUNG1},
          {"Inversione", "Punto di inversione ", "Inversion point on the diagram ", LUNG1},
          {"Rotazione", "Centro di rotazione ", "Rotation center ", LUNG1}};
}

}  // namespace

TfrmRisultatiProgetto::TfrmRisultatiProgetto(QWidget* owner, const std::int32_t* passo)
    : TRisultatiParatia(owner, SpecProgetto(), false, kVerdePallido, kCianoChiaro, RigheProfondita(), {}, 601) {
  SetPasso(passo);
  frmRisultatiProgetto.Set(this);
}

void TfrmRisultatiProgetto::AggiornaTitolo() {
  const PASSO_ANALISI* p = GetPasso(Passo);
  std::string t = (English() ? "Combination " : "Combinazione ") + std::to_string(Passo + 1);
  if (p) {
    t += SiglaTipo(*p);
    t += IsPassoConSisma(Passo) ? (English() ? " - SEISMIC" : " - SISMICA") : " ";
  }
  ImpostaTesto(Panel5, t);
}

void TfrmRisultatiProgetto::Aggiorna() {
  AggiornaTitolo();
  AggiornaForze();
  const PASSO_ANALISI* p = GetPasso(Passo);
  PannelloValori& d = *profondita;
  if (!p) {
    // Each row is overwritten, so no figure from the step shown before is left standing.
    for (const char* r : {"Necessaria", "Infissione", "Nullo", "Inversione", "Rotazione"}) d.Valore(r, kNonApplicabile);
    stabilita->Valore("Stabilita", kNonApplicabile);
    return;
  }
  // The equilibrium depth is measured from the top of the wall, so the height above ground comes
  // off: 9 less 5 leaves 4.
  const double necessaria = p->QuotaEquilibrio() - Dimensioni.altezzaFuoriTerra;
  // The comparison relies on the order of the code constants. When it holds and modoSicurezza is
  // 0, the total embedment is the necessary one times the factor, so 4 with 1.2 gives 4.8;
  // otherwise the wall's own embedment is shown.
  const bool aumentata = Lavoro.normativa <= NORMATIVA_DM88_SL && OpzioniAnalisi.modoSicurezza == 0;
  d.Valore("Necessaria", Numero(necessaria, LUNG1, 3));
  d.Valore("Infissione",
           Numero(aumentata ? necessaria * OpzioniAnalisi.fattoreInfissione : Dimensioni.infissione, LUNG1, 3));
  d.Valore("Nullo", Numero(p->QuotaPuntoNullo(), LUNG1, 3));
  d.Valore("Inversione", Numero(p->QuotaInversione(), LUNG1, 3));
  d.Valore("Rotazione", Numero(p->QuotaCentroRotazione(), LUNG1, 3));
  AggiornaStabilita();
}
