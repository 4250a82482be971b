/*
 * Shows the forces on the wall, a second panel of values chosen by the derived window and the
 * global stability factor, for one step at a time. The constructor builds the three panels from
 * row tables, and the refresh methods find the same rows by name. They read the stored results for
 * Passo anew on each call and write a placeholder where a result is missing. The verifica_ flag
 * decides whether the constraint and prop rows take part.
 */
#include "results/RisultatiParatia.h"

#include <QLabel>
#include <QVBoxLayout>

#include "controls/Zu_segueunita.h"
#include "model/Dati.h"
#include "model/Estremi.h"
#include "model/Risultati.h"
#include "model/RisultatiPassi.h"
#include "model/Stabilita.h"
#include "model/Tiranti.h"
#include "model/U_defcombinazioni.h"
#include "results/PannelloValori.h"
#include "results/RisultatiComuni.h"

namespace {

// The first string of each row is the key that AggiornaForze writes to. Rename it in both places:
// text for a key without labels is dropped silently.
const std::vector<TestiRiga>& RigheForze() {
  static const std::vector<TestiRiga> righe = {
      {"Spinta", "Spinta sulla paratia ", "Wall thrust ", FORZA1},
      {"Carichi", "Carichi esterni ", "Loads external ", FORZA1},
      {"Falda", "Spinta falda ", "Water pressure ", FORZA1},
      {"Passiva", "Resistenza passiva ", "Passive resistance ", FORZA1},
      {"Controspinta", "Controspinta ", "Counterthrust ", FORZA1},
      {"Tiranti", "Sforzo tiranti ", "Resultant of the anchors' reactions ", FORZA1},
      {"Vincoli", "Reazioni vincolari ", "Resultant of the constraints' reactions ", FORZA1},
      {"Puntoni", "Reazioni puntoni ", "Resultant of the props' reactions ", FORZA1},
  };
  return righe;
}

// The force goes in the row's first value with one decimal, its level in the second with the
// decimals the caller asks for.
void Scrivi(PannelloValori& p, const std::string& riga, RisultanteParete r, int decimaliQuota) {
  p.Valore(riga, Numero(r.valore, FORZA1, 1));
  p.Secondo(riga, Numero(r.quota, LUNG1, decimaliQuota));
}

void Manca(PannelloValori& p, const std::string& riga) {
  p.Valore(riga, kNonApplicabile);
  p.Secondo(riga, kNonApplicabile);
}

}  // namespace

TRisultatiParatia::TRisultatiParatia(QWidget* owner, FormSpec form, bool verifica, TColor coloreForze,
                                     TColor coloreSeconda, const std::vector<TestiRiga>& seconda,
                                     const std::string& doppia, int help)
    : TFinestraPasso(owner, std::move(form), ModoPasso::SegueGrafica), verifica_(verifica) {
  CostruisciCorpo(
      [&](QWidget* corpo, QVBoxLayout* colonna) {
        Panel5 = new QLabel(corpo);
        Panel5->setObjectName(QStringLiteral("Panel5"));
        Panel5->setAlignment(Qt::AlignCenter);
        Panel5->setMinimumHeight(24);
        ColoraSfondo(Panel5, kGialloPallido);
        ColoraTesto(Panel5, kMarrone);
        QFont f = Panel5->font();
        f.setBold(true);
        Panel5->setFont(f);
        colonna->addWidget(Panel5);
        forze = new PannelloValori(corpo, QStringLiteral("PannelloForze"), coloreForze);
        for (const TestiRiga& r : RigheForze()) {
          // Without `verifica` the prop row is never created, whereas the constraint row is
          // created and then hidden below.
          if (!verifica && r.nome == "Puntoni") continue;
          forze->Riga(r.nome, T(r), true);
          Didascalia(*forze, r);
          // Passed as a function, not as finished text, because the caption contains the label of
          // the current length unit.
          TestoInUnita(forze->Etichetta("lbl2", r.nome), DidascaliaQuota);
        }
        forze->MostraRiga("Vincoli", verifica);
        colonna->addWidget(forze);
        profondita = new PannelloValori(corpo, QStringLiteral("PannelloProfondita"), coloreSeconda);
        for (const TestiRiga& r : seconda) {
          // Only the row whose name equals `doppia` gets a second caption and value.
          profondita->Riga(r.nome, T(r), r.nome == doppia);
          Didascalia(*profondita, r);
        }
        colonna->addWidget(profondita);
        stabilita = new PannelloValori(corpo, QStringLiteral("PannelloStabilita"), kGialloPallido);
        stabilita->Riga("Stabilita",
                        English() ? "Safety factor stability " : "Coeff. sicurezza stabilità globale");
        colonna->addWidget(stabilita);
      });
  // Must follow CostruisciCorpo, which creates the bar this button is added to.
  AggiungiHelp(help);
}

