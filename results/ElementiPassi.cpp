/*
 * Joins two grids through one selected index: the upper grid lists the elements, the lower one the
 * stored steps of the element in Elemento. The constructor only builds the controls and looks them
 * up. Avvia then hooks the events before it sets row counts and loads cells, so that the first
 * load already reaches the derived class's cell methods.
 */
#include "results/ElementiPassi.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>

#include "controls/Zu_segueunita.h"
#include "controls/Zugrid.h"
#include "foundation/Zu_help.h"
#include "results/RisultatiComuni.h"

TElementiPassi::TElementiPassi(QWidget* owner, FormSpec form, int help) : TZUForm(owner, std::move(form)) {
  Build({{.name = "ZUGrid1", .kind = kGridRow},
         {.name = "ZUGrid2", .kind = kGridRow, .group = "GroupBox1"},
         {.name = "Barra", .kind = kCustomRow, .make = [this, help](QWidget* parent) {
            auto* w = new QWidget(parent);
            auto* h = new QHBoxLayout(w);
            h->setContentsMargins(0, 0, 0, 0);
            h->addStretch(1);
            auto* b = new QPushButton(QStringLiteral("Help"), w);
            b->setObjectName(QStringLiteral("btHelpRisultati"));
            h->addWidget(b);
            connect(b, &QPushButton::clicked, this, [help] { HelpContext(help); });
            AltezzaPropria(w);
            return w;
          }}});
  ZUGrid1 = Grid("ZUGrid1");
  ZUGrid2 = Grid("ZUGrid2");
  GroupBox1 = Control<QGroupBox>("GroupBox1");
}

void TElementiPassi::Avvia(int elementi) {
  ZUGrid1->OnCellLoaded = [this](QObject*, int c, int r, QVariant& v) { CellaElemento(c, r, v); };
  ZUGrid2->OnCellLoaded = [this](QObject*, int c, int r, QVariant& v) { CellaPasso(c, r, v); };
  // The event's row is one more than the data index: row 1 gives Elemento 0, and row 0 gives -1,
  // which ZUGrid1RowChanged ignores.
  ZUGrid1->OnRowChanged = [this](QObject*, int, int riga) { ZUGrid1RowChanged(riga - 1); };
  ZUGrid1->SetDataRowCount(elementi);
  ZUGrid2->SetDataRowCount(NumeroPassi());
  ZUGrid1->RefreshData();
  ZUGrid2->RefreshData();
  MostraTitolo(false);
  // The title names a level in the display unit.
  SegueUnita(GroupBox1, [this] { MostraTitolo(selezione_); });
}

void TElementiPassi::ZUGrid1RowChanged(int riga) {
  if (riga < 0 || riga >= ZUGrid1->DataRowCount()) return;
  Elemento = riga;
  ZUGrid2->RefreshData();
  MostraTitolo(true);
}

void TElementiPassi::MostraTitolo(bool selezione) {
  // Kept so that a unit switch rebuilds the caption in the same form, with or without a selection.
  selezione_ = selezione;
  GroupBox1->setTitle(QString::fromStdString(TitoloGruppo(selezione)));
}
