/*
 * Fills the four tabs of section checks (bending, two forms of shear, stresses) and the limits
 * beside them, for one step or, when Passo is negative, for the envelope. The wall type and the
 * code in force decide which columns exist, which are hidden and which tabs are admitted. Grid row
 * r stands for node r - 1 + PrimoNodo() throughout, so row counts, cells and row selection must
 * keep using the same first node. Internal forces are multiplied by Interasse before display,
 * while check results are shown as stored.
 */
#include "results/U_frmrisversez.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <optional>
#include <string>

#include "controls/Zu_segueunita.h"
#include "controls/Zugrid.h"
#include "model/Armatura.h"
#include "model/Dati.h"
#include "model/Estremi.h"
#include "model/Risultati.h"
#include "model/RisultatiPassi.h"
#include "model/Tipologia.h"
#include "model/Verificasezione.h"
#include "results/AgganciRisultati.h"
#include "results/RisultatiComuni.h"
#include "section/Qor_verifica_armature.h"

TSingleWindow<TfrmRisVerSez> frmRisVerSez;

namespace {

// Which material limit a stress is compared with; a column marked kSenzaLimite is never coloured
// as failed.
enum Limite { kSenzaLimite, kLimiteCls, kLimiteTau, kLimiteFerro };

// One stress column from the sixth on: header, value and the limit it is
// checked against.
struct ColonnaTensione {
  const char* intestazione;
  // A pointer to member lets one cell routine serve every wall type: only the tables below differ.
  double VERIFICA_SEZIONE::*campo;
  Limite limite;
};
using V = VERIFICA_SEZIONE;
const std::vector<ColonnaTensione> kTensioniPali = {
    {"sc ", &V::SigmaC, kLimiteCls}, {"sf ", &V::SigmaF, kLimiteFerro},
    {"tc ", &V::Tau, kLimiteTau}, {"sst ", &V::SigmaStaffe, kLimiteFerro}};
// The second steel stress pushes shear and stirrups one column to the right of where the pile
// table has them; TensioneNascosta depends on these positions.
const std::vector<ColonnaTensione> kTensioniSetto = {
    {"sc ", &V::SigmaC, kLimiteCls}, {"sfs ", &V::SigmaF2, kLimiteFerro}, {"sfi ", &V::SigmaF, kLimiteFerro},
    {"tc ", &V::Tau, kLimiteTau}, {"sst ", &V::SigmaStaffe, kLimiteFerro}};
// The second column reads the SigmaC field but is checked against the steel limit, so the field
// name alone does not tell which material applies.
const std::vector<ColonnaTensione> kTensioniMicropali = {
    {"sf ", &V::SigmaF, kSenzaLimite}, {"sid ", &V::SigmaC, kLimiteFerro}, {"tf ", &V::Tau, kSenzaLimite}};
const std::vector<ColonnaTensione> kTensioniAcciaio = {
    {"sf ", &V::SigmaF, kSenzaLimite}, {"s'f ", &V::SigmaF2, kSenzaLimite},
    {"sid ", &V::SigmaC, kSenzaLimite}, {"tf ", &V::Tau, kSenzaLimite}};

// Position i in the returned table is grid column i + 6. Wall types not named here take the steel
// table.
const std::vector<ColonnaTensione>& ColonneTensioni() {
  switch (Tipologia.tipo) {
    case PARATIA_PALI: return kTensioniPali;
    case PARATIA_SETTO:
    case PARATIA_T: return kTensioniSetto;
    case PARATIA_MICROPALI: return kTensioniMicropali;
    default: return kTensioniAcciaio;
  }
}

// Stress columns hidden under the current codes: the shear and stirrup
// stresses are not checked there.
bool TensioneNascosta(int c) {
  // Relies on the code constants being in ascending order. The column numbers follow the tables
  // above: for piles 6 is sc, 7 sf, 8 tc and 9 sst, so 8 and 9 are hidden; with the extra steel
  // column the same pair is 9 and 10.
  if (Lavoro.normativa < NORMATIVA_NTC2008) return false;
  if (Tipologia.tipo == PARATIA_PALI) return c == 8 || c == 9;
  if (Tipologia.tipo == PARATIA_SETTO || Tipologia.tipo == PARATIA_T) return c == 9 || c == 10;
  return false;
}

bool CementoArmato() { return Tipologia.IsCementoArmato() != 0; }

}  // namespace

