/*
 * Shows the section checks of one analysis step, or of an envelope over the steps, in four tabbed
 * grids above a bar of step buttons. SetPasso drives it: it stores the step and envelope, finds
 * the kind of check, refreshes the grids, then picks the visible tabs and updates the panels.
 * Cells are filled by the OnCellLoaded handlers, which pass through CellaScheda so that values
 * that do not apply become dashes. Riga finds the records behind a row. A negative Passo means an
 * envelope throughout, and Inviluppo then says which one.
 */
#include "results/VerificheSezioni.h"

#include <cmath>

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "controls/Zugrid.h"
#include "model/Dati.h"
#include "model/FattoreRichiesto.h"
#include "model/Estremi.h"
#include "model/Inviluppi.h"
#include "model/Materiali.h"
#include "model/Risultati.h"
#include "model/RisultatiPassi.h"
#include "model/Verificasezione.h"
#include "model/VerificheAQuota.h"
#include "results/AgganciRisultati.h"
#include "results/RisultatiComuni.h"

namespace {

// The Qt parent owns the button, so the form keeps plain pointers and does not delete them.
QPushButton* Pulsante(QWidget* parent, const char* nome, const char* testo) {
  auto* b = new QPushButton(QString::fromUtf8(testo), parent);
  b->setObjectName(QString::fromUtf8(nome));
  b->setFixedWidth(40);
  return b;
}

QLabel* Etichetta(QWidget* parent, const char* nome, const std::string& testo = {}) {
  auto* l = new QLabel(QString::fromStdString(testo), parent);
  l->setObjectName(QString::fromUtf8(nome));
  return l;
}

// A factor fails below the required one ("Coeff. di sicurezza della
// sezione"), as in the report, the checks' own ratios and the read-out; the
// stem's shear too, whose ratio the checks compute against it.
bool FsFallito(double fs) { return FattoreInsufficiente(fs, MetodoVerifica.coeffSezione); }

// The records of the section that governs tab `scheda`'s check in the
// limit-state envelope at the level of model node `nodo`: bending for the
// bending tab, shear for the others.
RigaVerifica RigaGovernante(int scheda, std::int32_t nodo) {
  // A node without a level gives an empty row, with no records to show.
  const double* quota = Elemento(RisultatiAnalisi.QuoteNodi, nodo);
  if (!quota) return {};
  // Node levels are in centimetres while the search takes metres: 350 becomes 3.5.
  const double y = *quota / 100;
  const std::optional<NodoPasso> s = scheda == TVerificheSezioni::kFlessione ? FlessioneGovernante(y) : TaglioGovernante(y);
  if (!s) return {};
  // Both records are read at the step and node the search returned, so the check and the
  // resultants belong to the same section.
  return {.registrata = GetRecord(RisVerifiche, s->passo, s->nodo),
          .sollecitazioni = GetRecord(RisSollecitazioni, s->passo, s->nodo)};
}

}  // namespace

// The pointer to member lets one function serve every field of the record. A missing record is
// passed on as a null value and is never dereferenced.
QVariant CellaVerifica(const VERIFICA_SEZIONE* v, double VERIFICA_SEZIONE::*campo, TipoUnita unita, int decimali) {
  return Cella(v ? &(v->*campo) : nullptr, unita, decimali);
}


// The order of the pages fixes the tab indexes used for the grids and for the visibility table in
// ImpostaSchede. The page names must match the .page entries in the constructor.
FormSpec TVerificheSezioni::Forma(std::string nome, Texts didascalia, int altezza) {
  return {.name = std::move(nome),
          .caption = std::move(didascalia),
          .kind = kDataWindow,
          .pages = {{"TabSheet1", {"Flessione", "Bending"}},
                    {"TabSheet2", {"Taglio", "Shear"}},
                    {"TabSheet3", {"Taglio 96", "Shear 96"}},
                    {"TabSheet4", {"Tensioni flessione", "Stress"}}},
          .size = QSize(720, altezza),
          .flags = Qt::Tool | Qt::WindowStaysOnTopHint};
}

// This column must come first in a tab: the grid handler writes the row index into column 1 and
// returns before CellaScheda is called.
TVerificheSezioni::ColonnaSezione TVerificheSezioni::NrVerifica() {
  return {{"N°", "", TINT, UDIM, 2, taCenter, 40}};
}

TVerificheSezioni::ColonnaSezione TVerificheSezioni::Col(const std::string& h, TipoUnita u, int d, int larghezza,
                                                         std::string hint) {
  return {{h, std::move(hint), TSTRING, u, d, taRightJustify, larghezza}};
}

