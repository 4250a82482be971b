/*
 * Tests the ground model around a retaining wall: profile levels, layer traces, soil lookup,
 * ground water on layer sides, and picking objects with the pointer. The functions work on shared
 * global objects such as ProfiloMonte, ProfiloValle, Superfici and Dimensioni, which the fixture
 * fills anew before each test. The wall stands at x = 0, uphill is positive x, downhill negative
 * x, and depths are negative y. Traces are derived data, so a test that changes layers or slopes
 * calls RebuildSuperfici before reading them. Drawing settings are not part of the fixture, so the
 * tests that change them put them back themselves.
 */
#include "model/U_stratigrafia.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <vector>

#include "foundation/U_polilinea.h"
#include "model/Carico.h"
#include "model/Dati.h"
#include "model/Opzioni.h"
#include "model/Superficie.h"
#include "model/U_gestionefasi.h"
#include "model/Vincolo.h"

namespace test_U_stratigrafia {

// For values that follow almost directly from the input. Points computed through angles are
// compared with a looser 1e-6.
constexpr double kTol = 1e-9;

// The local vector is gone on return, so callers rely on the polyline having its own points.
cPolilinea Profilo(std::initializer_list<cPoint2D> punti) {
  const std::vector<cPoint2D> v(punti);
  return cPolilinea(v.data(), int(v.size()));
}

// Surface k gets the soils 10 + k uphill and 20 + k downhill.
void Strati(std::initializer_list<cSUPERFICIE> strati) {
  Superfici.Clear();
  for (cSUPERFICIE s : strati) {
    // Count() is read before Add, so it is the index of the layer being added: the third layer
    // gets soils 12 and 22. Distinct codes let a test read both layer and side from a soil.
    s.TerrenoMonte = 10 + Superfici.Count();
    s.TerrenoValle = 20 + Superfici.Count();
    Superfici.Add(s);
  }
}

// Slopes are in degrees and follow the x axis. A positive one uphill and a negative one downhill
// both rise away from the wall.
cSUPERFICIE Strato(double spessore, double monte = 0, double valle = 0) {
  cSUPERFICIE s;
  s.Spessore = spessore;
  s.InclinazioneMonte = monte;
  s.InclinazioneValle = valle;
  return s;
}

// A 3 m excavation in flat ground: uphill level 0 to 20 m, downhill -3 from
// 20 m out to the wall. Flat layers 1, 2, 2 and 1 m thick (bottoms at -1, -3,
// -5 and -6).
class ModelloTerreno : public ::testing::Test {
 protected:
  void SetUp() override {
    // Height, profiles and layers are all set before the rebuild, which derives the traces from
    // them.
    Dimensioni.altezzaFuoriTerra = 3.0;
    ProfiloMonte = Profilo({{0, 0}, {20, 0}});
    // The downhill profile runs from its far end towards the wall, so its last vertex is the one
    // at the wall, while uphill it is the first.
    ProfiloValle = Profilo({{-20, -3}, {0, -3}});
    Strati({Strato(1), Strato(2), Strato(2), Strato(1)});
    // The -1 takes the excavation depth from Dimensioni. The two flags clear the label positions
    // and the water left by an earlier test.
    RebuildSuperfici(-1, 1, 1);
  }

};

// The type is left at its default, which the picking code treats as a concentrated load.
CARICO Concentrato(double x, double y, int condizione) {
  CARICO c;
  c.condizione = condizione;
  c.punto = {x, y};
  return c;
}

CARICO Distribuito(cPoint2D p1, cPoint2D p2, double q, int condizione) {
  CARICO c;
  c.tipo = CARICO_DISTRIBUITO;
  c.condizione = condizione;
  c.p1 = p1;
  c.p2 = p2;
  c.q1 = c.q2 = q;
  return c;
}

TEST_F(ModelloTerreno, GroundLevelAtVerticesBetweenAndBeyond) {
  // Uphill: a step at the wall and one at 4 m; downhill: a slope to the
  // excavation's floor.
  ProfiloMonte = Profilo({{0, 0}, {0, 1}, {4, 1}, {4, 2}, {8, 4}});
  ProfiloValle = Profilo({{-10, -3.5}, {-4, -3}, {0, -3}});
  // With lato 0 the sign of x picks the profile, and x = 0 counts as uphill. Beyond an end the
  // nearest segment is extended: at x = 9 the slope of 0.5 gives 4 + 0.5 = 4.5, and at x = -16, 6
  // m before the first vertex, -3.5 - 0.5 = -4.
  const struct {
    const char* nome;
    double x;
    int lato;
    double atteso;
  } casi[] = {
      {"stepAtTheWallGivesItsUpperVertex", 0, 0, 1},
      {"betweenVertices", 2, 0, 1},
      {"stepReachedFromTheWallSide", 4, 0, 1},
      {"justPastTheStep", 4.5, 0, 2.25},
      {"lastVertex", 8, 0, 4},
      {"oneMetreBeyondTheLastVertex", 9, 0, 4.5},
      {"downhillFirstVertex", -10, 0, -3.5},
      {"downhillBeforeItsFirstVertex", -16, 0, -4},
      {"downhillBetween", -7, 0, -3.25},
      {"downhillAtTheWall", 0, PROFILO_VALLE, -3},
      {"downhillForcedBeyondItsEnd", 2, PROFILO_VALLE, -3},
  };
  for (const auto& c : casi) EXPECT_NEAR(GetQuotaProfilo(c.x, c.lato), c.atteso, kTol) << c.nome;
}

TEST_F(ModelloTerreno, GroundLevelWithoutASlopeToFollow) {
  // An uphill profile with fewer than two points has no level, while downhill the excavation floor
  // at -3 stands in. A vertical end segment has no slope to extend, so the level of the end vertex
  // carries on.
  const struct {
    const char* nome;
    cPolilinea monte;
    cPolilinea valle;
    double x;
    double atteso;
  } casi[] = {
      {"uphillOfOnePoint", Profilo({{0, 0}}), ProfiloValle, 2, cPolilinea::kNoLevel},
      {"uphillEmpty", cPolilinea(), ProfiloValle, 0, cPolilinea::kNoLevel},
      {"downhillOfOnePointIsTheFloor", ProfiloMonte, Profilo({{0, -3}}), -2, -3},
      {"downhillEmptyIsTheFloor", ProfiloMonte, cPolilinea(), -2, -3},
      {"uphillEndingInACliffAtIt", Profilo({{0, 0}, {3, 0}, {3, 2}}), ProfiloValle, 3, 2},
      {"uphillEndingInACliffBeyond", Profilo({{0, 0}, {3, 0}, {3, 2}}), ProfiloValle, 5, 2},
      {"downhillStartingWithACliff", ProfiloMonte, Profilo({{-5, -4}, {-5, -3}, {0, -3}}), -6, -4},
  };
  for (const auto& c : casi) {
    ProfiloMonte = c.monte;
    ProfiloValle = c.valle;
    const double y = GetQuotaProfilo(c.x);
    // Guards against a division by the zero width of a vertical segment. kNoLevel passes too,
    // being a finite number.
    EXPECT_TRUE(std::isfinite(y)) << c.nome;
    EXPECT_NEAR(y, c.atteso, kTol) << c.nome;
  }
}

TEST_F(ModelloTerreno, LayersCutByTheExcavationKeepOnlyTheirUphillTrace) {
  // A layer whose bottom is at or above the excavation floor loses its downhill trace. The bottoms
  // are at -1, -3, -5 and -6, so the 3 m taken from Dimensioni cuts two layers, the second exactly
  // at the floor, and 5 m cuts three.
  const struct {
    const char* nome;
    double h;
    std::vector<int> soloMonte;
  } casi[] = {
      {"wallHeightOriginExactlyAtTheFloor", -1, {1, 1, 0, 0}},
      {"phaseDugTo5m", 5, {1, 1, 1, 0}},
      {"phaseDugTo1m", 1, {1, 0, 0, 0}},
      {"noExcavation", 0, {0, 0, 0, 0}},
  };
  for (const auto& c : casi) {
    RebuildSuperfici(c.h, 0, 0);
    for (int k = 0; k < Superfici.Count(); ++k) {
      const cSUPERFICIE& s = Superfici[k];
      EXPECT_EQ(s.SoloMonte, c.soloMonte[std::size_t(k)]) << c.nome << " " << k;
      EXPECT_EQ(s.SegmentoValle.IsNull(), s.SoloMonte == 1) << c.nome << " " << k;
    }
  }
  // A sum of thicknesses that misses the floor by rounding still reaches it.
  Strati({Strato(0.1), Strato(0.2)});
  // In doubles 0.1 + 0.2 is slightly more than 0.3, so an exact comparison would place the second
  // bottom just below the floor and keep its downhill trace.
  RebuildSuperfici(0.3, 0, 0);
  EXPECT_EQ(Superfici[1].SoloMonte, 1);
}

TEST_F(ModelloTerreno, TracesAreCutByHigherSurfacesAndTheGround) {
  Strati({Strato(1, 45), Strato(2), Strato(2, 30, -20), Strato(1)});
  RebuildSuperfici(-1, 0, 0);
  const double tan30 = std::tan(std::numbers::pi / 6);
  const double tan20 = std::tan(std::numbers::pi / 9);
  // The cut values name what ended a trace: the index of a higher surface, 4 (the number of
  // layers) for the ground, or -1 when it runs out to 1000 m. Layer 0 rises at 45 degrees from -1
  // and meets the ground at x = 1. Layer 2 rises from -5 and gains the 2 m up to layer 1 at x = 2
  // / tan 30, about 3.46. Rows 0 and 1 have no downhill trace, hence the start at (0, 0).
  const struct {
    const char* nome;
    int k;
    cPoint2D fineMonte;
    int taglioMonte;
    cPoint2D inizioValle;
    int taglioValle;
  } casi[] = {
      {"risingLayerMeetsTheGround", 0, {1, 0}, 4, {0, 0}, -1},
      {"flatLayerRunsOut", 1, {1000, -3}, -1, {0, 0}, -1},
      {"lowerLayerEndsOnTheLayerAbove", 2, {2 / tan30, -3}, 1, {-2 / tan20, -3}, 4},
      {"flatLayerBelowEverything", 3, {1000, -6}, -1, {-1000, -6}, -1},
  };
  for (const auto& c : casi) {
    const cSUPERFICIE& s = Superfici[c.k];
    EXPECT_NEAR(s.SegmentoMonte.end.x, c.fineMonte.x, 1e-6) << c.nome;
    EXPECT_NEAR(s.SegmentoMonte.end.y, c.fineMonte.y, 1e-6) << c.nome;
    EXPECT_EQ(s.TaglioMonte, c.taglioMonte) << c.nome;
    EXPECT_NEAR(s.SegmentoValle.start.x, c.inizioValle.x, 1e-6) << c.nome;
    EXPECT_NEAR(s.SegmentoValle.start.y, c.inizioValle.y, 1e-6) << c.nome;
    EXPECT_EQ(s.TaglioValle, c.taglioValle) << c.nome;
  }
}

TEST_F(ModelloTerreno, RebuildResetsLabelsAndWaterOnlyWhenAsked) {
  for (cSUPERFICIE& s : Superfici) {
    s.MarcatoreMonte = {1, 1};
    s.FaldaValle = 1;
    s.PressioneValle = 0.4;
  }
  // Neither flag is set, so labels and water both survive the rebuild. The next two rebuilds set
  // one flag each.
  RebuildSuperfici(-1, 0, 0);
  EXPECT_EQ(Superfici[0].MarcatoreMonte, cPoint2D(1, 1));
  EXPECT_EQ(HasSuperficiSegnate(), 1);
  RebuildSuperfici(-1, 1, 0);
  EXPECT_EQ(Superfici[0].MarcatoreMonte, cPoint2D(cSUPERFICIE::kNonPiazzato));
  // HasSuperficiSegnate answers for the water and not for the labels: it is still 1 after the
  // labels were reset and becomes 0 once the water is cleared.
  EXPECT_EQ(HasSuperficiSegnate(), 1);
  RebuildSuperfici(-1, 0, 1);
  EXPECT_EQ(HasSuperficiSegnate(), 0);
  EXPECT_EQ(Superfici[2].PressioneValle, 0.0);

  Superfici[1].MarcatoreMonte = {2, 2};
  ResetMarcatoriSuperfici();
  EXPECT_EQ(Superfici[1].MarcatoreMonte, cPoint2D(cSUPERFICIE::kNonPiazzato));
}

// Layers 1 to 4 reach -1, -3, -5 and -6 at the wall, the excavation -3.
TEST_F(ModelloTerreno, ALayerSideHasGroundWhereItsBottomLiesBelowTheGroundAtTheWall) {
  // The rows fit a ground level at the wall given by the last vertex with x = 0: -3 in the second
  // row, 1 in the third and 0 in the fourth. A side has ground when the layer's bottom lies
  // strictly below that level, so in the second row the bottom at -3 does not qualify.
  const struct {
    const char* nome;
    std::vector<cPoint2D> monte;
    std::array<bool, 4> aMonte;
  } casi[] = {
      {"flat", {{0, 0}, {20, 0}}, {true, true, true, true}},
      {"a step down at the wall to layer 2's bottom", {{0, 0}, {0, -3}, {20, -3}}, {false, false, true, true}},
      {"down then up along the wall: its foot counts", {{0, 0}, {0, -2}, {0, 1}, {20, 1}}, {true, true, true, true}},
      {"a vertex a millimetre off the wall is no step", {{0, 0}, {0.001, -5}, {20, -5}}, {true, true, true, true}},
  };
  for (const auto& c : casi) {
    ProfiloMonte = cPolilinea();
    for (const cPoint2D& p : c.monte) ProfiloMonte.Add(p);
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(EsisteLatoStrato(k, PROFILO_MONTE), c.aMonte[std::size_t(k)]) << c.nome << " " << k;
      // Downhill: below the excavation only, layer 2's bottom on it included.
      EXPECT_EQ(EsisteLatoStrato(k, PROFILO_VALLE), k >= 2) << c.nome << " " << k;
    }
  }
  // An index outside the layers gives false, so callers need not check the range first.
  EXPECT_FALSE(EsisteLatoStrato(4, PROFILO_MONTE));
  EXPECT_FALSE(EsisteLatoStrato(-1, PROFILO_MONTE));
}

