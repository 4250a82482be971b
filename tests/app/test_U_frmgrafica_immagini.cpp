// Pictures of the graphics window on the shared project, one per view worth
// looking at, and the zoom window caught mid-drag.

#include <QAction>

#include "drawing/QorDisegnaRisultati.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/RisultatiMemorizzati.h"
#include "tests/app/GraficaDiProva.h"

namespace test_U_frmgrafica_immagini {

using namespace grafica_prova;

class Immagini : public GraficaTest {};

TEST_F(Immagini, OneViewEach) {
  TfrmGrafica& g = Apri({}, QSize(1200, 800));
  CostruisciMeshParatia();
  kit::Screenshot(g, "grafica_profilo");
  g.btSezione->trigger();
  kit::Screenshot(g, "grafica_sezione");
  g.btPianta->trigger();
  kit::Screenshot(g, "grafica_pianta");
  g.btSoll->trigger();
  kit::Screenshot(g, "grafica_sollecitazioni");
  // Every step is checked for stability under the older code editions.
  Lavoro.normativa = NORMATIVA_DM88_SL;
  g.btStab->trigger();
  g.btsuccClick();
  kit::Screenshot(g, "grafica_cerchio");
  g.btDeformata->trigger();
  g.btDeformata->trigger();
  ASSERT_EQ(g.vista.Vista, VISTA_MESH);
  kit::Screenshot(g, "grafica_mesh");
}

TEST_F(Immagini, ReinforcementViews) {
  TfrmGrafica& g = Apri({.tipo = TipoProva::PaliConMuro}, QSize(1200, 800));
  g.btArmPalo->trigger();
  kit::Screenshot(g, "grafica_armature");
  delete w;
  w = nullptr;
  // The capping beams with their bars: 4 f20 on the vertical sides, 3 f16
  // between the corners of the horizontal ones, stirrups f10/20, 4 legs.
  TfrmGrafica& c = Apri({}, QSize(1200, 800));
  ARMATURA_CORDOLO a;
  a.dv = 20;
  a.nv = 4;
  a.dh = 16;
  a.nh = 3;
  a.dst = 10;
  a.sst = 20;
  a.Nbv = 4;
  a.Nbh = 2;
  RisCordoli.assign(Cordoli.size(), a);
  c.btArmCordoli->trigger();
  kit::Screenshot(c, "grafica_cordoli");
}

TEST_F(Immagini, ZoomWindowMidDrag) {
  TfrmGrafica& g = Apri({}, QSize(1200, 800));
  g.Zoomf->trigger();
  Premi({300, 250});
  Muovi({700, 520});
  kit::Screenshot(g, "grafica_zoomrect");
  Rilascia({700, 520});
}

}  // namespace test_U_frmgrafica_immagini
