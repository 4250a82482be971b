#include "results/U_frmrisversezmuro.h"

#include <QLabel>

#include "controls/Zugrid.h"
#include "drawing/DisegnaArmature.h"
#include "foundation/Zu_utility.h"
#include "model/Risultati.h"
#include "model/RisultatiPassi.h"
#include "model/Verificasezione.h"
#include "results/RisultatiComuni.h"

TSingleWindow<TfrmRisVerSezMuro> frmRisVerSezMuro;

namespace {

using V = VERIFICA_SEZIONE;

FormSpec SpecRisVerSezMuro() {
  return {.name = "frmRisVerSezMuro",
          .caption = {"Risultati verifiche sezioni muro", "Results reinforcement verification wall"},
          .kind = kDataWindow,
          .pages = {{"TabSheet1", {"Flessione", "Bending"}},
                    {"TabSheet2", {"Taglio", "Shear"}},
                    {"TabSheet3", {"Taglio 96", "Shear 96"}},
                    {"TabSheet4", {"Tensioni flessione", "Stress"}}},
          .size = QSize(720, 420),
          .flags = Qt::Tool | Qt::WindowStaysOnTopHint};
}

ColonnaRisultato NrMuro() { return {"N°", "", TINT, UDIM, 2, taCenter, 40}; }
ColonnaRisultato ColMuro(const char* h, TipoUnita u, int d, int larghezza) {
  return {h, "", TSTRING, u, d, taRightJustify, larghezza};
}

}  // namespace

TfrmRisVerSezMuro::TfrmRisVerSezMuro(QWidget* owner, std::int32_t passo, std::int32_t inviluppo,
                                     DisegnaArmature* armature)
    : TVerificheSezioni(owner, SpecRisVerSezMuro(), 1, armature), Quote(GetNodiMuro()) {
  ImpostaGriglie();
  for (ZUGrid* g : griglie) g->SetDataRowCount(int(Quote.size()));
  SetPasso(passo, inviluppo);
}

void TfrmRisVerSezMuro::ImpostaGriglie() {
  DefinisciColonne(*griglie[kFlessione], *this,
                   {NrMuro(), ColMuro("y ", LUNG1, 2, 50), ColMuro("N ", FORZA1, 0, 65), ColMuro("M ", MOMENTO, 0, 65),
                    ColMuro("Nu ", FORZA1, 0, 65), ColMuro("Mu ", MOMENTO, 0, 65), ColMuro("Fs", UDIM, 2, 65),
                    ColMuro("afi", AREA, 2, 65), ColMuro("afs ", AREA, 2, 65)});
  DefinisciColonne(*griglie[kTaglio], *this,
                   {NrMuro(), ColMuro("Y ", LUNG1, 2, 80), ColMuro("T", FORZA1, 0, 80), ColMuro("VRcd ", FORZA1, 0, 80),
                    ColMuro("VRsd ", FORZA1, 0, 80), ColMuro("VRd ", FORZA1, 0, 80), ColMuro("Fs", UDIM, 2, 80),
                    ColMuro("ctg(theta)", UDIM, 2, 60)});
  DefinisciColonne(*griglie[kTaglio96], *this,
                   {NrMuro(), ColMuro("Y ", LUNG1, 2, 80), ColMuro("T ", FORZA1, 0, 80), ColMuro("Vcd ", FORZA1, 0, 80),
                    ColMuro("Vwd ", FORZA1, 0, 80), ColMuro("Vrd ", FORZA1, 0, 80), ColMuro("Fs ", UDIM, 2, 80)});
  DefinisciColonne(*griglie[kTensioni], *this,
                   {NrMuro(), ColMuro("Y ", LUNG1, 2, 50), ColMuro("sc ", PRESS1, 2, 75), ColMuro("sfs ", PRESS1, 2, 75),
                    ColMuro("sfi ", PRESS1, 2, 75), ColMuro("tc ", PRESS1, 2, 75), ColMuro("afi ", AREA, 2, 75),
                    ColMuro("afs ", AREA, 2, 75)});
  StileVerifiche();
}

std::string TfrmRisVerSezMuro::Didascalia() const {
  if (Passo < 0) return std::string("Inviluppo") + (Inviluppo == kInviluppoSLU ? " SLU" : " SLE");
  const PASSO_ANALISI* p = GetPasso(Passo);
  return p ? p->GetNome(Passo) : std::string(kNonApplicabile);
}

void TfrmRisVerSezMuro::ImpostaPannelli() {
  ImpostaTesto(ValoreCls, kNonApplicabile);
  ImpostaTesto(ValoreFerro, kNonApplicabile);
  if (Passo < 0) return;
  ScriviLimite(ValoreCls, Materiali.sigmaCls);
  ScriviLimite(ValoreFerro, Materiali.sigmaFerro);
}

void TfrmRisVerSezMuro::btPrecClick() {
  std::int32_t k = std::max(Passo, 0);
  PrevIndex(k, NumeroPassi());
  SetPasso(k, kNessunInviluppo);
}