TEST_F(ModelloTerreno, AGroundEditTakesOnlyTheWaterOfTheSidesItLeftWithoutGround) {
  // Layer 1 uphill, layer 1 downhill (no ground there from the start) and
  // layer 3 uphill.
  Superfici[0].FaldaMonte = Superfici[0].FaldaValle = Superfici[2].FaldaMonte = 1;
  Superfici[0].PressioneMonte = 10;
  Superfici[0].PressioneValle = 20;
  Superfici[2].PressioneMonte = 30;
  // Has to be taken before the ground is edited, since it records the sides that have both water
  // and ground at that moment. Layer 1 downhill has water but no ground, so it is not listed.
  const std::vector<LatoStrato> prima = AcqueConLato();
  EXPECT_EQ(prima, (std::vector<LatoStrato>{{0, PROFILO_MONTE}, {2, PROFILO_MONTE}}));
  // Only the far end changes, so the level at the wall stays and no side is lost.
  ProfiloMonte = Profilo({{0, 0}, {20, 0}, {25, 1}});
  EXPECT_TRUE(AcquePerse(prima).empty());
  // The ground at the wall drops to -3. Layer 1 with its bottom at -1 loses its uphill side, while
  // layer 3 at -5 keeps it.
  ProfiloMonte = Profilo({{0, 0}, {0, -3}, {20, -3}});
  EXPECT_EQ(AcquePerse(prima), (std::vector<LatoStrato>{{0, PROFILO_MONTE}}));
  Superfici[0].MarcatoreMonte = {1, 1};
  // Clears the water of the listed sides that have since lost their ground and rebuilds the
  // traces. The 0 keeps the label positions.
  RebuildSuperficiTerreno(0, prima);
  EXPECT_EQ(Superfici[0].FaldaMonte, 0);
  EXPECT_EQ(Superfici[0].PressioneMonte, 0.0);
  EXPECT_EQ(Superfici[0].FaldaValle, 1) << "the user's, whatever it meant before";
  EXPECT_EQ(Superfici[0].PressioneValle, 20.0);
  EXPECT_EQ(Superfici[2].FaldaMonte, 1);
  EXPECT_EQ(Superfici[2].PressioneMonte, 30.0);
  EXPECT_EQ(Superfici[0].MarcatoreMonte, cPoint2D(1, 1));
  EXPECT_EQ(Superfici[0].SegmentoMonte.start, cPoint2D(0, -1)) << "rebuilt";
  // An empty list means there is no water to take away, so layer 3 keeps its own. The 1 resets the
  // labels.
  RebuildSuperficiTerreno(1, {});
  EXPECT_EQ(Superfici[0].MarcatoreMonte, cPoint2D(cSUPERFICIE::kNonPiazzato));
  EXPECT_EQ(Superfici[2].FaldaMonte, 1);
}

