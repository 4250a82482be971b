/*
 * Shows the rigid-body check of one step in two panels, the overall result above and the part due
 * to earth and water below. The constructor builds the rows under string keys, and Aggiorna writes
 * each value by the same key, so a key changed in one place must be changed in the other. Safety
 * factors and overall moments are read as stored, while the partial moments are worked out here by
 * Momenti from the resultants and their depths.
 */
#include "results/U_frmdettaglispinta.h"

#include <QVBoxLayout>
#include <cmath>

#include "model/Dati.h"
#include "model/Estremi.h"
#include "model/Risultati.h"
#include "model/RisultatiMemorizzati.h"
#include "model/RisultatiPassi.h"
#include "results/PannelloValori.h"
#include "results/RisultatiComuni.h"

TSingleWindow<TfrmDettagliSpinta> frmDettagliSpinta;

namespace {

FormSpec SpecDettagliSpinta() {
  return {.name = "frmDettagliSpinta",
          .caption = {"Dettagli Spinta", "Details"},
          .kind = kDataWindow,
          .size = QSize(462, 318),
          .flags = Qt::Tool | Qt::WindowStaysOnTopHint};
}

constexpr TColor kSfondoComplessivi = 14548957;
// A water thrust smaller than this (kg per metre) is no water thrust: the
// step has no water records, or the project no water table.
constexpr double kSpintaAcquaNulla = 1e-9;
constexpr TColor kSfondoParziali = 14675967;

std::string ConUnitaValore(double v, TipoUnita u, int d) { return RigaValore("", v, u, d); }

// The partial moments about the toe of a wall of length L: the active thrust
// overturns and the passive resistance stabilises; the water thrust
// overturns when it pushes downhill and stabilises when it pushes back.
struct MomentiParziali {
  double ribaltante = 0;
  double stabilizzante = 0;
};
// Depths run from the top of the wall, so the lever arm about the toe is L minus the depth. With L
// = 10, a thrust of 100 at depth 6 overturns with 100 * 4 = 400, and a resistance of 150 at depth
// 8 stabilises with 150 * 2 = 300.
MomentiParziali Momenti(const CORPO_RIGIDO& c, cPoint2D acqua, double L) {
  MomentiParziali m{c.S * (L - c.YS), c.R * (L - c.YR)};
  // The product keeps the sign of the water thrust: -20 at depth 7 with L = 10 gives -60, and
  // subtracting it below raises the stabilising moment by 60. Both moments thus grow by positive
  // amounts.
  const double w = acqua.x * (L - acqua.y);
  if (acqua.x >= 0)
    m.ribaltante += w;
  else
    m.stabilizzante -= w;
  return m;
}

}  // namespace

TfrmDettagliSpinta::TfrmDettagliSpinta(QWidget* owner)
    : TFinestraPasso(owner, SpecDettagliSpinta(), ModoPasso::Autonoma) {
  const bool en = English();
  CostruisciCorpo(
      [&](QWidget* corpo, QVBoxLayout* colonna) {
        complessivi = new PannelloValori(
            corpo, QStringLiteral("GroupBox1"), kSfondoComplessivi,
            en ? "Global result (pressure+anchor+constraint+prop+load)"
               : "  Risultati complessivi (spinte e resistenze terreno + contributo di tiranti, puntoni, "
                 "vincoli, carichi)  ");
        complessivi->Riga("FsRibaltamento", en ? "Overturning safety coefficient" : "Fattore sicurezza ribaltamento");
        complessivi->Riga("FsScorrimento", en ? "Sliding safety coefficient" : "Fattore sicurezza scorrimento");
        complessivi->Riga("Mr", en ? "Overturning moment" : "Momento ribaltante");
        complessivi->Riga("Ms", en ? "Stabilizing moment" : "Momento stabilizzante");
        colonna->addWidget(complessivi);
        parziali = new PannelloValori(corpo, QStringLiteral("GroupBox2"), kSfondoParziali,
                                      en ? "Partial result (pressure)"
                                         : "  Risultati parziali (spinte e resistenze terreno, spinta falda)  ");
        parziali->Riga("FsRibaltamentoP", "Fattore sicurezza ribaltamento");
        parziali->Riga("FsScorrimentoP", "Fattore sicurezza scorrimento");
        // The rows built with true are the three resultants, whose depths Aggiorna writes through
        // Secondo.
        parziali->Riga("Sa", "Risultante spinta attiva da monte", true);
        parziali->Riga("Sp", "Risultante resistenza passiva da  valle", true);
        parziali->Riga("W", "Spinta falda", true);
        parziali->Riga("MrP", "Momento ribaltante");
        parziali->Riga("MsP", "Momento stabilizzante");
        colonna->addWidget(parziali);
      },
      false);
  // Must follow the building of the body, because Aggiorna writes through the panel pointers set
  // there.
  MostraPasso(0);
  frmDettagliSpinta.Set(this);
}

