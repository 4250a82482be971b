// Edits of the graphic input window made with its own mouse and keys, then
// saved and opened again: what the file gives back is a model the rest of
// the program can use (every phase names an element that exists, the last
// phase holds the downhill profile, no vertex beyond the wall, no layer
// turned upside down).

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include "drawing/VistaGrafica.h"
#include "model/Dati.h"
#include "model/IndiciElenchi.h"
#include "model/Superficie.h"
#include "model/U_gestionefasi.h"
#include "model/U_stratigrafia.h"
#include "model/Vincolo.h"
#include "tests/app/InputDiProva.h"

namespace input_riaperto {

using input_prova::InputTest;

constexpr double kTol = 1e-9;

class InputRiaperto : public InputTest {
 protected:
  void SetUp() override {
    InputTest::SetUp();
    Apri();
  }
  // Every phase operation on a constraint names one that exists.
  static void FasiSuVincoliEsistenti() {
    for (const REC_FASE& op : OperazioniFase)
      if (op.tipo == FASE_VINCOLO) { EXPECT_LT(op.elemento, Vincoli.Count()) << "phase " << op.fase; }
  }
};

// ---- constraints ---------------------------------------------------------------------------------------

TEST_F(InputRiaperto, DeletingAnUnusedConstraintKeepsThePhasesOnTheirOwn) {
  VINCOLO libero = Vincoli[0];
  libero.quota = -3.0;
  // Before the one phase 0 puts in place, which becomes number 1.
  ASSERT_TRUE(InserisciVincolo(0, libero));
  ASSERT_EQ(FindFase(FASE_VINCOLO, 1), FindFase(FASE_VINCOLO, -1));
  Modo(MODO_VINCOLI);
  Strumento(OP_ELIMINA);
  ClicMouse({0, -300});
  // No phase uses it: nothing to ask.
  EXPECT_TRUE(Testi().empty());

  SalvaERiapri();
  ASSERT_EQ(Vincoli.Count(), 1);
  EXPECT_NEAR(Vincoli[0].quota, -0.4, kTol);
  FasiSuVincoliEsistenti();
  EXPECT_EQ(IsElementoAttivo(FASE_VINCOLO, 0, 0), 1);
}

// ---- undo --------------------------------------------------------------------------------------------------

TEST_F(InputRiaperto, UndoingADownhillDragGivesTheLastPhaseItsProfileBack) {
  const cPolilinea valle = ProfiloValle;
  ASSERT_TRUE(ProfiliFase.back() == valle);
  Modo(MODO_PROFILO);
  Strumento(OP_SPOSTA);
  PremiMouse(Qt::LeftButton, {-1500, -700});
  MuoviMouse({-1450, -700});
  MuoviMouse({-1400, -700});
  RilasciaMouse(Qt::LeftButton, {-1400, -700});
  ASSERT_FALSE(ProfiloValle == valle);
  ASSERT_TRUE(ProfiliFase.back() == ProfiloValle);

  // "Annulla" from the window's menu.
  PremiMouse(Qt::RightButton, {500, 500});
  RilasciaMouse(Qt::RightButton, {500, 500});
  ASSERT_TRUE(w->PopupMenu1->isVisible());
  w->Annulla1->trigger();
  w->PopupMenu1->close();
  ASSERT_TRUE(ProfiloValle == valle);

  SalvaERiapri();
  EXPECT_TRUE(ProfiloValle == valle);
  EXPECT_TRUE(ProfiliFase.back() == valle);
}

}  // namespace input_riaperto
