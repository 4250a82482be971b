#include "foundation/ui/Frm_errori.h"

#include <QCloseEvent>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "foundation/U_errori.h"
#include "foundation/Zu_help.h"

TfrmErrori* frmErrori = nullptr;

namespace {

constexpr int kRowHeight = 18;
constexpr int kTextWidth = 540;
constexpr int kButtonHeight = 25;
constexpr QSize kClientSize(574, 184);
constexpr QPoint kPosition(0, 296);

// Stays on top; a close box and no minimise or maximise boxes.
constexpr Qt::WindowFlags kFlags = Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                                   Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

}  // namespace

TfrmErrori::TfrmErrori(QWidget* owner, int helpNumber, int showHelp)
    : QWidget(owner, kFlags), Button1(new QPushButton("Help", this)), ZUGrid1(new ZUGrid(this)),
      helpNumber_(helpNumber) {
  setObjectName("frmErrori");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle("Errori");
  resize(kClientSize);
  move(kPosition);

  ZUGrid1->setObjectName("ZUGrid1");
  ZUGrid1->ReadOnly = true;
  ZUGrid1->SetDefaultRowHeight(kRowHeight);
  ZUGrid1->SetVarCol(1, TSTRING, UDIM, 2, 0.0, 100.0);
  ZUGrid1->SetColHeader(1, "Errore", taCenter);
  ZUGrid1->SetWidthCol0(0);
  ZUGrid1->SetWidthCol(1, kTextWidth);
  ZUGrid1->SetHeaderFont(cCarFont("Arial", 9, clBlack, fsBold), -1);
  ZUGrid1->SetTxtFont(textFont_, -1);
  ZUGrid1->OnCellLoaded = [this](QObject* sender, int dataCol, int dataRow, QVariant& value) {
    ZUGrid1CellLoaded(sender, dataCol, dataRow, value);
  };
  ZUGrid1->SetDataRowCount(ElencoErrori.Count());

  Button1->setObjectName("Button1");
  Button1->setToolTip("Aiuto relativo al messaggio di errore selezionato");
  Button1->setFixedHeight(kButtonHeight);
  Button1->setVisible(showHelp != 0);
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(ZUGrid1, 1);
  layout->addWidget(Button1);

  auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
  help->setObjectName("helpShortcut");
  connect(help, &QShortcut::activated, this, [] { HelpContext(kHelpFinestraErrori); });

  frmErrori = this;
  SetErrorsRemovedHandler([this](std::int32_t count) { ListChanged(count); });
}

TfrmErrori::~TfrmErrori() { Detach(); }

void TfrmErrori::UpdateRowCount() {
  ZUGrid1->SetDataRowCount(ElencoErrori.Count());
  ZUGrid1->RefreshData();
}

void TfrmErrori::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  if (event->isAccepted()) FormClose();
}

// Deletion follows later (WA_DeleteOnClose): a removal that closed the
// window is still running its handler.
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

void TfrmErrori::Detach() {
  if (frmErrori != this) return;
  frmErrori = nullptr;
  SetErrorsRemovedHandler({});
}

void MostraErrori(QWidget* mainWindow) {
  if (ElencoErrori.IsEmpty()) return;
  if (!frmErrori) new TfrmErrori(mainWindow, kHelpMessaggiErrore, 1);
  frmErrori->show();
  frmErrori->raise();
}