// Steps count from 0 inside and from 1 on screen, so Passo 2 reads "3 - " and the type code;
// without a stored step the code is left out.
std::string TfrmDettagliSpinta::TestoContatore() const {
  const PASSO_ANALISI* p = GetPasso(Passo);
  return std::to_string(Passo + 1) + " - " + (p ? p->GetTipoSigla() : std::string());
}

void TfrmDettagliSpinta::Aggiorna() {
  const CORPO_RIGIDO* c = CorpoRigidoGiudicato(Passo);
  // With no result for the step every row is overwritten, so that no figure of the step shown
  // before remains.
  if (!c) {
    for (const char* r : {"FsRibaltamento", "FsScorrimento", "Mr", "Ms"}) complessivi->Valore(r, kNonApplicabile);
    for (const char* r : {"FsRibaltamentoP", "FsScorrimentoP", "Sa", "Sp", "W", "MrP", "MsP"}) {
      parziali->Valore(r, kNonApplicabile);
      parziali->Secondo(r, kNonApplicabile);
    }
    return;
  }
  complessivi->Valore("FsRibaltamento", Numero(c->FSRibaltamento, UDIM, 3));
  complessivi->Valore("FsScorrimento", Numero(c->FSScorrimento, UDIM, 3));
  complessivi->Valore("Mr", ConUnitaValore(c->Mr, MOMENTO, 2));
  complessivi->Valore("Ms", ConUnitaValore(c->Ms, MOMENTO, 2));
  // These factors are the stored ones, not ratios of the partial moments shown further down.
  parziali->Valore("FsRibaltamentoP", Numero(c->FSRibaltamentoSpinte, UDIM, 3));
  parziali->Valore("FsScorrimentoP", Numero(c->FSScorrimentoSpinte, UDIM, 3));
  parziali->Valore("Sa", ConUnitaValore(c->S, FORZA1, 2));
  parziali->Secondo("Sa", ConUnitaValore(c->YS, LUNG1, 2));
  parziali->Valore("Sp", ConUnitaValore(c->R, FORZA1, 2));
  parziali->Secondo("Sp", ConUnitaValore(c->YR, LUNG1, 2));
  const cPoint2D acqua = GetSpintaFalda(Passo).value_or(cPoint2D());
  // Tested on the absolute value because a thrust that pushes back is negative and must still be
  // shown.
  const bool senzaAcqua = std::fabs(acqua.x) < kSpintaAcquaNulla;
  parziali->Valore("W", senzaAcqua ? kNonApplicabile : ConUnitaValore(acqua.x, FORZA1, 2));
  parziali->Secondo("W", senzaAcqua ? kNonApplicabile : ConUnitaValore(acqua.y, LUNG1, 2));
  // The wall length is the height above ground plus the embedment: 6 and 4 give L = 10. It has to
  // share the origin and unit of the depths YS, YR and acqua.y.
  const MomentiParziali m = Momenti(*c, acqua, Dimensioni.altezzaFuoriTerra + Dimensioni.infissione);
  parziali->Valore("MrP", ConUnitaValore(m.ribaltante, MOMENTO, 2));
  parziali->Valore("MsP", ConUnitaValore(m.stabilizzante, MOMENTO, 2));
}
