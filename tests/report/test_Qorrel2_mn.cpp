// The ultimate M-N interaction diagrams of the structural-check chapter.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "foundation/Zu_unita.h"
#include "model/Armatura.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Datimuro.h"
#include "model/Materiali.h"
#include "model/Risultati.h"
#include "model/RisultatiPassi.h"
#include "model/Tipologia.h"
#include "model/Verificasezione.h"
#include "report/FormatoF.h"
#include "report/Qorrel2.h"
#include "section/Analisisezionestatolimite.h"
#include "tests/fixture/ProgettoParatia.h"
#include "tests/report/CapitoliTestUtil.h"
#include "tests/report/RisultatiTestUtil.h"

namespace test_mn {

using namespace capitoli_prova;
using risultati_prova::Corpo;
using risultati_prova::Scritto;
using Celle = std::vector<std::string>;

// Runs the M-N chapter alone and returns its raw RTF, in Italian unless the flag asks for English.
// The tests read that one string in two ways: Piano gives the text for headings and labels, Corpo
// the table rows.
std::string Rtf(bool inglese = false) {
  return Scritto([](RelazioneQOR& r) { r.StampaDiagrammiMN(); }, inglese);
}

// Area of n bars of d mm, worked by hand: n π d² / 400 cm².
double Barre(int n, double d) { return n * std::numbers::pi * d * d / 400.0; }

// The steel grade's design strength with the default γs.
double Fyd(std::int32_t acciaio) { return GetAcciaio(acciaio)->fyk / 1.15; }

// The default design strength of concrete of cube strength rck:
// αcc 0.85 × 0.83 rck / γc 1.5.
double Fcd(double rck) { return 0.85 * 0.83 * rck / 1.5; }

// The body rows of a diagram, as the report shows them.
std::vector<Celle> Attese(const std::vector<PuntoNM>& punti) {
  // Numbering restarts at 1 for each diagram, so a report with three diagrams holds three runs of
  // 1 to 32. N and M pass through the unit formatting with two decimals, which makes the
  // comparison one of displayed strings and not of doubles.
  std::vector<Celle> righe;
  for (std::size_t i = 0; i < punti.size(); ++i)
    righe.push_back({std::to_string(i + 1), FormatInUnit(punti[i].N, FORZA1, 2), FormatInUnit(punti[i].M, MOMENTO, 2)});
  return righe;
}

// A diaphragm 80 cm thick in three stretches of different bars, Rck 300,
// the method's default factors, no confinement.
struct SettoTreTratti {
  // As a member it is built before the constructor body runs, so the assignments below act on a
  // project that is already set up.
  ParatiaProva progetto{TipoProva::Setto};
  SettoTreTratti() {
    Tipologia.spessore = 0.8;
    Materiali.rbk = 300;
    Materiali.diagramma = DIAGRAMMA_PARABOLA_RETTANGOLO;
    // Fyd and Fcd above have the default factors 1.15, 1.5 and 0.85 written into them; another
    // method here would break every hand-worked limit.
    MetodoVerifica = METODO_VERIFICA();
    Relazione.DiagrammaMNParatia = 1;
    ArmaturaParatia.nTratti = 3;
    for (int k = 0; k < 3; ++k) {
      // Stretch k covers 400k to 400(k + 1), so the three join end to end: 0-400, 400-800 and
      // 800-1200.
      ArmaturaParatia.tratti[std::size_t(k)] = cPoint2D(400.0 * k, 400.0 * (k + 1));
      // Both faces change with k, in bar count on one and in diameter on the other. The total
      // areas come to about 25.8, 31.6 and 37.7 cm², so a diagram printed under the wrong stretch
      // cannot match.
      ArmaturaParatia.nFerri[std::size_t(k)] = 5 + k;
      ArmaturaParatia.diametro[std::size_t(k)] = 20;
      ArmaturaParatia.nFerriInf[std::size_t(k)] = 5;
      ArmaturaParatia.diametroInf[std::size_t(k)] = 16 + 2 * k;
    }
  }
};

TEST(DiagrammiMN, EachStretchOfADiaphragmIsTheBuildersDomainAndItsEndsAreTheHandWorkedLimits) {
  SettoTreTratti setto;
  const std::string rtf = Rtf();
  const std::string testo = Piano(rtf);
  const std::vector<Celle> righe = Corpo(rtf);
  // Asking a builder for 16 points yields a closed curve of 32, twice the number requested. The
  // assertion must stop the test on a mismatch, because the slices below index up to row 95.
  ASSERT_EQ(righe.size(), 3u * 32u);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(Conta(testo, FormatF("\nTratto armatura %d\n\n\n", k + 1)), 1);
    const DOMINIO_NM d = BuildDominioSetto(k, 16, -1);
    const std::vector<Celle> attese = Attese(d.punti);
    EXPECT_EQ(std::vector<Celle>(righe.begin() + 32 * k, righe.begin() + 32 * (k + 1)), attese) << "stretch " << k;
    const double as = Barre(5 + k, 20) + Barre(5, 16 + 2 * k);
    const double fyd = Fyd(Materiali.acciaio);
    // At the first point the whole section is in tension: concrete gives nothing and the bars of
    // both faces reach fyd, hence minus the total steel area times fyd.
    EXPECT_NEAR(d.punti.front().N, -as * fyd, 1e-6);
    // Point 15 is the full-compression end. Fcd(300) is 0.85 × 0.83 × 300 / 1.5 = 141.1, so the
    // concrete part is 100 × 80 × 141.1 / 1.25 = 903040, to which both layers of steel add their
    // yield force.
    EXPECT_NEAR(d.punti[15].N, 100 * 80 * Fcd(300) / 1.25 + as * fyd, 1e-6);
    EXPECT_EQ(righe[std::size_t(32 * k)][1], FormatInUnit(-as * fyd, FORZA1, 2));
  }
  // These two headings belong to a wall with a stem on piles; a plain diaphragm must show neither
  // of them.
  EXPECT_TRUE(NonContiene(testo, "Tratto armatura palo"));
  EXPECT_TRUE(NonContiene(testo, "Ordinata sezione muro"));
}

