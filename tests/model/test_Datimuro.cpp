/*
 * Checks the retaining wall's geometry and the bars laid in it, from their stored bytes to
 * outlines, thicknesses, drag limits and steel areas. Wall coordinates are in metres with the
 * origin at the middle of the stem's top and y negative downwards, while bar vertices are in
 * centimetres. The wall, the bar array and the number of bars in use are globals, so the tests
 * that depend on them set them before the call. Readers must refuse impossible counts and leave
 * their targets alone.
 */
#include "model/Datimuro.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "ModelTestUtil.h"
#include "model/Armatura.h"

namespace test_Datimuro {

const double kTan5 = std::tan(5 * std::numbers::pi / 180);
const double kTan10 = std::tan(10 * std::numbers::pi / 180);

// Compares vertices index by index, so the starting corner and the direction of travel matter as
// well as the shape. A wrong count ends only this helper, before it can index past the expected
// list; the calling test goes on.
void AttesiVertici(const cPoligono& p, const std::vector<cPoint2D>& attesi, const char* nome) {
  ASSERT_EQ(p.Count(), int(attesi.size())) << nome;
  for (int i = 0; i < p.Count(); ++i) {
    EXPECT_NEAR(p.Get(i)->x, attesi[std::size_t(i)].x, 1e-12) << nome << " vertex " << i;
    EXPECT_NEAR(p.Get(i)->y, attesi[std::size_t(i)].y, 1e-12) << nome << " vertex " << i;
  }
}

TEST(Muro, DefaultsAndStartUp) {
  Muro.altezza = 7;
  OpzioniFerriMuro.quotaFerri = 0;
  DatimuroInit();
  EXPECT_EQ(Muro.altezza, 2.5);
  EXPECT_EQ(Muro.spessoreTesta, 0.4);
  EXPECT_EQ(Muro.altezzaFondazione, 0.5);
  EXPECT_EQ(Muro.larghezzaFondazione, 1.0);
  EXPECT_EQ(Muro.riservatoM[1], 0.3);
  EXPECT_EQ(OpzioniFerriMuro.quotaFerri, 1);
  // A start position below kNonPiazzata marks the bar drawing as not yet placed, so the limit is
  // tested and not an exact coordinate.
  EXPECT_LT(OpzioniFerriMuro.posizione.x, OPZIONI_FERRI_MURO::kNonPiazzata);
  EXPECT_EQ(OpzioniFerriMuro.distanzaDistinta, 100);
  EXPECT_EQ(OpzioniFerriMuro.riservatoF[0], 1);

  const FERRO_MURO f;
  EXPECT_EQ(f.sagoma, 7);
  EXPECT_EQ(f.diametro, 16);
  EXPECT_EQ(f.nVertici, 0);
  EXPECT_EQ(f.destinazione, -1);
  // Index 11 is the last entry of the twelve-vertex table; it must be zero even though no vertex
  // is counted.
  EXPECT_EQ(f.vertici[11], cPoint2D());
}

TEST(Muro, StoredFormAndRoundTrip) {
  MURO m;
  m.inclinazioneEsterna = 5;
  m.larghezzaFondazione = 1.4;
  m.riservatoM[1] = 0.7;
  const Bytes b = Scrivi(m);
  ASSERT_EQ(b.size(), MURO::kStoredSize);
  EXPECT_EQ(DoubleA(b, 0), 2.5);
  EXPECT_EQ(DoubleA(b, 24), 5.0);
  EXPECT_EQ(DoubleA(b, 48), 1.4);
  EXPECT_EQ(DoubleA(b, 64), 0.7);
  ZuReader r(b.data(), b.size());
  MURO letto;
  ASSERT_TRUE(letto.Read(r));
  EXPECT_EQ(Scrivi(letto), b);
  // The ninth double, at 64, ends at byte 72, so 71 bytes are just one short and the read must
  // fail.
  ZuReader corto(b.data(), 71);
  EXPECT_FALSE(letto.Read(corto));
}

TEST(Muro, Outlines) {
  // With the default sizes the 0.4 m stem spans -0.2 to 0.2 and the 1.0 m plinth, centred under
  // it, -0.5 to 0.5. The stem ends at -2.5 and the plinth at -3. The outlines run anticlockwise
  // from the lower left corner.
  const MURO m;
  AttesiVertici(m.GetPoligono(MURO_CON_FONDAZIONE),
                {{-0.5, -3}, {0.5, -3}, {0.5, -2.5}, {0.2, -2.5}, {0.2, 0}, {-0.2, 0},
                 {-0.2, -2.5}, {-0.5, -2.5}},
                "stemWithPlinth");
  AttesiVertici(m.GetPoligono(MURO_SOLO_PARAMENTO), {{-0.2, -2.5}, {0.2, -2.5}, {0.2, 0}, {-0.2, 0}},
                "stemOnly");
  const cPoligono plinto = m.GetPoligono(MURO_SOLO_FONDAZIONE);
  EXPECT_EQ(plinto.Count(), 4);
  EXPECT_NEAR(plinto.Area(), 0.5, 1e-12);
  EXPECT_EQ(plinto.MinCorner(), cPoint2D(-0.5, -3));
  EXPECT_EQ(plinto.MaxCorner(), cPoint2D(0.5, -2.5));

  // The top keeps its width and each sloping face moves the base outwards by the height times the
  // tangent of its angle: the outer face from -0.2 to about -0.419, the inner one from 0.2 to
  // about 0.641.
  MURO inclinato;
  inclinato.inclinazioneInterna = 10;
  inclinato.inclinazioneEsterna = 5;
  AttesiVertici(inclinato.GetPoligono(MURO_SOLO_PARAMENTO),
                {{-0.2 - 2.5 * kTan5, -2.5}, {0.2 + 2.5 * kTan10, -2.5}, {0.2, 0}, {-0.2, 0}},
                "batteredStem");
}

TEST(Muro, ThicknessAndReach) {
  MURO m;
  // Depths are metres below the top. A depth exactly at the stem base, 2.5, still gives the stem's
  // 0.4, the plinth includes its own bottom at 3.0, and anything deeper has thickness 0. A 10
  // degree inner face at 1 m adds tan 10, giving about 0.576.
  const struct {
    const char* nome;
    double interna, d, spessore;
  } casi[] = {
      {"top", 0, 0.0, 0.4},
      {"stemBase", 0, 2.5, 0.4},
      {"plinth", 0, 2.6, 1.0},
      {"plinthBottom", 0, 3.0, 1.0},
      {"belowThePlinth", 0, 3.1, 0.0},
      {"batteredUphill", 10, 1.0, 0.4 + kTan10},
  };
  for (const auto& c : casi) {
    m.inclinazioneInterna = c.interna;
    EXPECT_NEAR(m.GetSpessore(c.d), c.spessore, 1e-12) << c.nome;
  }
  m.inclinazioneInterna = 10;
  m.inclinazioneEsterna = 5;
  // The call also stores its result in spessoreBase, which the next line reads, so the order
  // matters. Here it is 0.4 + 2.5 * (0.1763 + 0.0875), about 1.06.
  EXPECT_NEAR(m.CalcolaSpessoreBase(), 0.4 + 2.5 * (kTan10 + kTan5), 1e-12);
  EXPECT_NEAR(m.spessoreBase, m.GetSpessore(2.5), 1e-12);
  EXPECT_EQ(m.GetAltezzaTotale(), 3.0);
  EXPECT_NEAR(m.GetSemiLarghezzaMax(), 0.2 + 2.5 * kTan10, 1e-12);
  // The plinth takes no part: with vertical faces the reach is half the stem's 0.4, not half the
  // plinth's 1.0.
  EXPECT_NEAR(MURO().GetSemiLarghezzaMax(), 0.2, 1e-12);
}

// Builds a bar from a list of points. The count is not checked, so at most twelve points may be
// given, the size of the vertex table.
FERRO_MURO Ferro(std::vector<cPoint2D> punti) {
  FERRO_MURO f;
  f.nVertici = int(punti.size());
  for (std::size_t i = 0; i < punti.size(); ++i) f.vertici[i] = punti[i];
  return f;
}

TEST(FerroMuro, StoredFormAndRoundTrip) {
  FERRO_MURO f = Ferro({{1, 2}, {3, 4}, {5, 6}});
  f.sagoma = 2;
  f.diametro = 20;
  // Only three vertices are counted, but the last table entry is set too, to show that the stored
  // form carries the whole table.
  f.vertici[11] = cPoint2D(-7, -8);
  f.nTondini = 12;
  f.bloccato = 1;
  f.latoQuota = -3;
  f.riservatoF2 = 5;
  f.destinazione = 1;
  f.larghezzaIngombro = 120.5;
  f.altezzaIngombro = 4;
  f.origine = cPoint2D(9, 10);
  ZuWriter w;
  WriteItem(w, f);
  const Bytes b = w.Take();
  ASSERT_EQ(b.size(), FERRO_MURO::kStoredSize);
  EXPECT_EQ(Int32A(b, 0), 2);
  // Four zero bytes fill the gap after the shape so that the diameter, a double, starts at 8.
  EXPECT_TRUE(ZeriA(b, 4, 4));
  EXPECT_EQ(DoubleA(b, 8), 20.0);
  // Vertices start at 16 and take 16 bytes each, so this is the y of vertex 1. Twelve of them end
  // at 208, where the number of bars follows.
  EXPECT_EQ(DoubleA(b, 16 + 16 + 8), 4.0);
  EXPECT_EQ(DoubleA(b, 16 + 11 * 16), -7.0);
  EXPECT_EQ(Int32A(b, 208), 12);
  EXPECT_EQ(Int32A(b, 212), 3);
  EXPECT_EQ(Int32A(b, 216), 1) << "the destination";
  EXPECT_EQ(Int32A(b, 220), 1);
  EXPECT_EQ(Int32A(b, 224), -3);
  EXPECT_EQ(Int32A(b, 228), 5);
  EXPECT_EQ(DoubleA(b, 232), 120.5);
  EXPECT_EQ(DoubleA(b, 240), 4.0);
  EXPECT_EQ(DoubleA(b, 256), 10.0);

  ZuReader r(b.data(), b.size());
  FERRO_MURO letto;
  ASSERT_TRUE(ReadItem(r, letto));
  ZuWriter w2;
  WriteItem(w2, letto);
  EXPECT_EQ(w2.Take(), b);
}

TEST(FerroMuro, ReaderRefusesVertexCountsBeyondTheTable) {
  // Both ends of the range are allowed: 12 fills the table and 0 is a bar without vertices. The
  // writer stores any count, which is what lets the test produce the bad ones.
  const struct {
    const char* nome;
    std::int32_t nVertici;
    bool accettato;
  } casi[] = {{"full", 12, true}, {"none", 0, true}, {"thirteen", 13, false}, {"negative", -1, false}};
  for (const auto& c : casi) {
    FERRO_MURO f;
    f.nVertici = c.nVertici;
    ZuWriter w;
    WriteItem(w, f);
    const Bytes b = w.Take();
    ZuReader r(b.data(), b.size());
    FERRO_MURO letto;
    // A new bar is written with shape 7, so a 3 that survives shows that a refused record changes
    // nothing in the target.
    letto.sagoma = 3;
    EXPECT_EQ(ReadItem(r, letto), c.accettato) << c.nome;
    // A refusal also puts the reader itself in a failed state, so code that checks only the stream
    // at the end still notices it.
    EXPECT_EQ(r.Ok(), c.accettato) << c.nome;
    if (!c.accettato) {
      EXPECT_EQ(letto.sagoma, 3) << c.nome;
    }
  }
}

TEST(FerroMuro, LengthAndContainment) {
  const cPoligono quadrato(0, 0, 10, 10);
  // A bar without vertices has length 0 and counts as inside, and points on the boundary are
  // inside too. The bar of length 9 is a segment of 5 (3 across, 4 up) plus one of 4.
  const struct {
    const char* nome;
    FERRO_MURO ferro;
    double lunghezza;
    int dentro;
  } casi[] = {
      {"noVertex", Ferro({}), 0, 1},
      {"oneVertexOutside", Ferro({{20, 20}}), 0, 0},
      {"inside", Ferro({{1, 1}, {4, 5}, {4, 9}}), 9, 1},
      {"onTheBoundary", Ferro({{0, 0}, {10, 0}}), 10, 1},
      {"leavesThePolygon", Ferro({{1, 1}, {1, 11}}), 10, 0},
  };
  for (const auto& c : casi) {
    EXPECT_NEAR(c.ferro.GetLunghezza(), c.lunghezza, 1e-12) << c.nome;
    EXPECT_EQ(c.ferro.IsDentroPoligono(quadrato), c.dentro) << c.nome;
  }
  FERRO_MURO guasto = Ferro({{0, 0}, {0, 1}});
  // The twelve vertices lie one unit apart, so the real table gives 11 segments. Following the
  // count of 50 would read past its end.
  for (int i = 2; i < FERRO_MURO::kMaxVertici; ++i) guasto.vertici[i] = cPoint2D(0, i);
  guasto.nVertici = 50;
  EXPECT_NEAR(guasto.GetLunghezza(), 11.0, 1e-12) << "a bad count stops at the table";
}

TEST(FerroMuro, SmallQueries) {
  FERRO_MURO f;
  EXPECT_EQ(f.IsModificabile(), 1);
  f.bloccato = 2;
  EXPECT_EQ(f.IsModificabile(), 0);
  int primo = 0, secondo = 0;
  f.GetLatiAncoraggio(primo, secondo);
  EXPECT_EQ(primo, 3);
  EXPECT_EQ(secondo, 4);
}

using FerriMuroGlobali = ::testing::Test;

TEST_F(FerriMuroGlobali, SegmentDragData) {
  // Other tests change the global wall, and the limits expected below hold only for the default
  // one.
  Muro = MURO();
  // Vertex j at (j, -10 j) cm. The default stem with plinth spans
  // (-50, -300) to (50, 0) cm, the stem alone (-20, -250) to (20, 0).
  FERRO_MURO f;
  f.nVertici = 8;
  for (int j = 0; j < 8; ++j) f.vertici[j] = cPoint2D(j, -10.0 * j);
  // The neighbouring vertices narrow the box in which a segment may move. For segment 0 the upper
  // limit is -10, the y of vertex 1; for segment 1 the x of vertex 2 is the left limit in shape 0
  // and the right one in shape 1. An expected flag of 7 is the value set before the call, so it
  // means the flag was not written.
  const struct {
    const char* nome;
    std::int32_t sagoma;
    int k;
    int flag;
    cPoint2D A, B, direzione;
    int iPeso;
    cPoint2D peso;
  } casi[] = {
      {"k0", 0, 0, 1, {-50, -10}, {50, -300}, {0, 1}, 0, {0, 1}},
      {"k1LeftShape", 0, 1, 0, {2, -300}, {50, 0}, {1, 0}, 1, {1, 1}},
      {"k1RightShape", 1, 1, 0, {-50, -300}, {2, 0}, {1, 0}, 1, {1, 1}},
      {"k2", 1, 2, 1, {-50, -300}, {50, -30}, {0, 1}, 2, {1, 1}},
      {"k3StemBox", 0, 3, 1, {-20, -20}, {20, 0}, {0, 1}, 5, {0, 1}},
      {"k4Horizontal", 0, 4, 0, {3, -300}, {50, 0}, {1, 0}, 5, {1, 0}},
      {"k4VerticalBarUntouched", 2, 4, 7, {-50, -300}, {50, 0}, {0, 0}, 4, {0, 0}},
      {"k5LeftShapes", 1, 5, 1, {-50, -300}, {50, -40}, {0, 1}, 6, {0, 0}},
      {"k5VerticalBars", 2, 5, 1, {-50, -40}, {50, 0}, {0, 1}, 6, {1, 1}},
      {"k6", 3, 6, 0, {5, -300}, {50, 0}, {1, 0}, 6, {1, 0}},
      {"segmentPastSix", 0, 7, 7, {-50, -300}, {50, 0}, {0, 0}, 0, {0, 0}},
      {"otherShape", 7, 0, 7, {-50, -300}, {50, 0}, {0, 0}, 0, {0, 0}},
  };
  for (const auto& c : casi) {
    f.sagoma = c.sagoma;
    int flag = 7;
    // The direction and both tables start with values no case expects. Rows expecting zeros
    // therefore show that they are cleared even when the segment or shape is not handled, and the
    // check on V[11] shows that clearing reaches the table's end.
    cPoint2D A, B, direzione(9, 9);
    FERRO_MURO::Vertici W, V;
    W.fill(cPoint2D(5, 5));
    V.fill(cPoint2D(5, 5));
    f.GeneraVertici(c.k, 0.0, flag, A, B, W, V, direzione);
    EXPECT_EQ(flag, c.flag) << c.nome;
    EXPECT_NEAR(A.x, c.A.x, 1e-9) << c.nome;
    EXPECT_NEAR(A.y, c.A.y, 1e-9) << c.nome;
    EXPECT_NEAR(B.x, c.B.x, 1e-9) << c.nome;
    EXPECT_NEAR(B.y, c.B.y, 1e-9) << c.nome;
    EXPECT_EQ(direzione, c.direzione) << c.nome;
    EXPECT_EQ(W[std::size_t(c.iPeso)], c.peso) << c.nome;
    EXPECT_EQ(V[11], cPoint2D()) << c.nome;
  }
}

TEST_F(FerriMuroGlobali, BatteredStemWeights) {
  Muro = MURO();
  Muro.inclinazioneEsterna = 5;
  // The weights and the direction use the angle in radians, about 0.0873, while the box limit
  // below uses its tangent.
  const double be = 5 * std::numbers::pi / 180;
  FERRO_MURO f;
  f.sagoma = 3;
  f.nVertici = 3;  // the weights still reach vertex 6: the table holds them
  f.vertici[2] = cPoint2D(0, -20);
  int flag = 0;
  cPoint2D A, B, direzione;
  FERRO_MURO::Vertici W, V;
  f.GeneraVertici(3, 0.0, flag, A, B, W, V, direzione);
  // The factor is about 0.920. Vertices 4 to 6 move by that share vertically and by 0.920 *
  // 0.0873, about 0.080, sideways, so they follow the sloping face.
  const double fattore = 1 / (be + 1);
  for (int j = 4; j <= 6; ++j) {
    EXPECT_EQ(W[std::size_t(j)], cPoint2D(0, fattore)) << j;
    EXPECT_NEAR(V[std::size_t(j)].x, fattore * be, 1e-15) << j;
  }
  EXPECT_EQ(W[3], cPoint2D(1, 1));
  // The outer face is 250 cm high, so its foot lies 250 * tan 5, about 21.9 cm, beyond the -20 of
  // the vertical stem.
  EXPECT_NEAR(A.x, -20 - 250 * kTan5, 1e-9);
  EXPECT_EQ(A.y, -20);

  f.sagoma = 2;
  f.GeneraVertici(2, 0.0, flag, A, B, W, V, direzione);
  EXPECT_EQ(direzione, cPoint2D(be, 1));
}

TEST_F(FerriMuroGlobali, SteelAreaOfVerticalBarsAtALevel) {
  FERRO_MURO verticale;
  verticale.sagoma = 2;
  verticale.nTondini = 5;
  verticale.diametro = 16;
  // Vertices 3 and 4 are the ends of the vertical part that the area search looks at: -200 to 0
  // here, -100 to 0 in the second bar.
  verticale.vertici[3] = cPoint2D(0, -200);
  verticale.vertici[4] = cPoint2D(0, 0);
  FERRO_MURO altra = verticale;
  altra.sagoma = 3;
  altra.vertici[3].y = -100;
  FERRO_MURO orizzontale = verticale;
  // It has the same extent as the first bar, so only its shape can keep it out of the sum.
  orizzontale.sagoma = 7;
  FerriMuro = {verticale, altra, orizzontale};
  ArmaturaParatia.nFerriMuro = 3;
  // Five bars of 16 mm: 5 * pi * 1.6^2 / 4, in square centimetres.
  const double cinqueDa16 = 10.0531;
  const struct {
    const char* nome;
    double y;
    double area;
  } casi[] = {
      {"bothBars", -50, 2 * cinqueDa16},
      {"lowerEndIncluded", -200, cinqueDa16},
      {"belowBoth", -250, 0},
      {"topIncluded", 0, 2 * cinqueDa16},
      {"aboveBoth", 10, 0},
  };
  for (const auto& c : casi) EXPECT_NEAR(GetAreaFerriMuro(c.y), c.area, 1e-4) << c.nome;

  ArmaturaParatia.nFerriMuro = 1;
  EXPECT_NEAR(GetAreaFerriMuro(-50), cinqueDa16, 1e-4) << "only the counted bars";
  // The number in use is kept apart from the array and may disagree with it, so the sum must stop
  // at whichever ends first.
  ArmaturaParatia.nFerriMuro = 40;
  EXPECT_NEAR(GetAreaFerriMuro(-50), 2 * cinqueDa16, 1e-4) << "a count past the array";
}

TEST_F(FerriMuroGlobali, BarsBlockRoundTripAndRefusals) {
  FERRO_MURO f = Ferro({{1, 1}, {2, 2}});
  f.sagoma = 3;
  FerriMuro = {f, FERRO_MURO()};
  ZuWriter w;
  WriteFerriMuro(w);
  const Bytes b = w.Take();
  // The block is just the records, with no count of its own. ReadFerriMuro therefore needs the
  // number of bars from its caller.
  ASSERT_EQ(b.size(), 2 * FERRO_MURO::kStoredSize);

  FerriMuro.clear();
  ZuReader r(b.data(), b.size());
  ASSERT_TRUE(ReadFerriMuro(r, 2));
  ASSERT_EQ(FerriMuro.size(), 2u);
  EXPECT_EQ(FerriMuro[0].sagoma, 3);
  EXPECT_EQ(FerriMuro[0].vertici[1], cPoint2D(2, 2));

  const struct {
    const char* nome;
    std::int32_t n;
  } rifiutati[] = {{"moreThanTheBytes", 3}, {"negative", -1}};
  // A count that is negative or needs more bytes than remain is refused, and the two bars read
  // before stay in place.
  for (const auto& c : rifiutati) {
    ZuReader rr(b.data(), b.size());
    EXPECT_FALSE(ReadFerriMuro(rr, c.n)) << c.nome;
    EXPECT_EQ(FerriMuro.size(), 2u) << c.nome;
  }
  Bytes guasto = b;
  // Offset 212 in a record is the vertex count, which is 0 in a new bar, so changing one byte is
  // enough to make it 13.
  guasto[FERRO_MURO::kStoredSize + 212] = 13;  // second bar: 13 vertices
  ZuReader rg(guasto.data(), guasto.size());
  FerriMuro.clear();
  EXPECT_FALSE(ReadFerriMuro(rg, 2));
  // The first record is valid, but it must not be left behind alone when the second is refused.
  EXPECT_TRUE(FerriMuro.empty());
}

}  // namespace test_Datimuro
