// The value read-out: the node under the pointer above the head, below the
// toe and between nodes; the envelope's seven lines and step words; the
// pressure lines with and without water; the slice lines; a step without
// nodes; and closing ending the graphics window's read-out mode.

#include "results/U_frmvisvalue.h"

#include <gtest/gtest.h>

#include <QLabel>

#include "controls/Zu_editall.h"
#include "drawing/VistaGrafica.h"
#include "foundation/Zu_lingua.h"
#include "foundation/Zu_unita.h"
#include "model/Dati.h"
#include "model/DiagrammiCarichi.h"
#include "model/RisultatiPassi.h"
#include "model/Stabilita.h"
#include "results/RisultatiComuni.h"
#include "tests/results/ProvaRisultati.h"

namespace test_frmvisvalue {

using namespace prova_risultati;

// Each test builds a project, opens a read-out and checks its label texts. A test that opens
// several windows closes each one and delivers the deferred deletes before the next Apri.
class LetturaValori : public RisultatiTest {
 protected:
  // The new window is registered in frmVisValue before it is shown. The step given here is only
  // the opening one, since SetPunto carries its own step and envelope flag.
  TfrmVisValue* Apri(int vista, std::int32_t passo = 0) {
    auto* f = new TfrmVisValue(&main, vista, passo);
    frmVisValue.Set(f);
    kit::Show(*f);
    return f;
  }
  // Takes line numbers from 1, while righe counts from 0. There is no range check: 0 would wrap to
  // a huge index.
  static std::string Riga(TfrmVisValue* f, int i) { return f->righe[std::size_t(i - 1)]->text().toStdString(); }
  // Builds the expected depth with the same formatter and unit symbol the program uses, so the
  // checks hold for whichever length unit is current.
  static std::string Y(double m) { return "Y = " + FormatInUnit(m, LUNG1, 2) + " " + UnitSymbol(LUNG1); }
};

TEST_F(LetturaValori, StressNodeAboveTheHeadBelowTheToeAndBetween) {
  Costruisci();
  TfrmVisValue* f = Apri(VISTA_SOLLECITAZIONI);
  EXPECT_EQ(f->windowTitle(), "Sollecitazioni");
  std::vector<SOLLECITAZIONI_NODO>& s = RisSollecitazioni[1];
  // Widening the gap to 0.5 m gives a midpoint in whole centimetres. With nodes 0.25 m apart, node
  // 4 lies at 1.00 m and node 5 moves to 1.50 m, so meta is 125; the original gap would give
  // 112.5, which an integer pointer position cannot hit.
  s[5].Y = s[4].Y + 0.5;
  const double meta = (s[4].Y + s[5].Y) * 50;  // cm, midway between nodes 4 and 5
  struct Caso {
    const char* nome;
    int y;
    std::size_t nodo;
  };
  // Pointer heights are centimetres from the head, negative going down. A point 40 cm above clamps
  // to the first node, one 50 m below clamps to the last, and an exact tie goes to the upper node.
  const Caso casi[] = {{"above the head", 40, 0}, {"at the head", 0, 0}, {"below the toe", -5000, s.size() - 1},
                       {"midway: the upper node", -int(std::lround(meta)), 4}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    f->SetPunto(1, {0, c.y}, 0);
    EXPECT_EQ(Riga(f, 1), Y(s[c.nodo].Y));
    EXPECT_EQ(Riga(f, 2), "M = " + FormatInUnit(s[c.nodo].M, MOMENTO, 0) + " " + UnitSymbol(MOMENTO));
    EXPECT_TRUE(Riga(f, 5).empty());
  }
  EXPECT_EQ(f->Panel->toolTip(), "Sollecitazioni a metro di paratia");
}

TEST_F(LetturaValori, EnvelopeShowsSevenLinesWithTheStepWord) {
  struct Caso {
    const char* nome;
    bool combinazioni, inglese;
    const char* parola;
  };
  const Caso casi[] = {{"phases", false, false, "Fase"}, {"phases, English", false, true, "Phase"},
                       {"combinations, English", true, true, "Comb"}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    English(c.inglese);
    Costruisci({.progetto = {.combinazioni = c.combinazioni}});
    for (auto& passo : RisSollecitazioni)
      for (SOLLECITAZIONI_NODO& s : passo) s.N = 0;  // no axial force anywhere
    TfrmVisValue* f = Apri(VISTA_SOLLECITAZIONI, -1);
    // Step -1 together with a last argument of 1 asks for the envelope over the steps instead of
    // one step's values.
    f->SetPunto(-1, {0, -300}, 1);
    for (int i = 1; i <= 7; ++i) EXPECT_FALSE(Riga(f, i).empty()) << i;
    // rfind with position 0 returns 0 only when the text starts with the prefix, so the step
    // number after it is left unchecked.
    EXPECT_EQ(Riga(f, 3).rfind(std::string(c.parola) + "(M) = ", 0), 0u) << Riga(f, 3);
    EXPECT_EQ(Riga(f, 5), std::string(c.parola) + "(N) = ---") << "no step exceeded zero: none to name";
    EXPECT_EQ(Riga(f, 4), "N = " + FormatInUnit(0, FORZA1, 0) + " " + UnitSymbol(FORZA1));
    const int nodo = 12;  // 3 m down, 0.25 m apart
    EXPECT_EQ(Riga(f, 1), Y(RisSollecitazioni[0][nodo].Y)) << "the first step's node";
    f->close();
    DeliverDeletes();
  }
}

TEST_F(LetturaValori, PressureLinesWithAndWithoutWater) {
  for (bool falda : {true, false}) {
    SCOPED_TRACE(falda);
    Costruisci({.falda = falda});
    // The diagrams are computed for each step of the freshly built project before the window asks
    // for pressures.
    for (std::int32_t k = 0; k < std::int32_t(PassiAnalisi.size()); ++k) CalcolaDiagrammaCarichi(k);
    TfrmVisValue* f = Apri(VISTA_PRESSIONI, 2);
    EXPECT_EQ(f->windowTitle(), "Pressioni terreno");
    f->SetPunto(2, {0, 600}, 0);
    EXPECT_EQ(Riga(f, 1), Y(0)) << "above the head: depth 0";
    EXPECT_EQ(Riga(f, 3).rfind("Pam = ", 0), 0u);
    EXPECT_EQ(Riga(f, 7).empty(), !falda);
    EXPECT_EQ(Riga(f, 8).rfind("Pwv = ", 0) == 0, falda);
    // A point 1000 m down clamps to the full wall length, the height above ground plus the
    // embedment.
    f->SetPunto(2, {0, -100000}, 0);
    EXPECT_EQ(Riga(f, 1), Y(Dimensioni.altezzaFuoriTerra + Dimensioni.infissione)) << "below the toe: the length";
    f->close();
    DeliverDeletes();
  }
}

// A step whose combined diagram was never built, and a step without nodes:
// their lines read "---" instead of reading past the stored points.
TEST_F(LetturaValori, MissingRecordsReadDashes) {
  Costruisci();
  // One empty diagram per step keeps index 1 valid while leaving it no points, so the window must
  // test for missing points and not just for a missing step.
  DiagrammiCarichi.assign(PassiAnalisi.size(), LPointR());
  RisSollecitazioni[1].clear();
  TfrmVisValue* p = Apri(VISTA_SPINTE, 1);
  p->SetPunto(1, {0, -300}, 0);
  EXPECT_EQ(Riga(p, 2), std::string("p = ") + kNonApplicabile);
  p->close();
  DeliverDeletes();
  TfrmVisValue* s = Apri(VISTA_SOLLECITAZIONI, 1);
  s->SetPunto(1, {0, -300}, 0);
  EXPECT_EQ(Riga(s, 1), std::string("Y = ") + kNonApplicabile);
  EXPECT_EQ(Riga(s, 2), std::string("M = ") + kNonApplicabile);
}

TEST_F(LetturaValori, DisplacementsAndTheirEnvelopeStep) {
  Costruisci();
  TfrmVisValue* f = Apri(VISTA_DEFORMATA, 1);
  EXPECT_EQ(f->windowTitle(), "Spostamenti paratia");
  f->SetPunto(1, {0, -500}, 0);
  EXPECT_EQ(Riga(f, 2).rfind("u = ", 0), 0u);
  f->SetPunto(-1, {0, 0}, 1);
  EXPECT_EQ(Riga(f, 3).rfind("Fase = ", 0), 0u);
  EXPECT_EQ(Riga(f, 2).rfind("umax = ", 0), 0u);
}

TEST_F(LetturaValori, SliceLinesMoveUpWithoutWater) {
  for (bool falda : {true, false}) {
    SCOPED_TRACE(falda);
    Costruisci({.falda = falda});
    // Stops the test here if no critical circle was stored, because the slice calls below need
    // circle 0.
    ASSERT_FALSE(CerchiCritici[0].empty());
    TfrmVisValue* f = Apri(VISTA_STABILITA, 0);
    // The slice index counts from 0 and the title from 1, so index 1 reads as slice 2.
    f->SetStriscia(0, 0, 1);
    EXPECT_EQ(f->windowTitle(), "Striscia n° 2");
    EXPECT_EQ(Riga(f, 5).rfind(falda ? "u   =  " : "Xi  =  ", 0), 0u);
    EXPECT_EQ(Riga(f, 7).rfind(falda ? "Xf  =  " : "Hm  =  ", 0), 0u);
    EXPECT_EQ(Riga(f, 9).rfind("Ctn  =  ", 0), 0u) << "the project has anchor rows";
    f->SetStriscia(0, 0, 5000);
    EXPECT_EQ(f->windowTitle(), "Striscia n° 2") << "a slice not stored changes nothing";
    f->close();
    DeliverDeletes();
  }
}

// A unit switch rewrites the lines for the point or slice shown, as a read-out
// handed the same point after the switch reads them.
TEST_F(LetturaValori, LinesFollowAUnitSwitchAtOnce) {
  Costruisci({.falda = true});
  for (std::int32_t k = 0; k < std::int32_t(PassiAnalisi.size()); ++k) CalcolaDiagrammaCarichi(k);
  struct Caso {
    const char* nome;
    int vista;
    int inviluppo;
  };
  const Caso casi[] = {{"stress", VISTA_SOLLECITAZIONI, 0},  {"stress envelope", VISTA_SOLLECITAZIONI, 1},
                       {"pressures", VISTA_PRESSIONI, 0},     {"displacements", VISTA_DEFORMATA, 0},
                       {"slice", VISTA_STABILITA, 0}};
  // Both windows get their point or slice through this one helper, so any difference between their
  // lines can only come from the unit switch.
  const auto Mostra = [](TfrmVisValue* f, const Caso& c) {
    if (c.vista == VISTA_STABILITA)
      f->SetStriscia(0, 0, 1);
    else
      f->SetPunto(c.inviluppo ? -1 : 1, {0, -400}, c.inviluppo);
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    // Each pass must start from the default units. Otherwise the choices left by the previous pass
    // would still be in force, the switch would change nothing and stale lines would go unnoticed.
    SetDefaultUnits(UnitChoice);
    TfrmVisValue* f = Apri(c.vista, 1);
    Mostra(f, c);
    UnitChoice.Lung1 = 1;   // cm
    UnitChoice.Lung2 = 2;   // mm
    UnitChoice.Forza1 = 2;  // kN
    UnitChoice.Press1 = 6;  // kPa
    UnitChoice.Press2 = 6;
    // The open window gets no new point here; it has to rewrite its lines from the one it already
    // holds.
    SeguiUnitaAperte();
    // This reference window is created after the switch and so reads in the new units from the
    // start. It is not handed to frmVisValue.
    auto* atteso = new TfrmVisValue(&main, c.vista, 1);
    Mostra(atteso, c);
    // Guards the comparison below, which two blank windows would also pass.
    EXPECT_FALSE(Riga(atteso, 1).empty());
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(Riga(f, i), Riga(atteso, i)) << "line " << i;
    EXPECT_EQ(f->windowTitle(), atteso->windowTitle());
    atteso->close();
    f->close();
    DeliverDeletes();
  }
}

TEST_F(LetturaValori, ClosingEndsTheReadOutMode) {
  Costruisci();
  // Marks the graphics window as open before the close, so that the call ending its read-out mode
  // can be recorded. The list compared below must hold that single call.
  grafica.aperta = true;
  TfrmVisValue* f = Apri(VISTA_SOLLECITAZIONI);
  f->close();
  DeliverDeletes();
  EXPECT_EQ(frmVisValue.Get(), nullptr);
  EXPECT_EQ(grafica.chiamate, std::vector<std::string>{"fine lettura"});
}

TEST_F(LetturaValori, Screenshots) {
  // Checks no values: it only takes pictures of the four views in both languages, using the
  // envelope, or slice 2 for stability.
  for (int lingua : {0, 1}) {
    English(lingua != 0);
    Costruisci();
    for (std::int32_t k = 0; k < std::int32_t(PassiAnalisi.size()); ++k) CalcolaDiagrammaCarichi(k);
    const struct {
      int vista;
      const char* nome;
    } viste[] = {{VISTA_SOLLECITAZIONI, "visvalue_3"},
                 {VISTA_PRESSIONI, "visvalue_4"},
                 {VISTA_DEFORMATA, "visvalue_8"},
                 {VISTA_STABILITA, "visvalue_9"}};
    for (const auto& v : viste) {
      TfrmVisValue* f = Apri(v.vista, -1);
      if (v.vista == VISTA_STABILITA)
        f->SetStriscia(0, 0, 1);
      else
        f->SetPunto(-1, {0, -400}, 1);
      Foto(*f, v.nome);
      f->close();
      DeliverDeletes();
    }
  }
}

}  // namespace test_frmvisvalue