TfrmRisVerSez::TfrmRisVerSez(QWidget* owner, std::int32_t passo, std::int32_t inviluppo, DisegnaArmature* armature)
    : TVerificheSezioni(
          owner,
          Forma("frmRisVerSez", {"Risultati verifiche sezioni paratia", "Results reinforcement verification"}, 480), 0,
          armature) {
  // Taken before the step is set, since Risultante multiplies every force by it.
  Interasse = Tipologia.GetInterasseEffettivo();
  ImpostaGriglie();
  griglie[kFlessione]->OnRowChanged = [this](QObject*, int, int r) { ZUGrid1RowChanged(r); };
  // With a single stored step the envelope has nothing to combine, so its button stays disabled.
  btInv->setEnabled(NumeroPassiMemorizzati() > 1);
  PanelTensioni->setVisible(CementoArmato() || Tipologia.tipo == PARATIA_MICROPALI);
  SetPasso(passo, inviluppo);
  // The limits beside the grids name their unit.
  SegueUnita(this, [this] { ImpostaPannelli(); });
}

// Lays out the columns of each tab; the cell methods below address them by number, so the order
// here and their switch cases must change together. Columns that don't apply are hidden rather
// than dropped, which keeps the numbering the same for all wall types.
void TfrmRisVerSez::ImpostaGriglie() {
  const bool singolo = Tipologia.tipo == PARATIA_PALI || Tipologia.tipo == PARATIA_MICROPALI;
  const std::string hint = singolo ? Text({"Sollecitazione singolo palo", "Stress single pile"})
                                   : Text({"Sollecitazione per metro di paratia", "Stress per meter"});
  const bool ca = CementoArmato();
  DefinisciScheda(kFlessione, {NrVerifica(), Col("y ", LUNG1, 2, 80), Col("N ", FORZA1, 0, 80, hint),
                               Col("M ", MOMENTO, 0, 80, hint), ColVerifica("Nu ", FORZA1, 0, 80),
                               ColVerifica("Mu ", MOMENTO, 0, 80), ColVerifica("Fs", UDIM, 2, 80)});
  // Columns 4 and 5 change meaning with the wall: two resistances for reinforced concrete,
  // otherwise the resistance and its safety factor. In the second case the columns from 6 on have
  // no use and are hidden below.
  DefinisciScheda(kTaglio, {NrVerifica(), Col("Y ", LUNG1, 2, 80), Col("T ", FORZA1, 0, 80, hint),
                            ColVerifica(ca ? "VRcd " : "Tr ", FORZA1, 0, 80),
                            ca ? ColVerifica("VRsd ", FORZA1, 0, 80) : ColVerifica("Fs", UDIM, 2, 80),
                            ColVerifica("VRd ", FORZA1, 0, 80), ColVerifica("Fs", UDIM, 2, 80),
                            ColVerifica("ctg(theta)", UDIM, 2, 80)});
  DefinisciScheda(kTaglio96, {NrVerifica(), Col("Y ", LUNG1, 2, 80), Col("T ", FORZA1, 0, 80, hint),
                              ColVerifica(ca ? "Vcd " : "Tr ", FORZA1, 0, 80),
                              ca ? ColVerifica("Vwd ", FORZA1, 0, 80) : ColVerifica("Fs ", UDIM, 2, 80),
                              ColVerifica("Vrd ", FORZA1, 0, 80), ColVerifica("Fs ", UDIM, 2, 80)});
  std::vector<ColonnaSezione> tensioni = {NrVerifica(), Col("Y ", LUNG1, 2, 65), Col("M ", MOMENTO, 2, 65, hint),
                                          Col("N ", FORZA1, 2, 65, hint), Col("T ", FORZA1, 2, 65, hint)};
  const std::vector<ColonnaTensione>& colonne = ColonneTensioni();
  // There are always five stress columns, 6 to 10, the spare ones with an empty header. A
  // micropile wall fills three, so 9 and 10 are padding that the last loop hides.
  for (std::size_t i = 0; i < 5; ++i)
    tensioni.push_back(ColVerifica(i < colonne.size() ? colonne[i].intestazione : "", PRESS1, 2, 75));
  DefinisciScheda(kTensioni, tensioni);
  if (!ca) {
    for (int c = 6; c <= 8; ++c) griglie[kTaglio]->SetVisibleCol(0, c, -1);
    for (int c = 6; c <= 7; ++c) griglie[kTaglio96]->SetVisibleCol(0, c, -1);
  }
  for (int c = 6; c <= 10; ++c)
    if (std::size_t(c - 6) >= colonne.size() || TensioneNascosta(c)) griglie[kTensioni]->SetVisibleCol(0, c, -1);
  StileVerifiche();
}

