#include "drawing/ui/U_frmelencodida.h"

#include <QComboBox>
#include <cmath>

#include "controls/ColonneGriglia.h"
#include "controls/Zugrid.h"
#include "drawing/Didascalie.h"
#include "drawing/VistaGrafica.h"
#include "foundation/Zu_dxf.h"
#include "foundation/Zu_formato.h"
#include "foundation/Zu_utility.h"
#include "model/LogFont.h"
#include "platform/DataChange.h"
#include "platform/Services.h"

TSingleWindow<TfrmElencoDida> frmElencoDida;

namespace {

enum Colonna { kVista = 1, kTesto, kX, kY, kAngolo, kFont };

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
       .enabled = [this] { return lista_->Count() > 0; }},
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
  InstallAggiornaElencoDidascalie([this] { RefreshList(); });
  RefreshList();
}

TfrmElencoDida::~TfrmElencoDida() { Detach(); }

void TfrmElencoDida::FormClose() { Detach(); }

void TfrmElencoDida::Detach() { InstallAggiornaElencoDidascalie({}); }

void TfrmElencoDida::RefreshList() {
  grid_->SetDataRowCount(lista_->Count());
  grid_->RefreshData();
  ApplyEnabling();
}

DIDASCALIA* TfrmElencoDida::Riga(int row) const {
  return row >= 1 && row <= lista_->Count() ? &(*lista_)[row - 1] : nullptr;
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
  if (!d) return;
  if (col == kTesto) {
    d->testo = value;
    return;
  }
  const std::optional<double> numero = ParseNumber(value);
  if (!numero) return;
  const std::int32_t intero = RoundToInt(std::trunc(*numero), 1.0);
  switch (col) {
    case kVista: d->vista = intero; break;
    case kX: d->rettangolo.Left = intero; break;
    case kY: d->rettangolo.Top = intero; break;
    case kAngolo:
      d->angolo = intero;
      d->rettangolo.Angle = intero;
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
  RefreshList();
  Modificato();
}

void TfrmElencoDida::Elimina() {
  const int row = grid_->CurrentDataRow();
  if (!Riga(row)) return;
  lista_->Delete(row - 1);
  RefreshList();
  Modificato();
}

TfrmElencoDida& MostraElencoDidascalie(QWidget* owner, Lista<DIDASCALIA>* list,
                                       const std::vector<std::string>* viewNames, std::int32_t* showCaptions,
                                       int english) {
  return frmElencoDida.Show([&] {
    return new TfrmElencoDida(owner, list, viewNames, showCaptions, kHelpElencoDidascalie, english);
  });
}
