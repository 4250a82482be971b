// A data grid at full HD with every visible cell a number in a converted
// unit (lengths shown in cm, forces in kN): one repaint converts and
// formats each cell in the display unit chosen now.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QVariant>

#include "BenchQt.h"
#include "controls/Zugrid.h"
#include "foundation/Zu_unita.h"

namespace {

constexpr int kRighe = 2000;
constexpr int kColonne = 12;

void BM_GrigliaNumericaRidisegno(benchmark::State& state) {
  EnsureQtApplication();
  SetDefaultUnits(UnitChoice);
  UnitChoice.Lung1 = 1;
  UnitChoice.Forza1 = 2;
  static ZUGrid* g = [] {
    auto* grid = new ZUGrid;
    for (int c = 1; c <= kColonne; ++c) {
      grid->SetVarCol(c, "C", ctEdit, c % 2 ? LUNG1 : FORZA1, true, 0, clBlack, clWhite);
      grid->SetVarCol(c, TDOUBLE, c % 2 ? LUNG1 : FORZA1, 2, -1e6, 1e6);
      grid->SetWidthCol(c, 150);
    }
    grid->OnCellLoaded = [](QObject*, int c, int r, QVariant& v) { v = r * 0.37 + c; };
    grid->SetDataRowCount(kRighe);
    grid->resize(1920, 1080);
    grid->show();
    QApplication::processEvents();
    return grid;
  }();
  for (auto _ : state) g->viewport()->repaint();
  SetDefaultUnits(UnitChoice);
}
BENCHMARK(BM_GrigliaNumericaRidisegno)->Unit(benchmark::kMillisecond);

}  // namespace
