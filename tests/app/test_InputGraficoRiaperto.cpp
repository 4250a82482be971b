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

// ---- what comes during a drag ------------------------------------------------------------------------

// Phase 0's first vertex, taken past the wall and brought back to (-10, -3)
// by the release: the keys that step through the phases change nothing
// meanwhile, and the other phases keep their profiles.
TEST_F(InputRiaperto, SteppingKeysDuringAPhaseVertexDragAreIgnored) {
  Modo(MODO_FASI);
  Strumento(OP_SPOSTA);
  ASSERT_EQ(w->Fase, 0);
  const std::vector<cPolilinea> fasi = ProfiliFase;
  for (int tasto : {Qt::Key_PageDown, Qt::Key_PageUp}) {
    SCOPED_TRACE(tasto);
    ProfiliFase = fasi;
    PremiMouse(Qt::LeftButton, {-1500, -200});
    MuoviMouse({-700, -200});
    MuoviMouse({300, -200});
    Tasto(tasto);
    EXPECT_EQ(w->Fase, 0);
    MuoviMouse({-1000, -300});
    RilasciaMouse(Qt::LeftButton, {-1000, -300});

    SalvaERiapri();
    EXPECT_TRUE(ProfiliFase[0].Get(0) == cPoint2D(-10, -3));
    for (std::size_t f = 1; f < fasi.size(); ++f) {
      // The phase at phase 0's level follows it; the others stay.
      if (fasi[f].Last().y == fasi[0].Last().y) continue;
      EXPECT_TRUE(ProfiliFase[f] == fasi[f]) << "phase " << f;
    }
    for (const cPolilinea& p : ProfiliFase)
      for (int i = 0; i < p.Count(); ++i) EXPECT_LE(p.Get(i).x, 0.0);
  }
}

// A right click during a drag cancels it: the vertex goes back where the
// press found it and the menu opens as on any right click; neither the left
// button's release nor a later move moves it.
TEST_F(InputRiaperto, ARightClickDuringADragPutsTheVertexBack) {
  Modo(MODO_PROFILO);
  Strumento(OP_SPOSTA);
  const cPoint2D prima = ProfiloMonte.Get(1);
  PremiMouse(Qt::LeftButton, {500, 0});
  MuoviMouse({520, 30});
  ASSERT_FALSE(ProfiloMonte.Get(1) == prima);
  PremiMouse(Qt::RightButton, {520, 30});
  EXPECT_EQ(w->sel.trascina, 0);
  EXPECT_TRUE(ProfiloMonte.Get(1) == prima);
  EXPECT_TRUE(w->PopupMenu1->isVisible());
  w->PopupMenu1->close();
  RilasciaMouse(Qt::RightButton, {520, 30});
  MuoviMouse({600, 50});
  RilasciaMouse(Qt::LeftButton, {600, 50});
  MuoviMouse({-500, 400});

  SalvaERiapri();
  EXPECT_TRUE(ProfiloMonte.Get(1) == prima);
}

// ---- layer surfaces ------------------------------------------------------------------------------------

// The point on the wall of the surface under the layer of 6 m (at -9 m, under
// the one at -3 m), dragged up. The view shows one logical unit per pixel, so
// that the mouse can drop it exactly onto the surface over it.
class SuperficieSopra : public InputTest {
 protected:
  void SetUp() override {
    InputTest::SetUp();
    Apri({}, QSize(1000, 1000));
    Modo(MODO_STRATI);
    Strumento(OP_SPOSTA);
    TZUDisegno* area = w->Superficie();
    VistaGrafica& v = w->vista;
    v.estensioneX = area->width();
    v.estensioneY = area->height();
    // The wall at level -5.5 m in the middle of the area.
    v.panX = (v.xMax + v.xMin) / 2;
    v.panY = (v.yMax + v.yMin) / 2 + 550;
    w->Ridisegna();
  }
  void Trascina(TPoint da, TPoint a) {
    for (TPoint p : {da, a}) ASSERT_TRUE(w->Superficie()->DaDispositivo(w->Superficie()->ADispositivo(p)) == p);
    PremiMouse(Qt::LeftButton, da);
    MuoviMouse({da.x, (da.y + a.y) / 2});
    MuoviMouse(a);
    RilasciaMouse(Qt::LeftButton, a);
  }
};

TEST_F(SuperficieSopra, AboveOrOntoTheSurfaceOverItIsRefused) {
  ASSERT_NEAR(Superfici[1].GetQuota(0), -9.0, kTol);
  struct Caso {
    const char* nome;
    std::int32_t livello;  // logical
    bool rifiutata;
    double spessore;  // m, as the file gives it back
  };
  const Caso casi[] = {
      {"onto it: a layer of no thickness", -300, true, 6.0},
      {"a metre above it, which would be stored a metre below it", -200, true, 6.0},
      {"a centimetre under it", -301, false, 0.01},
  };
  const Lista<cSUPERFICIE> superfici = Superfici;
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    Superfici = superfici;
    main.kinds.clear();
    const std::vector<std::uint8_t> prima = input_prova::Byte();
    const std::size_t messaggi = ui.Messages().size();
    Trascina({0, -900}, {0, c.livello});
    if (c.rifiutata) {
      ASSERT_EQ(ui.Messages().size(), messaggi + 1);
      EXPECT_EQ(ui.Messages().back().text, "La superficie deve restare sotto quella superiore.");
      EXPECT_TRUE(input_prova::Byte() == prima);
      EXPECT_TRUE(main.kinds.empty());
    } else {
      EXPECT_EQ(ui.Messages().size(), messaggi);
      EXPECT_EQ(main.kinds.size(), 1u);
    }

    SalvaERiapri();
    EXPECT_NEAR(Superfici[1].Spessore, c.spessore, 1e-6);
    EXPECT_NEAR(Superfici[1].GetQuota(0), -3.0 - c.spessore, 1e-6);
  }
}

}  // namespace input_riaperto