// The wall's height above ground moves the downhill profile: the layers'
// own water stays where the layer keeps its side, and goes only from a
// side the deeper excavation leaves without ground (layer 2 downhill).
TEST_F(ModelloTerreno, MovingTheDownhillProfileKeepsTheWaterOfTheSidesLeft) {
  Superfici[3].FaldaMonte = 1;
  Superfici[3].PressioneMonte = 10;
  Superfici[3].FaldaValle = 1;
  Superfici[3].PressioneValle = 20;
  Superfici[2].FaldaValle = 1;
  Superfici[2].PressioneValle = 30;
  Superfici[3].MarcatoreMonte = {5, -6};
  SetPuntoValleParatia(0);
  EXPECT_EQ(Superfici[3].FaldaMonte, 1) << "no change, no rebuild";

  // The new height is set before the call, and the shift of -2 agrees with it: the profile goes
  // from -3 to -5.
  Dimensioni.altezzaFuoriTerra = 5.0;
  SetPuntoValleParatia(-2);
  EXPECT_EQ(ProfiloValle.Get(0), cPoint2D(-20, -5));
  EXPECT_EQ(ProfiloValle.Last(), cPoint2D(0, -5));
  EXPECT_EQ(Superfici[3].FaldaMonte, 1);
  EXPECT_EQ(Superfici[3].PressioneMonte, 10.0);
  EXPECT_EQ(Superfici[3].FaldaValle, 1);
  EXPECT_EQ(Superfici[3].PressioneValle, 20.0);
  // Index 2 has its bottom at -5, exactly the new floor, so nothing of it lies below the
  // excavation.
  EXPECT_EQ(Superfici[2].FaldaValle, 0) << "its side is gone";
  EXPECT_EQ(Superfici[2].PressioneValle, 0.0);
  EXPECT_EQ(Superfici[3].MarcatoreMonte, cPoint2D(5, -6));
  EXPECT_EQ(Superfici[2].SoloMonte, 1);
}