// Same as Col but flagged as a check result, so CellaScheda shows a dash here when the step is not
// one to be checked.
TVerificheSezioni::ColonnaSezione TVerificheSezioni::ColVerifica(const std::string& h, TipoUnita u, int d,
                                                                 int larghezza) {
  return {{h, {}, TSTRING, u, d, taRightJustify, larghezza}, true};
}

// Splits each column into its grid definition and its check flag, kept at the index the grid uses.
// The leading false stands for the unused column 0: a number column, a plain one and a check one
// give {false, false, false, true}, so column 3 is the check. The assign also drops the flags of
// an earlier definition.
void TVerificheSezioni::DefinisciScheda(int scheda, const std::vector<ColonnaSezione>& colonne) {
  std::vector<ColonnaRisultato> griglia;
  std::vector<bool>& verifica = colonneVerifica_[std::size_t(scheda)];
  verifica.assign(1, false);  // columns count from 1
  for (const ColonnaSezione& c : colonne) {
    griglia.push_back(c.colonna);
    verifica.push_back(c.verifica);
  }
  DefinisciColonne(*griglie[std::size_t(scheda)], *this, griglia);
}

// Two cases end in a dash. A step that is not checked loses only its check columns and keeps the
// rest, such as its resultants; an empty envelope loses every column after the second, which
// leaves the row number and the level. Columns beyond the flag list count as not coming from the
// check.
void TVerificheSezioni::CellaScheda(int scheda, int c, int r, QVariant& v) {
  const std::vector<bool>& verifica = colonneVerifica_[std::size_t(scheda)];
  const bool dallaVerifica = std::size_t(c) < verifica.size() && verifica[std::size_t(c)];
  if ((PassoNonVerificato() && dallaVerifica) || (InviluppoVuoto() && c > 2)) {
    // The global Cella must be qualified, because the member of the same name hides it.
    v = ::Cella(kNonApplicabile);
    return;
  }
  Cella(scheda, c, r, v);
}

TVerificheSezioni::TVerificheSezioni(QWidget* owner, FormSpec forma, int muro, DisegnaArmature* armature)
    : TZUForm(owner, std::move(forma)), Armature(armature), muro_(muro) {
  Build({{.name = "ZUGrid1", .kind = kGridRow, .page = "TabSheet1"},
         {.name = "ZUGrid2", .kind = kGridRow, .page = "TabSheet2"},
         {.name = "ZUGrid7", .kind = kGridRow, .page = "TabSheet3"},
         {.name = "ZUGrid4", .kind = kGridRow, .page = "TabSheet4"},
         {.name = "Fondo", .kind = kCustomRow, .make = [this](QWidget* parent) {
            // This factory also sets the member pointers to the panel, the value labels and the
            // buttons, so none of them may be used before it has run.
            auto* fondo = new QWidget(parent);
            auto* colonna = new QVBoxLayout(fondo);
            colonna->setContentsMargins(0, 0, 0, 0);
            PanelTensioni = new QGroupBox(QString::fromStdString(Text({"Tensioni massime di progetto", "Maximum design stresses"})), fondo);
            PanelTensioni->setObjectName(QStringLiteral("PanelTensioni"));
            auto* righe = new QHBoxLayout(PanelTensioni);
            righe->addWidget(Etichetta(PanelTensioni, "lblCls", Text({"Calcestruzzo", "Concrete"})));
            righe->addWidget(ValoreCls = Etichetta(PanelTensioni, "ValoreCls", kNonApplicabile));
            righe->addSpacing(20);
            righe->addWidget(Etichetta(PanelTensioni, "lblFerro", Text({"Acciaio", "Steel"})));
            righe->addWidget(ValoreFerro = Etichetta(PanelTensioni, "ValoreFerro", kNonApplicabile));
            righe->addStretch();
            colonna->addWidget(PanelTensioni);
            auto* barra = new QHBoxLayout();
            btPrec = Pulsante(fondo, "btPrec", "<<");
            btSucc = Pulsante(fondo, "btSucc", ">>");
            btInv = Pulsante(fondo, "btInv", "INV");
            btInv->setCheckable(true);
            Panel2 = Etichetta(fondo, "Panel2");
            Panel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            Panel2->setMinimumWidth(150);
            Label7 = Etichetta(fondo, "Label7");
            auto* help = new QPushButton(QStringLiteral("Help"), fondo);
            help->setObjectName(QStringLiteral("btHelp"));
            for (QWidget* w : {static_cast<QWidget*>(btPrec), static_cast<QWidget*>(btSucc),
                               static_cast<QWidget*>(btInv), static_cast<QWidget*>(Panel2)})
              barra->addWidget(w);
            barra->addWidget(Label7, 1);
            barra->addWidget(help);
            colonna->addLayout(barra);
            connect(btPrec, &QPushButton::clicked, this, [this] { btPrecClick(); });
            connect(btSucc, &QPushButton::clicked, this, [this] { btSuccClick(); });
            // The graphics window decides and pushes the envelope back.
            connect(btInv, &QPushButton::clicked, this, [this] {
              // Clicking a checkable button has already toggled it. This puts it back to match the
              // current state, so it stays right even when no graphics window is open to answer.
              btInv->setChecked(Passo < 0);
              btInvClick();
            });
            return fondo;
          }}});
  // Listed in tab order, not by number: ZUGrid7 belongs to the third tab.
  const char* nomi[4] = {"ZUGrid1", "ZUGrid2", "ZUGrid7", "ZUGrid4"};
  for (int s = 0; s < 4; ++s) {
    ZUGrid* g = griglie[std::size_t(s)] = Grid(nomi[s]);
    g->OnCellLoaded = [this, g, s](QObject*, int c, int r, QVariant& v) {
      if (c == 1) {
        v = r;
        return;
      }
      // The font colour is set by column, so a red left by CellaFs for one row would carry over to
      // the next cell without this reset.
      g->SetColorFont(c, clBlack);
      CellaScheda(s, c, r, v);
    };
  }
  BarraInFondo(this, Control("Fondo"));
}