// Steel and generic walls have no shear tabs; every other combination is admitted.
bool TfrmRisVerSez::SchedaAmmessa(int scheda) const {
  const bool acciaio = Tipologia.tipo == PARATIA_ACCIAIO || Tipologia.tipo == PARATIA_GENERICA;
  return !(acciaio && (scheda == kTaglio || scheda == kTaglio96));
}

// Nodes above this one belong to no row. The envelope has its own first node, so switching between
// step and envelope can shift which node a row means.
std::int32_t TfrmRisVerSez::PrimoNodo() const {
  return Passo >= 0 ? PrimoNodoSottoMuro(Passo) : PrimoNodoInviluppoSottoMuro();
}

void TfrmRisVerSez::ImpostaRighe() {
  const PASSO_ANALISI* p = GetPasso(Passo);
  const std::int32_t nodi = Passo < 0 ? Lavoro.nNodi : p ? p->NumeroNodi : 0;
  // With 40 nodes and first node 10 there are 30 rows, for nodes 10 to 39. A step that isn't
  // stored counts no nodes, and the floor at 0 keeps the row count from going negative.
  const int righe = std::max(nodi - PrimoNodo(), 0);
  for (ZUGrid* g : griglie) g->SetDataRowCount(righe);
}

std::string TfrmRisVerSez::Didascalia() const {
  const PASSO_ANALISI* p = GetPasso(Passo);
  return std::string(PassiPerFasi() ? "Fase " : "Comb ") + std::to_string(Passo + 1) + " / " +
         std::to_string(NumeroPassi()) + " * " + (p ? p->GetTipoSigla() : std::string());
}

// All five conditions must hold. ImpostaPannelli and ZUGrid1RowChanged both ask here, so the label
// is only rewritten on a row change when it is showing fcd.
bool TfrmRisVerSez::MostraFcd() const {
  return Lavoro.normativa == NORMATIVA_NTC2018 && Materiali.diagramma == DIAGRAMMA_KENT_PARK && CementoArmato() &&
         TipoVerifica() == VERIFICA_ULTIMA && !PassoNonVerificato();
}

namespace {

// The concrete's design strength the checks build stretch `tratto` with,
// from the materials as they stand: the number the checks write into the
// reinforcement record is what a file holds, which may be anything.
std::string TestoFcd(int tratto) {
  // A negative stretch means none was found and skips the lookup; the text is then empty, as it is
  // when the stretch yields no strength.
  const std::optional<double> fcd = tratto >= 0 ? VerificaArmature::FcdTratto(tratto) : std::nullopt;
  return fcd ? "fcd = " + Numero(*fcd, PRESS1, 2) + " " + UnitLabel(PRESS1) : std::string();
}

}  // namespace