TEST_F(ModelloTerreno, SoilAndLayerAtAPoint) {
  // Soil codes are 10 + layer uphill and 20 + layer downhill, and x = 0 counts as downhill. A
  // point on a lower surface belongs to the layer beneath it, so y = -3 gives layer 2, but a point
  // on the first surface stays in layer 0. Below the last surface the last layer continues.
  const struct {
    const char* nome;
    double x, y;
    int terreno, strato;
  } casi[] = {
      {"topLayerUphill", 2, -0.5, 10, 0},
      {"onTheFirstSurface", 2, -1, 10, 0},
      {"onALowerSurfaceGoesBelowIt", 2, -3, 12, 2},
      {"inside", 2, -4, 12, 2},
      {"belowEverything", 2, -40, 13, 3},
      {"downhillSoil", -2, -5.5, 23, 3},
      {"atTheWallTakesTheDownhillSoil", 0, -4, 22, 2},
  };
  for (const auto& c : casi) {
    // A start value that is no layer index shows that the function really writes its result.
    int strato = -7;
    EXPECT_EQ(GetTerrenoInPunto(c.x, c.y, &strato), c.terreno) << c.nome;
    EXPECT_EQ(strato, c.strato) << c.nome;
  }
  Superfici.Clear();
  int strato = 0;
  EXPECT_EQ(GetTerrenoInPunto(2, -1, &strato), -1);
  EXPECT_EQ(strato, -1);
}