void TVerificheSezioni::btInvClick() {
  PassoGrafica* g = GetPassoGrafica();
  if (g && g->Aperta()) g->Inviluppo();
}

// The records come from one of three places: the step itself, the governing section at the level
// for the limit-state envelope, or the stored envelope row. The stress tab does not use the
// governing section.
RigaVerifica TVerificheSezioni::Riga(int scheda, std::int32_t nodo) const {
  if (Passo >= 0)
    return {.registrata = GetRecord(RisVerifiche, Passo, nodo), .sollecitazioni = GetRecord(RisSollecitazioni, Passo, nodo)};
  // An envelope no checked step fills shows only its levels: the stored rows give them.
  if (Inviluppo == kInviluppoSLU && scheda != kTensioni && !InviluppoVuoto()) return RigaGovernante(scheda, nodo);
  // Envelope rows are stored behind the steps: with 5 steps stored, an Inviluppo of 1 reads index
  // 5, the first after steps 0 to 4.
  const std::int32_t n = std::int32_t(NumeroPassiMemorizzati());
  const VERIFICA_SEZIONE* v = GetRecord(RisVerifiche, n + Inviluppo - 1, nodo);
  if (!v) return {};
  // The envelope row names its step, that of the overall verdict, whose
  // resultants the row shows; a step with no node at the row's level has
  // none to show.
  RigaVerifica r{.registrata = v,
                 .sollecitazioni = GetRecord(RisSollecitazioni, v->Passo, NodoPassoInviluppo(nodo, v->Passo))};
  if (Inviluppo == kInviluppoSLE && scheda == kTensioni && !InviluppoVuoto()) {
    // The service check is computed for the level and held by value in the row, so the stored
    // record is cleared to leave one source. The resultants still come from the step the stored
    // row names.
    r.registrata = nullptr;
    r.fatta = RigaEsercizio(nodo);
  }
  return r;
}

std::optional<VERIFICA_SEZIONE> TVerificheSezioni::RigaEsercizio(std::int32_t nodo) const {
  const double* quota = Elemento(RisultatiAnalisi.QuoteNodi, nodo);
  return quota ? VerificaEsercizioAQuota(*quota / 100) : std::nullopt;
}

// Only a stress strictly above its limit fails; one equal to it passes. Comparing with NaN is
// false, so a NaN limit needs its own test, and a stress that is itself NaN does not fail. In an
// envelope limite is not used.
bool TVerificheSezioni::TensioneFallita(const VERIFICA_SEZIONE& x, double VERIFICA_SEZIONE::*campo,
                                       double limite) const {
  // A limit no window takes (NaN) is one no stress holds to.
  if (Passo >= 0) return x.*campo > limite || (std::isnan(limite) && !std::isnan(x.*campo));
  // In the envelope each stress is judged against its own step's limit.
  double VERIFICA_SEZIONE::*rapporto = RapportoDellaTensione(campo, muro_);
  // A stress without a ratio of its own is judged by the overall utilisation; in both cases
  // exactly 1.0 still passes.
  return rapporto ? x.*rapporto > 1.0 : x.Utilizzo > 1.0;
}

bool TVerificheSezioni::PassoEsercizio() const {
  const PASSO_ANALISI* p = Passo >= 0 ? GetPasso(Passo) : nullptr;
  return p && p->IsEsercizio();
}

// False for an envelope, as InviluppoVuoto is for a single step, so the two are never true
// together.
bool TVerificheSezioni::PassoNonVerificato() const { return Passo >= 0 && !IsCombinazioneDaVerificare(Passo); }

