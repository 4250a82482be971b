// The phase preview: placed and sized, found again by the phase windows,
// dragged by its client area, zoomed and fitted, drawing the graphics
// window's ground view for that window; and while it is open the soil
// labels are hidden without touching the project's switch.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QWheelEvent>

#include "app/Comandi.h"
#include "app/CompagneGrafica.h"
#include "app/U_frmdettaglioprofilo.h"
#include "app/U_frmgrafica.h"
#include "drawing/DisegnoTerreno.h"
#include "model/Dati2.h"
#include "model/Zu_files.h"
#include "tests/common/WindowKit.h"
#include "tests/fixture/ProgettoParatia.h"

namespace {

// Opens the one preview window over the test project and sends it Qt events directly, so dragging
// and zooming need no real pointer. Every test reaches the window through the shared
// `frmDettaglioProfilo`, which must be empty again before the next one starts.
class Anteprima : public kit::WindowTest {
 protected:
  // The order matters. The preview can be a child of `grafica`, as in the last test, so it is
  // closed while its parent still exists; deferred deletions then run before the registry and the
  // base fixture are reset. Tests that never create `grafica` delete a null pointer, which does
  // nothing.
  void TearDown() override {
    ChiudiDettaglioProfilo();
    delete grafica;
    DeliverDeletes();
    AzzeraRegistro();
    kit::WindowTest::TearDown();
  }
  TfrmDettaglioProfilo& Apri(int fase) {
    ApriDettaglioProfilo(&main, fase);
    EXPECT_TRUE(frmDettaglioProfilo.Get());
    return *frmDettaglioProfilo;
  }
  // Qt's last button argument is the state after the event, so a release passes `NoButton` where a
  // press passes the button itself.
  static void Mouse(QWidget* w, QEvent::Type tipo, QPoint p, Qt::MouseButton b, QPoint globale) {
    QMouseEvent e(tipo, QPointF(p), QPointF(globale), b, tipo == QEvent::MouseButtonRelease ? Qt::NoButton : b,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  }

  ParatiaProva progetto;
  TfrmGrafica* grafica = nullptr;
};

TEST_F(Anteprima, OneWindowOnTopThatPhaseWindowsSwitch) {
  TfrmDettaglioProfilo& d = Apri(1);
  EXPECT_EQ(d.size(), QSize(TfrmDettaglioProfilo::kLarghezza, TfrmDettaglioProfilo::kAltezza));
  EXPECT_TRUE(d.windowFlags() & Qt::WindowStaysOnTopHint);
  // The title counts phases from 1, so index 1 reads T = 2.
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Profilo * fase T = 2"));
  // Opening another phase must retitle the same object, hence the comparison of addresses.
  EXPECT_EQ(&Apri(2), &d);
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Profilo * fase T = 3"));
  kit::Screenshot(d, "dettaglio_profilo");
  // The context menu offers only "Chiudi".
  ASSERT_EQ(d.PopupMenu1->actions().size(), 1);
  d.PopupMenu1->actions()[0]->trigger();
  DeliverDeletes();
  EXPECT_FALSE(frmDettaglioProfilo.Get());
}

TEST_F(Anteprima, SoilLabelsHideWithoutTouchingTheStoredSwitch) {
  // Taken before the preview opens, as the reference for the bytes saved while it is open.
  const std::vector<std::uint8_t> senza = ProjectBytes();
  Apri(0);
  EXPECT_FALSE(EtichetteTerreniVisibili());
  EXPECT_EQ(OpzioniDisegno.caratteristicheStrati, 1);
  // A save now stores the user's choice.
  EXPECT_TRUE(ProjectBytes() == senza);
  frmDettaglioProfilo->close();
  EXPECT_TRUE(EtichetteTerreniVisibili());
}

TEST_F(Anteprima, DragWheelPanAndHome) {
  TfrmDettaglioProfilo& d = Apri(2);
  const QPoint prima = d.pos();
  // No move event comes between press and release, so the release alone must place the window: 530
  // - 500 and 520 - 500 give the 30 by 20 shift.
  Mouse(&d, QEvent::MouseButtonPress, {50, 50}, Qt::LeftButton, {500, 500});
  Mouse(&d, QEvent::MouseButtonRelease, {80, 70}, Qt::LeftButton, {530, 520});
  EXPECT_EQ(d.pos(), prima + QPoint(30, 20));

  // The extent fitted on opening, which Home has to bring back after the zoom.
  const std::int32_t estensione = d.vista.estensioneX;
  Mouse(&d, QEvent::MouseButtonPress, {100, 100}, Qt::MiddleButton, {});
  // A move has no button of its own; the one held down travels in the buttons argument.
  QMouseEvent muovi(QEvent::MouseMove, QPointF(140, 100), QPointF(), Qt::NoButton, Qt::MiddleButton, Qt::NoModifier);
  QApplication::sendEvent(&d, &muovi);
  Mouse(&d, QEvent::MouseButtonRelease, {140, 100}, Qt::MiddleButton, {});
  EXPECT_GT(d.vista.panX, 0);

  // Zooming in on a tiny extent stops at 6 units.
  for (int i = 0; i < 200; ++i) {
    // An angle of -120 is one wheel notch towards the user, which here shrinks the extent.
    QWheelEvent rotella(QPointF(10, 10), QPointF(), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                        Qt::NoScrollPhase, false);
    QApplication::sendEvent(&d, &rotella);
  }
  EXPECT_EQ(d.vista.estensioneX, kEstensioneMinima);
  QKeyEvent home(QEvent::KeyPress, Qt::Key_Home, Qt::NoModifier);
  QApplication::sendEvent(&d, &home);
  EXPECT_EQ(d.vista.estensioneX, estensione);
  EXPECT_EQ(d.vista.panX, 0);
}

TEST_F(Anteprima, TheGraphicsWindowsPreviewShowsItsStep) {
  InstallaDettaglioProfilo();
  grafica = new TfrmGrafica(nullptr);
  frmGrafica.Set(grafica);
  // The context below is given only a position, so the title's T = 3 comes from this zero-based
  // step.
  grafica->Passo = 2;
  ContestoCompagna c;
  c.posizione = {800, 100};
  ASSERT_TRUE(ApriCompagna(Compagna::DettaglioProfilo, c));
  ASSERT_TRUE(CompagnaAperta(Compagna::DettaglioProfilo));
  TfrmDettaglioProfilo& d = *frmDettaglioProfilo;
  EXPECT_EQ(d.parentWidget(), grafica);
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Profilo * fase T = 3"));
  // Grabbing renders the widget into a pixmap, so the painting code runs without a visible screen.
  EXPECT_FALSE(d.grab().isNull());
  ChiudiCompagna(Compagna::DettaglioProfilo);
  DeliverDeletes();
  EXPECT_FALSE(CompagnaAperta(Compagna::DettaglioProfilo));
}

}  // namespace
