/*
 * Shows the phase operations of OperazioniFase in a read-only grid, with the state of the three
 * analysis switches and a line counting the calculation stages. The constructor lets the base
 * build the rows, finds the labels by object name, sets the grid's handlers and ends with
 * RefreshElenco, the one place where columns, panel and count are brought up to date. Nothing is
 * cached: cells are read from the model when the grid asks for them. Row changes and double clicks
 * go through FaseRiga, which turns a grid row into the phase number that the profile preview
 * takes.
 */
#include "dialogs/lists/U_frmelencofasi.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>

#include "app/U_frmdettaglioprofilo.h"
#include "controls/Zu_runner.h"
#include "controls/Zugrid.h"
#include "dialogs/input/Impaginazione.h"
#include "model/Dati.h"
#include "model/OpzioniAnalisi.h"
#include "model/U_gestionefasi.h"

TSingleWindow<TfrmElencoFasi> frmElencoFasi;

namespace {

constexpr int kLarghezzaSiNo = 55;

// The analysis kinds exist from the 2008 edition on.
bool ConTipiAnalisi() { return Lavoro.normativa >= 2; }

// Pointers, so that cells and panel read the switches as they are now, not as they were when the
// window opened. The order must be that of the columns kEsercizio, kA1M1, kA2M2: column 5 is kA1M1
// and takes entry 5 - 4 = 1.
const std::int32_t* Interruttori[3] = {&OpzioniAnalisi.analisiSLE, &OpzioniAnalisi.analisiA1M1,
                                       &OpzioniAnalisi.analisiA2M2};

// The object name matters: the constructor later finds the labels by it, and a changed name would
// leave a null pointer there.
QLabel* EtichettaFasi(QWidget* parent, const char* nome) {
  auto* l = new QLabel(parent);
  l->setObjectName(QString::fromLatin1(nome));
  return l;
}

}  // namespace

TfrmElencoFasi::TfrmElencoFasi(QWidget* owner)
    : TfrmElenco(owner,
                 {.name = "frmElencoFasi",
                  .caption = {"Elenco fasi di scavo di calcolo", "Excavation stages list"},
                  .help = 403,
                  .size = QSize(620, 420)},
                 {
                     {.name = "ZUGrid1", .kind = kGridRow},
                     {.name = "Panel1", .kind = kCustomRow,
                      .visible = [] { return ConTipiAnalisi(); },
                      .make = [this](QWidget* parent) {
                        auto* p = new QFrame(parent);
                        p->setFrameStyle(QFrame::Panel | QFrame::Sunken);
                        auto* g = new QGridLayout(p);
                        const bool en = English();
                        auto* titolo = EtichettaFasi(p, "Label1");
                        titolo->setText(en ? "Excavation stages list analysed under: "
                                           : "Le fasi sopra elencate verranno analizzate in condizioni di:");
                        g->addWidget(titolo, 0, 0, 1, 2);
                        const char* tipi[3][2] = {{"Esercizio                   :", "Serviceability"},
                                                  {"Con coeff. tipo A1-M1 :", "Factors A1-M1"},
                                                  {"Con coeff. tipo A2-M2 :", "Factors A2-M2"}};
                        // Label1 is the title and fills row 0, so for k = 0 the caption is Label2,
                        // its state is Attiva1 and both stand in row 1.
                        for (int k = 0; k < 3; ++k) {
                          auto* l = EtichettaFasi(p, ("Label" + std::to_string(k + 2)).c_str());
                          l->setText(QString::fromUtf8(tipi[k][en ? 1 : 0]));
                          g->addWidget(l, k + 1, 0);
                          g->addWidget(EtichettaFasi(p, ("Attiva" + std::to_string(k + 1)).c_str()), k + 1, 1);
                        }
                        p->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
                        return p;
                      }},
                     {.name = "Panel2", .kind = kCustomRow,
                      .make = [](QWidget* parent) {
                        QLabel* conta = EtichettaFasi(parent, "Panel2");
                        conta->setFrameStyle(QFrame::Panel | QFrame::Sunken);
                        conta->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
                        return conta;
                      }},
                 }) {
  // Made by the rows, found once the base has built them (members are
  // initialised only after it).
  for (int k = 0; k < 3; ++k) attive_[k] = findChild<QLabel*>(QString("Attiva%1").arg(k + 1));
  conta_ = findChild<QLabel*>("Panel2");
  AltezzaPropria(conta_);
  AltezzaPropria(findChild<QWidget*>("Panel1"));
  const auto siNo = [](const char* t) {
    return ColonnaGriglia{.intestazione = {t, t}, .tipoDato = TSTRING, .allineamento = taCenter,
                          .modificabile = false, .larghezza = kLarghezzaSiNo};
  };
  // The columns must stand in the order of enum Colonna, counted from 1, because ZUGrid1CellLoaded
  // chooses the value by column number alone.
  DefinisciColonne(grid_, *this,
                   {{.intestazione = {"N", "N"}, .tipoDato = TINT, .allineamento = taCenter, .modificabile = false,
                     .larghezza = 35},
                    {.intestazione = {"OPERAZIONE", "OPERATION"}, .tipoDato = TSTRING, .allineamento = taLeftJustify,
                     .modificabile = false, .larghezza = 300},
                    {.intestazione = {"T", "T"}, .tipoDato = TSTRING, .allineamento = taCenter, .modificabile = false,
                     .larghezza = 35},
                    siNo("ESE"), siNo("A1-M1"), siNo("A2-M2")});
  // Handlers come before the closing RefreshElenco, as the cells have no other source for their
  // values.
  grid_->OnCellLoaded = [this](QObject*, int col, int row, QVariant& value) { ZUGrid1CellLoaded(col, row, value); };
  grid_->OnDblClick = [this](QObject*) { ZUGrid1DblClick(); };
  grid_->OnRowChanged = [this](QObject*, int, int nuova) { ZUGrid1RowChanged(nuova); };
  RefreshElenco();
}