// Pairs a wall kind with the function expected to build its domain. The builders share one
// signature, so a plain function pointer is enough.
struct TipoBuilder {
  TipoProva tipo;
  DOMINIO_NM (*builder)(int, int, std::int32_t);
};

TEST(DiagrammiMN, EachWallKindTakesItsOwnBuildersDomain) {
  // Piles and micropiles share one builder, while the diaphragm and the T section have their own.
  const TipoBuilder casi[] = {{TipoProva::Pali, BuildDominioPalo},
                              {TipoProva::Micropali, BuildDominioPalo},
                              {TipoProva::Setto, BuildDominioSetto},
                              {TipoProva::SezioneT, BuildDominioSezioneT}};
  for (const TipoBuilder& c : casi) {
    ParatiaProva progetto(c.tipo);
    Relazione.DiagrammaMNParatia = 1;
    // The builder receives no project, only numbers, so it has to be called while this pass's
    // project is alive and set up.
    const std::vector<PuntoNM> punti = c.builder(0, 16, -1).punti;
    // Guards the comparison below, which two empty lists would also pass.
    ASSERT_EQ(punti.size(), 32u) << int(c.tipo);
    const std::string rtf = Rtf();
    EXPECT_EQ(Corpo(rtf), Attese(punti)) << int(c.tipo);
    EXPECT_TRUE(Contiene(Piano(rtf), "\nTratto armatura 1\n")) << int(c.tipo);
  }
}

TEST(DiagrammiMN, SteelAndGenericWallsHaveNoChapterNotEvenItsHeading) {
  for (TipoProva tipo : {TipoProva::Acciaio, TipoProva::Generica}) {
    ParatiaProva progetto(tipo);
    // Both switches are on, so the empty output can only come from the wall kind.
    Relazione.DiagrammaMNParatia = Relazione.DiagrammaMNMuro = 1;
    EXPECT_TRUE(Rtf().empty());
    EXPECT_TRUE(Rtf(true).empty());
  }
}