TEST_F(ModelloTerreno, LayerAtALevelAtTheWall) {
  // The result is the downhill soil code, not an index. On a surface this lookup goes the other
  // way from GetTerrenoInPunto: -3 gives 21, the layer above.
  const struct {
    const char* nome;
    double y;
    int atteso;
  } casi[] = {
      {"secondLayer", -2, 21},
      {"onALowerSurfaceBelongsAbove", -3, 21},
      {"thirdLayer", -4, 22},
      {"belowEverythingTheLast", -9, 23},
      {"aboveTheFirstSurfaceTheFirst", -0.5, 20},
      {"onTheFirstSurfaceTheFirst", -1, 20},
  };
  for (const auto& c : casi) EXPECT_EQ(GetStratoAQuota(c.y), c.atteso) << c.nome;
  Superfici.Clear();
  EXPECT_EQ(GetStratoAQuota(-2), -1);
}

TEST_F(ModelloTerreno, SurfaceBelowALevel) {
  Strati({Strato(1, 45), Strato(2), Strato(2, 30, -20), Strato(1)});
  RebuildSuperfici(-1, 0, 0);
  // A surface counts only where its trace exists. At x = 5 layer 0 has ended at 1 and layer 2 at
  // about 3.46, so below -4.5 the answer is layer 3. At x = 2 layer 2 is still there, at -5 + 2
  // tan 30, about -3.85, just under the point at -3.5. Downhill, layer 2 reaches out only to about
  // -5.49, so x = -8 finds layer 3.
  const struct {
    const char* nome;
    double x, y;
    int atteso;
  } casi[] = {
      {"firstBelow", 0.5, -0.4, 0},
      {"beyondTheFirstTracesEnd", 5, -2, 1},
      {"shortTraceSkipped", 5, -4.5, 3},
      {"withinTheShortTrace", 2, -3.5, 2},
      {"noneBelowGivesTheLast", 2, -20, 3},
      {"downhillPastTheCutStart", -8, -4, 3},
  };
  for (const auto& c : casi) EXPECT_EQ(GetSuperficieAQuota(c.x, c.y), c.atteso) << c.nome;
  Superfici.Clear();
  EXPECT_EQ(GetSuperficieAQuota(1, -1), -1);
}

TEST_F(ModelloTerreno, VerticalThroughTheSurfaces) {
  const LPointR monte = IntersecaVerticaleSuperfici({2, -10});
  // Entry 0 is (0, 0) even though the vertical stands at x = 2, and surface k follows at k + 1.
  ASSERT_EQ(monte.Count(), Superfici.Count() + 1);
  EXPECT_EQ(monte[0], cPoint2D(0, 0));
  for (int k = 0; k < Superfici.Count(); ++k) {
    EXPECT_NEAR(monte[k + 1].x, 2, kTol);
    EXPECT_NEAR(monte[k + 1].y, Superfici[k].SegmentoMonte.start.y, kTol);
  }
  // Downhill the layers above the floor have no trace: no meeting point.
  const LPointR valle = IntersecaVerticaleSuperfici({-2, -10});
  ASSERT_EQ(valle.Count(), 5);
  // A surface without a trace keeps its place in the list with a marker point, so the indices stay
  // aligned with Superfici. Entry 3 is therefore still layer index 2, at -5.
  EXPECT_EQ(valle[1], cPoint2D(kParallelMeet, kParallelMeet));
  EXPECT_NEAR(valle[3].y, -5, kTol);
}

TEST_F(ModelloTerreno, GroundBodyOnEachSide) {
  // Bottom: 4 H = 12 m below the head, deeper than the layers at the far end.
  const cPoligono monte = GetPoligonoScavo(0, 10);
  // The body is 10 m wide. Uphill it reaches from 0 to -12, downhill from the floor at -3 to -12,
  // which leaves 9 m.
  EXPECT_NEAR(monte.Area(), 10 * 12, 1e-9);
  const cPoligono valle = GetPoligonoScavo(-10, 0);
  EXPECT_NEAR(valle.Area(), 10 * 9, 1e-9);
  // A layer plunging uphill takes the bottom down with it.
  Superfici[3].InclinazioneMonte = -45;
  // The slope takes effect only through the rebuilt trace. At x = 10 the last layer is at -6 - 10
  // = -16, below the usual -12, so the body becomes 16 m deep.
  RebuildSuperfici(-1, 0, 0);
  const cPoligono profondo = GetPoligonoScavo(0, 10);
  EXPECT_NEAR(profondo.Area(), 10 * 16, 1e-9);
}

