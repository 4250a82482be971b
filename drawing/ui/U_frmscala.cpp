/*
 * Binds each option row by pointer to a field of the caller's layout, which must therefore outlive
 * the dialog. The constructor builds the rows first, then looks up the finished scale field to add
 * a unit label beside it.
 */
#include "drawing/ui/U_frmscala.h"

#include <QGridLayout>
#include <QLabel>

#include "controls/Zuedit.h"
#include "model/Impaginatore.h"

namespace {

// Upper bound of the scale field: there, 1 cm on paper stands for 10000 cm, or 100 m.
constexpr double kScalaMassima = 10000;

FormSpec Spec(int helpContext, int english) {
  return {.name = "frmScala", .caption = {"Scala disegno", "Drawing scale"}, .help = helpContext,
          .italianOnly = english == 0};
}

// The grid layout that holds `widget`, with its row; null when none does.
QGridLayout* GrigliaDi(QWidget* widget, int& riga) {
  // The search is recursive, so grids nested inside other layouts are found too.
  for (QGridLayout* grid : widget->parentWidget()->findChildren<QGridLayout*>()) {
    const int index = grid->indexOf(widget);
    // indexOf sees only a grid's direct items, so an outer grid merely enclosing the right one is
    // skipped.
    if (index < 0) continue;
    int colonna, righe, colonne;
    grid->getItemPosition(index, &riga, &colonna, &righe, &colonne);
    return grid;
  }
  return nullptr;
}

}  // namespace

TfrmScala::TfrmScala(QWidget* owner, IMPAGINATORE* layout, int helpContext, int english)
    : TZUForm(owner, Spec(helpContext, english)), layout_(layout) {
  // The distance row is enabled only while riposiziona is exactly 1, read afresh at each call.
  Build({
      {.name = "ZUEdit1", .label = {"Scala  1  cm = ", "Scale  1  cm = "}, .var = &layout->scala, .unit = UDIM,
       .min = 1, .max = kScalaMassima},
      {.name = "ZUEdit2", .label = {"Distanza tra i disegni (cm)", "Distance between drawing (cm)"},
       .var = &layout->distanza, .unit = UDIM, .enabled = [this] { return layout_->riposiziona == 1; }},
      {.name = "ZUCheck1", .kind = kCheckRow, .label = {"Riposiziona disegni", "Repositions drawing"},
       .var = &layout->riposiziona},
      {.name = "ZUEdit3", .label = {"Snap spostamento (cm)", "Snap shift (cm)"}, .var = &layout->passoSnap,
       .unit = UDIM},
      {.name = "ZUCheck2", .kind = kCheckRow, .label = {"Attiva snap spostamento", "Active snap shift"},
       .var = &layout->snap},
  });
  AffiancaUnita();
}

// "cm" after the scale, on its row.
void TfrmScala::AffiancaUnita() {
  TZUEdit* scala = Edit("ZUEdit1");
  int riga = 0;
  QGridLayout* grid = GrigliaDi(scala, riga);
  // Without a grid the dialog simply lacks the unit label.
  if (!grid) return;
  auto* cm = new QLabel(QStringLiteral("cm"), scala->parentWidget());
  cm->setObjectName(QStringLiteral("Label2"));
  grid->addWidget(cm, riga, 2);
}