// One row of the material-text table. Each string in presenti must appear in the chapter; lines of
// the report that are not listed are not checked.
struct Testi {
  // Becomes the suffix of the generated test's name, so it must be unique and made of letters and
  // digits.
  const char* nome;
  bool inglese;
  std::int32_t normativa;
  std::vector<std::string> presenti;
};

// The material lines by language and code edition, each with the closing
// parenthesis of its format after the unit label.
const Testi kTesti[] = {
    {"ItalianOlderEditionsNameRbk",
     false,
     NORMATIVA_DM88_SL,
     {"\nTensione caratteristica cubica del cls\tRbk  = 300 [kg/cmq])\n",
      "\nTensione caratteristica cilindrica del cls (0.83xRbk)\tRck  = 249 (Kg/cm2)\n"}},
    {"ItalianNtcEditionsNameRckAndFck",
     false,
     NORMATIVA_NTC2008,
     {"\nResistenza caratteristica cubica del cls\tRck  = 300 [kg/cmq])\n",
      "\nResistenza caratteristica cilindrica del cls (0.83xRck)\tfck  = 249 (Kg/cm2)\n",
      "\nFattore di riduzione per carico di lunga permanenza\tψ= 0.85\n",
      "\nCoefficiente di sicurezza cls \tγc = 1.50\n", "\nCoefficiente di sicurezza acciaio\tγs = 1.15\n",
      "\nResistenza di calcolo del cls(ψRck/γc)\tR*c = 141 (Kg/cm2)\n",
      "\nModulo elastico dell'acciaio\tEs = 2100000 (Kg/cm2)\n",
      "\n\nDeformazione ultima del calcestruzzo\tεcu = 0.0035(0.35%)\n",
      "\nDeformazione del calcestruzzo al limite elastoplastico\tεck = 0.0020(0.20%)\n",
      "\nDeformazione ultima dell'acciaio\tεyu = 0.0100(1.00%)\n"}},
    {"EnglishKeepsRbkUnderEveryEdition",
     true,
     NORMATIVA_NTC2018,
     {"\nConcrete charakteristic cubic compressive strength\tRbk  = 300 [kg/cmq])\n",
      "\nConcrete charakteristic cylindrical compressive strength (0.83xRbk)\tRck  = 249 (Kg/cm2)\n",
      "\nReduction factor for long stay loads\tψ= 0.85\n"}},
};

class TestiMN : public ::testing::TestWithParam<Testi> {};

// The expected figures follow from Rck 300: the cylinder strength is 0.83 × 300 = 249, and the
// design strength 0.85 × 249 / 1.5 = 141.1, shown as 141.
TEST_P(TestiMN, MaterialLinesByLanguageAndEdition) {
  const Testi& t = GetParam();
  SettoTreTratti setto;
  // Set after the fixture is built and before the chapter is written, so that the edition under
  // test is the one in force.
  Lavoro.normativa = t.normativa;
  const std::string testo = Piano(Rtf(t.inglese));
  for (const std::string& p : t.presenti) EXPECT_TRUE(Contiene(testo, p));
}

INSTANTIATE_TEST_SUITE_P(Testi, TestiMN, ::testing::ValuesIn(kTesti),
                         [](const ::testing::TestParamInfo<Testi>& i) { return std::string(i.param.nome); });

TEST(DiagrammiMN, SteelValuesAreTheWallGradesDesignOnes) {
  SettoTreTratti setto;
  // Expected values are derived from the grade's own fyk, so the test holds whichever grade the
  // fixture selects.
  const double fyk = GetAcciaio(Materiali.acciaio)->fyk;
  const std::string testo = Piano(Rtf());
  EXPECT_TRUE(Contiene(testo, FormatF("\nTensione caratteristica di snervamento dell'acciaio\tfyk = %s [kg/cmq])\n",
                                      FormatInUnit(fyk, PRESS1, 0))));
  EXPECT_TRUE(Contiene(testo, FormatF("\nResistenza di calcolo dell'acciaio(fyk/γs)\tR*s = %.0f (Kg/cm2)\n", fyk / 1.15)));
  // The yield strain is the design strength over Es, printed as a ratio and again as a percentage.
  // A design strength of 4200 would read 0.0020(0.20%).
  EXPECT_TRUE(Contiene(testo, FormatF("\tεyk = %.4f(%.2f%%)\n", fyk / 1.15 / 2100000, 100 * fyk / 1.15 / 2100000)));
}

