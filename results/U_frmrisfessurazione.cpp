/*
 * Lists the crack-width check of one serviceability step node by node, with a second small grid
 * for the governing section of the piles and of the stem wall. ScegliPasso settles which class of
 * combination is skipped and the first step to show, SetPasso sizes the grids and looks up the
 * governing nodes, and Cella supplies each cell on demand from the stored results. The cells thus
 * depend on Passo, NodoParatia and NodoMuro, which must be set before a grid is refreshed. The
 * arrow buttons and Aggiorna change Passo and then go through SetPasso.
 */
#include "results/U_frmrisfessurazione.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <array>

#include "controls/Zugrid.h"
#include "model/Combinazione.h"
#include "model/Dati.h"
#include "model/Estremi.h"
#include "model/OpzioniAnalisi.h"
#include "model/OpzioniSLE.h"
#include "model/Risultati.h"
#include "model/RisultatiPassi.h"
#include "model/Tipologia.h"
#include "model/U_defcombinazioni.h"
#include "model/VerificheMuro.h"
#include "results/RisultatiComuni.h"

TSingleWindow<TfrmRisFessurazione> frmRisFessurazione;

namespace {

// The legend swatches and the first column of the grids use the same constants, so the key always
// matches the cells.
constexpr TColor kGrigioMuro = 13158600;
constexpr TColor kAzzurroPali = 16773340;
constexpr TColor kBianco = 16777215;

FormSpec SpecFessurazione() {
  return {.name = "frmRisFessurazione",
          .caption = {"Risultati Verifica a Fessurazione", "Fatigue cracking results"},
          .kind = kDataWindow,
          .help = 606,
          .size = QSize(760, 460),
          .flags = Qt::Tool | Qt::WindowStaysOnTopHint};
}

// Environment class names; a class outside them has no text.
const char* NomeAmbiente(std::int32_t a, bool inglese) {
  static const std::array<const char*, 3> it = {"poco aggressivo", "moderatamente aggressivo", "molto aggressivo"};
  static const std::array<const char*, 3> en = {"few aggressive", "moder aggressive", "Very aggressive"};
  if (a < 0 || a > 2) return "";
  return (inglese ? en : it)[std::size_t(a)];
}

// The service class of a step for its caption: 6 rare, 5 frequent, 4
// quasi-permanent; a phase takes the class the analysis options give phases.
std::int32_t ClasseServizio(const PASSO_ANALISI& p) {
  if (p.Tipo != COMBINAZIONE_ESE) return p.Tipo;
  // The option's order is not that of the classes: 1 means quasi-permanent and 2 frequent. Any
  // other value gives -1, which matches none of the caption's classes.
  switch (OpzioniAnalisi.limitiSLE) {
    case 0: return COMBINAZIONE_SLER;
    case 1: return COMBINAZIONE_SLEQ;
    case 2: return COMBINAZIONE_SLEF;
    default: return -1;
  }
}

// The swatch is a child of `parent`, which deletes it; callers keep no pointer.
QFrame* Campione(QWidget* parent, const char* nome, TColor colore, const std::string& hint) {
  auto* f = new QFrame(parent);
  f->setObjectName(QString::fromUtf8(nome));
  f->setFixedSize(16, 12);
  f->setFrameStyle(QFrame::Box);
  ColoraSfondo(f, colore);
  f->setToolTip(QString::fromStdString(hint));
  return f;
}

}  // namespace

