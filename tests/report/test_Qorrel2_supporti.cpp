// The support topics: capping beams, constraints, anchor types and rows,
// strut rows, and the phase mask that chooses what they list.

#include <gtest/gtest.h>

#include <algorithm>

#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/OpzioniAnalisi.h"
#include "model/Puntoni.h"
#include "model/Tiranti.h"
#include "model/U_gestionefasi.h"
#include "model/Vincolo.h"
#include "report/Qorrel2.h"
#include "tests/report/CapitoliTestUtil.h"
#include "tests/fixture/ProgettoRelazione.h"

namespace test_supporti {

using namespace capitoli_prova;
using Righe_t = std::vector<std::vector<std::string>>;

// The body rows: after the header and the units row of each table, which
// open with "N°"/"n°" and a blank.
Righe_t Corpo(const std::string& rtf) {
  Righe_t corpo;
  // The emptiness test comes first because r[0] needs at least one cell. Header rows are known by
  // their label and units rows by a blank first cell, so a data row must open with a non-blank
  // cell, such as its number, to be counted here.
  for (const auto& r : Righe(rtf))
    if (!r.empty() && r[0] != "N°" && r[0] != "n°" && !r[0].empty()) corpo.push_back(r);
  return corpo;
}

// The fixture uses two beams, one of each material. Concrete fills the two cells after the
// material and dashes the last two, and steel does the reverse, so comparing whole rows catches a
// value printed in the wrong pair.
TEST(Cordoli, ATopicOnlyWhenSomeBeamIsUsedThenEveryBeamUsedWithItsMaterialsCells) {
  // The print methods get no data as arguments; they read global tables such as Cordoli. This
  // object has to exist before a test edits those tables, because the beams and anchors the tests
  // expect come from it.
  ProgettoRelazione progetto;
  for (bool inglese : {false, true}) {
    const std::string rtf = Rtf([](RelazioneQOR& r) { r.StampaCordoli(); }, inglese);
    const Righe_t righe = Corpo(rtf);
    ASSERT_EQ(righe.size(), 2u);
    EXPECT_EQ(righe[0], (std::vector<std::string>{"1", "0.00", inglese ? "Concrete" : "Calcestruzzo", "50.00", "50.00",
                                                   "--", "--"}));
    EXPECT_EQ(righe[1], (std::vector<std::string>{"2", "2.00", inglese ? "Steel" : "Acciaio", "--", "--", "1000.00",
                                                   "600.00"}));
    EXPECT_TRUE(Contiene(Piano(rtf), inglese ? "Curbs description" : "Geometria cordoli"));
  }
  // A beam the wall does not use is not listed; the others keep their numbers.
  Cordoli[0].Presente = 0;
  // One row is left and it still reads "2": the number is the beam's position in the table, not a
  // count of the rows printed.
  const Righe_t usate = Corpo(Rtf([](RelazioneQOR& r) { r.StampaCordoli(); }, false));
  ASSERT_EQ(usate.size(), 1u);
  EXPECT_EQ(usate[0][0], "2");
  Cordoli[1].Presente = 0;
  // The check is on the raw RTF and not on the body rows, so a heading or an empty table left
  // behind would fail it too.
  EXPECT_TRUE(Rtf([](RelazioneQOR& r) { r.StampaCordoli(); }, false).empty());
}

// The restraint flags and the stiffnesses are separate inputs, so a case can pair a free direction
// with a stiffness that is not zero.
struct CasoVincolo {
  const char* nome;
  std::int32_t traslazione, rotazione;
  double kx, kr;
  std::vector<std::string> it, en;  // the cells after number and depth
};

class TabellaVincoli : public ::testing::TestWithParam<CasoVincolo> {};

TEST_P(TabellaVincoli, EachDirectionReadsItsOwnRestraintAndTheStiffnessCellsOnlyTheStiffness) {
  const CasoVincolo& c = GetParam();
  ProgettoRelazione progetto;
  // The level is stored negative and the depth cell shows it with its sign turned: -1.5 is
  // expected as "1.50".
  Vincoli[0].quota = -1.5;
  Vincoli[0].traslazione = c.traslazione;
  Vincoli[0].rotazione = c.rotazione;
  Vincoli[0].kTraslazione = c.kx;
  Vincoli[0].kRotazione = c.kr;
  for (bool inglese : {false, true}) {
    const Righe_t righe = Corpo(Rtf([](RelazioneQOR& r) { r.StampaVincoli(); }, inglese));
    ASSERT_EQ(righe.size(), 1u);
    std::vector<std::string> attese = {"1", "1.50"};
    // Number and depth read the same in both languages; only the four cells after them come from
    // the case.
    for (const std::string& s : inglese ? c.en : c.it) attese.push_back(s);
    EXPECT_EQ(righe[0], attese) << c.nome;
  }
}

// Flag 1 with zero stiffness reads as rigid, and flag 1 with a stiffness as elastic. The last case
// has flag 0 and stiffness 300: the direction reads as free but the cell still shows 300.00, since
// that cell depends on the number alone.
INSTANTIATE_TEST_SUITE_P(
    Casi, TabellaVincoli,
    ::testing::Values(
        CasoVincolo{"Rigido", 1, 0, 0, 0, {"V. RIGIDO", "--", "LIBERO", "--"}, {"V. RIGID", "--", "FREE", "--"}},
        CasoVincolo{"Elastico", 1, 0, 5000, 0, {"V. ELASTICO", "5000.00", "LIBERO", "--"},
                    {"V. ELASTIC", "5000.00", "FREE", "--"}},
        CasoVincolo{"RotazioneElastica", 1, 1, 0, 250, {"V. RIGIDO", "--", "V. ELASTICO", "250.00"},
                    {"V. RIGID", "--", "V. ELASTIC", "250.00"}},
        CasoVincolo{"LiberoConRigidezza", 0, 0, 300, 0, {"LIBERO", "300.00", "LIBERO", "--"},
                    {"FREE", "300.00", "FREE", "--"}}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(Vincoli, ALevel1HeadingInBothLanguagesWithTheirLegends) {
  ProgettoRelazione progetto;
  const std::string it = Rtf([](RelazioneQOR& r) { r.StampaVincoli(); }, false);
  // The paragraph style exists only in the raw RTF, so it is searched there, while the wording is
  // searched in the text that Piano returns.
  EXPECT_TRUE(Contiene(it, "{\\s3"));
  EXPECT_TRUE(Contiene(Piano(it), "Vincoli lungo l'altezza della paratia"));
  const std::string en = Rtf([](RelazioneQOR& r) { r.StampaVincoli(); }, true);
  EXPECT_TRUE(Contiene(en, "{\\s3"));
  EXPECT_TRUE(Contiene(Piano(en), "n°\tNumber of supportss"));
  EXPECT_TRUE(Contiene(Piano(en), "Kr \tRotation constraint rigidity expressed in [Kgm/°]"));
}

// The mask works on element indices taken from the phase operations. The test narrows it in steps:
// one element of each kind named, then none, then an analysis without phases, where the operations
// no longer matter.
TEST(MascheraFasi, AnAnalysisByPhasesListsOnlyTheElementsSomeOperationNames) {
  ProgettoRelazione progetto({.fasi = true});
  // The project's phases name constraint 0, anchor row 0 and strut row 0.
  VINCOLO v;
  v.quota = -2.5;
  // The added constraint gets index 1, which no operation names, so the mask must drop it and keep
  // constraint 0.
  Vincoli.Add(v);
  const Righe_t vincoli = Corpo(Rtf([](RelazioneQOR& r) { r.StampaVincoli(); }, false));
  ASSERT_EQ(vincoli.size(), 1u);
  EXPECT_EQ(vincoli[0][0], "1");
  const Righe_t tiranti = Corpo(Rtf([](RelazioneQOR& r) { r.StampaTiranti(); }, false));
  ASSERT_EQ(tiranti.size(), 1u);
  EXPECT_EQ(tiranti[0][0], "1");
  // Row 1's type keeps its block though its only row is left out.
  EXPECT_TRUE(Contiene(Testo([](RelazioneQOR& r) { r.StampaCaratteristicheTiranti(); }, false),
                       "Tipologia tiranti n° 2 - Barre"));
  // One strut row is listed but gives two body rows, because the chapter prints two tables with a
  // row for it in each.
  EXPECT_EQ(Corpo(Rtf([](RelazioneQOR& r) { r.StampaPuntoni(); }, false)).size(), 2u);

  // With no element named, the topics are absent, headings included.
  OperazioniFase.erase(std::remove_if(OperazioniFase.begin(), OperazioniFase.end(),
                                      [](const REC_FASE& f) { return f.tipo >= FASE_VINCOLO && f.tipo <= FASE_PUNTONE; }),
                       OperazioniFase.end());
  // The unary plus turns each lambda into a plain function pointer. Without it the four lambdas
  // have four different types and the braced list cannot be deduced.
  for (auto* capitolo : {+[](RelazioneQOR& r) { r.StampaVincoli(); }, +[](RelazioneQOR& r) { r.StampaTiranti(); },
                         +[](RelazioneQOR& r) { r.StampaCaratteristicheTiranti(); },
                         +[](RelazioneQOR& r) { r.StampaPuntoni(); }})
    EXPECT_TRUE(Rtf(capitolo, false).empty());
  // Without phases every element is listed.
  OpzioniAnalisi.tipoAnalisi = ANALISI_COMBINAZIONI;
  // The operations on constraints are still erased here, yet both constraints appear: the analysis
  // type decides whether the mask applies at all.
  EXPECT_EQ(Corpo(Rtf([](RelazioneQOR& r) { r.StampaVincoli(); }, false)).size(), 2u);
}

struct CasoFila {
  const char* nome;
  std::int32_t tipo, calcolo;
  std::vector<std::string> celle;  // Lt, Lf, T
};

class FilaTiranti : public ::testing::TestWithParam<CasoFila> {};

// Every case stores the same lengths, 14 and 6, so a dash can come only from the anchor type and
// the calculation mode, not from a missing value.
TEST_P(FilaTiranti, LengthsAndPullOnlyWhereTheTypeHasThem) {
  const CasoFila& c = GetParam();
  ProgettoRelazione progetto;
  TipiTiranti[0].tipo = c.tipo;
  TipiTiranti[0].calcolo = c.calcolo;
  FileTiranti[0].lunghezza = 14;
  FileTiranti[0].fondazione = 6;
  for (bool inglese : {false, true}) {
    const Righe_t righe = Corpo(Rtf([](RelazioneQOR& r) { r.StampaTiranti(); }, inglese));
    ASSERT_EQ(righe.size(), 2u);
    ASSERT_EQ(righe[0].size(), 11u);
    // The last three of the eleven cells are Lt, Lf and T. The size is asserted first because
    // begin() + 8 is valid only on a row that long.
    EXPECT_EQ(std::vector<std::string>(righe[0].begin() + 8, righe[0].end()), c.celle) << c.nome;
    EXPECT_EQ(righe[0][1], progetto_relazione::kTipoTirante);
    EXPECT_EQ(righe[0][6], inglese ? "Centred" : "Centrati");
  }
}

// Lt needs check mode, Lf needs an active type in check mode, and T needs an active type in either
// mode. An active strand in design mode therefore gives "---", "--", "20000.00". A missing Lt is
// three dashes, the others two.
INSTANTIATE_TEST_SUITE_P(
    Casi, FilaTiranti,
    ::testing::Values(CasoFila{"AttivoVerifica", TIRANTE_ATTIVO_TREFOLI, TIRANTE_VERIFICA, {"14.00", "6.00", "20000.00"}},
                      CasoFila{"AttivoProgetto", TIRANTE_ATTIVO_TREFOLI, TIRANTE_PROGETTO, {"---", "--", "20000.00"}},
                      CasoFila{"PassivoVerifica", TIRANTE_PASSIVO_TONDINI, TIRANTE_VERIFICA, {"14.00", "--", "--"}},
                      CasoFila{"TubolareProgetto", TIRANTE_PASSIVO_TUBOLARE, TIRANTE_PROGETTO, {"---", "--", "--"}}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(FilaTiranti, ARowWhoseTypeNamesNothingKeepsItsRowWithDashes) {
  ProgettoRelazione progetto;
  // No anchor type has index 42. The row must stay, since dropping it would hide an anchor row of
  // the project; it shows dashes for the name, the lengths and the pull.
  FileTiranti[1].tipo = 42;
  const Righe_t righe = Corpo(Rtf([](RelazioneQOR& r) { r.StampaTiranti(); }, false));
  ASSERT_EQ(righe.size(), 2u);
  EXPECT_EQ(righe[1][0], "2");
  EXPECT_EQ(righe[1][1], "--");
  EXPECT_EQ(std::vector<std::string>(righe[1].begin() + 8, righe[1].end()),
            (std::vector<std::string>{"---", "--", "--"}));
}

// The anchor-type block of type 0 as plain text.
std::string BloccoTipo(bool inglese) {
  return Testo([](RelazioneQOR& r) { r.StampaTipoTirante(0); }, inglese);
}

// The fixture's type 0 has this method switched on. The later tests that look for surface, thrust
// or interaction lines set bustamante to 0 first.
TEST(TipoTirante, BustamanteDoixReplacesTheInteractionAndThrustLines) {
  ProgettoRelazione progetto;
  const std::string it = BloccoTipo(false);
  EXPECT_TRUE(Contiene(it, "Tipologia tiranti n° 1 - " + std::string(progetto_relazione::kTipoTirante)));
  EXPECT_TRUE(Contiene(it, "Metodo di calcolo dei tiranti:\tBUSTAMANTE-DOIX"));
  EXPECT_TRUE(NonContiene(it, "parametri di interazione"));
  EXPECT_TRUE(NonContiene(it, "Coefficiente di spinta"));
  EXPECT_TRUE(Contiene(BloccoTipo(true), "BUSTAMANTE-DOIX method for the calculation of the anchors"));
}

TEST(TipoTirante, ActiveStrandsInCheckModeHaveNoAnchoringSurfaceInDesignModeTheyDo) {
  ProgettoRelazione progetto;
  // This is a reference into the global table, so each change is seen by the next BloccoTipo call
  // without storing anything back.
  cTipoTirante& t = TipiTiranti[0];
  t.bustamante = 0;
  t.calcolo = TIRANTE_VERIFICA;
  EXPECT_TRUE(NonContiene(BloccoTipo(false), "Superficie di ancoraggio"));
  t.calcolo = TIRANTE_PROGETTO;
  // Value 2 selects the user-defined surface, which adds the distance and angle lines. Italian
  // puts a tab before the unit and English a space, so the expected strings differ in more than
  // wording.
  t.superficie = 2;
  t.distanzaSuperficie = 3.5;
  t.inclinazioneSuperficie = 60;
  const std::string it = BloccoTipo(false);
  EXPECT_TRUE(Contiene(it, "Calcolo tiranti:\tPROGETTO"));
  EXPECT_TRUE(Contiene(it, "Superficie di ancoraggio \tImposta"));
  EXPECT_TRUE(Contiene(it, "  - Distanza superficie di ancoraggio\t3.50\t[m]"));
  EXPECT_TRUE(Contiene(it, "  - Inclinazione superficie di ancoraggio\t60.00\t[°]"));
  const std::string en = BloccoTipo(true);
  EXPECT_TRUE(Contiene(en, "Anchoring surface \tUser defined"));
  EXPECT_TRUE(Contiene(en, "- Horizontal distance of the anchoring surface (from the wall top)\t3.50 [m]"));
  EXPECT_TRUE(Contiene(en, "- Angle of the anchoring surface\t60.00 [°]"));
}

TEST(TipoTirante, TendonLinesByKindAndNamesOutsideTheirTablesAsDashes) {
  ProgettoRelazione progetto;
  cTipoTirante& t = TipiTiranti[0];
  t.bustamante = 0;
  // Surface 7, grout class 40 and steel 99 have no entry in their tables and must print as dashes.
  // The yield stress is dashed too, because it is read from the steel that was not found.
  t.superficie = 7;
  // Value 3 selects a thrust coefficient given directly, so the line quotes the 0.45 set below.
  t.tipoSpinta = 3;
  t.coeffSpinta = 0.45;
  t.classeMalta = 40;
  t.acciaio = 99;
  const std::string it = BloccoTipo(false);
  EXPECT_TRUE(Contiene(it, "Tiranti attivi armati con trefoli"));
  EXPECT_TRUE(Contiene(it, "Area del singolo trefolo:\t0.93\t[cmq]"));
  EXPECT_TRUE(Contiene(it, "Coeff. correttivo ω:\tSI"));
  EXPECT_TRUE(Contiene(it, "Superficie di ancoraggio \t--"));
  EXPECT_TRUE(Contiene(it, "Coefficiente di spinta\tDefinito pari a  0.45"));
  EXPECT_TRUE(Contiene(it, "Classe di Resistenza \t--"));
  EXPECT_TRUE(Contiene(it, "Tipo\t--"));
  EXPECT_TRUE(Contiene(it, "Tensione di snervamento fyk\t--\t[kg/cmq]"));
  // Changing the kind swaps the strand lines for the rod lines in the same block. Only the number
  // of rods is set here; the 24 mm diameter comes from the fixture.
  t.tipo = TIRANTE_PASSIVO_TONDINI;
  t.nTondini = 2;
  const std::string en = BloccoTipo(true);
  EXPECT_TRUE(Contiene(en, "Passive anchors with standard reinforcements"));
  EXPECT_TRUE(Contiene(en, "Rods number:\t2"));
  EXPECT_TRUE(Contiene(en, "Rods diameter:\t24\t[mm]"));
  // A kind outside the known ones prints neither the active nor the passive title, instead of
  // falling back to one of them.
  t.tipo = 5;
  const std::string nessuno = BloccoTipo(false);
  EXPECT_TRUE(NonContiene(nessuno, "Tiranti passivi"));
  EXPECT_TRUE(NonContiene(nessuno, "Tiranti attivi"));
}

TEST(TipoTirante, InteractionLinesCarryTheirUnits) {
  ProgettoRelazione progetto;
  cTipoTirante& t = TipiTiranti[0];
  t.bustamante = 0;
  // Value 1 prints the friction angles and adhesions stored in the type, mean and minimum. Value
  // 0, set further down, prints percentages instead, and the 50 and 30 expected there are the
  // fixture's.
  t.parametriInterazione = 1;
  t.phiTipo = 28;
  t.phiTipo2 = 25;
  t.caTipo = 0.2;
  t.caTipo2 = 0.1;
  const std::string it = BloccoTipo(false);
  EXPECT_TRUE(Contiene(it, "Angolo di attrito medio tirante-terreno\t28.00\t[°]"));
  EXPECT_TRUE(Contiene(it, "Angolo di attrito minimo tirante-terreno\t25.00\t[°]"));
  EXPECT_TRUE(Contiene(it, "Adesione media tirante-terreno espresso\t0.20\t[kg/cmq]"));
  EXPECT_TRUE(Contiene(it, "Adesione minima tirante-terreno espresso\t0.10\t[kg/cmq]"));
  t.parametriInterazione = 0;
  const std::string en = BloccoTipo(true);
  EXPECT_TRUE(Contiene(en, "- Friction angle percentage\t50.00 %"));
  EXPECT_TRUE(Contiene(en, "- Cohesion percentage\t30.00 %"));
  EXPECT_TRUE(Contiene(BloccoTipo(false), "  - Aliquota coesione\t30.00\t[%]"));
}

TEST(TipoTirante, TheGroutLimitStressHasItsValueInBothLanguages) {
  ProgettoRelazione progetto;
  cTipoTirante& t = TipiTiranti[0];
  // Value 0 selects the mean of the two shear stresses and 1 the bond stress. The mean is 22.190 /
  // 2 = 11.095, printed as 11.10.
  t.tensioneMalta = 0;
  t.rbkMalta = 250;
  // The mean of tau_c0 and tau_c1 for Rbk 250: (5.333 + 16.857) / 2.
  EXPECT_TRUE(Contiene(BloccoTipo(false), "Tensione limite resistenza malta\tMedia valori τc0 e τc1= 11.10 [kg/cmq]"));
  EXPECT_TRUE(Contiene(BloccoTipo(true), "Limit stress grout\tAverage τc0 and τc1= 11.10 [kg/cmq]"));
  t.tensioneMalta = 1;
  // fbd = 2.25 x 0.7 x fctk / 1.5, fctk 16.0 kg/cm2 for Rbk 250.
  EXPECT_TRUE(Contiene(BloccoTipo(false), "Tensione tangenziale aderenza acciaio-cls fbd= 16.76 [kg/cmq]"));
  // The 16.0 quoted above is rounded: it would give 16.80. The expected 16.76 corresponds to an
  // fctk of about 15.96, so the stress must be computed from the unrounded value.
  EXPECT_TRUE(Contiene(BloccoTipo(true), "Limit stress grout\tBond stress fbd= 16.76 [kg/cmq]"));
}

TEST(TipoTirante, TheGroutStrengthSymbolFollowsTheCodeEdition) {
  for (std::int32_t normativa : {0, 1, 2, 3}) {
    // The project is rebuilt for each edition, so nothing carries over from the one before.
    // Editions 0 and 1 print Rbk, 2 and 3 print Rck, and the value stays 250.
    ProgettoRelazione progetto({.normativa = normativa});
    const std::string it = BloccoTipo(false);
    EXPECT_TRUE(Contiene(it, normativa <= 1 ? "Resistenza caratteristica a compressione Rbk\t250\t[kg/cmq]"
                                            : "Resistenza caratteristica a compressione Rck\t250\t[kg/cmq]"));
  }
}

TEST(Puntoni, BothTablesAndARigidSupportInEveryLanguage) {
  ProgettoRelazione progetto;
  // Both coordinates go into one cell, separated by a semicolon and with their signs kept, unlike
  // the depth of a constraint.
  FilePuntoni[0].PuntoAppoggio = cPoint2D(-2.5, -1.25);
  for (bool inglese : {false, true}) {
    const std::string rtf = Rtf([](RelazioneQOR& r) { r.StampaPuntoni(); }, inglese);
    const Righe_t righe = Corpo(rtf);
    // The two rows belong to the same strut: righe[0] is from the first table and righe[1] from
    // the second, which is why both would carry number 1.
    ASSERT_EQ(righe.size(), 2u);
    EXPECT_EQ(righe[0][4], "-2.50; -1.25");
    EXPECT_EQ(righe[0][8], inglese ? "Centred" : "Centrati");
    // The second table is compared whole, so a changed number format or a swapped column shows up;
    // only the support word depends on the language.
    EXPECT_EQ(righe[1], (std::vector<std::string>{"1", inglese ? "Rigid" : "Rigido", "28.48", "142.40", "28.47",
                                                   "2100000", "2600"}));
    EXPECT_TRUE(Contiene(Piano(rtf), inglese ? "Prop description" : "Descrizione puntoni"));
  }
}

}  // namespace test_supporti