TEST_F(ModelloTerreno, LineAgainstTheProfile) {
  ProfiloMonte = Profilo({{0, 0}, {5, 5}, {10, 5}, {12, 6}});
  ProfiloValle = Profilo({{-20, -4}, {-10, -3}, {0, -3}});
  const double angolo45 = std::numbers::pi / 4;
  // A crossing at the starting point is not returned as the result but signalled through
  // allInizio, and the search goes on: from (0, 0) at slope 0.5 it finds (10, 5). End segments are
  // extended: the last uphill one rises 0.5 per metre from (10, 5) and reaches y = 10 at x = 20.
  const struct {
    const char* nome;
    cPoint2D p;
    double angolo;
    int lato;
    int trovato;
    cPoint2D x;
    int allInizio;
  } casi[] = {
      {"crossesTheFirstSegment", {0, 1}, 0, 0, 1, {1, 1}, 0},
      {"vertical", {7, 0}, std::numbers::pi / 2, 0, 2, {7, 5}, 0},
      {"meetsTheExtendedLastSegment", {0, 10}, 0, 0, 3, {20, 10}, 0},
      {"startingOnTheProfileFindsTheNextCrossing", {0, 0}, std::atan(0.5), 0, 2, {10, 5}, 1},
      {"startingOnTheProfileOnly", {0, 0}, -angolo45, 0, 0, {-99, -99}, 1},
      {"downhillNearestTheWallFirst", {-5, -5}, angolo45, 1, 1, {-3, -3}, 0},
      {"downhillBeyondTheFirstVertex", {-30, -4.5}, 0, 1, 2, {-25, -4.5}, 0},
      {"nothingAhead", {0, -1}, -angolo45, 0, 0, {-99, -99}, 0},
  };
  for (const auto& c : casi) {
    // The point starts at values no row can produce as a crossing, which shows that x is left
    // untouched when nothing is found.
    cPoint2D x(-99, -99);
    int allInizio = -1;
    // Only zero against non-zero is compared, so the exact figure in trovato has no effect on the
    // outcome.
    EXPECT_EQ(IntersecaRettaProfilo(c.p, c.angolo, x, c.lato, &allInizio) != 0, c.trovato != 0)
        << c.nome;
    EXPECT_NEAR(x.x, c.x.x, 1e-6) << c.nome;
    EXPECT_NEAR(x.y, c.x.y, 1e-6) << c.nome;
    EXPECT_EQ(allInizio, c.allInizio) << c.nome;
  }
}

TEST_F(ModelloTerreno, SegmentAgainstTheProfile) {
  cPoint2D x;
  // The segment stops a metre short of the ground and still finds it, so it serves as a direction
  // and not as a bounded piece. This is why a segment without length finds nothing, even on the
  // profile.
  EXPECT_NE(IntersecaSegmentoProfilo({7, -2}, {7, -1}, x, PROFILO_MONTE), 0) << "vertical";
  EXPECT_NEAR(x.y, 0, kTol);
  EXPECT_NE(IntersecaSegmentoProfilo({-5, -5}, {-4, -4}, x, PROFILO_VALLE), 0);
  EXPECT_NEAR(x.x, -3, kTol);
  EXPECT_EQ(IntersecaSegmentoProfilo({7, 0}, {7, 0}, x, PROFILO_MONTE), 0) << "no length";
  ProfiloMonte = Profilo({{0, 0}});
  EXPECT_EQ(IntersecaSegmentoProfilo({0, -1}, {1, 1}, x, PROFILO_MONTE), 0) << "one point";
}

TEST_F(ModelloTerreno, PhaseProfileGoesOnlyToPhasesWithTheSameWallPoint) {
  const cPolilinea scavo = Profilo({{-10, -4}, {0, -4}});
  // Phase 1 ends at the same wall point as phase 4 and takes over its profile. Phase 0 has another
  // floor, phase 2 is empty, and phase 3 misses the wall point by 1e-7, which is already enough to
  // leave it alone.
  ProfiliFase = {Profilo({{-5, -3}, {0, -3}}), Profilo({{-8, -4}, {0, -4}}), cPolilinea(),
                 Profilo({{-9, -4}, {0, -4.0000001}}), scavo};
  PropagaProfiloFase(4);
  EXPECT_EQ(ProfiliFase[1].Get(0), cPoint2D(-10, -4));
  EXPECT_EQ(ProfiliFase[0].Get(0), cPoint2D(-5, -3));
  EXPECT_EQ(ProfiliFase[2].Count(), 0);
  EXPECT_EQ(ProfiliFase[3].Get(0), cPoint2D(-9, -4));
  // Two of these indices are outside the list and 2 is an empty profile, so each call has to leave
  // the phases as they are.
  for (int fase : {-1, 5, 2}) PropagaProfiloFase(fase);  // no such profile: nothing
  EXPECT_EQ(ProfiliFase[0].Get(0), cPoint2D(-5, -3));
}

TEST_F(ModelloTerreno, SoilInUse) {
  // Uphill codes run from 10 to 13 and downhill ones from 20 to 23, so both sides are searched and
  // 14 belongs to no layer.
  EXPECT_TRUE(IsTerrenoUsato(12));
  EXPECT_TRUE(IsTerrenoUsato(23));
  EXPECT_FALSE(IsTerrenoUsato(14));
  EXPECT_FALSE(IsTerrenoUsato(-1));
}

TEST_F(ModelloTerreno, PickProfileVertex) {
  // The reach is inclusive: (0.6, 0.8) is exactly 1 m from the origin. The side is written as soon
  // as x tells it, even if no vertex is near enough, but a point at x = 0 belongs to neither side
  // and leaves lato at its 7.
  const struct {
    const char* nome;
    cPoint2D p;
    double raggio;
    int atteso, lato;
  } casi[] = {
      {"uphillNearTheWall", {1, 0.3}, 2, 0, 0},
      {"uphillFarEnd", {15, 1}, 20, 1, 0},
      {"downhill", {-15, -3}, 20, 0, 1},
      {"onTheWallLineNothing", {0, -1}, 20, -1, 7},
      {"justWithinTheReach", {0.6, 0.8}, 1, 0, 0},
      {"beyondTheReachNothing", {0.6, 0.81}, 1, -1, 0},
  };
  for (const auto& c : casi) {
    int lato = 7;
    EXPECT_EQ(PickPuntoProfilo(c.p, lato, c.raggio), c.atteso) << c.nome;
    EXPECT_EQ(lato, c.lato) << c.nome;
  }
}