// The order of the calls matters. Build runs the row factories that create the labels and buttons,
// ScegliPasso then enables those buttons and picks the step, and ImpostaGriglie defines the
// columns and the cell callback before SetPasso asks for any data.
TfrmRisFessurazione::TfrmRisFessurazione(QWidget* owner) : TZUForm(owner, SpecFessurazione()) {
  Build({{.name = "Intestazione", .kind = kCustomRow, .make = [this](QWidget* parent) {
            auto* w = new QWidget(parent);
            w->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
            auto* riga = new QHBoxLayout(w);
            riga->setContentsMargins(0, 0, 0, 0);
            lblAmbiente = new QLabel(w);
            lblAmbiente->setObjectName(QStringLiteral("lblAmbiente"));
            lblArmatura = new QLabel(w);
            lblArmatura->setObjectName(QStringLiteral("lblArmatura"));
            riga->addWidget(lblAmbiente);
            riga->addSpacing(30);
            riga->addWidget(lblArmatura);
            riga->addStretch();
            Legenda = new QWidget(w);
            Legenda->setObjectName(QStringLiteral("Legenda"));
            auto* l = new QHBoxLayout(Legenda);
            l->setContentsMargins(0, 0, 0, 0);
            l->addWidget(Campione(Legenda, "Shape1", kGrigioMuro, Text({"Muro in testa", "Stem wall"})));
            l->addWidget(new QLabel(QString::fromStdString(Text({"muro", "wall"})), Legenda));
            l->addWidget(Campione(Legenda, "Shape2", kAzzurroPali, Text({"Pali", "Piles"})));
            l->addWidget(new QLabel(QString::fromStdString(Text({"pali", "piles"})), Legenda));
            riga->addWidget(Legenda);
            return w;
          }},
         {.name = "ZUGrid1", .kind = kGridRow},
         {.name = "ZUGrid2", .kind = kGridRow},
         {.name = "Barra", .kind = kCustomRow, .make = [this](QWidget* parent) {
            auto* w = new QWidget(parent);
            w->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
            auto* riga = new QHBoxLayout(w);
            riga->setContentsMargins(0, 0, 0, 0);
            btPrec = new QPushButton(QStringLiteral("<<"), w);
            btPrec->setObjectName(QStringLiteral("btPrec"));
            btSucc = new QPushButton(QStringLiteral(">>"), w);
            btSucc->setObjectName(QStringLiteral("btSucc"));
            Panel2 = new QLabel(QString::fromUtf8(kNonApplicabile), w);
            Panel2->setObjectName(QStringLiteral("Panel2"));
            Panel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            Panel2->setMinimumWidth(200);
            Panel2->setFixedHeight(24);
            riga->addWidget(btPrec);
            riga->addWidget(Panel2);
            riga->addWidget(btSucc);
            riga->addStretch();
            connect(btPrec, &QPushButton::clicked, this, [this] { btPrecClick(); });
            connect(btSucc, &QPushButton::clicked, this, [this] { btSuccClick(); });
            return w;
          }}});
  ZUGrid1 = Grid("ZUGrid1");
  ZUGrid2 = Grid("ZUGrid2");
  // This grid holds at most two rows, piles and stem, so its height is fixed and the node grid
  // gets the remaining space.
  ZUGrid2->setFixedHeight(80);
  ImpostaEtichette();
  // Without a stem wall the first column is plain white, and a colour key would explain nothing.
  Legenda->setVisible(Tipologia.muro != 0);
  ScegliPasso();
  ImpostaGriglie();
  SetPasso();
}

void TfrmRisFessurazione::ScegliPasso() {
  // Rare combinations are skipped only from NTC 2008 on, and only when neither the piles' nor the
  // stem's options set a rare limit; one of the two is enough to keep them. The value -1 skips no
  // class.
  Escluso = Lavoro.normativa >= NORMATIVA_NTC2008 && OpzioniSLE[0].LimiteRara == 0 && OpzioniSLE[1].LimiteRara == 0
                ? COMBINAZIONE_SLER
                : -1;
  // Searching forward from -1 finds the first step that qualifies. A negative result means there
  // is none, and both arrows are switched off.
  Passo = GetPassoSLE(-1, 1, Escluso);
  btPrec->setEnabled(Passo >= 0);
  btSucc->setEnabled(Passo >= 0);
}