TEST(DiagrammiMN, ItalianHeadingOpensAPageEnglishOneDoesNotAndTheLawsAreFormulas) {
  SettoTreTratti setto;
  const std::string it = Rtf();
  // rfind with position 0 can match only at the very start, which makes this a "begins with"
  // check.
  EXPECT_EQ(it.rfind("\\page ", 0), 0u);
  EXPECT_TRUE(Contiene(Piano(it), "Verifica a SLU * Diagrammi M-N delle sezioni"));
  const std::string en = Rtf(true);
  EXPECT_NE(en.rfind("\\page ", 0), 0u);
  EXPECT_TRUE(Contiene(Piano(en), "Ultimate design verification * Diagrams M-N of sections"));
  // The parabolic and the rectangular branch, each a math object.
  EXPECT_EQ(Conta(it, "{\\mmath{\\*\\moMath"), 2);
  EXPECT_EQ(Conta(it, "{\\mf{"), 1);
}

// A pile wall under a stem 2.5 m high whose step-0 sections lie every
// 0.25 m; section 4 (1 m down) has 10 cm² on face 1 and 20 cm² on face 2.
struct PaliConMuroMN {
  ParatiaProva progetto{TipoProva::PaliConMuro};
  PaliConMuroMN() {
    // Ten intervals of 0.25 m make the 2.5 m stem, so the first node below it is number 10.
    PassiAnalisi[0].PrimoNodoParatia = 10;
    // Only the outer face slopes, so the depth grows by tan 5° for each metre down from the 0.4 m
    // top.
    Muro.inclinazioneEsterna = 5;
    Muro.inclinazioneInterna = 0;
    Muro.spessoreTesta = 0.4;
    Materiali.rbkMuro = 250;
    Materiali.diagramma = DIAGRAMMA_PARABOLA_RETTANGOLO;
    MetodoVerifica = METODO_VERIFICA();
    VERIFICA_SEZIONE& v = RisVerifiche[0][4];
    v.AreaFaccia1 = 10;
    v.AreaFaccia2 = 20;
    Relazione.DiagrammaMNMuro = Relazione.DiagrammaMNParatia = 1;
    // The stored stem checks are this project's.
    VerificheMuroDelModello();
  }
};