TEST_F(ModelloTerreno, PickSurface) {
  // On equal distances the earlier surface wins: y = -2 is 1 m from both -1 and -3. A trace is
  // picked as far as the profile goes, so x = 20.5 is 0.5 m past its end. In the last row layer 1
  // at -3 would be nearer, but it has no trace downhill, so layer 2, 1.1 m away, is taken.
  const struct {
    const char* nome;
    cPoint2D p;
    double raggio;
    int atteso;
  } casi[] = {
      {"nearTheFirst", {2, -1.2}, 0.5, 0},
      {"halfWayTheEarlierWins", {2, -2}, 1, 0},
      {"justWithinTheReach", {2, -6.5}, 0.5, 3},
      {"beyondTheReachNothing", {2, -6.51}, 0.5, -1},
      // The trace ends where it is drawn, at the profiles' reach: its line
      // far beyond is no surface under the pointer.
      {"lineFarBeyondTheTraceNothing", {2000, -5}, 1, -1},
      {"pastTheDrawnEndWithinTheReach", {20.5, -5}, 1, 2},
      {"downhillSkipsLayersWithoutATrace", {-2, -3.9}, 1.5, 2},
  };
  for (const auto& c : casi) EXPECT_EQ(PickSuperficie(c.p, c.raggio), c.atteso) << c.nome;
}

TEST_F(ModelloTerreno, PickSurfaceEnd) {
  // The value of quale tells which end was taken: 0 the far downhill end, 1 the far uphill end, 2
  // the origin at the wall. Traces that run to 1000 m are tested at the profile's end instead, so
  // (19.5, -3.2) is about 0.54 m from the end at x = 20. When nothing is found, quale is set to -1
  // as well.
  const struct {
    const char* nome;
    cPoint2D p;
    double raggio;
    int atteso, quale;
  } casi[] = {
      {"originWinsItsTieWithTheStart", {0.3, -1}, 1, 0, 2},
      {"endBroughtBackToTheProfile", {19.5, -3.2}, 1, 1, 1},
      {"downhillStartBroughtBack", {-19.8, -5}, 1, 2, 0},
      {"originOfALayerWithoutDownhillTrace", {-0.2, -3.1}, 1, 1, 2},
      {"nothingWithinAMetre", {10, -3.5}, 1, -1, -1},
      {"beyondTheReachNothing", {0.3, -1}, 0.29, -1, -1},
  };
  for (const auto& c : casi) {
    int quale = 7;
    EXPECT_EQ(PickEstremoSuperficie(c.p, quale, c.raggio), c.atteso) << c.nome;
    EXPECT_EQ(quale, c.quale) << c.nome;
  }
}

TEST_F(ModelloTerreno, PickConstraint) {
  // The fixture does not touch the constraints, so the test starts from an empty list of its own.
  Vincoli.Clear();
  for (double quota : {-2.0, -8.0}) {
    VINCOLO v;
    v.quota = quota;
    Vincoli.Add(v);
  }
  // A constraint is the point (0, quota). A height above the ground is mirrored downwards, so
  // (0.3, 2) is measured as (0.3, -2), 0.3 m from the first one. The limit is inclusive, which
  // lets a reach of 0 still take an exact hit.
  const struct {
    const char* nome;
    cPoint2D p;
    double raggio;
    int atteso;
  } casi[] = {
      {"near", {-0.5, -2.5}, 1, 0},
      {"foldedFromAbove", {0.3, 2}, 0.5, 0},
      {"justWithinTheReach", {0, -8.5}, 0.6, 1},
      {"beyondTheReachNothing", {0, -8.7}, 0.6, -1},
      {"aZeroReachTakesTheExactPointOnly", {0, -2}, 0, 0},
      {"aZeroReachTakesNothingBeside", {0, -2.001}, 0, -1},
  };
  for (const auto& c : casi) EXPECT_EQ(PickVincolo(c.p, c.raggio), c.atteso) << c.nome;
}

TEST_F(ModelloTerreno, PickWallLoad) {
  // Without a drawing scale a concentrated load is its point.
  const double scala = ScalaDisegno;
  ScalaDisegno = 0;
  CarichiParatia.Clear();
  CarichiParatia.Add(Concentrato(0, -1, 1));
  CarichiParatia.Add(Distribuito({0, -0.5}, {0, -3}, 200, 1));  // band 0 < x < 2
  CarichiParatia.Add(Concentrato(0, -1.2, 2));
  CarichiParatia.Add(Concentrato(1, -2, 1));
  // Being inside the band of a distributed load beats a nearby point and needs no reach. A
  // concentrated load exactly at the pointer inside the band makes the choice ambiguous and gives
  // -1. Loads of another condition are skipped.
  const struct {
    const char* nome;
    cPoint2D p;
    int condizione;
    double raggio;
    int atteso;
  } casi[] = {
      {"bandBeatsANearerPoint", {1, -1.1}, 1, 10, 1},
      {"nearestPointOutsideTheBand", {-0.5, -1}, 1, 10, 0},
      {"otherCondition", {-0.1, -1.2}, 2, 10, 2},
      {"pointExactlyInTheBandIsAmbiguous", {1, -2}, 1, 10, -1},
      {"farAway", {30, 30}, 1, 10, -1},
      {"pointBeyondTheReachNothing", {-0.5, -1}, 1, 0.4, -1},
      {"theBandNeedsNoReach", {1, -1.1}, 1, 0, 1},
      {"justOffTheBandNothing", {2.1, -1.1}, 1, 0.05, -1},
  };
  for (const auto& c : casi) EXPECT_EQ(PickCaricoParatia(c.p, c.condizione, c.raggio), c.atteso) << c.nome;
  ScalaDisegno = scala;
}