int TfrmElencoFasi::Righe() const { return std::int32_t(OperazioniFase.size()); }

std::vector<std::uint8_t> TfrmElencoFasi::Identita(int row) const {
  // A row outside the list has an empty identity.
  if (row < 1 || row > Righe()) return {};
  // The operation as the user set it: its phase number, and but for an
  // excavation its depth, follow from the operations before it, and change
  // when one of them goes.
  REC_FASE op = OperazioniFase[std::size_t(row - 1)];
  // Works on a copy, so the model keeps its values. With the phase set to -1, an operation that
  // moves from phase 3 to phase 2 when an earlier one is deleted still gives the same bytes and is
  // recognised as the same row.
  op.fase = -1;
  if (op.tipo != FASE_SCAVO) op.hScavo = 0;
  return StoredForm(op);
}

// Rows count from 1 and the vector from 0. No current row, or one past the end, gives -1, which
// both callers test for before they touch the preview.
int TfrmElencoFasi::FaseRiga(int row) {
  return row >= 1 && std::size_t(row) <= OperazioniFase.size() ? OperazioniFase[std::size_t(row - 1)].fase : -1;
}

void TfrmElencoFasi::RefreshElenco() {
  const bool tipi = ConTipiAnalisi();
  // The three analysis columns are shown or hidden together, and their width is set again whenever
  // they are shown.
  for (int c = kEsercizio; c <= kA2M2; ++c) {
    grid_->SetVisibleCol(tipi ? 1 : 0, c, -1);
    if (tipi) grid_->SetWidthCol(c, kLarghezzaSiNo);
  }
  // Analyses run on each phase: one when the code edition has no analysis kinds, otherwise the
  // number of switches that are on, which can be 0.
  int k = 1;
  if (tipi) {
    k = 0;
    for (int i = 0; i < 3; ++i) {
      const bool attivo = *Interruttori[i] != 0;
      // The bool adds 0 or 1 to the factor used in the count below.
      k += attivo;
      attive_[i]->setText(English() ? (attivo ? "Active" : "Non-active") : (attivo ? "Attive" : "Non attive"));
    }
  }
  // The empty case must be taken first, since the count reads back(). The total is the analyses
  // per phase times what DaUno gives for the last operation's phase: with two switches on and 5
  // from DaUno, the line shows 10. It therefore relies on the last operation holding the highest
  // phase number.
  if (OperazioniFase.empty())
    conta_->setText(English() ? "No excavation stages" : "Nessuna fase da analizzare");
  else
    conta_->setText(QString::fromStdString(
        (English() ? "Number excavation stages " : "Numero fasi di calcolo da analizzare ") +
        std::to_string(std::int64_t(k) * DaUno(OperazioniFase.back().fase))));
  // The base version must be named: a plain Aggiorna() would reach this class's override, which
  // calls RefreshElenco again without end.
  TfrmElenco::Aggiorna();
}

void TfrmElencoFasi::ZUGrid1CellLoaded(int col, int row, QVariant& value) const {
  if (row < 1 || std::size_t(row) > OperazioniFase.size()) return;
  const REC_FASE& op = OperazioniFase[std::size_t(row - 1)];
  switch (col) {
    case kNumero: value = row; break;
    case kOperazione: value = QString::fromStdString(GetDescrizioneFase(row - 1)); break;
    case kFase: value = QString::number(op.fase); break;
    case kEsercizio:
    case kA1M1:
    case kA2M2:
      // The answer depends on the column only, so it is the same on every row: the switches belong
      // to the whole analysis, not to one operation.
      value = QString(*Interruttori[col - kEsercizio] ? (English() ? "Yes" : "SI") : "NO");
      break;
    default: break;
  }
}

void TfrmElencoFasi::ZUGrid1DblClick() {
  const int fase = FaseRiga(grid_->CurrentDataRow());
  if (fase >= 0) ApriDettaglioProfilo(this, fase);
}

// Moving along the list only updates a preview that is already open; opening it is left to the
// double click.
void TfrmElencoFasi::ZUGrid1RowChanged(int nuova) {
  const int fase = FaseRiga(nuova);
  if (fase >= 0 && frmDettaglioProfilo) frmDettaglioProfilo->SetFase(fase);
}

// Sends the current row through the row-change path again, so that the preview gets the phase
// number the operation has now.
void TfrmElencoFasi::Seguita() { ZUGrid1RowChanged(grid_->CurrentDataRow()); }

void TfrmElencoFasi::FormClose() { ChiudiDettaglioProfilo(); }
