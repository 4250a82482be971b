// The stem wall's bars: drawn in place and detached in the schedule, their
// labels and how the text turns along a segment, the schedule's order and
// places, the stem's node levels, the distribution bars and ties.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "drawing/DisegnaArmature.h"
#include "foundation/U_poligono.h"
#include "model/Armatura.h"
#include "model/Conversioni.h"
#include "model/Datimuro.h"
#include "model/SezioneCostruibile.h"
#include "model/OpzioniSLE.h"
#include "model/RisultatiPassi.h"
#include "tests/drawing/ArmatureProva.h"
#include "tests/fixture/ProgettoParatia.h"

namespace test_ferri_muro {

using armature_prova::FontSimboli;
using viste_prova::Registrazione;

FERRO_MURO Barra(std::int32_t sagoma, std::int32_t n, std::vector<cPoint2D> vertici, std::int32_t bloccato = 0) {
  FERRO_MURO f;
  f.sagoma = sagoma;
  f.nTondini = n;
  f.nVertici = std::int32_t(vertici.size());
  std::copy(vertici.begin(), vertici.end(), f.vertici.begin());
  f.bloccato = bloccato;
  return f;
}

void Ferri(std::vector<FERRO_MURO> ferri) {
  FerriMuro = std::move(ferri);
  ArmaturaParatia.nFerriMuro = std::int32_t(FerriMuro.size());
}

class FerriMuroProva : public ::testing::Test {
 protected:
  ParatiaProva progetto{TipoProva::PaliConMuro};
  FontSimboli font;
};

TEST(RuotaFontQuota, TextTurnsAlongTheSegmentAndReadsUpright) {
  struct Caso {
    cPoint2D Q;
    int fisso, lato, escapement, girato;
  };
  const Caso casi[] = {
      {{0, -10}, 0, 1, -900, 1}, {{0, 10}, 1, -1, -900, 0},   // vertical: down the page whatever
      {{10, 0}, 0, 1, 0, 0},     {{-10, 0}, 1, 1, 0, 1},      // horizontal: upright
      {{10, 10}, 1, 1, -450, 0}, {{10, 10}, 0, 1, -450, 0},
      {{-10, -10}, 1, 1, 3150, 1}, {{-10, -10}, 0, -1, 3150, 1}, {{-10, -10}, 2, 1, 1350, 0},
      {{10, -10}, 0, 1, 2250, 1}, {{10, -10}, 0, -1, 450, 0},  {{10, -10}, 1, 1, 450, 0},
  };
  const TFont f;
  for (const Caso& c : casi) {
    Registrazione r;
    EXPECT_EQ(RuotaFontQuota(&r.ctx, {0, 0}, c.Q, c.fisso, c.lato, &f), c.girato) << c.Q.x << "," << c.Q.y;
    EXPECT_EQ(r.canvas.Font().escapement, c.escapement) << c.Q.x << "," << c.Q.y << " fisso " << c.fisso;
  }
}

TEST_F(FerriMuroProva, ScheduleSortsAfterTheLockedHead) {
  Ferri({Barra(7, 1, {{0, 0}, {5, 0}}, 1), Barra(7, 2, {{0, 0}, {5, 0}}), Barra(2, 3, {{0, 0}, {5, 0}}),
         Barra(7, 4, {{0, 0}, {5, 0}}), Barra(1, 5, {{0, 0}, {5, 0}})});
  DisponiDistintaFerriMuro();
  std::vector<std::pair<int, int>> ordine;
  for (const FERRO_MURO& f : FerriMuro) ordine.emplace_back(f.sagoma, f.nTondini);
  EXPECT_EQ(ordine, (std::vector<std::pair<int, int>>{{7, 1}, {1, 5}, {2, 3}, {7, 2}, {7, 4}}));
}

// Free bars in a row right of the stem (its right-most point at 80), each
// `distanzaFerri` after the last; locked bars in a column below.
TEST_F(FerriMuroProva, SchedulePlacesTheDetachedBars) {
  Ferri({Barra(2, 1, {{-10, 0}, {30, 0}}), Barra(3, 1, {{-5, 0}, {15, -40}}), Barra(4, 20, {{0, 0}, {9, 0}}),
         Barra(5, 6, {{-30, -120}, {14, -120}}), Barra(7, 1, {{0, 0}, {0, -30}, {40, -30}}, 1),
         Barra(7, 1, {{0, 10}, {0, -20}}, 1)});
  DisponiDistintaFerriMuro();
  const auto& f = FerriMuro;
  EXPECT_EQ(f[0].origine, cPoint2D(190, 0)) << "starts 100 right of the stem";
  EXPECT_EQ(f[1].origine, cPoint2D(275, 0)) << "starts 50 right of the previous bar's end at 220";
  EXPECT_EQ(f[2].origine, cPoint2D()) << "distribution bars stay";
  EXPECT_EQ(f[3].origine, cPoint2D(0, 25)) << "a tie sits above its place";
  EXPECT_EQ(f[4].origine, cPoint2D(0, -30 - 100));
  EXPECT_EQ(f[5].origine, cPoint2D(0, -160 - 50)) << "below the previous one's lowest point";
  EXPECT_EQ(f[1].larghezzaIngombro, 20);
  EXPECT_EQ(f[1].altezzaIngombro, 40);
  DisegnaArmature d(1);
  EXPECT_EQ(d.GetFerriMuroExtent(), cPoint2D(275, -210));
}

TEST_F(FerriMuroProva, NodesWithinTheStem) {
  std::vector<double> attesi;
  for (int i = 0; i <= 10; ++i) attesi.push_back(0.25 * i);  // 2.50 itself is in
  EXPECT_EQ(GetNodiMuro(), attesi);
  for (SOLLECITAZIONI_NODO& n : RisSollecitazioni[1]) n.Y += 0.01;
  EXPECT_EQ(GetNodiMuro(), attesi) << "an equal count later keeps the first step";
  RisSollecitazioni[2].insert(RisSollecitazioni[2].begin() + 1, SOLLECITAZIONI_NODO{0.1, 0, 0, 0});
  PassiAnalisi[2].NumeroNodi = 50;
  EXPECT_EQ(GetNodiMuro().size(), 12u) << "a step with more nodes";
}

// ---- labels of a detached bar ----

std::vector<TCanvasCall> Testi(const Registrazione& r) { return r.Di(TCanvasCall::Text); }

TEST_F(FerriMuroProva, LabelsOfABar) {
  struct Caso {
    const char* nome;
    std::int32_t lato;
    std::int32_t quotaFerri;
    std::vector<std::string> testi;
  };
  const std::vector<cPoint2D> vertici = {{0, 0}, {0, -100}, {0.8, -100}, {40.2, -101.5}};
  const Caso casi[] = {
      {"total along segment 1", 1, 1, {"5f16(T=140)", "100", "39"}},
      {"without the total length", 1, 0, {"5f16", "100", "39"}},
      {"a side naming no segment: no total", 50, 1, {"100", "39"}},
      {"the last vertex names no segment either", 3, 1, {"100", "39"}},
  };
  for (const Caso& c : casi) {
    FERRO_MURO f = Barra(7, 5, vertici);
    f.latoQuota = c.lato;
    OpzioniFerriMuro.quotaFerri = c.quotaFerri;
    DisegnaArmature d(1);
    d.font = font.Armatura();
    Registrazione r;
    d.DrawFerroMuro(&r.ctx, -1, 0, &f);
    std::vector<std::string> testi;
    for (const TCanvasCall& t : Testi(r)) testi.push_back(t.text);
    EXPECT_EQ(testi, c.testi) << c.nome << ": a piece under 1 has no length, 39.4 is written 39";
  }
}

// A bar holding a value no wall can have is labelled as the documents print
// it: "--" for its diameter, its total or a piece's length, never "nan",
// a saturated int or three hundred digits.
TEST_F(FerriMuroProva, ABarOfValuesNoWallCanHaveIsLabelledWithDashes) {
  struct Caso {
    const char* nome;
    std::function<void(FERRO_MURO&)> danneggia;
    std::vector<std::string> testi;
  };
  const std::vector<cPoint2D> vertici = {{0, 0}, {0, -100}, {0.8, -100}, {40.2, -101.5}};
  const Caso casi[] = {
      {"a diameter not a number", [](FERRO_MURO& f) { f.diametro = std::nan(""); }, {"5f--(T=140)", "100", "39"}},
      {"a diameter of 1e300", [](FERRO_MURO& f) { f.diametro = 1e300; }, {"5f--(T=140)", "100", "39"}},
      {"a vertex 1e300 out", [](FERRO_MURO& f) { f.vertici[3].x = 1e300; }, {"5f16(T=--)", "100", "--"}},
  };
  for (const Caso& c : casi) {
    FERRO_MURO f = Barra(7, 5, vertici);
    f.latoQuota = 1;
    c.danneggia(f);
    OpzioniFerriMuro.quotaFerri = 1;
    DisegnaArmature d(1);
    d.font = font.Armatura();
    Registrazione r;
    d.DrawFerroMuro(&r.ctx, -1, 0, &f);
    std::vector<std::string> testi;
    for (const TCanvasCall& t : Testi(r)) testi.push_back(t.text);
    EXPECT_EQ(testi, c.testi) << c.nome;
  }
}

TEST_F(FerriMuroProva, TieLabelPerSquareMetre) {
  FERRO_MURO f = Barra(5, 6, {{-30, -120}, {14, -120}});
  f.diametro = 8;
  DisegnaArmature d(1);
  d.font = font.Armatura();
  Registrazione r;
  d.DrawFerroMuro(&r.ctx, -1, 1, &f);
  const auto testi = Testi(r);
  ASSERT_EQ(testi.size(), 2u);
  EXPECT_EQ(testi[0].text, "6f8");
  EXPECT_EQ(testi[0].font.name, "Symbol");
  EXPECT_EQ(testi[1].text, "/mq");
  EXPECT_EQ(testi[1].font.name, "Arial");
  EXPECT_EQ(font.quoteParziali.name, "Symbol") << "the window's font is not changed";
  EXPECT_EQ(r.Di(TCanvasCall::Polyline)[0].pen.color, clRed) << "highlighted";
}

// ---- in place: faces, plinth, ties ----

int Punti(const Registrazione& r) { return int(r.Di(TCanvasCall::Ellipse).size()); }
int Etichette(const Registrazione& r) {
  int n = 0;
  for (const std::string& t : r.Testi()) n += t == "10/20";  // after the Symbol piece " f"
  return n;
}

TEST_F(FerriMuroProva, DistributionBarsTiesAndTheirLabels) {
  AggiungiFerriMuro();
  DisegnaArmature stelo(1);
  stelo.font = font.Armatura();
  Registrazione r11;
  stelo.DrawMuro(&r11.ctx);
  EXPECT_EQ(Etichette(r11), 2) << "the stem's and the right plinth part's";
  const int conPlinto = Punti(r11);

  // A plinth as wide as the stem's base: no plinth dots, no ties there.
  MURO base = Muro;
  Muro.larghezzaFondazione = base.CalcolaSpessoreBase();
  Registrazione senza;
  stelo.DrawMuro(&senza.ctx);
  EXPECT_EQ(Etichette(senza), 1);
  EXPECT_LT(Punti(senza), conPlinto);
  Muro.larghezzaFondazione += 0.01;
  Registrazione largo;
  stelo.DrawMuro(&largo.ctx);
  EXPECT_EQ(Etichette(largo), 2) << "a centimetre wider has both parts";

  // The wall's view: grey, moved to the elevation, no label.
  VistaArmature.QuotaSezioneMuro = 300;
  DisegnaArmature paratia(0);
  paratia.font = font.Armatura();
  Registrazione r10;
  paratia.Draw(&r10.ctx);
  EXPECT_EQ(Etichette(r10), 0);
  bool grigia = false;
  for (const TCanvasCall& c : r10.Di(TCanvasCall::Polyline))
    grigia |= c.pen.color == clGray && c.points.size() == 3 && c.points[0] == TPoint{317, -3};
  EXPECT_TRUE(grigia) << "the first stem bar, 300 to the right";
}

// Where the distribution dots fall (drawing units, y up): on the stem above
// the plinth's top, on the plinth left of the stem's outer foot or right of
// its inner one, or elsewhere: outside the concrete or under the stem, where
// no part lies.
struct PuntiRipartitori {
  int stelo = 0, sinistra = 0, destra = 0, altrove = 0;
  int Totale() const { return stelo + sinistra + destra + altrove; }
};

PuntiRipartitori ContaPunti(const Registrazione& r) {
  cPoligono muro = Muro.GetPoligono(MURO_CON_FONDAZIONE);
  muro *= 100;
  const double H = Muro.altezza * 100;
  const double xL = (-Muro.spessoreTesta / 2 - TanGradi(Muro.inclinazioneEsterna) * Muro.altezza) * 100;
  const double xR = (Muro.spessoreTesta / 2 + TanGradi(Muro.inclinazioneInterna) * Muro.altezza) * 100;
  PuntiRipartitori n;
  for (const TCanvasCall& c : r.Di(TCanvasCall::Ellipse)) {
    const cPoint2D p((c.box.left + c.box.right) / 2.0, (c.box.top + c.box.bottom) / 2.0);
    if (!muro.IsInside(p, 1))
      ++n.altrove;
    else if (p.y > -H)
      ++n.stelo;
    else if (p.x < xL)
      ++n.sinistra;
    else if (p.x > xR)
      ++n.destra;
    else
      ++n.altrove;
  }
  return n;
}

// A face or plinth part with no room inside its cover gets no dots and the
// rest draws as ever. Stems the dialog accepts whose inside outline
// collapses read past it when the dots are laid (the sanitizer build aborts,
// the release build cuts stray points into as many as 100 000 dots each);
// a part the stem's base overhangs, or narrower than its two covers, would
// put its dots outside the concrete or across the stem's.
TEST_F(FerriMuroProva, DistributionDotsOnlyWhereTheCoverLeavesRoom) {
  struct Caso {
    const char* nome;
    void (*cambia)();
    bool stelo, sinistra, destra;
  };
  const Caso casi[] = {
      {"the tests' stem", [] {}, true, true, true},
      {"stem of height 0", [] { Muro.altezza = 0; }, false, true, true},
      {"top thickness 0 with vertical faces", [] {
         Muro.spessoreTesta = 0;
         Muro.inclinazioneEsterna = Muro.inclinazioneInterna = 0;
       }, false, true, true},
      {"plinth at the dialog's smallest width beside a battered face",
       [] { Muro.larghezzaFondazione = 2 * Muro.GetSemiLarghezzaMax(); }, true, false, true},
      {"plinth part narrower than its two covers",
       [] { Muro.larghezzaFondazione = 2 * Muro.GetSemiLarghezzaMax() + 0.04; }, true, false, true},
      {"stem's base past the plinth's edge, from a file",
       [] { Muro.larghezzaFondazione = Muro.spessoreBase + 0.01; }, true, false, true},
  };
  auto EllissiParatia = [&] {
    DisegnaArmature paratia(0);
    paratia.font = font.Armatura();
    Registrazione r;
    paratia.Draw(&r.ctx);
    return int(r.Di(TCanvasCall::Ellipse).size());
  };
  const MURO tests = Muro;
  for (const Caso& c : casi) {
    AggiungiFerriMuro();
    Muro = tests;
    c.cambia();
    Muro.CalcolaSpessoreBase();
    DisegnaArmature stelo(1);
    stelo.font = font.Armatura();
    Registrazione r;
    stelo.DrawMuro(&r.ctx);
    const PuntiRipartitori n = ContaPunti(r);
    EXPECT_EQ(n.altrove, 0) << c.nome;
    EXPECT_EQ(n.stelo > 0, c.stelo) << c.nome << ": " << n.stelo;
    EXPECT_EQ(n.sinistra > 0, c.sinistra) << c.nome << ": " << n.sinistra;
    EXPECT_EQ(n.destra > 0, c.destra) << c.nome << ": " << n.destra;
    EXPECT_LT(n.Totale(), 100) << c.nome;
    // The wall's view lays the same dots, grey, beside its own.
    const int conPunti = EllissiParatia();
    FerriMuro[2].nTondini = 0;
    EXPECT_EQ(conPunti - EllissiParatia(), n.Totale()) << c.nome;
  }
}

TEST_F(FerriMuroProva, NoTiesWithoutATieBarOrWithNonePerSquareMetre) {
  AggiungiFerriMuro();
  auto legature = [&] {
    DisegnaArmature d(1);
    d.font = font.Armatura();
    Registrazione r;
    d.DrawMuro(&r.ctx);
    int n = 0;
    for (const TCanvasCall& c : r.Di(TCanvasCall::Polyline)) n += c.points.size() == 6;
    return n;
  };
  EXPECT_GT(legature(), 0);
  OpzioniArmature.ganci = 0;
  EXPECT_EQ(legature(), 0);
  OpzioniArmature.ganci = 6;
  FerriMuro[3].sagoma = 7;
  EXPECT_EQ(legature(), 0);
}

}  // namespace test_ferri_muro