// A concentrated load is taken on its arrows as they are drawn: on the
// wall's loads DimensioneSimboli left of the wall, the horizontal arrow
// ending there, the vertical one rising from there.
TEST_F(ModelloTerreno, PickAConcentratedLoadOnItsArrows) {
  const double scala = ScalaDisegno, riferimento = OpzioniQuoteCarichi.riferimentoConcentratiParatia;
  const double altezza = Dimensioni.altezzaTotale, simboli = DimensioneSimboli;
  ScalaDisegno = 100;
  // At this reference 1000 units of force are drawn one metre long. With 100 drawing units to the
  // metre, symbols of 20 units shift the arrows 0.2 m from the wall.
  OpzioniQuoteCarichi.riferimentoConcentratiParatia = 1000;
  Dimensioni.altezzaTotale = 20;  // arrows up to 5 m
  DimensioneSimboli = 20;
  CARICO c = Concentrato(0, -1, 1);
  c.fx = 2000;  // 2 m long: x -2.2 to -0.2 at y -1
  c.fy = 500;   // 0.5 m long: y -1 to -0.5 at x -0.2
  CarichiParatia.Clear();
  CarichiParatia.Add(c);
  // With a reach of 0.1 the tail at x = -2.2 is hit from -2.1 but not from -2.4. The last point is
  // 0.2 m from the stored position yet 0.4 m from the drawn arrows, and the drawing is what
  // counts.
  const struct {
    const char* nome;
    cPoint2D p;
    int atteso;
  } casi[] = {
      {"theHorizontalArrowsTail", {-2.1, -1.05}, 0},
      {"pastTheTail", {-2.4, -1}, -1},
      {"theVerticalArrowsTop", {-0.25, -0.55}, 0},
      {"aboveIt", {-0.2, -0.3}, -1},
      {"theStoredPointOnTheWallIsOffTheDrawing", {0.2, -1}, -1},
  };
  for (const auto& k : casi) EXPECT_EQ(PickCaricoParatia(k.p, 1, 0.1), k.atteso) << k.nome;
  ScalaDisegno = scala;
  OpzioniQuoteCarichi.riferimentoConcentratiParatia = riferimento;
  Dimensioni.altezzaTotale = altezza;
  DimensioneSimboli = simboli;
}

TEST_F(ModelloTerreno, PickGroundLoad) {
  const double scala = ScalaDisegno;
  const double riferimento = OpzioniQuoteCarichi.riferimentoDistribuitiProfilo;
  // 100 drawing units a metre; 1000 N/m drawn 100 units high.
  ScalaDisegno = 100;
  OpzioniQuoteCarichi.riferimentoDistribuitiProfilo = 1000;
  CarichiProfilo.Clear();
  // Drawn downhill 10 units towards the valley, from 5 units above the
  // ground: x -8.1 to -4.1, y -2.9 to -1.9.
  for (CARICO c : {Concentrato(5, 0, 1), Distribuito({-8, -2.95}, {-4, -2.95}, 1000, 1), Concentrato(5.5, 0, 2)}) {
    c.suProfilo = 1;
    CarichiProfilo.Add(c);
  }
  // Distances are taken from the drawn strip: (-5, -1.6) is 0.3 m above its top at -1.9 and within
  // reach, (-5, -1.3) is 0.6 m above and not. Inside the strip a reach of 0 is enough.
  const struct {
    const char* nome;
    cPoint2D p;
    int condizione;
    double raggio;
    int atteso;
  } casi[] = {
      {"concentrated", {4.8, 0}, 1, 0.5, 0},
      {"concentratedBeyondTheReach", {4.4, 0}, 1, 0.5, -1},
      {"insideTheStrip", {-7.5, -2.5}, 1, 0, 1},
      {"aboveTheStripWithinTheReach", {-5, -1.6}, 1, 0.5, 1},
      {"aboveTheStripBeyondTheReach", {-5, -1.3}, 1, 0.5, -1},
      {"pastTheStripsEndWithinTheReach", {-3.8, -2.5}, 1, 0.5, 1},
      // The strip's middle was taken from 100 m: a press 23 m off moved it.
      {"23mOffTheStripNothing", {-5, 21}, 1, 0.5, -1},
      {"otherCondition", {5.4, 0}, 2, 0.5, 2},
  };
  for (const auto& c : casi) EXPECT_EQ(PickCaricoProfilo(c.p, c.condizione, c.raggio), c.atteso) << c.nome;
  ScalaDisegno = scala;
  OpzioniQuoteCarichi.riferimentoDistribuitiProfilo = riferimento;
}

}  // namespace test_U_stratigrafia
