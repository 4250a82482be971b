/*
 * Fills the four check grids of a wall's stem, one row per node level, for a single step or an
 * envelope. The constructor reads the levels, lays out the columns, sizes the grids and then
 * selects the step. Cells are produced one at a time: Cella answers the level column itself,
 * fetches the row's record and hands the other columns to the method of the tab concerned. The
 * column numbers used there depend on the order in which ImpostaGriglie declares the columns.
 */
#include "results/U_frmrisversezmuro.h"

#include <QLabel>

#include "controls/Zu_segueunita.h"
#include "controls/Zugrid.h"
#include "drawing/DisegnaArmature.h"
#include "foundation/Zu_utility.h"
#include "model/Risultati.h"
#include "model/RisultatiPassi.h"
#include "model/Verificasezione.h"
#include "results/RisultatiComuni.h"

TSingleWindow<TfrmRisVerSezMuro> frmRisVerSezMuro;

using V = VERIFICA_SEZIONE;

TfrmRisVerSezMuro::TfrmRisVerSezMuro(QWidget* owner, std::int32_t passo, std::int32_t inviluppo,
                                     DisegnaArmature* armature)
    : TVerificheSezioni(owner,
                        Forma("frmRisVerSezMuro",
                              {"Risultati verifiche sezioni muro", "Results reinforcement verification wall"}, 420),
                        1, armature),
      Quote(GetNodiMuro()) {
  ImpostaGriglie();
  // Every tab gets the same row count, one per level in Quote. ImpostaRighe is empty in this
  // class, so a change of step leaves the count as set here.
  for (ZUGrid* g : griglie) g->SetDataRowCount(int(Quote.size()));
  SetPasso(passo, inviluppo);
  // The limits beside the grids name their unit.
  SegueUnita(this, [this] { ImpostaPannelli(); });
}

// Columns count from 1: the check number is 1, the level 2, and the tab's own figures start at 3.
// Moving or inserting a column means changing the case numbers of the matching cell method too.
void TfrmRisVerSezMuro::ImpostaGriglie() {
  DefinisciScheda(kFlessione, {NrVerifica(), Col("y ", LUNG1, 2, 50), Col("N ", FORZA1, 0, 65),
                               Col("M ", MOMENTO, 0, 65), ColVerifica("Nu ", FORZA1, 0, 65),
                               ColVerifica("Mu ", MOMENTO, 0, 65), ColVerifica("Fs", UDIM, 2, 65),
                               ColVerifica("afi", AREA, 2, 65), ColVerifica("afs ", AREA, 2, 65)});
  DefinisciScheda(kTaglio, {NrVerifica(), Col("Y ", LUNG1, 2, 80), Col("T", FORZA1, 0, 80),
                            ColVerifica("VRcd ", FORZA1, 0, 80), ColVerifica("VRsd ", FORZA1, 0, 80),
                            ColVerifica("VRd ", FORZA1, 0, 80), ColVerifica("Fs", UDIM, 2, 80),
                            ColVerifica("ctg(theta)", UDIM, 2, 60)});
  DefinisciScheda(kTaglio96, {NrVerifica(), Col("Y ", LUNG1, 2, 80), Col("T ", FORZA1, 0, 80),
                              ColVerifica("Vcd ", FORZA1, 0, 80), ColVerifica("Vwd ", FORZA1, 0, 80),
                              ColVerifica("Vrd ", FORZA1, 0, 80), ColVerifica("Fs ", UDIM, 2, 80)});
  // From column 3 on, the order must match the table in Tensioni, which is indexed by column.
  DefinisciScheda(kTensioni, {NrVerifica(), Col("Y ", LUNG1, 2, 50), ColVerifica("sc ", PRESS1, 2, 75),
                              ColVerifica("sfs ", PRESS1, 2, 75), ColVerifica("sfi ", PRESS1, 2, 75),
                              ColVerifica("tc ", PRESS1, 2, 75), ColVerifica("afi ", AREA, 2, 75),
                              ColVerifica("afs ", AREA, 2, 75)});
  StileVerifiche();
}

std::string TfrmRisVerSezMuro::Didascalia() const {
  const PASSO_ANALISI* p = GetPasso(Passo);
  return p ? p->GetNome(Passo) : std::string(kNonApplicabile);
}

void TfrmRisVerSezMuro::ImpostaPannelli() {
  // Both limits are cleared first, so the early return below cannot leave those of the step shown
  // before.
  ImpostaTesto(ValoreCls, kNonApplicabile);
  ImpostaTesto(ValoreFerro, kNonApplicabile);
  // An envelope has no single limit; nothing of a skipped step was judged.
  if (Passo < 0 || PassoNonVerificato()) return;
  ScriviLimite(ValoreCls, Materiali.sigmaCls);
  ScriviLimite(ValoreFerro, Materiali.sigmaFerro);
}

void TfrmRisVerSezMuro::btPrecClick() {
  // Passo is negative while an envelope is shown; stepping back then starts from step 0.
  std::int32_t k = std::max(Passo, 0);
  PrevIndex(k, NumeroPassi());
  SetPasso(k, kNessunInviluppo);
}

