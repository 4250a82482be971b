#include "drawing/ui/U_frmelencodida.h"

#include <QComboBox>
#include <algorithm>
#include <cmath>

#include "controls/ColonneGriglia.h"
#include "controls/Zugrid.h"
#include "drawing/Didascalie.h"
#include "drawing/VistaGrafica.h"
#include "drawing/ui/U_frmdidascalia.h"
#include "foundation/Zu_dxf.h"
#include "foundation/Zu_formato.h"
#include "foundation/Zu_help.h"
#include "foundation/Zu_utility.h"
#include "model/LogFont.h"
#include "platform/DataChange.h"
#include "platform/Services.h"
#include "platform/Zu_cp1252.h"

TSingleWindow<TfrmElencoDida> frmElencoDida;

namespace {

enum Colonna { kVista = 1, kTesto, kX, kY, kAngolo, kFont };

// A text typed in the grid as the caption's own dialog takes it, so that
// what the row shows is what the file keeps: only the characters the
// file's single-byte character set holds, and no more than the dialog takes.
std::string TestoTenuto(std::string_view scritto) {
  std::string tenuto;
  int n = 0;
  for (std::size_t i = 0; i < scritto.size() && n < kLunghezzaTestoDidascalia;) {
    const std::size_t inizio = i;
    if (!IsCp1252Printable(NextUtf8CodePoint(scritto, i))) continue;
    tenuto.append(scritto.substr(inizio, i - inizio));
    ++n;
  }
  return tenuto;
}

constexpr int kMassimoIntero = 2147483647;
// The font the list's font dialog starts from, for a first caption.
constexpr int kAltezzaFontIniziale = -37;
constexpr const char* kFontIniziale = "Arial";
constexpr int kModifica = MSG_GRAPH | MSG_DATACNG;

FormSpec Spec(int helpContext, int english) {
  return {.name = "frmElencoDida",
          .caption = {"Elenco Didascalie", "Caption list"},
          .kind = kDataWindow,
          .help = helpContext,
          .size = QSize(640, 340),
          .flags = Qt::WindowStaysOnTopHint,
          .italianOnly = english == 0};
}

void Modificato() { SendDataChangeToMain(kModifica, 0); }

QString Qs(const std::string& s) { return QString::fromStdString(s); }

// One caption, whatever box a drawing has since measured for it. Exact on
// purpose: the same caption is looked for, not a similar one.
bool StessaDidascalia(const DIDASCALIA& a, const DIDASCALIA& b) {
  return a.testo == b.testo && a.logFont == b.logFont && a.colore == b.colore && a.vista == b.vista &&
         a.visibile == b.visibile && a.angolo == b.angolo && a.marca == b.marca &&
         a.rettangolo.Left == b.rettangolo.Left && a.rettangolo.Top == b.rettangolo.Top;
}

}  // namespace