void TfrmRisVerSezMuro::btSuccClick() {
  std::int32_t k = Passo;
  NextIndex(k, NumeroPassi());
  SetPasso(k, kNessunInviluppo);
}

void TfrmRisVerSezMuro::Cella(int scheda, int c, int r, QVariant& v) {
  if (c == 1) {
    v = r;
    return;
  }
  griglie[std::size_t(scheda)]->SetColorFont(c, clBlack);
  if (c == 2) {
    v = ::Cella(Elemento(Quote, r - 1), LUNG1, 2);
    return;
  }
  const RigaVerifica riga = Riga(r - 1);
  switch (scheda) {
    case kFlessione: Flessione(c, riga, v); return;
    case kTaglio: Taglio(c, riga, v); return;
    case kTaglio96: Taglio96(c, riga, v); return;
    default: Tensioni(c, riga, v); return;
  }
}

void TfrmRisVerSezMuro::Flessione(int c, const RigaVerifica& riga, QVariant& v) {
  const SOLLECITAZIONI_NODO* s = riga.sollecitazioni;
  const VERIFICA_SEZIONE* x = riga.verifica;
  switch (c) {
    case 3: v = ::Cella(s ? &s->N : nullptr, FORZA1, 0); return;
    case 4: v = ::Cella(s ? &s->M : nullptr, MOMENTO, 0); return;
    case 5: v = CellaVerifica(x, &V::Nu, FORZA1, 0); return;
    case 6: v = CellaVerifica(x, &V::Mu, MOMENTO, 0); return;
    case 7:
      if (PassoEsercizio()) {
        v = ::Cella(kNonApplicabile);
        return;
      }
      if (x && FsFallito(x->FsFlessione)) griglie[kFlessione]->SetColorFont(c, kRossoFallito);
      v = CellaVerifica(x, &V::FsFlessione, UDIM, 2);
      return;
    case 8: v = CellaVerifica(x, &V::AreaFaccia2, AREA, 2); return;
    default: v = CellaVerifica(x, &V::AreaFaccia1, AREA, 2); return;
  }
}

void TfrmRisVerSezMuro::Taglio(int c, const RigaVerifica& riga, QVariant& v) {
  const VERIFICA_SEZIONE* x = riga.verifica;
  if (c == 3) {
    v = ::Cella(riga.sollecitazioni ? &riga.sollecitazioni->T : nullptr, FORZA1, 0);
    return;
  }
  if (PassoEsercizio()) {
    v = ::Cella(kNonApplicabile);
    return;
  }
  switch (c) {
    case 4: v = CellaVerifica(x, &V::VRcd, FORZA1, 2); return;
    case 5: v = CellaVerifica(x, &V::VRsd, FORZA1, 2); return;
    case 6: v = CellaVerifica(x, &V::riservato15, FORZA1, 2); return;
    case 7:
      if (x && FsFallito(x->FsTaglio)) griglie[kTaglio]->SetColorFont(c, kRossoFallito);
      v = CellaVerifica(x, &V::FsTaglio, UDIM, 2);
      return;
    default:
      // The strut angle exists only where the stirrups carry shear.
      v = x && x->VRsd != 0 ? CellaVerifica(x, &V::CotTheta, UDIM, 2) : ::Cella(kNonApplicabile);
      return;
  }
}

void TfrmRisVerSezMuro::Taglio96(int c, const RigaVerifica& riga, QVariant& v) {
  const VERIFICA_SEZIONE* x = riga.verifica;
  switch (c) {
    case 3: v = ::Cella(riga.sollecitazioni ? &riga.sollecitazioni->T : nullptr, FORZA1, 0); return;
    case 4: v = CellaVerifica(x, &V::Vcd, FORZA1, 0); return;
    case 5: v = CellaVerifica(x, &V::Vwd, FORZA1, 0); return;
    case 6: v = CellaVerifica(x, &V::VRd, FORZA1, 0); return;
    default:
      if (x && FsFallito(x->FsTaglio)) griglie[kTaglio96]->SetColorFont(c, kRossoFallito);
      v = CellaVerifica(x, &V::FsTaglio, UDIM, 2);
      return;
  }
}

void TfrmRisVerSezMuro::Tensioni(int c, const RigaVerifica& riga, QVariant& v) {
  struct Colonna {
    double V::*campo;
    const double* limite;  // null: never red
  };
  const Colonna colonne[6] = {{&V::SigmaC, &Materiali.sigmaCls}, {&V::SigmaF2, &Materiali.sigmaFerro},
                              {&V::SigmaF, &Materiali.sigmaFerro}, {&V::Tau, &Materiali.tauC1},
                              {&V::AreaFaccia2, nullptr},          {&V::AreaFaccia1, nullptr}};
  if (c < 3 || c > 8) return;
  const Colonna& col = colonne[c - 3];
  const VERIFICA_SEZIONE* x = riga.verifica;
  v = CellaVerifica(x, col.campo, col.limite ? PRESS1 : AREA, 2);
  if (!x || !col.limite) return;
  if (Passo < 0 ? x->Utilizzo > 1.0 : x->*col.campo > *col.limite)
    griglie[kTensioni]->SetColorFont(c, kRossoFallito);
}
