// Reinforcement views of damaged or degenerate data: counts of 0 or 1 where
// a spacing divides by count - 1, no stirrup spacing, a label side naming no
// segment, a crack limit of "no crack allowed", counts past anything a
// drawing can show. Every view must draw with sane coordinates and end.

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>

#include "drawing/DisegnaArmature.h"
#include "drawing/DisegnaCordoli.h"
#include "drawing/VistaGrafica.h"
#include "model/Armatura.h"
#include "model/Dati.h"
#include "model/Datimuro.h"
#include "model/OpzioniAnalisi.h"
#include "model/OpzioniSLE.h"
#include "model/RisultatiMemorizzati.h"
#include "model/RisultatiPassi.h"
#include "model/Tipologia.h"
#include "platform/ScriptedServices.h"
#include "tests/drawing/ArmatureProva.h"
#include "tests/drawing/VisteProva.h"
#include "tests/fixture/ProgettoParatia.h"

namespace test_armature_degeneri {

using namespace armature_prova;
using viste_prova::Registrazione;

// A coordinate a drawing of a few metres never comes near.
constexpr int kLontano = 1000000;

// Looks at points, boxes and text references alike, so one stray value in any call fails the view.
// A recording without calls passes.
bool Sane(const Registrazione& r) {
  for (const TCanvasCall& c : r.canvas.Calls()) {
    for (const TPoint& p : c.points)
      if (std::abs(p.x) > kLontano || std::abs(p.y) > kLontano) return false;
    for (int v : {c.box.left, c.box.right, c.box.top, c.box.bottom, c.reference.x, c.reference.y})
      if (std::abs(v) > kLontano) return false;
  }
  return true;
}

TEST(ArmatureDegeneri, EveryViewDrawsSanelyAndEnds) {
  // Stands in for the platform's dialogs, so a message raised by a drawing is kept and can be
  // checked at the end instead of stopping the run.
  ScriptedServices ui;
  const ScopedPlatformServices servizi(ui);
  struct Caso {
    const char* nome;
    TipoProva tipo;
    void (*danneggia)();
  };
  const Caso casi[] = {
      {"stirrup spacing 0", TipoProva::Pali, [] { ArmaturaParatia.passoStaffe[0] = 0; }},
      {"negative stirrup spacing", TipoProva::Setto, [] { ArmaturaParatia.passoStaffe[0] = -20; }},
      {"no pile bars", TipoProva::Pali, [] { ArmaturaParatia.nFerri[0] = 0; }},
      {"one pile bar", TipoProva::PaliSfalsati, [] { ArmaturaParatia.nFerri[0] = 1; }},
      {"negative bar counts", TipoProva::SezioneT, [] { ArmaturaParatia.nFerri[0] = ArmaturaParatia.nFerriInf[0] = -4; }},
      {"one leg", TipoProva::Setto, [] { ArmaturaParatia.bracci[0] = 1; }},
      {"no legs, no bars", TipoProva::Setto, [] {
         ArmaturaParatia.bracci[0] = 0;
         ArmaturaParatia.nFerri[0] = ArmaturaParatia.nFerriInf[0] = 0;
       }},
      {"counts past drawing", TipoProva::Setto, [] {
         // A loop running on either number alone, two thousand million bars or a step of 1e-12,
         // would not end in useful time, so the views must bound them.
         ArmaturaParatia.nFerri[0] = ArmaturaParatia.bracci[0] = INT_MAX;
         ArmaturaParatia.passoStaffe[0] = 1e-12;
       }},
      {"T with one bar a face", TipoProva::SezioneT, [] { ArmaturaParatia.nFerri[0] = ArmaturaParatia.nFerriInf[0] = 1; }},
      {"a stretch count past the slots", TipoProva::Pali, [] { ArmaturaParatia.nTratti = 7; }},
      {"no stretches", TipoProva::Pali, [] { ArmaturaParatia.nTratti = 0; }},
      {"tube of no thickness", TipoProva::Micropali, [] { OpzioniArmature.spessoreTubolare = 0; }},
      {"a label side naming no segment", TipoProva::PaliConMuro, [] { for (FERRO_MURO& f : FerriMuro) f.latoQuota = 50; }},
      // No segment has the least whole number's opposite.
      {"a label side at the least whole number", TipoProva::PaliConMuro,
       [] { for (FERRO_MURO& f : FerriMuro) f.latoQuota = INT_MIN; }},
      {"stem bars without vertices", TipoProva::PaliConMuro, [] { for (FERRO_MURO& f : FerriMuro) f.nVertici = 0; }},
      {"distribution spacing 0", TipoProva::PaliConMuro, [] { FerriMuro[2].nTondini = 0; }},
      {"one vertical-side bar, no stirrup spacing", TipoProva::Pali, [] {
         // One bar makes the count less one equal to 0, the divisor of a spacing.
         RisCordoli[0].nv = 1;
         RisCordoli[0].sst = 0;
       }},
      {"no vertical-side bars, legs past drawing", TipoProva::Pali, [] {
         RisCordoli[0].nv = 0;
         RisCordoli[0].Nbv = RisCordoli[0].Nbh = INT_MAX;
       }},
      {"no crack allowed", TipoProva::Pali, [] {
         VistaArmature.SetDiagrammaImpegno(9);
         // Step type 6 with LimiteRara set makes W1 the limit in force, so the crack diagram has
         // to compare an opening of 0.1 with a limit of 0.
         PassiAnalisi[0].Tipo = 6;
         OpzioniSLE[0].LimiteRara = 1;
         OpzioniSLE[0].W1 = 0;
       }},
      {"no results", TipoProva::Pali, [] { Lavoro.risultati = Lavoro.risultatiArmature = 0; }},
  };
  for (const Caso& c : casi) {
    // Rebuilt for each case, so that one case's damage does not reach the next.
    ParatiaProva progetto(c.tipo);
    AggiungiFerriMuro();
    AggiungiArmatureCordoli();
    AggiungiFessure(0.1);
    // The damage comes after the bars, beams and cracks are added, since several cases alter those
    // very records, and before the fonts, which read the view settings.
    c.danneggia();
    const FontSimboli font;
    // The three views are drawn whatever the damage concerns, as a view can also read data that
    // belongs to another.
    for (IdVista vista : {VISTA_ARM_PARATIA, VISTA_ARM_MURO, VISTA_CORDOLI}) {
      DisegnaArmature paratia(vista == VISTA_ARM_MURO);
      DisegnaCordoli cordoli;
      Registrazione r;
      if (vista == VISTA_ARM_PARATIA) viste_prova::Registra(r, VistaArmParatia(paratia, font));
      if (vista == VISTA_ARM_MURO) viste_prova::Registra(r, VistaArmMuro(paratia, font));
      if (vista == VISTA_CORDOLI) viste_prova::Registra(r, VistaCordoli(cordoli, font));
      EXPECT_TRUE(Sane(r)) << c.nome << ", view " << vista;
      // A drawing that changes the raster operation must put it back, or what is drawn next would
      // be combined with the picture.
      EXPECT_EQ(r.canvas.Rop2(), R2_COPYPEN) << c.nome;
    }
  }
  EXPECT_TRUE(ui.Messages().empty());
}

// A stem whose sizes no stem has, as a damaged or foreign file holds them:
// the views that draw the stem (its reinforcement, the wall's section, the
// front and plan) lay it as none, and end after as many calls as a stem
// that can be built takes.
TEST(ArmatureDegeneri, AStemOfNoSizeIsDrawnAsNone) {
  ScriptedServices ui;
  const ScopedPlatformServices servizi(ui);
  const struct {
    const char* nome;
    void (*danneggia)();
  } casi[] = {
      {"a plinth 10^6 m wide", [] { Muro.larghezzaFondazione = 1e6; }},
      {"an infinite plinth", [] { Muro.larghezzaFondazione = INFINITY; }},
      {"a plinth -0.5 m high", [] { Muro.altezzaFondazione = -0.5; }},
      {"a stem 10^6 m high", [] { Muro.altezza = 1e6; }},
      {"a stem NaN thick", [] { Muro.spessoreTesta = std::nan(""); }},
  };
  // Number of calls the intact stem takes over the four views, used as the ceiling for the damaged
  // ones.
  std::size_t costruibile = 0;
  // The intact round must come first, because it sets that ceiling.
  for (bool guasto : {false, true})
    for (const auto& c : casi) {
      // One intact run is enough. It borrows the first entry for its name alone and does not apply
      // the damage.
      if (!guasto && &c != &casi[0]) continue;
      ParatiaProva progetto(TipoProva::PaliConMuro);
      AggiungiFerriMuro();
      // The sizes change after the stem bars were laid for a sound stem, so the views meet bars
      // that no longer fit their stem.
      if (guasto) c.danneggia();
      const FontSimboli font;
      std::size_t chiamate = 0;
      for (IdVista vista : {VISTA_ARM_PARATIA, VISTA_ARM_MURO}) {
        DisegnaArmature paratia(vista == VISTA_ARM_MURO);
        Registrazione r;
        viste_prova::Registra(r, vista == VISTA_ARM_MURO ? VistaArmMuro(paratia, font) : VistaArmParatia(paratia, font));
        EXPECT_TRUE(Sane(r)) << c.nome << ", view " << vista;
        chiamate += r.canvas.Calls().size();
      }
      for (int vista : {viste_prova::kPianta, viste_prova::kSezione}) {
        Registrazione r;
        viste_prova::Registra(r, viste_prova::Vista(vista, 0));
        EXPECT_TRUE(Sane(r)) << c.nome << ", view " << vista;
        chiamate += r.canvas.Calls().size();
      }
      if (!guasto) {
        costruibile = chiamate;
        continue;
      }
      // The sum is compared, not each view: a stem drawn as none may take fewer calls, but a loop
      // running over 10^6 m would go far beyond.
      EXPECT_LE(chiamate, costruibile) << c.nome << ": more than the stem that can be built";
    }
}

// With no crack allowed a crack of any width fails the whole bar, and no
// crack draws none.
TEST(ArmatureDegeneri, CrackDiagramWithNoCrackAllowed) {
  for (double wk : {0.0, 0.1}) {
    ParatiaProva progetto;
    AggiungiFessure(wk);
    VistaArmature.SetDiagrammaImpegno(9);
    // The stress diagrams are switched off so that their shapes do not mix with the bars counted
    // below.
    VistaArmature.DiagrammiSollecitazioni = 0;
    PassiAnalisi[0].Tipo = 6;
    OpzioniSLE[0].LimiteRara = 1;
    OpzioniSLE[0].W1 = 0;
    // If the limit were not 0 the counts below would prove nothing about this case, so the test
    // stops here.
    ASSERT_EQ(OpzioniSLE[0].GetLimiteApertura(PassiAnalisi[0]), 0);
    DisegnaArmature d(0);
    Registrazione r;
    d.Draw(&r.ctx);
    int rosse = 0, vuote = 0;
    for (const TCanvasCall& c : r.Di(TCanvasCall::Polygon)) {
      // Shapes that begin left of the first diagram's rectangle belong to the rest of the view and
      // are passed over.
      if (c.points.empty() || c.points[0].x < d.rettangoli[0].Left) continue;
      // The diagram's background is a polygon too and would spoil the count.
      if (c.brush.color == TColor(VistaArmature.ColoreSfondoImpegno)) continue;
      const auto [mn, mx] = std::minmax_element(c.points.begin(), c.points.end(),
                                                [](TPoint a, TPoint b) { return a.x < b.x; });
      // A full bar is 199 units from its leftmost to its rightmost point, and a bar of no length
      // has both at the same x, so no polygon can count as both.
      rosse += c.brush.color == clRed && mx->x - mn->x == 199;
      vuote += mx->x == mn->x;
    }
    // The same 49 polygons are expected either way: with wk at 0.1 they are red and full, with wk
    // at 0 they have no width. A division of 0 by the limit of 0 would give neither.
    EXPECT_EQ(rosse, wk > 0 ? 49 : 0) << wk;
    EXPECT_EQ(vuote, wk > 0 ? 0 : 49) << wk;
  }
}

}  // namespace test_armature_degeneri