void TfrmRisVerSezMuro::btSuccClick() {
  std::int32_t k = Passo;
  NextIndex(k, NumeroPassi());
  // Stepping selects a single step, so an envelope on show is dropped.
  SetPasso(k, kNessunInviluppo);
}

void TfrmRisVerSezMuro::Cella(int scheda, int c, int r, QVariant& v) {
  // The level is the same on all four tabs and needs no check record. Grid rows count from 1 and
  // Quote from 0: row 1 shows Quote[0].
  if (c == 2) {
    v = ::Cella(Elemento(Quote, r - 1), LUNG1, 2);
    return;
  }
  const RigaVerifica riga = Riga(scheda, r - 1);
  switch (scheda) {
    case kFlessione: Flessione(c, riga, v); return;
    case kTaglio: Taglio(c, riga, v); return;
    case kTaglio96: Taglio96(c, riga, v); return;
    default: Tensioni(c, riga, v); return;
  }
}

void TfrmRisVerSezMuro::Flessione(int c, const RigaVerifica& riga, QVariant& v) {
  const SOLLECITAZIONI_NODO* s = riga.sollecitazioni;
  const VERIFICA_SEZIONE* x = riga.Verifica();
  switch (c) {
    case 3: v = ::Cella(s ? &s->N : nullptr, FORZA1, 0); return;
    case 4: v = ::Cella(s ? &s->M : nullptr, MOMENTO, 0); return;
    case 5: v = CellaVerifica(x, &V::Nu, FORZA1, 0); return;
    case 6: v = CellaVerifica(x, &V::Mu, MOMENTO, 0); return;
    // A service step has no ultimate safety factor to show.
    case 7: v = PassoEsercizio() ? ::Cella(kNonApplicabile) : CellaFs(kFlessione, c, x, &V::FsFlessione); return;
    case 8: v = CellaVerifica(x, &V::AreaFaccia2, AREA, 2); return;
    default: v = CellaVerifica(x, &V::AreaFaccia1, AREA, 2); return;
  }
}

void TfrmRisVerSezMuro::Taglio(int c, const RigaVerifica& riga, QVariant& v) {
  const VERIFICA_SEZIONE* x = riga.Verifica();
  if (c == 3) {
    v = ::Cella(riga.sollecitazioni ? &riga.sollecitazioni->T : nullptr, FORZA1, 0);
    return;
  }
  // The acting shear in column 3 is already written, so a service step still shows T while all its
  // resistance columns read as not applicable.
  if (PassoEsercizio()) {
    v = ::Cella(kNonApplicabile);
    return;
  }
  switch (c) {
    case 4: v = CellaVerifica(x, &V::VRcd, FORZA1, 2); return;
    case 5: v = CellaVerifica(x, &V::VRsd, FORZA1, 2); return;
    case 6: {
      // The resistance the factor was computed from, as the report gives it.
      const double vrd = x ? VRdMuro(*x) : 0.0;
      v = ::Cella(x ? &vrd : nullptr, FORZA1, 2);
      return;
    }
    case 7: v = CellaFs(kTaglio, c, x, &V::FsTaglio); return;
    default:
      // The strut angle exists only where the stirrups carry shear.
      v = x && x->VRsd != 0 ? CellaVerifica(x, &V::CotTheta, UDIM, 2) : ::Cella(kNonApplicabile);
      return;
  }
}

void TfrmRisVerSezMuro::Taglio96(int c, const RigaVerifica& riga, QVariant& v) {
  // Only the acting shear is taken from the stress record; the remaining columns come from
  // CellaTaglio96.
  v = c == 3 ? ::Cella(riga.sollecitazioni ? &riga.sollecitazioni->T : nullptr, FORZA1, 0)
             : CellaTaglio96(c, riga.Verifica());
}

void TfrmRisVerSezMuro::Tensioni(int c, const RigaVerifica& riga, QVariant& v) {
  struct Colonna {
    double V::*campo;
    // The pointer also picks the unit: columns with a limit are stresses in PRESS1, those without
    // are bar areas in AREA.
    const double* limite;  // null: never red
  };
  const Colonna colonne[6] = {{&V::SigmaC, &Materiali.sigmaCls}, {&V::SigmaF2, &Materiali.sigmaFerro},
                              {&V::SigmaF, &Materiali.sigmaFerro}, {&V::Tau, &Materiali.tauC1},
                              {&V::AreaFaccia2, nullptr},          {&V::AreaFaccia1, nullptr}};
  // Keeps the index below within the six entries: column 3 reads entry 0 and column 8 entry 5.
  // Column 6, for example, reads entry 3, Tau against tauC1.
  if (c < 3 || c > 8) return;
  const Colonna& col = colonne[c - 3];
  const VERIFICA_SEZIONE* x = riga.Verifica();
  v = CellaVerifica(x, col.campo, col.limite ? PRESS1 : AREA, 2);
  if (!x || !col.limite) return;
  if (TensioneFallita(*x, col.campo, *col.limite))
    griglie[kTensioni]->SetColorFont(c, kRossoFallito);
}