// Takes up changed results or options. The shown step is saved first because ScegliPasso
// overwrites Passo with the first valid one.
void TfrmRisFessurazione::Aggiorna() {
  const std::int32_t passo = Passo;
  ScegliPasso();
  // The step shown stays while the checks still take it.
  const PASSO_ANALISI* p = GetPasso(passo);
  // The old step is restored only if it still exists, is a serviceability step, is still to be
  // checked and does not belong to the class now skipped. Otherwise the window falls back to the
  // first valid step.
  if (Passo >= 0 && p && IsTipoServizio(p->Tipo) && IsCombinazioneDaVerificare(passo) &&
      (Escluso == -1 || TipoEsercizio(p->Tipo) != Escluso))
    Passo = passo;
  SetPasso();
}

void TfrmRisFessurazione::ImpostaEtichette() {
  const bool en = English();
  const OPZIONI_SLE& paratia = OpzioniSLE[0];
  const OPZIONI_SLE& muro = OpzioniSLE[1];
  std::string ambiente = NomeAmbiente(paratia.Ambiente, en);
  // The two environment classes are named separately only when a stem wall exists and its class
  // differs, as in "pali poco aggressivo - muro molto aggressivo"; otherwise the piles' class
  // stands alone.
  if (Tipologia.muro && muro.Ambiente != paratia.Ambiente)
    ambiente =
        Text({"pali  ", "piles "}) + ambiente + Text({" - muro ", " - wall "}) + NomeAmbiente(muro.Ambiente, en);
  ImpostaTesto(lblAmbiente, Text({"Ambiente : ", "Environment: "}) + ambiente);
  // Only the value 1 reads as less sensitive steel; every other value is shown as sensitive. The
  // text follows the options of the piles, not those of the stem.
  const bool pocoSensibile = paratia.Sensibilita == 1;
  const std::string sensibilita =
      pocoSensibile ? Text({"poco sensibile", "few sensitive"}) : Text({"sensibile", "sensitive"});
  ImpostaTesto(lblArmatura, Text({"Armatura: ", "Reinforcement: "}) + sensibilita);
}

void TfrmRisFessurazione::ImpostaGriglie() {
  const bool en = English();
  struct Colonna {
    const char* h;
    const char* hint;
    const char* hintEn;
    TipoUnita u;
    int d;
  };
  // One table serves both grids. Cella counts columns from 1, so entry 0 here is its column 1 and
  // wlim is its column 11; inserting or moving an entry means renumbering the cases there.
  const Colonna colonne[11] = {
      {"N°", "", "", UDIM, 2},
      {"Y ", "", "", LUNG1, 2},
      {"M ", "Momento agente", "Bending moment", MOMENTO, 2},
      {"Mf ", "Momento prima fessurazione", "Cracking moment", MOMENTO, 2},
      {"N ", "Sforzo normale", "Sforzo normale", FORZA1, 2},
      {"As ", "Area armatura all'interno dell'area efficace", "Cross-sectional area of steel bar", AREA, 2},
      {"Ac,eff ", "Area efficace a trazione", "Cross-sectional area of concrete Stretch", AREA, 2},
      {"Eps", "Deformazione media", "Strain", UDIM, 4},
      {"sm ", "Distanza fessure", "Spacing crack", LUNG3, 2},
      {"wm ", "Ampiezza fessure", "Width crack", LUNG3, 3},
      {"wlim ", "", "", LUNG3, 3}};
  for (int g = 0; g < 2; ++g) {
    ZUGrid* grid = g == 0 ? ZUGrid1 : ZUGrid2;
    std::vector<ColonnaRisultato> def;
    for (int c = 0; c < 11; ++c) {
      const Colonna& k = colonne[c];
      const bool inglese = en && g == 0;
      const std::string h = c == 0 && g == 1 ? " " : k.h;
      const int larghezza = c == 0 ? 30 : c == 6 || c == 10 ? 70 : 60;
      // The first column is an integer in the node grid, which shows the row number, and a string
      // in the other, which shows P or M. The remaining columns are strings because Cella delivers
      // them already formatted with their unit.
      def.push_back({h, inglese ? k.hintEn : k.hint, c == 0 ? (g == 0 ? TINT : TSTRING) : TSTRING, k.u, k.d,
                     c == 0 ? taCenter : taRightJustify, larghezza});
    }
    DefinisciColonne(*grid, *this, def);
    grid->SetWidthCol0(20);
    // The callback tells Cella which grid is asking; g is captured by value because the loop
    // variable is gone by the time a cell is drawn.
    grid->OnCellLoaded = [this, g](QObject*, int c, int r, QVariant& v) { Cella(g == 1, c, r, v); };
  }
}