bool TVerificheSezioni::InviluppoVuoto() const {
  return Passo < 0 && !InviluppoVerificheRiempito(Inviluppo == kInviluppoSLU);
}

void TVerificheSezioni::SetPasso(std::int32_t passo, std::int32_t inviluppo) {
  // With at most one stored step there is nothing to envelope, so the first step is shown instead.
  if (passo < 0 && NumeroPassiMemorizzati() <= 1) passo = 0;
  Passo = passo;
  Inviluppo = passo == -1 ? inviluppo : kNessunInviluppo;
  ImpostaRighe();
  // A fresh copy of the global materials is taken each time, so nothing set for the previous step
  // remains, and GetMaterialiCombinazione is handed the form's own copy.
  Materiali = ::Materiali;
  if (Passo < 0)
    tipo_ = Inviluppo == kInviluppoSLU ? VERIFICA_ULTIMA : VERIFICA_TENSIONI;
  else
    tipo_ = GetMaterialiCombinazione(Passo, &Materiali, muro_);
  // The cell handlers read Passo and Inviluppo, so the refresh must follow their assignment.
  for (ZUGrid* g : griglie) g->RefreshData();
  ImpostaSchede();
  const std::string nomeInviluppo = std::string("Inviluppo") + (Inviluppo == kInviluppoSLU ? " SLU" : " SLE");
  Panel2->setText(QString::fromStdString(Passo < 0 ? nomeInviluppo : Didascalia()));
  ImpostaPannelli();
}

// Chooses the tabs from the code setting and the kind of check. Setting 0 shows only the stress
// tab, whatever the check. For an ultimate check, 1 shows bending and Shear 96, and 2 or more
// shows bending and shear; a stress check shows the stress tab. SchedaAmmessa can hide more but
// never adds one.
void TVerificheSezioni::ImpostaSchede() {
  const int e = Lavoro.normativa;
  // A skipped step of no check kind (HYD, UPL) is an ultimate state: its
  // resultants show in the ultimate tabs, beside dashes.
  const int c = tipo_ == VERIFICA_NESSUNA && PassoNonVerificato() ? VERIFICA_ULTIMA : tipo_;
  const bool visibile[4] = {e != 0 && c == VERIFICA_ULTIMA, e >= 2 && c == VERIFICA_ULTIMA,
                            e == 1 && c == VERIFICA_ULTIMA, e == 0 || c == VERIFICA_TENSIONI};
  for (int s = 0; s < 4; ++s) Pages()->setTabVisible(s, visibile[s] && SchedaAmmessa(s));
  int attiva = (Passo < 0 ? Inviluppo == kInviluppoSLE : PassoEsercizio()) ? kTensioni : kFlessione;
  // A hidden tab cannot be the open one (allowable stresses show only the
  // stress tab): the first visible one opens instead.
  for (int s = 0; s < 4 && !Pages()->isTabVisible(attiva); ++s)
    if (Pages()->isTabVisible(s)) attiva = s;
  Pages()->setCurrentIndex(attiva);
}

void TVerificheSezioni::StileVerifiche() {
  for (ZUGrid* g : griglie) g->SetFont("Arial", 8, 8, kMarrone, clBlack);
}

// Colours the column red before returning the value, relying on the handler having set it to black
// for this cell. Without a record nothing is coloured.
QVariant TVerificheSezioni::CellaFs(int scheda, int c, const VERIFICA_SEZIONE* x, double VERIFICA_SEZIONE::*fs) {
  if (x && FsFallito(x->*fs)) griglie[std::size_t(scheda)]->SetColorFont(c, kRossoFallito);
  return CellaVerifica(x, fs, UDIM, 2);
}

// Any column other than 4 to 6 falls through to the shear factor, so the caller must deal with the
// earlier columns itself.
QVariant TVerificheSezioni::CellaTaglio96(int c, const VERIFICA_SEZIONE* x) {
  switch (c) {
    case 4: return CellaVerifica(x, &VERIFICA_SEZIONE::Vcd, FORZA1, 0);
    case 5: return CellaVerifica(x, &VERIFICA_SEZIONE::Vwd, FORZA1, 0);
    case 6: return CellaVerifica(x, &VERIFICA_SEZIONE::VRd, FORZA1, 0);
    default: return CellaFs(kTaglio96, c, x, &VERIFICA_SEZIONE::FsTaglio);
  }
}

// The limit is written as finished text, so a change of value or unit shows only when this is
// called again.
void TVerificheSezioni::ScriviLimite(QLabel* l, double limite) {
  ImpostaTesto(l, "= " + Numero(limite, PRESS1, 2) + " " + UnitLabel(PRESS1));
}