// Every text is reset first, so each early exit or unmet condition below leaves a neutral panel
// instead of the previous step's figures.
void TfrmRisVerSez::ImpostaPannelli() {
  btInv->setChecked(Passo < 0);
  ImpostaTesto(ValoreCls, kNonApplicabile);
  ImpostaTesto(ValoreFerro, kNonApplicabile);
  ImpostaTesto(Label7, "");
  // Nothing of a skipped step or of an empty envelope was judged against a limit.
  if (PassoNonVerificato() || InviluppoVuoto()) return;
  // Limits are written for a single step only; the envelope keeps both as not applicable. The
  // concrete limit also needs a reinforced concrete wall.
  if (Passo >= 0) {
    if (CementoArmato()) ScriviLimite(ValoreCls, Materiali.sigmaCls);
    ScriviLimite(ValoreFerro, Materiali.sigmaFerro);
  }
  if (MostraFcd()) {
    // The first stretch stands in until a row is selected; ZUGrid1RowChanged then puts that row's
    // stretch in its place.
    ImpostaTesto(Label7, TestoFcd(0));
  } else if (Tipologia.tipo == PARATIA_MICROPALI && TipoVerifica() == VERIFICA_ULTIMA &&
             OpzioniArmature.verificaMicropali == MICROPALI_SOLO_TUBOLARE) {
    // Starts as "no class" so that the class is added to the text only if the calculation sets
    // one.
    std::int32_t classe = kNessunaClasse;
    double modulo = 0;
    // On a copy: a window that shows results writes nothing into the model.
    TIPOLOGIA_PARATIA tipologia = Tipologia;
    tipologia.CalcolaResistenzaTubolare(&classe, &modulo);
    // A tube without a bore has no modulus.
    std::string testo = "Wres = " + (modulo > 0 ? Numero(modulo, WRES, 2) + " " + UnitLabel(WRES) : kNonApplicabile);
    if (classe != kNessunaClasse) testo += "  - classe " + std::to_string(classe);
    ImpostaTesto(Label7, testo);
  }
}

void TfrmRisVerSez::ZUGrid1RowChanged(int r) {
  // Row numbers below 1 are not data rows and leave the label alone.
  if (r < 1 || !MostraFcd()) return;
  const SOLLECITAZIONI_NODO* s = Riga(kFlessione, r - 1 + PrimoNodo()).sollecitazioni;
  // The depth of the row's node picks the reinforcement stretch: row 3 with first node 10 reads
  // node 12. A row without forces passes -1, which empties the label.
  ImpostaTesto(Label7, TestoFcd(s ? ArmaturaParatia.FindTratto(s->Y) : -1));
}

// The step is moved in the graphics window and Passo is not touched here. With no such window open
// the button does nothing.
void TfrmRisVerSez::btPrecClick() {
  if (PassoGrafica* g = GetPassoGrafica(); g && g->Aperta()) g->Precedente();
}

void TfrmRisVerSez::btSuccClick() {
  if (PassoGrafica* g = GetPassoGrafica(); g && g->Aperta()) g->Successivo();
}

void TfrmRisVerSez::Cella(int scheda, int c, int r, QVariant& v) {
  const RigaVerifica riga = Riga(scheda, r - 1 + PrimoNodo());
  // The depth column is the same in all four tabs, so it is answered once here and the tab methods
  // start from column 3.
  if (c == 2) {
    const SOLLECITAZIONI_NODO* s = riga.sollecitazioni;
    v = ::Cella(s ? &s->Y : nullptr, LUNG1, 2);
    return;
  }
  switch (scheda) {
    case kFlessione: Flessione(c, riga, v); return;
    case kTaglio: Taglio(c, riga, v); return;
    case kTaglio96: Taglio96(c, riga, v); return;
    default: Tensioni(c, riga, v); return;
  }
}

QVariant TfrmRisVerSez::Risultante(const SOLLECITAZIONI_NODO* s, double SOLLECITAZIONI_NODO::*campo, TipoUnita u,
                                   int d) const {
  // The stored force times the effective spacing: 50 at a spacing of 1.2 shows 60. Without forces
  // the cell gets a null pointer, not this 0, so missing data can't pass for a zero force.
  const double valore = s ? s->*campo * Interasse : 0;
  return ::Cella(s ? &valore : nullptr, u, d);
}

