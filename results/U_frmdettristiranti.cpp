/*
 * Shows one anchor row at one step: a single grid line with depth, bonded length and three
 * resistances, and below it a group with two resistances of the active strand anchors. Aggiorna
 * stores the step and row, then refreshes the grid, whose cells come back through Cella and read
 * those two fields. The resistance texts pass through TestoResistenza, so the grid and the second
 * label follow the same rules for a row not in place and for a step of no kind.
 */
#include "results/U_frmdettristiranti.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "controls/Zu_segueunita.h"
#include "controls/Zugrid.h"
#include "model/Dati.h"
#include "model/OpzioniAnalisi.h"
#include "model/RisultatiMemorizzati.h"
#include "model/MaterialiVerifiche.h"
#include "model/SezioneCostruibile.h"
#include "model/Tiranti.h"
#include "model/U_defcombinazioni.h"
#include "results/RisultatiComuni.h"

TSingleWindow<TfrmDettRisTiranti> frmDettRisTiranti;

namespace {

FormSpec SpecDettTiranti() {
  return {.name = "frmDettRisTiranti",
          .caption = {"Dettagli Risultati Tiranti", ""},
          .kind = kDataWindow,
          .size = QSize(560, 190),
          .flags = Qt::Tool | Qt::WindowStaysOnTopHint,
          .italianOnly = true};
}

// Resistances are held first by mechanism, 0 to 2, then by step; a null result means there is no
// value for that step.
const double* ResistenzaAlPasso(const RISULTATI_TIRANTE& r, int i, std::int32_t k) {
  return Elemento(r.resistenze[std::size_t(i)], k);
}

// Design resistance i of row r at step k as shown: none where the row does
// not stand, and "--" at a step of no kind (PassoSenzaTipo), whose
// resistances were factored by no kind a check may read.
std::string TestoResistenza(const RISULTATI_TIRANTE* r, int i, std::int32_t k) {
  // This test comes first, so a row that does not stand at a step of no kind shows as not
  // applicable rather than as not checked.
  if (!r || !r->InOpera(k)) return kNonApplicabile;
  if (PassoSenzaTipo(k)) return kNonVerificato;
  return Testo(ResistenzaAlPasso(*r, i, k), FORZA1, 0);
}

}  // namespace

TfrmDettRisTiranti::TfrmDettRisTiranti(QWidget* owner, std::int32_t passo, std::int32_t fila)
    : TZUForm(owner, SpecDettTiranti()) {
  Build({{.name = "ZUGrid2", .kind = kGridRow},
         {.name = "GroupBox1", .kind = kCustomRow, .make = [this](QWidget* parent) {
            GroupBox1 = new QGroupBox(QStringLiteral("Solo per tiranti attivi e NTC2008/NTC2018"), parent);
            GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
            auto* v = new QVBoxLayout(GroupBox1);
            Label1 = new QLabel(GroupBox1);
            Label1->setObjectName(QStringLiteral("Label1"));
            Label2 = new QLabel(GroupBox1);
            Label2->setObjectName(QStringLiteral("Label2"));
            v->addWidget(Label1);
            v->addWidget(Label2);
            AltezzaPropria(GroupBox1);
            return GroupBox1;
          }}});
  ZUGrid2 = Grid("ZUGrid2");
  // The step column is named once, from the analysis type in force when the window is built.
  const std::string passi = OpzioniAnalisi.tipoAnalisi == ANALISI_FASI ? "Fase n°" : "Comb n°";
  DefinisciColonne(*ZUGrid2, *this, {{passi, "", TINT, UDIM, 2, taCenter},
                              {"Tirante nr.", "", TINT, UDIM, 2, taCenter},
                              {"y ", "", TSTRING, LUNG1, 2, taRightJustify},
                              {"Lf ", "", TSTRING, LUNG1, 2, taRightJustify},
                              {"R1 ", "Resistenza meccanismo 1: sfilamento tirante dal terreno", TSTRING, FORZA1, 2, taRightJustify},
                              {"R2 ", "Resistenza meccanismo 2: aderenza malta-armatura", TSTRING, FORZA1, 2, taRightJustify},
                              {"R3 ", "Resistenza meccanismo 3: resistenza malta", TSTRING, FORZA1, 2, taRightJustify}});
  // The row number is ignored because the grid has just one data row, set below.
  ZUGrid2->OnCellLoaded = [this](QObject*, int c, int, QVariant& v) { Cella(c, v); };
  ZUGrid2->SetDataRowCount(1);
  // Needs the grid and the labels made by Build. The unit callback that follows repeats this call
  // with the stored Passo and Fila, so a change of units redraws the same anchor row and step.
  Aggiorna(passo, fila);
  // The resistances name their unit.
  SegueUnita(this, [this] { Aggiorna(Passo, Fila); });
  frmDettRisTiranti.Set(this);
}

void TfrmDettRisTiranti::Cella(int c, QVariant& v) const {
  const FILE_TIRANTI* f = Elemento(FileTiranti, Fila);
  const RISULTATI_TIRANTE* r = Elemento(RisTiranti, Fila);
  switch (c) {
    case 1: v = Passo + 1; return;
    case 2: v = Fila + 1; return;
    // The global Cella formats the value; the prefix is needed because the member of the same name
    // hides it.
    case 3: v = ::Cella(f ? &f->quota : nullptr, LUNG1, 2); return;
    case 4: {
      // The choices run in order: no length without a calculation, one length for all steps when
      // the type is only checked, otherwise the length of this step if the row is in place.
      const cTipoTirante* t = r ? r->GetTipo() : nullptr;
      // A designed length is the step's, which computes none for a row not in place.
      const double* lf = !r || !r->Calcolato()                     ? nullptr
                         : t && t->calcolo == TIRANTE_VERIFICA ? &r->valori[6]
                         : r->InOpera(Passo)                     ? r->FondazionePasso(Passo)
                                                                 : nullptr;
      v = ::Cella(lf, LUNG1, 2);
      return;
    }
    // Columns 5 to 7 map to mechanisms 0 to 2, so R2 in column 6 reads index 1.
    default: v = ::Cella(TestoResistenza(r, c - 5, Passo)); return;
  }
}

void TfrmDettRisTiranti::Aggiorna(std::int32_t passo, std::int32_t fila) {
  // Both fields must be set before the refresh, since Cella reads them.
  Passo = passo;
  Fila = fila;
  ZUGrid2->RefreshData();
  GroupBox1->setVisible(Lavoro.normativa >= NORMATIVA_NTC2008);
  // Cleared before the early return below, so another anchor type does not keep the texts of the
  // row shown before.
  ImpostaTesto(Label1, kNonApplicabile);
  ImpostaTesto(Label2, kNonApplicabile);
  const RISULTATI_TIRANTE* r = Elemento(RisTiranti, Fila);
  const cTipoTirante* t = r ? r->GetTipo() : nullptr;
  if (!t || t->tipo != TIRANTE_ATTIVO_TREFOLI) return;
  const std::string unita = "  " + UnitLabel(FORZA1);
  // A type no one can build, or of a steel no window takes, has no yield resistance.
  const double snervamento = t->area * t->GetResistenzaAcciaio();
  ImpostaTesto(Label1, "Resistenza di progetto allo snervamento     " +
                           Testo(TipoTiranteSenzaVerifiche(*t) ? nullptr : &snervamento, FORZA1, 0) + unita);
  // A row not in place at the step has no pull-out resistance there, as its grid shows.
  ImpostaTesto(Label2, "Resistenza a sfilamento della fondazione     " + TestoResistenza(r, 0, Passo) + unita);
}
