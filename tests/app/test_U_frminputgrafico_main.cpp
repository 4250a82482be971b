// The graphic input window in the real main window, from end to end: a new
// project, the graphics and input windows opened by their commands, a
// vertex dragged with the mouse, undone, a vertex inserted, the project
// saved, replaced by a new one and opened again as it was saved.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolButton>
#include <QtTest/QTest>

#include "app/BarraStrumenti.h"
#include "app/Progetto.h"
#include "app/U_frmgrafica.h"
#include "app/U_frminputgrafico.h"
#include "model/Dati.h"
#include "model/U_statusfile.h"
#include "model/Zu_files.h"
#include "tests/app/FinestraDiProva.h"

namespace {

class InputNelMain : public finestra::FinestraTest {
 protected:
  void SetUp() override {
    FinestraTest::SetUp();
    // The real windows, not the stand-ins of the main window's tests.
    InstallaGrafica();
    InstallaInputGrafico();
    ScriviImpostazioni({});
    Avvia();
  }
  // The device point of a logical point of the input window's drawing area.
  static QPoint Punto(TPoint logico) { return frmInputGrafico->Superficie()->ADispositivo(logico); }
};

TEST_F(InputNelMain, DragUndoInsertSaveAndOpenAgain) {
  finestra->Esegui(Comando::Grafica);
  finestra->Esegui(Comando::InputGrafico);
  ASSERT_TRUE(frmGrafica.Get());
  ASSERT_TRUE(frmInputGrafico.Get());
  TfrmInputGrafico& w = *frmInputGrafico;
  EXPECT_TRUE(finestra->ToolBarMenu()->btInputG->isChecked());
  QApplication::processEvents();
  frmGrafica->Superficie()->grab();
  const int quadri = frmGrafica->Superficie()->FrameDrawn();
  const cPolilinea monte = ProfiloMonte;
  ASSERT_EQ(monte.Count(), 2);

  // The uphill profile's far vertex, dragged up a metre.
  w.btSposta->trigger();
  QWidget* area = w.Superficie();
  const TPoint vertice = monte.Last().ToTPoint(ScalaDisegno);
  QTest::mousePress(area, Qt::LeftButton, Qt::NoModifier, Punto(vertice));
  QTest::mouseMove(area, Punto({vertice.x, vertice.y + 50}));
  QTest::mouseMove(area, Punto({vertice.x, vertice.y + 100}));
  QTest::mouseRelease(area, Qt::LeftButton, Qt::NoModifier, Punto({vertice.x, vertice.y + 100}));
  EXPECT_NEAR(ProfiloMonte.Last().y, 1.0, 0.01);
  EXPECT_EQ(LavoroModificato, 1);
  frmGrafica->Superficie()->grab();
  EXPECT_GT(frmGrafica->Superficie()->FrameDrawn(), quadri);

  w.Annulla1->trigger();
  EXPECT_TRUE(ProfiloMonte.Last() == monte.Last());

  w.btIns->trigger();
  QTest::mouseClick(area, Qt::LeftButton, Qt::NoModifier, Punto({vertice.x / 2, 100}));
  ASSERT_EQ(ProfiloMonte.Count(), 3);
  const cPoint2D inserito = ProfiloMonte.Get(1);

  const std::string path = SalvaProgetto("input");
  const std::vector<std::uint8_t> salvati = ReadBytes(CartellaLavoro.GetCartellaLavoro() + "/dati.dat");
  finestra->Esegui(Comando::Nuovo);
  EXPECT_EQ(ProfiloMonte.Count(), 2);
  EXPECT_FALSE(frmInputGrafico.Get());
  ui.QueueFileName(path);
  finestra->Esegui(Comando::Apri);
  ASSERT_EQ(PathLavoro, path);
  EXPECT_TRUE(ProfiloMonte.Get(1) == inserito);
  EXPECT_TRUE(ProjectBytes() == salvati);
}

// Going back and forth between the two windows by their commands shows each
// maximised and active, as each opened: none falls back to a small frame in
// the corner of the area.
TEST_F(InputNelMain, EachWindowComesBackMaximisedByItsCommand) {
  finestra->Esegui(Comando::Grafica);
  finestra->Esegui(Comando::InputGrafico);
  ASSERT_TRUE(frmGrafica.Get());
  ASSERT_TRUE(frmInputGrafico.Get());
  auto cornice = [](QWidget* w) { return qobject_cast<QMdiSubWindow*>(w->parentWidget()); };
  QMdiSubWindow* grafica = cornice(frmGrafica.Get());
  QMdiSubWindow* input = cornice(frmInputGrafico.Get());
  ASSERT_TRUE(grafica && input);
  for (Comando c : {Comando::Grafica, Comando::InputGrafico, Comando::Grafica}) {
    finestra->Esegui(c);
    QApplication::processEvents();
    QMdiSubWindow* davanti = c == Comando::Grafica ? grafica : input;
    EXPECT_EQ(finestra->Sfondo()->activeSubWindow(), davanti);
    EXPECT_TRUE(davanti->isMaximized()) << (c == Comando::Grafica ? "graphics" : "input");
    EXPECT_EQ(davanti->size(), finestra->Sfondo()->viewport()->size());
  }
}

}  // namespace
