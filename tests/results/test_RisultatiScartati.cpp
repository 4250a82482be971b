// Windows left open while the stored results are discarded: they keep only
// indices, so every repaint and step change reads the emptied results
// safely and shows nothing or "---".

#include <gtest/gtest.h>

#include "controls/Zugrid.h"
#include "drawing/VistaGrafica.h"
#include "model/ClearLavoro.h"
#include "model/Dati.h"
#include "results/U_frmdettaglicomb.h"
#include "results/U_frmgrigliavalori.h"
#include "results/U_frmrisstrisce.h"
#include "results/U_frmrisultatitiranti.h"
#include "results/U_frmrisultativerifica.h"
#include "tests/results/ProvaRisultati.h"

namespace test_risultatiscartati {

using namespace prova_risultati;

// Adds nothing to the shared results fixture; it only gives these tests a suite name of their own.
class RisultatiScartati : public RisultatiTest {};

// Beyond the few cell checks, the test passes by getting through every repaint and step change
// without a crash.
TEST_F(RisultatiScartati, OpenWindowsReadTheEmptiedResultsSafely) {
  Costruisci();
  const std::int32_t passo = 2;
  // The order matters: the casts below pick windows by position (0, 1, 3 and 4), and static_cast
  // would not notice a swapped entry.
  std::vector<QWidget*> finestre = {new TfrmRisultatiVerifica(&main, &passo),
                                    new TfrmGrigliaValori(&main, 1, 2, VISTA_SOLLECITAZIONI),
                                    new TfrmGrigliaValori(&main, 0, 2, VISTA_DEFORMATA),
                                    new TfrmDettagliComb(&main, &passo),
                                    new TfrmRisStrisce(&main, 1, 2), new TfrmRisultatiTiranti(&main)};
  for (QWidget* w : finestre) kit::Show(*w);
  // Discarding comes after the windows are shown, so each still holds a step that existed when it
  // opened.
  ClearAnalisi();
  Lavoro.risultati = 0;
  // QWidget::repaint paints at once, whereas update would only queue the work, so painting meets
  // the emptied arrays here.
  for (QWidget* w : finestre) w->repaint();
  auto* v = static_cast<TfrmRisultatiVerifica*>(finestre[0]);
  v->piuClick();
  EXPECT_EQ(ValoreDi(v, "Spinta"), "---");
  EXPECT_EQ(ValoreDi(v, "Stabilita"), "---");
  auto* g = static_cast<TfrmGrigliaValori*>(finestre[1]);
  g->SetPasso(3, 1);
  EXPECT_EQ(g->griglie[2]->DataRowCount(), 0);
  static_cast<TfrmDettagliComb*>(finestre[3])->SetPasso(1);
  auto* s = static_cast<TfrmRisStrisce*>(finestre[4]);
  s->SetCerchio(1, 3);
  EXPECT_EQ(s->ZUGrid1->DataRowCount(), 0);
  // Painted again because the step changes above gave some windows new indices.
  for (QWidget* w : finestre) w->repaint();
}

}  // namespace test_risultatiscartati
