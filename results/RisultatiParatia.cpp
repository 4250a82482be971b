#include "results/RisultatiParatia.h"

#include <QLabel>
#include <QVBoxLayout>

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

const std::vector<TestiRiga>& RigheForze() {
  static const std::vector<TestiRiga> righe = {
      {"Spinta", "Spinta sulla paratia ", "Wall thrust "},
      {"Carichi", "Carichi esterni ", "Loads external "},
      {"Falda", "Spinta falda ", "Water pressure "},
      {"Passiva", "Resistenza passiva ", "Passive resistance "},
      {"Controspinta", "Controspinta ", "Counterthrust "},
      {"Tiranti", "Sforzo tiranti ", "Resultant of the anchors' reactions "},
      {"Vincoli", "Reazioni vincolari ", "Resultant of the constraints' reactions "},
      {"Puntoni", "Reazioni puntoni ", "Resultant of the props' reactions "},
  };
  return righe;
}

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
        const std::string y = DidascaliaQuota();
        for (const TestiRiga& r : RigheForze()) {
          if (!verifica && r.nome == "Puntoni") continue;
          forze->Riga(r.nome, ConUnita(T(r), FORZA1), true);
          ImpostaTesto(forze->Etichetta("lbl2", r.nome), y);
        }
        forze->MostraRiga("Vincoli", verifica);
        colonna->addWidget(forze);
        profondita = new PannelloValori(corpo, QStringLiteral("PannelloProfondita"), coloreSeconda);
        for (const TestiRiga& r : seconda) profondita->Riga(r.nome, T(r), r.nome == doppia);
        colonna->addWidget(profondita);
        stabilita = new PannelloValori(corpo, QStringLiteral("PannelloStabilita"), kGialloPallido);
        stabilita->Riga("Stabilita",
                        English() ? "Safety factor stability " : "Coeff. sicurezza stabilità globale");
        colonna->addWidget(stabilita);
      });
  AggiungiHelp(help);
}

std::string TRisultatiParatia::SiglaTipo(const PASSO_ANALISI& p) {
  return Lavoro.normativa >= NORMATIVA_DM88_SL ? " [" + p.GetTipoSigla() + "]" : " ";
}

void TRisultatiParatia::AggiornaForze() {
  const PASSO_ANALISI* p = GetPasso(Passo);
  PannelloValori& f = *forze;
  if (!p) {
    for (const TestiRiga& r : RigheForze()) Manca(f, r.nome);
    return;
  }
  Scrivi(f, "Spinta", {p->Spinta, p->QuotaSpinta}, 3);
  Scrivi(f, "Carichi", p->CarichiEsterni(), 3);
  Manca(f, "Falda");
  if (const std::optional<cPoint2D> w = GetSpintaFalda(Passo)) Scrivi(f, "Falda", {w->x, w->y}, 1);
  Scrivi(f, "Passiva", {p->ResistenzaPassiva, p->QuotaResistenzaPassiva}, 3);
  Scrivi(f, "Controspinta", {p->Controspinta, p->QuotaControspinta}, 3);
  if (FileTiranti.Count() > 0)
    Scrivi(f, "Tiranti", p->TiroTiranti(), 3);
  else
    Manca(f, "Tiranti");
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
  if (c && !PassoConStabilita(Passo)) testo = kNonVerificato;
  stabilita->Valore("Stabilita", testo);
}