void TfrmRisVerSez::Flessione(int c, const RigaVerifica& riga, QVariant& v) {
  switch (c) {
    case 3: v = Risultante(riga.sollecitazioni, &SOLLECITAZIONI_NODO::N, FORZA1, 0); return;
    case 4: v = Risultante(riga.sollecitazioni, &SOLLECITAZIONI_NODO::M, MOMENTO, 0); return;
    case 5: v = CellaVerifica(riga.Verifica(), &V::Nu, FORZA1, 0); return;
    case 6: v = CellaVerifica(riga.Verifica(), &V::Mu, MOMENTO, 0); return;
    default:
      // Only the safety factor is withheld at a service step; the forces and the resistances in
      // columns 3 to 6 are still filled.
      if (PassoEsercizio()) {
        v = ::Cella(kNonApplicabile);
        return;
      }
      v = CellaFs(kFlessione, c, riga.Verifica(), &V::FsFlessione);
  }
}

void TfrmRisVerSez::Taglio(int c, const RigaVerifica& riga, QVariant& v) {
  if (c == 3) {
    v = Risultante(riga.sollecitazioni, &SOLLECITAZIONI_NODO::T, FORZA1, 0);
    return;
  }
  // Tested after column 3, so a service step still shows its shear force while all the check
  // columns read not applicable.
  if (PassoEsercizio()) {
    v = ::Cella(kNonApplicabile);
    return;
  }
  const VERIFICA_SEZIONE* x = riga.Verifica();
  if (!CementoArmato()) {
    // The single resistance goes in column 4 and the safety factor in column 5; this matches the
    // alternative headers chosen in ImpostaGriglie.
    v = c == 4 ? CellaVerifica(x, &V::VRd, FORZA1, 2) : CellaFs(kTaglio, c, x, &V::FsTaglio);
    return;
  }
  switch (c) {
    case 4: v = CellaVerifica(x, &V::VRcd, FORZA1, 2); return;
    case 5: v = CellaVerifica(x, &V::VRsd, FORZA1, 2); return;
    case 6: v = CellaVerifica(x, &V::VRd, FORZA1, 2); return;
    case 7: v = CellaFs(kTaglio, c, x, &V::FsTaglio); return;
    default: v = CellaVerifica(x, &V::CotTheta, UDIM, 2); return;
  }
}

// Unlike Taglio, there is no exclusion of service steps here: their check values are shown. For
// reinforced concrete the columns after the force come from CellaTaglio96.
void TfrmRisVerSez::Taglio96(int c, const RigaVerifica& riga, QVariant& v) {
  const VERIFICA_SEZIONE* x = riga.Verifica();
  if (c == 3) {
    v = Risultante(riga.sollecitazioni, &SOLLECITAZIONI_NODO::T, FORZA1, 0);
    return;
  }
  if (!CementoArmato()) {
    v = c == 4 ? CellaVerifica(x, &V::VRd, FORZA1, 0) : CellaFs(kTaglio96, c, x, &V::FsTaglio);
    return;
  }
  v = CellaTaglio96(c, x);
}

void TfrmRisVerSez::Tensioni(int c, const RigaVerifica& riga, QVariant& v) {
  if (c <= 5) {
    using S = SOLLECITAZIONI_NODO;
    // The moment comes before the axial force here, the reverse of the bending tab, and it alone
    // takes the moment unit.
    v = Risultante(riga.sollecitazioni, c == 3 ? &S::M : c == 4 ? &S::N : &S::T, c == 3 ? MOMENTO : FORZA1, 2);
    return;
  }
  const std::vector<ColonnaTensione>& colonne = ColonneTensioni();
  // Columns past the wall's table are the hidden padding and get no value.
  if (std::size_t(c - 6) >= colonne.size()) return;
  const ColonnaTensione& col = colonne[std::size_t(c - 6)];
  const VERIFICA_SEZIONE* x = riga.Verifica();
  v = CellaVerifica(x, col.campo, PRESS1, 2);
  // The value is already set at this point; what follows only decides the colour, which needs both
  // a check and a limit to compare with.
  if (!x || col.limite == kSenzaLimite) return;
  const double limite = col.limite == kLimiteCls   ? Materiali.sigmaCls
                        : col.limite == kLimiteTau ? Materiali.tauC1
                                                   : Materiali.sigmaFerro;
  if (TensioneFallita(*x, col.campo, limite)) griglie[kTensioni]->SetColorFont(c, kRossoFallito);
}
