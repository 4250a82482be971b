/*
 * Fills the results window of a wall check for one step at a time. The constructor settles the
 * phase count, then hands over the step; Aggiorna rewrites the whole panel from the stored step:
 * title, forces, displacement, characteristic depths, yielded springs and stability. The helper
 * functions above the class decide which rows exist, how many phases the title counts and whether
 * the 2018 lowering applies. Aggiorna has to cope with a step that isn't stored, so the rows read
 * from the step come after its null test.
 */
#include "results/U_frmrisultativerifica.h"

#include <QLabel>
#include <cmath>
#include <optional>

#include "controls/Zu_segueunita.h"
#include "model/Dati.h"
#include "model/Inviluppi.h"
#include "model/OpzioniAnalisi.h"
#include "model/Risultati.h"
#include "model/RisultatiPassi.h"
#include "model/U_defcombinazioni.h"
#include "model/U_gestionefasi.h"
#include "results/PannelloValori.h"
#include "results/RisultatiComuni.h"

TSingleWindow<TfrmRisultatiVerifica> frmRisultatiVerifica;

namespace {

FormSpec SpecVerifica() {
  return {.name = "frmRisultatiVerifica",
          .caption = {"Risultati Analisi", "Results"},
          .kind = kDataWindow,
          .size = QSize(403, 406),
          .flags = Qt::Tool | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint};
}

std::vector<TestiRiga> RigheSeconde() {
  return {{"Spostamento", "Spostamento massimo ", "Displacement maximum ", LUNG2},
          {"Infissione", "Profondità di infissione ", "Penetration depth ", LUNG1},
          {"Nullo", "Punto di nullo ", "Null point on the diagram ", LUNG1},
          {"Inversione", "Punto di inversione ", "Inversion point on the diagram ", LUNG1},
          {"Rotazione", "Centro di rotazione ", "Rotation center ", LUNG1},
          {"Plasticizzate", "Percentuale molle plasticizzate", "Yielded spring"},
          {"Abbassamento", "", ""}};
}

// The count is the last operation's phase made one-based, so it relies on the operations being in
// phase order. Zero means there are none, and the constructor then falls back to the stored steps.
std::int32_t FasiDelleOperazioni() {
  if (!OperazioniFase.empty()) return DaUno(OperazioniFase.back().fase);
  return 0;
}

bool DiDiminuzioneValle() { return Lavoro.normativa == NORMATIVA_NTC2018 && OpzioniAnalisi.riduzioneValle != 0; }

}  // namespace

TfrmRisultatiVerifica::TfrmRisultatiVerifica(QWidget* owner, const std::int32_t* passo)
    : TRisultatiParatia(owner, SpecVerifica(), true, kCianoChiaro, kVerdePallido, RigheSeconde(), "Spostamento",
                        602) {
  // Without phase operations there is no last phase to count from: the
  // steps are numbered as stored.
  NumeroFasi = FasiDelleOperazioni();
  // Never below 1, because the title takes Passo modulo this number. It is settled before SetPasso
  // so that the title finds it valid.
  if (NumeroFasi <= 0) NumeroFasi = std::max(NumeroPassi(), 1);
  TestoInUnita(profondita->Etichetta("lbl2", "Spostamento"), DidascaliaQuota);
  SetPasso(passo);
  frmRisultatiVerifica.Set(this);
}

void TfrmRisultatiVerifica::AggiornaTitolo() {
  const PASSO_ANALISI* p = GetPasso(Passo);
  const bool en = English();
  std::string t;
  if (PassiPerFasi()) {
    // The phase number wraps at NumeroFasi: with 4 phases, step index 5 gives 5 % 4 + 1 = 2, the
    // second phase again.
    t = (en ? "Phase " : "Fase ") + std::to_string(Passo % NumeroFasi + 1);
    // In the display units, as the graphics window's title gives the depth.
    if (p) t += " - h=" + Numero(p->AltezzaScavo, LUNG1, 2) + " " + UnitSymbol(LUNG1) + " ";
  } else {
    t = (en ? "Combination " : "Combinazione ") + std::to_string(Passo + 1);
  }
  if (p) t += SiglaTipo(*p) + (IsPassoConSisma(Passo) ? (en ? "  -SEISMIC" : "  -SISMICA") : " ");
  ImpostaTesto(Panel5, t);
}

void TfrmRisultatiVerifica::AggiornaSpostamento() {
  const std::optional<EstremoPasso> u = MassimoPasso(DIAGRAMMA_SPOSTAMENTI, Passo);
  profondita->Valore("Spostamento", u ? Numero(u->valore, LUNG2, 3) : kNonApplicabile);
  // The displacement and its depth can fail separately: a node index without a stored depth still
  // shows the value, with only the depth not applicable.
  const double* quota = u ? Elemento(RisultatiAnalisi.QuoteNodi, u->nodo) : nullptr;
  profondita->Secondo("Spostamento", quota ? Numero(*quota * 0.01, LUNG1, 3) : kNonApplicabile);
}

void TfrmRisultatiVerifica::Aggiorna() {
  AggiornaTitolo();
  AggiornaForze();
  AggiornaSpostamento();
  PannelloValori& d = *profondita;
  const PASSO_ANALISI* p = GetPasso(Passo);
  d.Valore("Infissione", Numero(Dimensioni.infissione, LUNG1, 3));
  const bool diminuzione = DiDiminuzioneValle();
  d.Didascalia("Abbassamento", diminuzione ? "Diminuzione quota valle (NTC2018 - par 6.5.2.2) " + UnitLabel(LUNG1) : "");
  // Cleared before the step is tested, so the early return below can't leave the previous step's
  // lowering on show.
  d.Valore("Abbassamento", "");
  if (!p) {
    for (const char* r : {"Nullo", "Inversione", "Rotazione", "Plasticizzate"}) d.Valore(r, kNonApplicabile);
    stabilita->Valore("Stabilita", kNonApplicabile);
    return;
  }
  d.Valore("Nullo", Numero(p->QuotaPuntoNullo(), LUNG1, 3));
  d.Valore("Inversione", Numero(p->QuotaInversione(), LUNG1, 3));
  d.Valore("Rotazione", Numero(p->QuotaCentroRotazione(), LUNG1, 3));
  const double a = p->ReazioneMolleMassima(), b = p->ReazioneMolle();
  // Mobilised spring reaction as a percentage of the largest available: 30 out of 120 gives 25.
  // When the maximum is 0.1 or less in size the division would be meaningless, and 100 is shown.
  const double rapporto = std::fabs(a) > 0.1 ? b / a * 100 : 100;
  d.Valore("Plasticizzate",
           Numero(p->PercentualeMolleSnervate(), UDIM, 2) + "(" + Numero(rapporto, UDIM, 2) + ")");
  if (diminuzione) d.Valore("Abbassamento", Numero(p->AbbassamentoValle(), LUNG1, 2));
  AggiornaStabilita();
}