// Brings the whole window in line with Passo: row counts, caption, governing nodes and finally the
// cells. A Passo without a step leaves both grids empty and the caption at "---".
void TfrmRisFessurazione::SetPasso() {
  const PASSO_ANALISI* p = GetPasso(Passo);
  // A step without crack records (the checks never ran on it) has no rows.
  const bool fessure = p && GetRecord(RisFessurazione, Passo, 0);
  const bool micropaliConMuro = Tipologia.tipo == PARATIA_MICROPALI && Tipologia.muro;
  // Micropiles under a stem wall list only the stem's nodes. If the first node below the stem is
  // 12, rows 1 to 12 show nodes 0 to 11. In the other cases every node of the step has a row.
  ZUGrid1->SetDataRowCount(!fessure ? 0 : micropaliConMuro ? PrimoNodoSottoMuro(Passo) : p->NumeroNodi);
  if (p) {
    const bool en = English();
    const std::int32_t classe = ClasseServizio(*p);
    const char* suffisso = classe == COMBINAZIONE_SLER   ? (en ? " - Rare" : " - Rara")
                           : classe == COMBINAZIONE_SLEF ? (en ? " - Frequent" : " - Frequente")
                           : classe == COMBINAZIONE_SLEQ ? (en ? " - Quasi Permanent" : " - Quasi Permanente")
                                                         : nullptr;
    if (suffisso)
      ImpostaTesto(Panel2, (p->Tipo == COMBINAZIONE_ESE ? "Fase " : "Comb. ") + std::to_string(Passo + 1) + suffisso);
  } else {
    ImpostaTesto(Panel2, kNonApplicabile);
  }
  // The first argument selects the part, 0 for the piles and 1 for the stem. The stem is searched
  // only if there is one, and neither search runs on a step without crack records.
  const std::optional<NodoPasso> paratia = fessure ? FindSezioneMinima(0, Passo, nullptr) : std::nullopt;
  const std::optional<NodoPasso> muro = fessure && Tipologia.muro ? FindSezioneMinima(1, Passo, nullptr) : std::nullopt;
  // A node of -1 marks a part for which no governing section was found; Cella turns its row into
  // placeholders.
  NodoParatia = paratia ? paratia->nodo : -1;
  NodoMuro = muro ? muro->nodo : -1;
  ZUGrid2->SetDataRowCount(!fessure ? 0 : Tipologia.muro ? 2 : 1);
  // The refresh comes last because the cells read the two nodes stored above.
  ZUGrid1->RefreshData();
  ZUGrid2->RefreshData();
}

// Moves to the next step that qualifies in the given direction. At either end the search gives a
// negative result and the shown step stays.
void TfrmRisFessurazione::Scorri(int verso) {
  if (Passo < 0) return;
  const std::int32_t k = GetPassoSLE(Passo, verso, Escluso);
  if (k >= 0) Passo = k;
  SetPasso();
}

void TfrmRisFessurazione::btPrecClick() { Scorri(-1); }
void TfrmRisFessurazione::btSuccClick() { Scorri(1); }