TfrmElencoDida::TfrmElencoDida(QWidget* owner, Lista<DIDASCALIA>* list, const std::vector<std::string>* viewNames,
                               std::int32_t* showCaptions, int helpContext, int english)
    : TZUForm(owner, Spec(helpContext, english)), lista_(list), nomi_(viewNames) {
  Binding attive;
  if (showCaptions) attive = showCaptions;
  Build({
      {.name = "ZUGrid1", .kind = kGridRow},
      {.name = "btAggiungi", .kind = kButtonRow, .label = {"Aggiungi", "Add"}, .handler = [this] { Aggiungi(); }},
      {.name = "btElimina", .kind = kButtonRow, .label = {"Elimina", "Delete"}, .handler = [this] { Elimina(); },
       .enabled = [this] { return lista_->Count() > 0 && !senzaScelta_; }},
      {.name = "ZUCheck1", .kind = kCheckRow, .label = {"Attiva didascalie", "Active caption"}, .var = attive,
       .tipomsg = MSG_GRAPH, .visible = [showCaptions] { return showCaptions != nullptr; }},
  });
  grid_ = Grid("ZUGrid1");
  grid_->SetWidthCol0(20);
  DefinisciColonne(
      grid_, *this,
      {{.intestazione = {"Vista", "View"}, .tipoDato = TINT, .decimali = 0, .max = 10, .allineamento = taLeftJustify,
        .larghezza = 80},
       {.intestazione = {"Testo", "Text"}, .tipoDato = TCHARP, .allineamento = taLeftJustify, .larghezza = 160},
       {.intestazione = {"X"}, .tipoDato = TINT, .unita = LUNG2, .decimali = 0, .min = -kMassimoIntero,
        .max = kMassimoIntero, .larghezza = 80},
       {.intestazione = {"Y"}, .tipoDato = TINT, .unita = LUNG2, .decimali = 0, .min = -kMassimoIntero,
        .max = kMassimoIntero, .larghezza = 80},
       {.intestazione = {"A"}, .tipoDato = TINT, .decimali = 0, .max = 360, .larghezza = 80},
       {.intestazione = {"Font"}, .tipoDato = TSTRING, .decimali = 0, .max = 1000, .larghezza = 80}});
  for (int c = kVista; c <= kFont; ++c) grid_->SetColMessage(c, kModifica, 1);
  grid_->SetTipoCol(kVista, ctCombo);
  grid_->SetTipoCol(kFont, ctButton);
  grid_->SetColMessage(kFont, 0, 1);  // the font button tells the main window itself
  grid_->SetFont("Arial", 9, 9, clBlack, clBlack);
  grid_->OnCellLoaded = [this](QObject*, int col, int row, QVariant& value) { CellLoaded(col, row, value); };
  grid_->OnEndCellEdit = [this](QObject*, int col, int row, const std::string& value) { EndCellEdit(col, row, value); };
  grid_->OnComboDropDown = [this](QObject*, int, int, QVariant& count) {
    count = nomi_ ? int(nomi_->size()) : 0;
  };
  grid_->OnComboCellLoaded = [this](QObject*, QComboBox*, int, int item, QVariant& text) {
    if (nomi_ && item >= 1 && item <= int(nomi_->size())) text = Qs((*nomi_)[std::size_t(item - 1)]);
  };
  grid_->OnButtonClick = [this](QObject*, int, int row, QVariant& value) { ScegliFont(row, value); };
  // Any cell the user enters chooses its row again.
  grid_->OnCellEnter = [this](QObject*, int, int) {
    senzaScelta_ = false;
    ApplyEnabling();
  };
  Ricarica();
}

TfrmElencoDida::~TfrmElencoDida() = default;

void TfrmElencoDida::Ricarica() {
  mostrate_.assign(lista_->begin(), lista_->end());
  grid_->SetDataRowCount(lista_->Count());
  grid_->RefreshData();
  ApplyEnabling();
}

void TfrmElencoDida::RefreshList() {
  const int row = grid_->CurrentDataRow();
  const bool scelta = !senzaScelta_ && row >= 1 && std::size_t(row) <= mostrate_.size();
  const int dove = scelta ? Ritrova(row) : -1;
  Ricarica();
  if (dove >= 0) grid_->SetCurrentDataRow(dove + 1);
  senzaScelta_ = senzaScelta_ || (scelta && dove < 0);
  ApplyEnabling();
}

int TfrmElencoDida::Ritrova(int row) const {
  if (row < 1 || std::size_t(row) > mostrate_.size()) return -1;
  // What changes a caption elsewhere changes it in place (its text, a drag,
  // the box a drawing measures): while the count stands, each row is still
  // its caption.
  if (std::size_t(lista_->Count()) == mostrate_.size()) return row - 1;
  const DIDASCALIA& d = mostrate_[std::size_t(row - 1)];
  const auto stessa = [&d](const DIDASCALIA& e) { return StessaDidascalia(d, e); };
  auto uguali = std::count_if(mostrate_.begin(), mostrate_.begin() + (row - 1), stessa);
  for (int i = 0; i < lista_->Count(); ++i)
    if (stessa((*lista_)[i]) && uguali-- == 0) return i;
  return -1;
}

DIDASCALIA* TfrmElencoDida::Riga(int row) const {
  const int i = Ritrova(row);
  return i >= 0 ? &(*lista_)[i] : nullptr;
}