void TRisultatiParatia::Didascalia(PannelloValori& pannello, const TestiRiga& r) {
  // `r` is copied into the function, so the caption does not depend on the caller's table staying
  // alive. A row without a unit keeps the plain text that Riga gave it.
  if (r.unita) TestoInUnita(pannello.Etichetta("lbl", r.nome), [this, r] { return T(r) + UnitLabel(*r.unita); });
}

std::string TRisultatiParatia::SiglaTipo(const PASSO_ANALISI& p) {
  // Relies on the order of the code constants: from NORMATIVA_DM88_SL upwards the type is shown in
  // brackets, below it a single blank is returned.
  return Lavoro.normativa >= NORMATIVA_DM88_SL ? " [" + p.GetTipoSigla() + "]" : " ";
}

void TRisultatiParatia::AggiornaForze() {
  const PASSO_ANALISI* p = GetPasso(Passo);
  PannelloValori& f = *forze;
  if (!p) {
    // Covers all rows of the table, so no force of the previous step stays on screen; a row that
    // was not created is skipped by the null test in ImpostaTesto.
    for (const TestiRiga& r : RigheForze()) Manca(f, r.nome);
    return;
  }
  Scrivi(f, "Spinta", {p->Spinta, p->QuotaSpinta}, 3);
  Scrivi(f, "Carichi", p->CarichiEsterni(), 3);
  // The placeholder goes in first and is overwritten only when the step has a water thrust, whose
  // x is the force and y its level.
  Manca(f, "Falda");
  if (const std::optional<cPoint2D> w = GetSpintaFalda(Passo)) Scrivi(f, "Falda", {w->x, w->y}, 1);
  Scrivi(f, "Passiva", {p->ResistenzaPassiva, p->QuotaResistenzaPassiva}, 3);
  Scrivi(f, "Controspinta", {p->Controspinta, p->QuotaControspinta}, 3);
  // With no anchors defined the row shows the placeholder instead of a zero force; the props below
  // follow the same rule.
  if (FileTiranti.Count() > 0)
    Scrivi(f, "Tiranti", p->TiroTiranti(), 3);
  else
    Manca(f, "Tiranti");
  // The remaining rows are hidden or absent in this case, so there is nothing to write.
  if (!verifica_) return;
  Scrivi(f, "Vincoli", p->ReazioniVincoli(), 2);
  if (Lavoro.nPuntoni > 0)
    Scrivi(f, "Puntoni", p->ReazioniPuntoni(), 2);
  else
    Manca(f, "Puntoni");
}

void TRisultatiParatia::AggiornaStabilita() {
  const CERCHIO_CRITICO* c = CerchioConStrisce(Passo);
  std::string testo = c ? Numero(c->FS, UDIM, 3) : kNonApplicabile;
  // Three outcomes: no circle gives "---", a circle on a step without the stability check gives
  // "--", otherwise the factor appears with three decimals. The test on `c` keeps the first case
  // from being replaced by the second.
  if (c && !PassoConStabilita(Passo)) testo = kNonVerificato;
  stabilita->Valore("Stabilita", testo);
}