// Fills one cell of either grid; `critico` selects the grid of the governing sections. Rows count
// from 1 and nodes from 0, so row 5 of the node grid is node 4, while in the other grid row 1 is
// the piles' node and row 2 the stem's.
void TfrmRisFessurazione::Cella(bool critico, int c, int r, QVariant& v) {
  const PASSO_ANALISI* p = GetPasso(Passo);
  ZUGrid* grid = critico ? ZUGrid2 : ZUGrid1;
  const bool conMuro = Tipologia.muro != 0;
  const std::int32_t nodo = !critico ? r - 1 : r == 1 ? NodoParatia : NodoMuro;
  const bool muro = critico ? r == 2 : nodo < PrimoNodoSottoMuro(Passo);
  if (c == 1) {
    const TColor fondo = !conMuro ? kBianco : muro ? kGrigioMuro : kAzzurroPali;
    // The leading :: is needed: inside this method the plain name would find the member, not the
    // function that formats a value.
    const QVariant testo = critico ? ::Cella(std::string(r == 1 ? "P" : "M")) : QVariant(r);
    grid->SetDataCol(c, testo, v, &fondo);
    return;
  }
  // A critical section that none is: every cell "---", its limit too.
  if (critico && nodo < 0) {
    v = ::Cella(kNonApplicabile);
    return;
  }
  // A record no check wrote shows the section's level and moment, its
  // widths "---".
  const RISULTATO_FESSURE* registrata = RecordFessure(Passo, nodo);
  // f and d stay null unless the check was really carried out, so the columns drawn from them
  // cannot show the contents of an unwritten record. The stress resultants in s do not depend on
  // the check.
  const bool verificata = registrata && registrata->Verificata();
  const RISULTATO_FESSURE* f = verificata ? registrata : nullptr;
  const DATI_FESSURAZIONE* d = verificata ? GetRecord(RisDettaglioFessurazione, Passo, nodo) : nullptr;
  const SOLLECITAZIONI_NODO* s = GetRecord(RisSollecitazioni, Passo, nodo);
  // The limit comes from the options of the part the node belongs to and from the step's class.
  // Without a step it counts as unlimited.
  const double limite = p ? OpzioniSLE[muro ? 1 : 0].GetLimiteApertura(*p) : APERTURA_ILLIMITATA;
  const bool conLimite = limite < APERTURA_ILLIMITATA;
  switch (c) {
    case 2: v = ::Cella(f ? &f->Y : s ? &s->Y : nullptr, LUNG1, 2); return;
    case 3: {
      // The stored moment is per metre of wall. For the piles it is multiplied by their effective
      // spacing to give the moment of one pile: 40 per metre at 0.8 m makes 32. The stem keeps the
      // value per metre.
      const double m = s ? s->M * (muro ? 1.0 : Tipologia.GetInterasseEffettivo()) : 0;
      v = ::Cella(s ? &m : nullptr, MOMENTO, 2);
      return;
    }
    // The same vector holds both cracking actions: y is the moment and z, in the next column, the
    // axial force.
    case 4: v = ::Cella(d ? &d->azioniFessurazione.y : nullptr, MOMENTO, 2); return;
    case 5: v = ::Cella(d ? &d->azioniFessurazione.z : nullptr, FORZA1, 2); return;
    case 6: v = ::Cella(d ? &d->areaFerriEfficace : nullptr, AREA, 2); return;
    case 7: v = ::Cella(d ? &d->areaEfficace : nullptr, AREA, 2); return;
    case 8: {
      // The strain is shown as a percentage, so 0.0005 appears as 0.05.
      const double eps = f ? f->epsSm * 100 : 0;
      v = ::Cella(f ? &eps : nullptr, UDIM, 4);
      return;
    }
    case 9: v = ::Cella(f ? &f->sr : nullptr, LUNG3, 2); return;
    // The negated comparison is deliberate in effect: a NaN limit makes `<=` false and so colours
    // the cell red, which `wk > limite` would not do. With a limit of 0.2 mm, 0.2 stays white and
    // 0.25 turns red; an unchecked node stays white.
    case 10: {
      // No width passes a limit no window takes (NaN), which reads "--".
      const TColor fondo = f && !(f->wk <= limite) ? kRossoFallito : kBianco;
      grid->SetDataCol(c, ::Cella(f ? &f->wk : nullptr, LUNG3, 3), v, &fondo);
      return;
    }
    // An unlimited opening is passed as null rather than printed as a number. A NaN limit takes
    // the same way, since it fails the comparison in conLimite.
    default: v = ::Cella(conLimite ? &limite : nullptr, LUNG3, 3); return;
  }
}