void TfrmElencoDida::CellLoaded(int col, int row, QVariant& value) const {
  const DIDASCALIA* d = Riga(row);
  if (!d) return;
  switch (col) {
    case kVista: value = d->vista; break;
    case kTesto: value = Qs(d->testo); break;
    case kX: value = double(std::trunc(d->rettangolo.Left)); break;
    case kY: value = double(std::trunc(d->rettangolo.Top)); break;
    case kAngolo: value = d->angolo; break;
    case kFont: value = Qs(d->logFont.lfFaceName); break;
    default: break;
  }
}

// `value` is the committed value as data text (a combo's item index). The
// anchor moves alone: the rectangle's other corner follows when the caption
// is next drawn.
void TfrmElencoDida::EndCellEdit(int col, int row, const std::string& value) {
  DIDASCALIA* d = Riga(row);
  if (!d) {
    MsgOk(Text({"La didascalia non è più nell'elenco: il valore non è stato scritto.",
                "The caption is no longer in the list: the value was not written."}),
          "");
    return;
  }
  Scrivi(*d, col, value);
  // The row keeps its caption as now edited.
  mostrate_[std::size_t(row - 1)] = *d;
}

void TfrmElencoDida::Scrivi(DIDASCALIA& d, int col, const std::string& value) {
  if (col == kTesto) {
    d.testo = TestoTenuto(value);
    return;
  }
  const std::optional<double> numero = ParseNumber(value);
  if (!numero) return;
  const std::int32_t intero = RoundToInt(std::trunc(*numero), 1.0);
  switch (col) {
    case kVista: d.vista = intero; break;
    case kX: d.rettangolo.Left = intero; break;
    case kY: d.rettangolo.Top = intero; break;
    case kAngolo:
      d.angolo = intero;
      d.rettangolo.Angle = intero;
      break;
    default: break;
  }
}

void TfrmElencoDida::ScegliFont(int row, QVariant& value) {
  DIDASCALIA* d = Riga(row);
  if (!d) return;
  const TFont attuale = CreateFontFromLog(FontDaLogFont(d->logFont, d->colore), d->colore);
  const std::optional<TFont> scelto = Platform().ChooseFont(attuale);
  if (!scelto) return;
  d->logFont = LogFontDaDialogo(*scelto);
  d->colore = scelto->color;
  mostrate_[std::size_t(row - 1)] = *d;
  value = Qs(d->logFont.lfFaceName);
  Modificato();
}

// A new caption takes the font and colour of the last one, or the list's
// starting font in black when it is the first.
void TfrmElencoDida::Aggiungi() {
  DIDASCALIA d;
  d.testo = "Disegno " + std::to_string(lista_->Count() + 1);
  d.vista = VISTA_PROFILO;
  d.visibile = 1;
  d.angolo = 0;
  d.marca = MARCA_UTENTE;
  d.rettangolo = TZURect(0, 0, 0, 0);
  if (lista_->IsEmpty()) {
    TFont iniziale;
    iniziale.name = kFontIniziale;
    iniziale.height = kAltezzaFontIniziale;
    d.logFont = LogFontDaDialogo(iniziale);
    d.colore = clBlack;
  } else {
    d.logFont = (*lista_)[lista_->Count() - 1].logFont;
    d.colore = (*lista_)[lista_->Count() - 1].colore;
  }
  lista_->Add(d);
  Ricarica();
  Modificato();
}

void TfrmElencoDida::Elimina() {
  const int i = senzaScelta_ ? -1 : Ritrova(grid_->CurrentDataRow());
  if (i < 0) return;
  lista_->Delete(i);
  Ricarica();
  Modificato();
}

TfrmElencoDida& MostraElencoDidascalie(QWidget* owner, Lista<DIDASCALIA>* list,
                                       const std::vector<std::string>* viewNames, std::int32_t* showCaptions,
                                       int english) {
  return frmElencoDida.Show([&] {
    return new TfrmElencoDida(owner, list, viewNames, showCaptions, kHelpElencoDidascalie, english);
  });
}
