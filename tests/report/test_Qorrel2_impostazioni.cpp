// The settings chapters: design settings with the material procedure,
// analysis settings with the pile-bearing options, seismic settings.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "foundation/Zu_unita.h"
#include "model/Armatura.h"
#include "model/Combinazione.h"
#include "model/Dati.h"
#include "model/Opzioni.h"
#include "model/OpzioniAnalisi.h"
#include "model/OpzioniSLE.h"
#include "model/Sisma.h"
#include "model/Tipologia.h"
#include "model/Tiranti.h"
#include "model/U_defcombinazioni.h"
#include "model/U_quaketab.h"
#include "report/CapitoliDati.h"
#include "report/Qorrel2.h"
#include "tests/report/CapitoliTestUtil.h"
#include "tests/fixture/ProgettoRelazione.h"

namespace test_impostazioni {

using namespace capitoli_prova;

// Finds a wall by name with a linear search, so a test can ask for "Pali" or "Setto" instead of an
// index. It returns a reference into the collection that PareteRelazioneTutte() hands out, not a
// copy, so that collection has to stay alive while the result is used.
const PareteRelazione& Parete(std::string_view nome) {
  for (const PareteRelazione& p : PareteRelazioneTutte())
    if (nome == p.nome) return p;
  // A misspelt name throws here, so the test fails at once instead of running its checks on some
  // other wall.
  throw std::invalid_argument("no such wall");
}

// Returns the raw RTF of the design settings. The chapter takes no project argument: it reads the
// global model, so a ProgettoRelazione has to be in scope first, and a global changed between two
// calls shows in the second one. Use this form where a test needs table cells or formula markup.
std::string RtfProgetto(bool inglese) {
  CapitoliDati capitoli;
  return Rtf([&](RelazioneQOR& r) { capitoli.StampaImpostazioniProgetto(r); }, inglese);
}

// The same chapter after Piano has turned the RTF into text, in which the expected strings write
// cell breaks as tabs and paragraph breaks as newlines.
std::string Progetto(bool inglese) { return Piano(RtfProgetto(inglese)); }

// Unlike the other two chapters this one goes straight to text through Testo, as no test here
// looks for markup in its body. The heading argument is 1 by default; PlainForms passes 0 to the
// chapter directly to check the plain heading.
std::string Analisi(bool inglese, int intestazione = 1) {
  CapitoliDati capitoli;
  return Testo([&](RelazioneQOR& r) { capitoli.StampaImpostazioniAnalisi(r, intestazione); }, inglese);
}

// The heading argument is fixed at 1, while a and b are handed on as the chapter's last two
// arguments. With both at 0 the chapter says there are no seismic steps; the default a = 1 gives
// the full chapter, and so does b = 1 alone.
std::string RtfSisma(bool inglese, int a = 1, int b = 0) {
  CapitoliDati capitoli;
  return Rtf([&](RelazioneQOR& r) { capitoli.StampaImpostazioniSisma(r, 1, a, b); }, inglese);
}

// Text form of RtfSisma, with the same defaults, for checks that don't depend on styles.
std::string Sisma(bool inglese, int a = 1, int b = 0) { return Piano(RtfSisma(inglese, a, b)); }

// A formula of the shear checks by the subscript of its left-hand side.
bool HaFormula(const std::string& rtf, std::string_view pedice) {
  // The search includes the braces on both sides of the subscript, so only a whole subscript
  // matches. Asking for "cd" looks for "\mr cd}" and does not hit "\mr Rcd}", which lets the tests
  // tell the old formulas from the newer ones.
  return rtf.find("{\\msSub{\\me{\\mr V}}{\\msub{\\mr " + std::string(pedice) + "}}}") != std::string::npos;
}

// Under this code the chapter goes from the decrees to the materials and then directly to the
// cover. The first expected string spans all three headings, so a block slipped in between them
// breaks the match.
TEST(ImpostazioniProgetto, AllowableStressesGiveTheDecreesAndTheCoverOnly) {
  ProgettoRelazione progetto({.normativa = NORMATIVA_DM88_TA});
  const std::string it = Progetto(false);
  EXPECT_TRUE(Contiene(it, "Spinte e verifiche secondo : \n\t- D.M. 11/03/1988\n\t- D.M. 16/01/1996\n\nVerifica "
                           "materiali\nTensioni ammissibili\n\nImpostazioni copriferro"));
  // Each of these headings belongs to a block that other codes print. Their absence has to be
  // checked by name, because the positive match above says nothing about what follows the cover
  // heading.
  for (const char* assente : {"Coefficienti parziali", "TIRANTI DI ANCORAGGIO", "Portanza assiale", "Stato Limite",
                              "Impostazioni verifiche SLE"})
    EXPECT_TRUE(NonContiene(it, assente));
  EXPECT_TRUE(Contiene(Progetto(true), "Thrusts and verification using : \n\t- D.M. 11/03/1988"));
  EXPECT_TRUE(Contiene(Progetto(true), "Material design procedure\nAdmissible stress"));
}

TEST(ImpostazioniProgetto, OldLimitStatesGiveTheProcedureWithE1E2AndTheServiceChecks) {
  // A pile wall with a stem wall is chosen so that both service blocks are due. It also makes the
  // missing axial bearing block meaningful, since the same kind of wall does get one under the NTC
  // codes.
  ProgettoRelazione progetto({.parete = Parete("PaliConMuro"), .normativa = NORMATIVA_DM88_SL});
  for (bool inglese : {false, true}) {
    const std::string rtf = RtfProgetto(inglese);
    // The old limit states use the subscripts cd and wd. Rsd belongs to the newer procedure, so
    // finding it here would mean the wrong branch was printed.
    EXPECT_TRUE(HaFormula(rtf, "cd"));
    EXPECT_TRUE(HaFormula(rtf, "wd"));
    EXPECT_FALSE(HaFormula(rtf, "Rsd"));
    const std::string testo = Piano(rtf);
    EXPECT_TRUE(NonContiene(testo, inglese ? "Partial coefficients for the actions" : "Coefficienti parziali per le azioni"));
    EXPECT_TRUE(NonContiene(testo, "Portanza assiale"));
    // The wall's and the stem wall's service checks.
    EXPECT_EQ(Conta(testo, inglese ? "Service limit state" : "Impostazioni verifiche SLE"), 2);
    EXPECT_TRUE(Contiene(testo, inglese ? "Environment condition\tFew aggressive" : "Condizioni ambientali\tPoco aggressive"));
  }
}

TEST(ImpostazioniProgetto, TheNTCActionTableHasEightRowsInBothLanguages) {
  ProgettoRelazione progetto({.normativa = NORMATIVA_NTC2018});
  // Entry 1 of CoeffParziali fills the second A1/A2 pair. Setting one cell to 0.5 gives the
  // unfavourable variable row a last column of "0.50" next to "1.00", so swapped columns or a
  // fixed text would show up in row 7 below.
  CoeffParziali[1].A2(AZIONE_V_SFAV) = 0.5;
  // The row indices count every table row of the chapter from 0: 0 and 1 are the action headers, 2
  // to 9 the eight actions, 10 and 11 the soil headers, 12 to 16 the five soil rows. A table added
  // before these, or one more header row, shifts all the indices used below.
  const auto it = Righe(RtfProgetto(false));
  // Two header rows, then the eight action rows.
  EXPECT_EQ(it[1], (std::vector<std::string>{"Carichi", "Effetto", "", "A1", "A2", "A1", "A2"}));
  EXPECT_EQ(it[2], (std::vector<std::string>{"Permanenti", "Favorevole", "γGfav", "1.00", "1.00", "1.00", "1.00"}));
  // The non-structural row is checked for its label and its own factor, 0.80, which differs from
  // the 1.00 of the permanent row above and so shows that the two are not mixed up.
  EXPECT_EQ(it[4][0], "Permanenti ns");
  EXPECT_EQ(it[4][3], "0.80");
  EXPECT_EQ(it[9], (std::vector<std::string>{"Variabili da traffico", "Sfavorevole", "γQsfav", "1.35", "1.15", "1.00",
                                              "1.00"}));
  // The English rows are read from a second run and must stand at the same indices as the Italian
  // ones; only the wording of the cells changes, not the symbols or the figures.
  const auto en = Righe(RtfProgetto(true));
  EXPECT_EQ(en[2][0], "Permanent");
  EXPECT_EQ(en[3], (std::vector<std::string>{"Permanent", "Unfavourable", "γGsfav", "1.30", "1.00", "1.00", "1.00"}));
  EXPECT_EQ(en[4], (std::vector<std::string>{"Permanent ns", "Favourable", "γGfav", "0.80", "0.80", "0.00", "0.00"}));
  EXPECT_EQ(en[7], (std::vector<std::string>{"Variable", "Unfavourable", "γQsfav", "1.50", "1.30", "1.00", "0.50"}));
  EXPECT_EQ(en[9], (std::vector<std::string>{"Traffic variable", "Unfavourable", "γQsfav", "1.35", "1.15", "1.00",
                                              "1.00"}));
  // Then the soil table: its header rows and the five rows in printed order.
  EXPECT_EQ(en[12], (std::vector<std::string>{"Tangent of the friction angle", "γtanφ'", "1.00", "1.25", "1.00", "1.00"}));
  EXPECT_EQ(en[15][0], "Uniaxial compressive strength");
  EXPECT_EQ(en[16], (std::vector<std::string>{"Unit volume weight", "γγ", "1.00", "1.00", "1.00", "1.00"}));
  EXPECT_EQ(it[15][0], "Resistenza a compressione uniassiale");
}

TEST(ImpostazioniProgetto, TheCodeLineOfEachNTCEdition) {
  // The codes are given as plain numbers here, the way a project stores them: 2 must print the
  // 2008 edition and 3 the 2018 one. Renumbering the constants would therefore fail this test even
  // if all named uses still compiled.
  for (std::int32_t normativa : {2, 3}) {
    ProgettoRelazione progetto({.normativa = normativa});
    const char* anno = normativa == 2 ? "2008 (14/01/2008)" : "2018 (17/01/2018)";
    EXPECT_TRUE(Contiene(Progetto(false), std::string("Spinte e verifiche secondo: Norme Tecniche sulle Costruzioni ") + anno));
    EXPECT_TRUE(Contiene(Progetto(true), std::string("Thrusts and verification using: Technical rules for buildings ") + anno));
  }
}

TEST(ImpostazioniProgetto, TheAnchorBlockOnlyWithAnchorRows) {
  // The default project has anchor rows, which the block needs. The two xi factors are set by hand
  // and must come out as stored with two decimals, so 1.6 reads "1.60" and 1.55 reads "1.55".
  ProgettoRelazione progetto;
  CorrelazioneTiranti.classe = 4;
  CorrelazioneTiranti.xiA3 = 1.6;
  CorrelazioneTiranti.xiA4 = 1.55;
  EXPECT_TRUE(Contiene(Progetto(false), "TIRANTI DI ANCORAGGIO\nCoefficienti parziali γR per le verifiche dei tiranti\n"
                                        "Resistenza\t\tR3\nLaterale\tγst\t1.20"));
  EXPECT_TRUE(Contiene(Progetto(false), "Numero di verticali indagate\t5\tξ3=1.60\tξ4=1.55"));
  EXPECT_TRUE(Contiene(Progetto(true), "Investigated verticals number\t5\tξ3=1.60\tξ4=1.55"));
  // Class 4 prints 5 verticals, the last class with a number in the anchors' list. Class 5 is past
  // it and must give "--" instead of reading beyond the list. The piles have a longer list, in
  // which class 5 is valid and means 7.
  CorrelazioneTiranti.classe = 5;
  EXPECT_TRUE(Contiene(Progetto(false), "Numero di verticali indagate\t--\t"));
  // The block depends on the rows themselves: once the table is empty it goes, although the
  // correlation settings above are still filled in.
  FileTiranti.Clear();
  EXPECT_TRUE(NonContiene(Progetto(false), "TIRANTI DI ANCORAGGIO"));
}

// Runs every wall of the fixture in both languages. Walls that carry axial load must show the
// whole block with its figures, the others must not show even its heading.
TEST(ImpostazioniProgetto, PileFactorsOnlyForPilesMicropilesAndDiaphragmsInEachLanguage) {
  for (const PareteRelazione& p : PareteRelazioneTutte()) {
    ProgettoRelazione progetto({.parete = p});
    CorrelazionePali.classe = 5;
    // The factors ζ3 and ζ4 are derived from the class, so they have to be refreshed after it is
    // changed. Class 5 stands for 7 verticals and gives 1.45 and 1.28, the values expected below.
    CorrelazionePali.UpdateFattori();
    // This relies on the order of the wall type constants: the bearing types come first and
    // PARATIA_SETTO is the last of them. A new type placed before it would be expected to have the
    // block.
    const bool portante = p.tipo <= PARATIA_SETTO;
    for (bool inglese : {false, true}) {
      const std::string rtf = RtfProgetto(inglese);
      if (!portante) {
        EXPECT_TRUE(NonContiene(Piano(rtf), inglese ? "Axial bearing capacity" : "Portanza assiale")) << p.nome;
        continue;
      }
      const std::string testo = Piano(rtf);
      const std::string verticali = inglese ? "Investigated verticals number" : "Numero di verticali indagate";
      EXPECT_TRUE(Contiene(testo, verticali + "\t7\nζ3=1.45\tζ4=1.28\n")) << p.nome;
      const char* base = inglese ? "Base" : "Punta";
      const auto righe = Righe(rtf);
      // The row is looked up by its first cell instead of by index, because the number of tables
      // before it may differ from wall to wall.
      const auto punta = std::find_if(righe.begin(), righe.end(), [&](const auto& r) { return r[0] == base; });
      // The check has to be an ASSERT: if the row is missing, the test must stop here, as the next
      // lines dereference the iterator.
      ASSERT_NE(punta, righe.end());
      EXPECT_EQ(*punta, (std::vector<std::string>{base, "γb", "1.00", "1.45", "1.15", "1.00", "1.70", "1.35"}));
      const std::string laterale = inglese ? "Shaft in compression" : "Laterale compressione";
      // The shaft row is taken as the one right after the tip row, so this also fixes the printed
      // order of the two.
      EXPECT_EQ(*(punta + 1), (std::vector<std::string>{laterale, "γs", "1.00", "1.45", "1.15", "1.00", "1.45", "1.15"}));
    }
  }
}

TEST(ImpostazioniProgetto, ServiceChecksOfSteelAndGenericWallsStopAfterTheEnvironment) {
  // One steel wall and one generic wall: neither has reinforced concrete to check for cracking, so
  // their block ends with the environment line.
  for (const char* nome : {"AcciaioMetro", "Generica"}) {
    ProgettoRelazione progetto({.parete = Parete(nome)});
    // Without service checks the whole block would be missing and the absences below would hold
    // for the wrong reason, so this precondition stops the test first.
    ASSERT_TRUE(HasVerificheSLE());
    const std::string it = Progetto(false);
    EXPECT_TRUE(Contiene(it, "Impostazioni verifiche SLE\n\nCondizioni ambientali\tOrdinarie")) << nome;
    EXPECT_TRUE(NonContiene(it, "fessurazione")) << nome;
    EXPECT_TRUE(NonContiene(it, "Copriferro (")) << nome;
  }
}

TEST(ImpostazioniProgetto, TheStemWallsServiceBlockFollowsOnlyWithServiceChecks) {
  ProgettoRelazione progetto({.parete = Parete("PaliConMuro")});
  // Entry 0 of OpzioniSLE belongs to the wall and entry 1 to its stem wall. Changing entry 1 alone
  // shows that the second block reads its own settings and doesn't repeat those of the first.
  OpzioniSLE[1].Ambiente = 1;
  const std::string it = Progetto(false);
  EXPECT_EQ(Conta(it, "Impostazioni verifiche SLE"), 2);
  // Class 1 under the 2018 code reads "Aggressive" in both languages.
  EXPECT_TRUE(Contiene(it, "Condizioni ambientali\tAggressive"));
  EXPECT_TRUE(Contiene(Progetto(true), "Environment condition\tAggressive"));
  // The list and the count in Lavoro are kept in step, since the model holds the number of
  // combinations in both places. The ASSERT that follows confirms that what is left really has no
  // service checks.
  Combinazioni.resize(1);  // no service combination left
  Lavoro.nCombinazioni = 1;
  ASSERT_FALSE(HasVerificheSLE());
  EXPECT_EQ(Conta(Progetto(false), "Impostazioni verifiche SLE"), 0);
}

TEST(ImpostazioniProgetto, ServiceSettingsOfAConcreteWall) {
  ProgettoRelazione progetto;
  // A reference to the global entry, so each assignment through it is seen by the next run of the
  // chapter.
  OPZIONI_SLE& o = OpzioniSLE[0];
  // The four settings pick one name each in the text: 0 reads "Sensibile", method 2 the NTC 2018
  // clause, 0 "Formazione" and 1 "Trazione".
  o.Sensibilita = 0;
  o.MetodoFessure = 2;
  o.MomentoFessurazione = 0;
  o.TrazionePer = 1;
  const std::string it = Progetto(false);
  // The fragments run over line ends on purpose: they fix the order of the lines and the blank
  // lines between them, not just the words. They are separate so that a failure points to one part
  // of the block.
  for (const char* riga :
       {"Armatura ad aderenza migliorata\n\nVerifica a fessurazione\nSensibilità delle armature\tSensibile \n",
        "Valori limite delle aperture delle fessure\tw1 = 0.20\n\tw2 = 0.30\n\tw3 = 0.40\n",
        "Metodo di calcolo aperture delle fessure\tNTC 2018 - C4.1.2.2.4.5\n",
        "Calcolo momento fessurazione\tFormazione\nResistenza a trazione per\tTrazione\n\nVerifica delle tensioni\n",
        "Combinazione di carico\tRara\tσc < 0.60 fck  -  σf < 0.80 fyk\n",
        "\tQuasi permanente\tσc < 0.45 fck  -  σf < 1.00 fyk\n"})
    EXPECT_TRUE(Contiene(it, riga));
  const std::string en = Progetto(true);
  EXPECT_TRUE(Contiene(en, "Improved adhesion type\nCracking verification\nReinforcement\tSensitive\n\nCrack opening "
                           "limit\tw1 = 0.20"));
  EXPECT_TRUE(Contiene(en, "Cracking method\tNTC 2018 - C4.1.2.2.4.5\nCracking moment calculation\tFormation\nTensile "
                           "strength for\tTension\nStress verification\n"));
  EXPECT_TRUE(Contiene(en, "\tfrequently comb.\tσc < 1.00 fck  -  σf < 1.00 fyk"));
  // Method 2 still has a name and 3 does not. A value outside the list has to print "--", so that
  // a bad setting neither borrows another method's name nor reads past the names.
  o.MetodoFessure = 3;
  EXPECT_TRUE(Contiene(Progetto(false), "Metodo di calcolo aperture delle fessure\t--\n"));
}

TEST(ImpostazioniProgetto, TheCoverLineByWallType) {
  // One wall type with the cover line expected in each language; null in both means that the line
  // must be missing.
  struct Caso {
    const char* parete;
    const char* it;
    const char* en;
  };
  // Piles measure the cover to the stirrup, the diaphragm and the T section to the centroid of the
  // bars, and micropiles have no such line. The cover is the same 4 cm throughout, so only the
  // wording in brackets can differ.
  for (const Caso& c :
       {Caso{"Pali", "Copriferro (ricoprimento staffa)\t4.00[cm]", "Concrete cover (to the stirrup)\t4.00[cm]"},
        Caso{"Setto", "Copriferro (baricentro armature longitudinali)\t4.00[cm]",
             "Concrete cover (to the bar centroid)\t4.00[cm]"},
        Caso{"SezioneT", "Copriferro (baricentro armature longitudinali)\t4.00[cm]",
             "Concrete cover (to the bar centroid)\t4.00[cm]"},
        Caso{"Micropali", nullptr, nullptr}}) {
    ProgettoRelazione progetto({.parete = Parete(c.parete)});
    OpzioniArmature.copriferro = 4.0;
    const std::string it = Progetto(false), en = Progetto(true);
    if (c.it) {
      EXPECT_TRUE(Contiene(it, c.it)) << c.parete;
      EXPECT_TRUE(Contiene(en, c.en)) << c.parete;
    } else {
      // The opening bracket is part of the search because the heading "Concrete cover settings" is
      // always expected in this test. Without the bracket the English check would hit the heading
      // and fail.
      EXPECT_TRUE(NonContiene(it, "Copriferro (")) << c.parete;
      EXPECT_TRUE(NonContiene(en, "Concrete cover (")) << c.parete;
    }
    EXPECT_TRUE(Contiene(it, "Impostazioni copriferro")) << c.parete;
    EXPECT_TRUE(Contiene(en, "Concrete cover settings")) << c.parete;
  }
}

// The English block states the factors and shear formulas the Italian one
// does, wall type by wall type: the checks used them in either language.
TEST(ProceduraMateriali, BothLanguagesStateTheSameFactorsAndFormulasForEveryWall) {
  // What one wall type has to state. The list of formulas is complete: a subscript that is not in
  // it must not appear.
  struct Caso {
    const char* parete;
    const char* it;  // a factor line; null: the heading alone
    const char* en;
    std::vector<std::string> formule;  // subscripts of V
  };
  // The steel wall gives all three shear formulas, the micropiles the steel one alone, the piles
  // the two concrete ones and the generic wall none.
  const Caso casi[] = {
      {"AcciaioUtente", "Coefficiente di sicurezza acciaio (sezioni in acciaio)\t1.05",
       "Steel safety coefficient (steel sections)\t1.05", {"c,Rd", "Rsd", "Rcd"}},
      {"Micropali", "Coefficiente di sicurezza acciaio\t1.15", "Reinforcement safety coefficient\t1.15", {"c,Rd"}},
      {"Pali", "Coefficiente di sicurezza calcestruzzo\t1.50", "γc concrete safety coefficient \t1.50", {"Rsd", "Rcd"}},
      {"Generica", nullptr, nullptr, {}},
  };
  for (const Caso& c : casi) {
    ProgettoRelazione progetto({.parete = Parete(c.parete)});
    for (bool inglese : {false, true}) {
      SCOPED_TRACE(std::string(c.parete) + (inglese ? " en" : " it"));
      // The block is printed alone, outside its chapter, so formulas or factors from other blocks
      // can't satisfy the checks.
      const std::string rtf = Rtf([](RelazioneQOR& r) { r.StampaProceduraMateriali(); }, inglese);
      // Compares presence with expectation for each subscript, so a formula too many fails as well
      // as one missing.
      for (const char* v : {"c,Rd", "Rsd", "Rcd"})
        EXPECT_EQ(HaFormula(rtf, v), std::find(c.formule.begin(), c.formule.end(), v) != c.formule.end()) << v;
      // Where no factor line is expected the whole text is compared instead of a part of it, which
      // proves that nothing follows the heading.
      if (c.it)
        EXPECT_TRUE(Contiene(Piano(rtf), inglese ? c.en : c.it));
      else
        EXPECT_EQ(Piano(rtf), inglese ? "\nMaterial design procedure : Ultimate Limit State\n"
                                      : "\nVerifica materiali: Stato Limite\n");
    }
  }
}

TEST(ProceduraMateriali, ItalianSteelWallsGiveGammaM0TheSteelFormulaAndTheConcreteOnes) {
  // The 2008 code with a catalogue steel section. The factor line is 1.05 for the steel and there
  // is no line for the concrete factor, yet the two concrete shear formulas are still printed.
  ProgettoRelazione progetto({.parete = Parete("AcciaioMetro"), .normativa = NORMATIVA_NTC2008});
  const std::string rtf = Rtf([](RelazioneQOR& r) { r.StampaProceduraMateriali(); }, false);
  const std::string testo = Piano(rtf);
  EXPECT_TRUE(Contiene(testo, "Coefficiente di sicurezza acciaio (sezioni in acciaio)\t1.05"));
  EXPECT_TRUE(NonContiene(testo, "Coefficiente di sicurezza calcestruzzo"));
  EXPECT_TRUE(Contiene(testo, "Area lorda sezione profilo diviso il fattore di taglio"));
  EXPECT_TRUE(HaFormula(rtf, "c,Rd"));
  EXPECT_TRUE(HaFormula(rtf, "Rsd"));
  EXPECT_TRUE(HaFormula(rtf, "Rcd"));
  EXPECT_FALSE(HaFormula(rtf, "cd"));
}

TEST(ProceduraMateriali, ItalianMicropilesWithoutStemGiveOnlyTheSteelFormula) {
  ProgettoRelazione progetto({.parete = Parete("Micropali")});
  // Set to show the extra line on the STR combinations, which is expected further down.
  OpzioniArmature.soloSTR = 1;
  const std::string rtf = Rtf([](RelazioneQOR& r) { r.StampaProceduraMateriali(); }, false);
  EXPECT_TRUE(HaFormula(rtf, "c,Rd"));
  EXPECT_FALSE(HaFormula(rtf, "Rsd"));
  const std::string testo = Piano(rtf);
  // The newline at the end matters: the area must not be followed by the words on the shear factor
  // that the steel wall has in the test above.
  EXPECT_TRUE(Contiene(testo, "Area lorda sezione profilo\n"));
  EXPECT_TRUE(NonContiene(testo, "Sezione in c.a."));
  EXPECT_TRUE(Contiene(testo, "Progetto e verifica delle armature per le sole combinazioni STR (A1-M1-R1)"));
  // With a stem wall on the same micropiles there is a concrete section again, so the concrete
  // formulas return. The block has to be printed anew, as the earlier RTF was made before the
  // change.
  Tipologia.muro = 1;
  EXPECT_TRUE(HaFormula(Rtf([](RelazioneQOR& r) { r.StampaProceduraMateriali(); }, false), "Rsd"));
}

// The default wall prints two formulas in this block. Counting the openings preceded by a
// paragraph break and the endings followed by one checks that each formula stands in a paragraph
// of its own; a formula run into the text would leave one count below 2.
TEST(ProceduraMateriali, EveryFormulaIsAMathObjectBetweenParagraphs) {
  ProgettoRelazione progetto;
  const std::string rtf = Rtf([](RelazioneQOR& r) { r.StampaProceduraMateriali(); }, true);
  EXPECT_EQ(Conta(rtf, "\\par {\\mmath{\\*\\moMath"), 2);
  EXPECT_EQ(Conta(rtf, "{\\mmathPict}}\\par "), 2);
  EXPECT_TRUE(Contiene(Piano(rtf), "ν=0.5"));
}

TEST(ImpostazioniAnalisi, ADesignUnderTheOldCodesStatesItsSafetyFactor) {
  // One way of applying the safety factor, with the sentence expected in each language.
  struct Caso {
    std::int32_t modo;
    const char* it;
    const char* en;
  };
  for (const Caso& c :
       {Caso{SICUREZZA_INFISSIONE,
             "Incremento della profondità di infissione necessaria con il coefficiente di sicurezza pari a 1.50",
             "Increase of necessary penetration depth with a safety coefficient equal to 1.50"},
        Caso{SICUREZZA_PARAMETRI, "Riduzione caratteristiche terreno tramite i coefficienti 1.25 (per la tanφ) e 1.40 "
                                  "(per la coesione)",
             "Reduction of the soil characteristics by the coefficients 1.25 (for tanφ) and 1.40 (for cohesion)"}}) {
    ProgettoRelazione progetto({.normativa = NORMATIVA_DM88_TA});
    // The safety factor is stated for a design, not for a check, so the problem type is set
    // explicitly. All three factors are filled in both cases; the mode decides which of them are
    // printed, 1.50 alone or 1.25 with 1.40.
    Lavoro.tipoProblema = PROBLEMA_PROGETTO;
    OpzioniAnalisi.modoSicurezza = c.modo;
    OpzioniAnalisi.fattoreInfissione = 1.5;
    OpzioniAnalisi.fsPhi = 1.25;
    OpzioniAnalisi.fsC = 1.4;
    EXPECT_TRUE(Contiene(Analisi(false), std::string("Fattore di sicurezza\n") + c.it));
    EXPECT_TRUE(Contiene(Analisi(true), std::string("Safety factor\n") + c.en));
    // The same project under the 2018 code: the settings are still there, but the lines on the
    // safety factor and on soil failure must go.
    Lavoro.normativa = NORMATIVA_NTC2018;
    EXPECT_TRUE(NonContiene(Analisi(false), "Fattore di sicurezza"));
    EXPECT_TRUE(NonContiene(Analisi(false), "Rottura del terreno"));
  }
}

TEST(ImpostazioniAnalisi, ACheckUnderTheOldCodesHasNoPhaseSwitches) {
  ProgettoRelazione progetto({.normativa = NORMATIVA_DM88_SL, .fasi = true});
  // The failure criteria are flags that can be combined. With both set the text must list both,
  // the second with its limit of 2.5 printed as "2.50".
  OpzioniAnalisi.rottura = ROTTURA_PRESSIONE_PASSIVA | ROTTURA_SPOSTAMENTO_LIMITE;
  OpzioniAnalisi.spostamentoLimite = 2.5;
  // Set from the start although the old code must not print it: the first half of the test shows
  // that it is ignored, and the change of code below makes the same setting appear.
  OpzioniAnalisi.analisiSLE = 1;
  const std::string it = Analisi(false);
  EXPECT_TRUE(Contiene(it, "Analisi per Fasi di Scavo.\n\nRottura del terreno:\nPressione passiva\nSpostamento limite "
                           "(spostamento limite molle pari a 2.50)\n"));
  EXPECT_TRUE(NonContiene(it, "Impostazioni analisi per fasi di scavo"));
  EXPECT_TRUE(Contiene(Analisi(true), "Soil break Passive pressure Limit displacement (limit spring displacement equal "
                                      "to 2.50)"));
  Lavoro.normativa = NORMATIVA_NTC2018;
  // The lowered excavation level is set only now, together with the 2018 code whose paragraph its
  // line quotes.
  OpzioniAnalisi.riduzioneValle = 1;
  const std::string ntc = Analisi(false);
  EXPECT_TRUE(Contiene(ntc, "Applicata diminuzione quota valle secondo NTC2018 - par 6.5.2.2"));
  EXPECT_TRUE(Contiene(ntc, "Impostazioni analisi per fasi di scavo: \n\tAnalisi per condizioni di esercizio\n"));
  EXPECT_TRUE(Contiene(Analisi(true), "Analysis settings with stages of construction\nAnalysis in services conditions"));
}

TEST(ImpostazioniAnalisi, EnglishHasNoGridShearOrPileOptions) {
  ProgettoRelazione progetto;
  // With a user-defined grid the Italian text gives the spacing too, 0.5 as "0.50". Setting it
  // before the English run makes the absence there significant: the data are present and still not
  // printed.
  OpzioniAnalisi.passoMaglia = MAGLIA_DEFINITA;
  OpzioniAnalisi.passo = 0.5;
  const std::string en = Analisi(true);
  EXPECT_TRUE(Contiene(en, "Global stability Fellenius method\n\n"));
  for (const char* assente : {"Maglia", "Resistenza a taglio", "portanza"}) EXPECT_TRUE(NonContiene(en, assente));
  const std::string it = Analisi(false);
  EXPECT_TRUE(Contiene(it, "Metodo:\tMetodo di Fellenius\nMaglia dei centri\tPasso maglia Definita\n\tDistanza tra i "
                           "centri\t0.50\n"));
  EXPECT_TRUE(Contiene(it, "Opzioni calcolo portanza"));
}

// Two choices are tried on the same project, so a text fixed to either of them would fail one of
// the checks.
TEST(ImpostazioniAnalisi, TheShearResistanceIsTheOneTheUserChose) {
  ProgettoRelazione progetto;
  OpzioniAnalisi.taglioStabilita = TAGLIO_TAUC1;
  EXPECT_TRUE(Contiene(Analisi(false), "Resistenza a taglio paratia\tτc1\n"));
  OpzioniAnalisi.taglioStabilita = TAGLIO_VRD;
  EXPECT_TRUE(Contiene(Analisi(false), "Resistenza a taglio paratia\tVRd\n"));
}

TEST(ImpostazioniAnalisi, TheInfluenceOfDeltaAndAnUnknownOne) {
  ProgettoRelazione progetto;
  OpzioniAnalisi.influenzaDelta = DELTA_SOLO_PASSIVA;
  EXPECT_TRUE(Contiene(Analisi(true), "Influence δ (soil-wall friction angle) Both in the calculation of Kp and in "
                                      "the passive thrust angle"));
  // The value 6 has no name in the list, so the line stays with "--" in place of a description.
  OpzioniAnalisi.influenzaDelta = 6;
  EXPECT_TRUE(Contiene(Analisi(false), "Influenza δ (angolo di attrito terreno-paratia): --"));
}

// Goes through three tip methods on one project. With Bustamante-Doix the tip is a share of the
// shaft, 15 printed as "15.00 %", with no method name and no friction angle correction. Hansen
// brings back both lines, and -1 leaves no tip line at all.
TEST(ImpostazioniPali, BustamanteDoixAsTheTipMethodGivesTheBasePercentageOnly) {
  ProgettoRelazione progetto;
  OpzioniPortanza.metodo = PORTANZA_BUSTAMANTE_DOIX;
  OpzioniPortanza.aliquotaPunta = 15;
  const std::string it = Analisi(false);
  EXPECT_TRUE(Contiene(it, "Metodo di calcolo della portanza alla laterale\tBustamante-Doix\nMetodo di calcolo della "
                           "portanza alla punta\t15.00 % della portanza laterale\n"));
  EXPECT_TRUE(NonContiene(it, "punta\tTerzaghi"));
  EXPECT_TRUE(NonContiene(it, "Correzione angolo di attrito"));
  OpzioniPortanza.metodo = PORTANZA_HANSEN;
  // These two settings give the closing lines of the Hansen case: both contributions read
  // "Laterale + Punta", and mode 1 reads "Infisso".
  OpzioniPortanza.tipoPortanza = PORTANZA_ENTRAMBE;
  OpzioniPortanza.modalitaEsecutiva = 1;
  const std::string hansen = Analisi(false);
  EXPECT_TRUE(Contiene(hansen, "Metodo di calcolo della portanza alla punta\tHansen\n"));
  EXPECT_TRUE(Contiene(hansen, "Correzione angolo di attrito in funzione del tipo di palo (infisso/trivellato)\tAttiva"));
  EXPECT_TRUE(Contiene(hansen, "Tecnologia costruttiva: Infisso\nContributo portanza palo: Laterale + Punta"));
  OpzioniPortanza.metodo = -1;
  // The tab is part of the search, so it is the line with the tip method that must be missing and
  // not every mention of the tip.
  EXPECT_TRUE(NonContiene(Analisi(false), "portanza alla punta\t"));
}

TEST(ImpostazioniPali, OnlyForBearingWallsUnderTheNTCCodes) {
  for (const PareteRelazione& p : PareteRelazioneTutte())
    for (std::int32_t normativa : {1, 3}) {
      ProgettoRelazione progetto({.parete = p, .normativa = normativa});
      // Both conditions are needed: a bearing wall type, by the same order of constants as above,
      // and an NTC code. Of the two codes tried, 1 is an old one and 3 is the 2018 edition.
      const bool attese = p.tipo <= PARATIA_SETTO && normativa == 3;
      EXPECT_EQ(Analisi(false).find("Opzioni calcolo portanza") != std::string::npos, attese) << p.nome << normativa;
    }
}

// The notice appears only when both last arguments are 0. With b = 1 alone the chapter must go on
// to its usual lines, here the one on the structural mass.
TEST(ImpostazioniSisma, WithoutSeismicStepsItSaysSo) {
  ProgettoRelazione progetto;
  EXPECT_TRUE(Contiene(Sisma(false, 0, 0), "\n\nNon sono state analizzate Combinazioni/Fasi sismiche.\n\n"));
  EXPECT_TRUE(Contiene(Sisma(true, 0, 0), "\n\nThere are no seismic combinations/phases.\n\n"));
  EXPECT_TRUE(Contiene(Sisma(false, 0, 1), "Inerzia massa strutturale"));
}

TEST(ImpostazioniSisma, TheSiteWithItsNamesAndGridPoints) {
  ProgettoRelazione progetto;
  const std::string it = Sisma(false);
  EXPECT_TRUE(Contiene(it, "Identificazione del sito \nLatitudine\t44.698993\nLongitudine\t10.630946\nComune\tReggio "
                           "nell'Emilia\nProvincia\tForlì-Cesena\nRegione\tEmilia-Romagna\n"));
  EXPECT_TRUE(Contiene(it, "Punti di interpolazione del reticolo\t12 - 14 - 15 \n"));
  EXPECT_TRUE(Contiene(it, "Tipo di costruzione \tOpera ordinaria\nVita nominale\t50 anni\nClasse d'uso \tII - Normali "
                           "affollamenti e industrie non pericolose\nVita di riferimento\t50 anni"));
  const std::string en = Sisma(true);
  EXPECT_TRUE(Contiene(en, "Site identification \nLatitude\t44.698993\nLongitude\t10.630946\nTown\tReggio "
                           "nell'Emilia\nProvince\tForlì-Cesena\nRegion\tEmilia-Romagna\n"));
  EXPECT_TRUE(Contiene(en, "Interpolation points of the grid\t12 - 14 - 15 \n"));
  // The 2018 code names the types of works by their performance.
  EXPECT_TRUE(Contiene(en, "Type of construction \tConstructions with ordinary performance levels\nNominal life\t50 "
                           "years\nUse class \tII - Normal crowding and non-dangerous industries\nReference life\t50 "
                           "years"));
  Lavoro.normativa = NORMATIVA_NTC2008;
  EXPECT_TRUE(Contiene(Sisma(true), "Type of construction \tOrdinary work"));
  // A slot of -1 holds no grid point and is skipped. The point in the second slot keeps its
  // separator though no other follows, so the line reads "3 - ".
  ParametriSito.PuntiReticolo = {-1, 3, -1, -1};
  EXPECT_TRUE(Contiene(Sisma(false), "reticolo\t3 - \n"));
}

// The site tool fills the lives and no window bounds them: one of none or
// less, from a damaged file, prints as no number.
TEST(ImpostazioniSisma, ALifeOfNoneOrLessIsNoNumberOfYears) {
  // A pair of lives and the one line to look for. Each case checks just that line, and the other
  // life keeps an ordinary value.
  struct Caso {
    std::int32_t nominale, riferimento;
    const char* atteso;
  };
  // Zero and negative lives print "--" before the unit, for either life. The largest 32-bit value
  // is still a valid number and must come out in full, which rules out a limit or an overflow on
  // the way to the text.
  const Caso casi[] = {
      {50, 35, "Vita nominale\t50 anni\n"},
      {-50, 35, "Vita nominale\t-- anni\n"},
      {0, 35, "Vita nominale\t-- anni\n"},
      {50, -35, "Vita di riferimento\t-- anni"},
      {50, INT32_MAX, "Vita di riferimento\t2147483647 anni"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.atteso);
    ProgettoRelazione progetto;
    ParametriSito.VitaNominale = c.nominale;
    ParametriSito.VitaRiferimento = c.riferimento;
    EXPECT_TRUE(Contiene(Sisma(false), c.atteso));
  }
}

TEST(ImpostazioniSisma, AnUnlocatedSiteHasNoSiteBlockButTheList) {
  ProgettoRelazione progetto;
  // A latitude of 0 counts as a site not located, even with the longitude left in place. The site
  // block goes, but the list of the two limit states with their ground accelerations stays.
  ParametriSito.Latitudine = 0;
  const std::string it = Sisma(false);
  EXPECT_TRUE(NonContiene(it, "Identificazione del sito"));
  EXPECT_TRUE(Contiene(it, "Combinazioni/Fase\tSLU\tSLE\nAccelerazione al suolo [m/s^2]\t1.600\t0.600\n"));
}

// The old codes have one intensity coefficient, so a single figure in percent replaces the
// accelerations and the two columns of limit states.
TEST(ImpostazioniSisma, TheOldCodesGiveTheIntensityCoefficient) {
  ProgettoRelazione progetto({.normativa = NORMATIVA_DM88_TA});
  const std::string it = Sisma(false);
  EXPECT_TRUE(Contiene(it, "Coefficiente di intensità sismica (percento) 7.00\nForma del diagramma"));
  EXPECT_TRUE(NonContiene(it, "Accelerazione"));
  EXPECT_TRUE(NonContiene(it, "Forma diagramma incremento sismico"));
  EXPECT_TRUE(Contiene(Sisma(true), "Seismic intensity coefficient (percent) 7.00\n"));
}

// One value of beta with the text expected for the product and whether it fails the limit of 0.2.
struct CasoAlfaBeta {
  double beta;
  bool nonSoddisfatto;
  const char* valore;
};

// Empty on purpose: it only gives the cases their parameter type.
class AlfaBeta : public ::testing::TestWithParam<CasoAlfaBeta> {};

TEST_P(AlfaBeta, BelowTwoTenthsInTheFailureStyleTwoTenthsItselfPasses) {
  ProgettoRelazione progetto;
  // With alpha at 1 the product equals beta, so each case sets the checked value directly: 0.19
  // gives "0.190 < 0.2" in the failure style, while 0.2 gives "0.200 > 0.2" and passes.
  OpzioniSisma[1].Alfa = 1.0;
  OpzioniSisma[1].Beta = GetParam().beta;
  for (bool inglese : {false, true}) {
    std::string prefisso;
    CapitoliDati capitoli;
    const std::string rtf = Rtf(
        [&](RelazioneQOR& r) {
          // The style's prefix is asked of the report that prints the chapter, and the report is
          // reachable only inside this lambda. It is kept in an outer variable for the searches in
          // the RTF below.
          prefisso = r.Prefisso(STILE_VERIFICHE_NON_SODDISFATTE);
          capitoli.StampaImpostazioniSisma(r, 1, 1, 0);
        },
        inglese);
    const std::string valore = GetParam().valore;
    EXPECT_TRUE(Contiene(Piano(rtf), valore + (GetParam().nonSoddisfatto ? " < 0.2" : " > 0.2")));
    // The ultimate and the service column, in either language.
    EXPECT_EQ(Conta(rtf, "{" + prefisso + " " + valore + " < 0.2}"), GetParam().nonSoddisfatto ? 2 : 0);
    // A passing value has two blanks after the brace, with no style prefix. Both counts are
    // checked in every case, so a value printed in both styles, or in one column only, fails.
    EXPECT_EQ(Conta(rtf, "{  " + valore + " > 0.2}"), GetParam().nonSoddisfatto ? 0 : 2);
  }
}

// The limit itself, a value on each side, and three that must not pass. A NaN compares false with
// 0.2, so a plain "less than" test would let it through, and infinity and 1e300 are above the
// limit; all three have to read "--" in the failure style.
INSTANTIATE_TEST_SUITE_P(Casi, AlfaBeta,
                         ::testing::Values(CasoAlfaBeta{0.2, false, "0.200"}, CasoAlfaBeta{0.19, true, "0.190"},
                                           CasoAlfaBeta{0.5, false, "0.500"},
                                           // A damaged file's beta: no product to pass.
                                           CasoAlfaBeta{std::numeric_limits<double>::quiet_NaN(), true, "--"},
                                           CasoAlfaBeta{std::numeric_limits<double>::infinity(), true, "--"},
                                           CasoAlfaBeta{1e300, true, "--"}));

// A stored value for the subsoil assumed for alpha, with its name in each language.
struct CasoCurva {
  std::int32_t curva;
  const char* it;  // null: no line
  const char* en;
};

// Carries the parameter type for the cases below and nothing else.
class CurvaAlfa : public ::testing::TestWithParam<CasoCurva> {};

TEST_P(CurvaAlfa, TheSubsoilAssumedForAlphaIsNamedFromItsStoredValue) {
  ProgettoRelazione progetto;
  // The line on alpha is printed for subsoil E, so E is set in every case; what varies is the
  // stored value of the assumed subsoil.
  OpzioniSisma[1].Sottosuolo = SOTTOSUOLO_E;
  OpzioniSisma[1].SottosuoloAlfa = GetParam().curva;
  for (bool inglese : {false, true}) {
    // The subsoil line is checked first and must read E in all cases, which shows that the assumed
    // subsoil doesn't replace the real one.
    const std::string testo = Sisma(inglese);
    EXPECT_TRUE(Contiene(testo, inglese ? "Subsoil type\tE" : "Tipo di sottosuolo\tE"));
    if (!GetParam().it)
      EXPECT_TRUE(NonContiene(testo, inglese ? "For the coefficient α" : "Per la determinazione del coeff."));
    else if (inglese)
      EXPECT_TRUE(Contiene(testo, std::string("For the coefficient α a subsoil of type ") + GetParam().en +
                                      " was assumed\n"));
    else
      EXPECT_TRUE(Contiene(testo, std::string("Per la determinazione del coeff. α è stato considerato un sottosuolo di "
                                              "tipo ") + GetParam().it + "\n"));
  }
}

// -1 stands for no choice and drops the line. 2, 3 and 4 have names; 0 and 7 have none and print
// "--", so an unknown value stays visible instead of passing for no choice.
INSTANTIATE_TEST_SUITE_P(Casi, CurvaAlfa,
                         ::testing::Values(CasoCurva{-1, nullptr, nullptr}, CasoCurva{2, "C", "C"},
                                           CasoCurva{3, "D", "D"},
                                           CasoCurva{4, "Definito manualmente", "Defined by the user"},
                                           CasoCurva{7, "--", "--"}, CasoCurva{0, "--", "--"}));

TEST(ImpostazioniSisma, TheAlphaLineOnlyForSubsoilEUnderThe2018Code) {
  ProgettoRelazione progetto({.normativa = NORMATIVA_NTC2008});
  OpzioniSisma[1].Sottosuolo = SOTTOSUOLO_E;
  // A value that does have a name under the 2018 code, so the missing line can only be due to the
  // 2008 code.
  OpzioniSisma[1].SottosuoloAlfa = 4;
  EXPECT_TRUE(NonContiene(Sisma(false), "Per la determinazione del coeff."));
}

TEST(ImpostazioniSisma, UsIsShownInTheLengthUnitItsLabelNames) {
  ProgettoRelazione progetto;
  // The model holds the displacement in metres. It prints as "0.050" with the default unit; with
  // centimetres the figure becomes 0.05 x 100 = "5.0", and the unit in the label and the number of
  // decimals change with it.
  OpzioniSisma[1].Us = 0.05;
  EXPECT_TRUE(Contiene(Sisma(false), "Spostamento massimo senza riduzione di resistenza Us [m]\t0.050\t0.050\n"));
  UnitChoice.Lung1 = 1;  // cm
  EXPECT_TRUE(Contiene(Sisma(true), "Maximum displacement without resistance reduction Us [cm]\t5.0\t5.0\n"));
}

TEST(ImpostazioniSisma, CoefficientsOfBothColumnsAndTheClosingLines) {
  ProgettoRelazione progetto;
  // Entry 1 of OpzioniSisma feeds both columns: the ultimate and the service figures come from the
  // same object, through the argument given to its getters.
  OPZIONI_SISMA& o = OpzioniSisma[1];
  o.VerticaleSoloStabilita = 1;
  o.RapportoVH = 0.5;
  o.Influenza = 1;
  o.FormaIncremento = 0;
  OpzioniAnalisi.inerziaMassa = 1;
  const std::string it = Sisma(false);
  // The expected figures come from the model's own getters, 2 for the first column and 4 for the
  // second. This checks that the right value lands in the right column with three decimals; it
  // doesn't check how the coefficient is computed.
  EXPECT_TRUE(Contiene(it, FormatF("Coefficiente di intensità sismica [%%]\t%.3f\t%.3f\n", o.GetKh(2), o.GetKh(4))));
  EXPECT_TRUE(Contiene(it, "Rapporto intensità sismica verticale/orizzontale (kv)\t0.50\n"));
  EXPECT_TRUE(Contiene(it, FormatF("nella verifica di stabilità [%%]\t%.3f\t%.3f\n", o.GetKhStabilita(2),
                                   o.GetKhStabilita(4))));
  EXPECT_TRUE(Contiene(it, "Il sisma verticale è considerato solo nella verifica di sbatilità.\n"));
  EXPECT_TRUE(Contiene(it, "Inerzia massa strutturale Considerata\nInfluenza sisma nelle spinte attiva e "
                           "passiva\nForma diagramma incremento sismico: Rettangolare\n"));
  const std::string en = Sisma(true);
  EXPECT_TRUE(Contiene(en, "The vertical earthquake is considered in the global stability check only.\n"));
  EXPECT_TRUE(Contiene(en, "Structural mass inertia Considered\nSeismic influence in active and passive "
                           "thrust\nSeismic increase diagram form : Rectangular\n"));
  EXPECT_TRUE(Contiene(en, "Seismic intensity coefficient for Overall stability[%]\t"));
}

// With the heading argument at 0 the title is a plain bold, underlined paragraph. The comparison
// is on raw RTF from the very first character, so it also fixes the paragraph breaks, which differ
// between the languages: the Italian seismic heading is followed by more of them than the English
// one.
TEST(ImpostazioniSisma, PlainForms) {
  ProgettoRelazione progetto;
  CapitoliDati capitoli;
  EXPECT_TRUE(Rtf([&](RelazioneQOR& r) { capitoli.StampaImpostazioniSisma(r, 0, 0, 0); }, false)
                  .starts_with("\\par {\\ul\\b Impostazioni analisi sismica}\\par \\par \\par\\par Non sono"));
  EXPECT_TRUE(Rtf([&](RelazioneQOR& r) { capitoli.StampaImpostazioniSisma(r, 0, 0, 0); }, true)
                  .starts_with("\\par {\\ul\\b Seismic analysis settings}\\par\\par There"));
  EXPECT_TRUE(Rtf([&](RelazioneQOR& r) { capitoli.StampaImpostazioniAnalisi(r, 0); }, true)
                  .starts_with("\\par {\\ul\\b Analysis settings}"));
}

}  // namespace test_impostazioni
