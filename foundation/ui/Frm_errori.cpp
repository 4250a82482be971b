#include "foundation/ui/Frm_errori.h"

#include <QLayout>
#include <QPushButton>

#include "controls/ColonneGriglia.h"
#include "foundation/U_errori.h"
#include "foundation/Zu_help.h"

TSingleWindow<TfrmErrori> frmErrori;

namespace {

constexpr int kRowHeight = 18;
constexpr int kTextWidth = 540;
constexpr int kButtonHeight = 25;

// Stays on top; a close box and no minimise or maximise boxes.
FormSpec Spec() {
  return {.name = "frmErrori",
          .caption = {"Errori", "Errors"},
          .kind = kDataWindow,
          .help = kHelpFinestraErrori,
          .helpButton = false,
          .size = QSize(574, 184),
          .flags = Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint};
}

}  // namespace

TfrmErrori::TfrmErrori(QWidget* owner, int helpNumber, int showHelp)
    : TZUForm(owner, Spec()), helpNumber_(helpNumber) {
  Build({
      {.name = "ZUGrid1", .kind = kGridRow},
      {.name = "Button1", .kind = kButtonRow, .label = {"Help"}, .handler = [this] { Button1Click(); },
       .visible = [showHelp] { return showHelp != 0; }, .hint = {"Aiuto relativo al messaggio di errore selezionato"}},
  });
  move(0, 296);
  layout()->setContentsMargins(0, 0, 0, 0);
  Button1 = Button("Button1");
  Button1->setFixedHeight(kButtonHeight);
  ZUGrid1 = Grid("ZUGrid1");
  ZUGrid1->ReadOnly = true;
  ZUGrid1->SetDefaultRowHeight(kRowHeight);
  // The messages follow the interface language; so does their header.
  DefinisciColonne(ZUGrid1, *this,
                   {{.intestazione = {"Errore", "Error"}, .tipoDato = TSTRING, .allineamento = taLeftJustify,
                     .larghezza = kTextWidth}});
  ZUGrid1->SetWidthCol0(0);
  ZUGrid1->SetHeaderFont(cCarFont("Arial", 9, clBlack, fsBold), -1);
  ZUGrid1->SetTxtFont(textFont_, -1);
  ZUGrid1->OnCellLoaded = [this](QObject* sender, int dataCol, int dataRow, QVariant& value) {
    ZUGrid1CellLoaded(sender, dataCol, dataRow, value);
  };
  ZUGrid1->SetDataRowCount(ElencoErrori.Count());

  frmErrori.Set(this);
  SetErrorsRemovedHandler([this](std::int32_t count) { ListChanged(count); });
}

TfrmErrori::~TfrmErrori() { Detach(); }

void TfrmErrori::UpdateRowCount() {
  ZUGrid1->SetDataRowCount(ElencoErrori.Count());
  ZUGrid1->RefreshData();
}

// Deletion follows later: a removal that closed the window is still running
// its handler.
void TfrmErrori::FormClose() { Detach(); }

void TfrmErrori::Button1Click() { HelpContext(helpNumber_); }

// Each row in its entry's colour: the column's text font is set just before
// the grid draws the value.
void TfrmErrori::ZUGrid1CellLoaded(QObject*, int, int dataRow, QVariant& value) {
  if (dataRow < 1 || dataRow > ElencoErrori.Count()) return;
  std::int32_t colour = clBlack;
  value = QString::fromStdString(ErrorText(dataRow - 1, colour));
  textFont_.color = TColor(colour);
  ZUGrid1->SetTxtFont(textFont_, -1);
}

void TfrmErrori::ListChanged(std::int32_t count) {
  if (count != 0)
    UpdateRowCount();
  else
    close();
}

// Only the window that holds the list's handler lets go of it.
void TfrmErrori::Detach() {
  if (frmErrori.Get() == this || frmErrori.Get() == nullptr) SetErrorsRemovedHandler({});
}

void MostraErrori(QWidget* mainWindow) {
  if (ElencoErrori.IsEmpty()) return;
  frmErrori.Show([mainWindow] { return new TfrmErrori(mainWindow, kHelpMessaggiErrore, 1); });
}