TEST(DiagrammiMN, StemSectionsComeFirstInListOrderAtTheStemsDepthThereThenThePileStretches) {
  PaliConMuroMN progetto;
  // 1.2 m down falls in the section starting at 1 m.
  Relazione.SezioniMN.Clear();
  // The deeper level goes in first, so a report that sorted its sections by level would fail the
  // order check.
  Relazione.SezioniMN.Add(-1.2);
  Relazione.SezioniMN.Add(0.0);
  const std::string rtf = Rtf();
  const std::string testo = Piano(rtf);
  // The heading shows the level as requested, -1.20, although the numbers come from the section
  // that starts at 1 m.
  const std::size_t primo = testo.find("\nOrdinata sezione muro Y=-1.20 [m]\n");
  const std::size_t secondo = testo.find("\nOrdinata sezione muro Y=0.00 [m]\n");
  const std::size_t palo = testo.find("\nTratto armatura palo 1\n\n\n");
  ASSERT_NE(primo, std::string::npos);
  ASSERT_NE(secondo, std::string::npos);
  // npos is the largest size_t, so without this check a missing pile heading would still satisfy
  // the "less than" below.
  ASSERT_NE(palo, std::string::npos);
  EXPECT_LT(primo, secondo);
  EXPECT_LT(secondo, palo);
  const std::vector<Celle> righe = Corpo(rtf);
  ASSERT_EQ(righe.size(), 3u * 32u);
  // Depth 100 (0.4 + tan 5° × 1.0) cm; face 2 at the bottom; the stem's concrete.
  const double h = 100 * (0.4 + std::tan(5 * std::numbers::pi / 180) * 1.0);
  const double fyd = Fyd(Materiali.acciaioMuro);
  // 30 is the steel of both faces, 10 + 20 cm².
  EXPECT_EQ(righe[0][1], FormatInUnit(-30 * fyd, FORZA1, 2));
  EXPECT_EQ(righe[15][1], FormatInUnit(100 * h * Fcd(250) / 1.25 + 30 * fyd, FORZA1, 2));
  // The 20 cm² of face 2 comes before the 10 cm² of face 1. The two axial limits above depend only
  // on the sum, so only this comparison of the whole curve notices swapped faces.
  const DOMINIO_NM d = BuildDominioRettangolare({100, h, 20, 10, OpzioniArmature.copriferroMuro},
                                                {Fcd(250), fyd, 0}, 16);
  EXPECT_EQ(std::vector<Celle>(righe.begin(), righe.begin() + 32), Attese(d.punti));
  EXPECT_EQ(std::vector<Celle>(righe.begin() + 64, righe.end()), Attese(BuildDominioPalo(0, 16, -1).punti));
}

// The report's own list is stored with the project: a level off the stem
// (a damaged file's, or one left from a taller stem) would print the base
// section's domain under it.
TEST(DiagrammiMN, ALevelOffTheStemPrintsNoDomain) {
  PaliConMuroMN progetto;
  const double h = Muro.altezza;
  struct Caso {
    double y;
    bool stampata;
  };
  // The accepted range is closed, from -h to 0, and one centimetre beyond either end is already
  // out. NaN compares false with everything, so the level has to be tested for being inside; a
  // test for being outside would let it through.
  const Caso casi[] = {{0.0, true},
                       {-h, true},
                       {0.01, false},
                       {-h - 0.01, false},
                       {50, false},
                       {-1000, false},
                       {std::numeric_limits<double>::quiet_NaN(), false},
                       {-std::numeric_limits<double>::infinity(), false},
                       {1e300, false}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.y);
    Relazione.SezioniMN.Clear();
    Relazione.SezioniMN.Add(c.y);
    // With the pile diagrams off, the row count is the stem's alone: 32 or nothing.
    Relazione.DiagrammaMNParatia = 0;
    const std::string rtf = Rtf();
    EXPECT_EQ(Piano(rtf).find("Ordinata sezione muro") != std::string::npos, c.stampata);
    EXPECT_EQ(Corpo(rtf).size(), c.stampata ? 32u : 0u);
  }
}

TEST(DiagrammiMN, EachSwitchAndAnEmptyListLeaveTheirDiagramsOut) {
  PaliConMuroMN progetto;
  Relazione.SezioniMN.Clear();
  // The stem switch is still on here; with no levels listed, only the pile's 32 rows remain.
  EXPECT_EQ(Corpo(Rtf()).size(), 32u);
  Relazione.SezioniMN.Add(-1.2);
  Relazione.DiagrammaMNParatia = 0;
  const std::string soloMuro = Piano(Rtf());
  EXPECT_TRUE(Contiene(soloMuro, "Ordinata sezione muro"));
  EXPECT_TRUE(NonContiene(soloMuro, "Tratto armatura"));
  // The level -1.2 stays in the list, so the switch alone must remove the stem diagram.
  Relazione.DiagrammaMNMuro = 0;
  Relazione.DiagrammaMNParatia = 1;
  const std::string soloPali = Piano(Rtf(true));
  EXPECT_TRUE(NonContiene(soloPali, "Ordinate of the wall section"));
  EXPECT_TRUE(Contiene(soloPali, "\nReinforcement tract of the pile 1\n"));
}

}  // namespace test_mn
