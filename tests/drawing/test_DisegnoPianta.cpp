// The front view along the wall and the plan of its piles or panels.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>

#include "drawing/DisegnoPianta.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Puntoni.h"
#include "model/Tipologia.h"
#include "model/Tiranti.h"
#include "tests/drawing/VisteProva.h"
#include "tests/fixture/ProgettoParatia.h"

namespace test_disegno_pianta {

using viste_prova::Registrazione;

// The piles of the plan, by the level of their row's centre line.
std::map<int, int> FilePianta(const Registrazione& r) {
  std::map<int, int> file;
  for (const TCanvasCall& c : r.Di(TCanvasCall::Ellipse))
    if (c.brush.color == clSilver) ++file[(c.box.top + c.box.bottom) / 2];
  return file;
}

int PaliFronte(const Registrazione& r) {
  int bande = 0;
  for (const TCanvasCall& c : r.Di(TCanvasCall::Polygon)) bande += c.brush.color == RGB(0, 110, 110);
  return bande / 2;
}

std::vector<int> Righe(const std::map<int, int>& file) {
  std::vector<int> n;
  for (const auto& [y, k] : file) n.push_back(k);  // from the first row, the lowest
  return n;
}

class Pianta : public ::testing::Test {
 protected:
  ParatiaProva progetto;
};

TEST_F(Pianta, StaggeredRowsAndTheirCounts) {
  // 20 m of D 80 at 1 m: 19 piles centred, 20 staggered.
  struct Caso {
    std::int32_t file, allineamento;
    int fronte;
    std::vector<int> righe;
  };
  const Caso casi[] = {{1, FILE_CENTRATE, 19, {19}},
                       {1, FILE_SFALSATE, 20, {20}},
                       {2, FILE_SFALSATE, 19, {19, 20}},
                       {3, FILE_SFALSATE, 19, {19, 20, 19}},
                       {0, FILE_CENTRATE, 19, {19}},          // kept to 1 row
                       {INT_MAX, FILE_CENTRATE, 19, std::vector<int>(9, 19)}};  // and to 9
  for (const Caso& c : casi) {
    Tipologia.nFile = c.file;
    Tipologia.allineamento = c.allineamento;
    Tipologia.interasseFile = 1.0;
    Registrazione r;
    DrawPianta(&r.ctx);
    EXPECT_EQ(PaliFronte(r), c.fronte) << c.file << " " << c.allineamento;
    EXPECT_EQ(Righe(FilePianta(r)), c.righe) << c.file << " " << c.allineamento;
  }
}

// The anchors of the plan are those the model counts: a row whose count
// no recount vouches for (its clearance refused) draws none, whatever
// count the file held.
TEST_F(Pianta, AnAnchorRowsCountNoRecountVouchesForDrawsNone) {
  const auto ancore = [] {
    Registrazione r;
    DrawTirantiPianta(&r.ctx);
    return r.Di(TCanvasCall::Ellipse).size();
  };
  ASSERT_EQ(ancore(), std::size_t(FileTiranti[0].nTiranti + FileTiranti[1].nTiranti));
  const std::int32_t seconda = FileTiranti[1].nTiranti;
  FileTiranti[0].franco = -1;
  for (const std::int32_t n : {-5, 3, 2147483647}) {
    FileTiranti[0].nTiranti = n;
    EXPECT_EQ(ancore(), std::size_t(seconda)) << n;
  }
}

TEST_F(Pianta, DesignWithoutResultsIsDrawnTwoMetresPastTheExcavation) {
  Lavoro.tipoProblema = PROBLEMA_PROGETTO;
  Lavoro.risultati = 0;
  Registrazione r;
  DrawPianta(&r.ctx);
  int fondo = 0;
  for (const TCanvasCall& c : r.Di(TCanvasCall::Polygon))
    if (c.brush.color == RGB(0, 110, 110))
      for (const TPoint& p : c.points) fondo = std::min(fondo, p.y);
  EXPECT_EQ(fondo, -900 - 10);  // the bulge reaches a band below the end
  const std::vector<std::string> t = r.Testi();
  EXPECT_NE(std::find(t.begin(), t.end(), "700"), t.end());
  EXPECT_EQ(std::find(t.begin(), t.end(), "500"), t.end());
}

TEST_F(Pianta, StemWallAndPlinthInPlaceOfTheCappingBeam) {
  ParatiaProva muro(TipoProva::PaliConMuro);
  Registrazione r;
  DrawPianta(&r.ctx);
  std::vector<std::pair<int, int>> argento;
  for (const TCanvasCall& c : r.Di(TCanvasCall::Polygon))
    if (c.brush.color == clSilver) {
      const auto [lo, hi] = std::minmax_element(c.points.begin(), c.points.end(), [](TPoint a, TPoint b) { return a.y < b.y; });
      argento.emplace_back(hi->y, lo->y);
    }
  // Stem and plinth, then the steel capping beam 30 cm high at 4 m.
  EXPECT_EQ(argento, (std::vector<std::pair<int, int>>{{0, -250}, {-250, -330}, {-385, -415}}));
  // The plan's outline is as wide as the plinth.
  const std::vector<TCanvasCall> rettangoli = r.Di(TCanvasCall::Rectangle);
  bool plinto = false;
  for (const TCanvasCall& c : rettangoli) plinto |= c.box.bottom - c.box.top == 160;
  EXPECT_TRUE(plinto);
}

// The plan draws the head beam the bill prices: its own record's base, or
// the rows it caps where they are wider, whatever the wall type's copy of
// its size says (a file may hold the two apart).
TEST_F(Pianta, TheHeadBeamIsDrawnAsWideAsItsRecordOrItsPiles) {
  struct Caso {
    double base, copia;  // the beam's base and the wall type's copy (cm)
    std::int32_t file;
  };
  const Caso casi[] = {{30, 200, 1}, {200, 30, 1}, {30, 30, 3}, {250, 30, 3}};
  for (const Caso& c : casi) {
    Tipologia.nFile = c.file;
    Tipologia.interasseFile = 0.9;
    Cordoli[0].Base = c.base;
    Tipologia.baseCordolo = c.copia;
    const double pali = Tipologia.diametro + 100 * Tipologia.interasseFile * (c.file - 1);
    const int atteso = int(std::lround(std::max(c.base, pali)));
    Registrazione r;
    DrawPianta(&r.ctx);
    std::vector<int> altezze;
    for (const TCanvasCall& k : r.Di(TCanvasCall::Rectangle)) altezze.push_back(k.box.bottom - k.box.top);
    EXPECT_NE(std::find(altezze.begin(), altezze.end(), atteso), altezze.end())
        << "base " << c.base << ", copy " << c.copia << ", rows " << c.file << ": expected " << atteso;
  }
}

TEST_F(Pianta, StrutChainStandsFurtherOutWhenAnchorsHaveTheirs) {
  for (bool tiranti : {true, false}) {
    if (!tiranti) FileTiranti.Clear();
    Registrazione r;
    DrawPuntoniPianta(&r.ctx);
    int x = INT_MIN;
    for (const TCanvasCall& c : r.Di(TCanvasCall::Polyline))
      if (c.points.size() == 2 && c.points[0].x == c.points[1].x) x = std::max(x, c.points[0].x);
    EXPECT_EQ(x, 2000 + (tiranti ? 200 : 100)) << tiranti;
  }
}

TEST_F(Pianta, NoChainsWhenDimensionsAreOff) {
  for (TipoProva tipo : {TipoProva::Pali, TipoProva::SezioneT, TipoProva::Setto}) {
    ParatiaProva p(tipo);
    OpzioniDisegno.attivaQuotature = 0;
    Registrazione r;
    DrawPianta(&r.ctx);
    EXPECT_TRUE(r.Testi().empty());
  }
}

TEST_F(Pianta, GenericStretchesCutAtTheDrawnLength) {
  ParatiaProva generica(TipoProva::Generica);
  TrattiParatia[0].AltezzaTratto = 2.0;  // 2 + 4 + 4 m: the last still reaches 12 m
  Registrazione r;
  DrawPianta(&r.ctx);
  std::vector<int> fondi;
  for (const TCanvasCall& c : r.Di(TCanvasCall::Polygon))
    if (c.brush.color == TrattiParatia[0].Colore || c.brush.color == TrattiParatia[1].Colore ||
        c.brush.color == TrattiParatia[2].Colore)
      fondi.push_back(std::min_element(c.points.begin(), c.points.end(), [](TPoint a, TPoint b) { return a.y < b.y; })->y);
  EXPECT_EQ(fondi, (std::vector<int>{-200, -600, -1200}));
}

}  // namespace test_disegno_pianta
