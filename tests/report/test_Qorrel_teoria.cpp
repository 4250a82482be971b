// The identification block with its reference codes, and the theory
// chapters, through the program's chapter set: the exact literals by code
// edition and language, the switches, project texts that must not break the
// document, and the branches the project's options choose.

#include <gtest/gtest.h>

#include <string>

#include "foundation/Zu_formato.h"
#include "model/Combinazione.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Opzioni.h"
#include "model/OpzioniAnalisi.h"
#include "model/Risultati.h"
#include "model/RisultatiPassi.h"
#include "model/Sisma.h"
#include "model/Tiranti.h"
#include "report/CapitoliProgramma.h"
#include "report/Qorrel2.h"
#include "tests/report/CapitoliTestUtil.h"

namespace test_qorrel_teoria {

using capitoli_prova::Codificato;
using capitoli_prova::Conta;
using capitoli_prova::Contiene;
using capitoli_prova::NonContiene;

// The program's chapters for the test, '.' as the decimal separator.
class Teoria : public ::testing::Test {
 protected:
  // Installs the fixture's own chapter set and keeps the one it replaces, so that TearDown can
  // hand it back. The separator is fixed because numbers are compared as text, such as "1.10" in
  // the stability test.
  void SetUp() override {
    precedenti_ = InstallaCapitoliRelazione(&capitoli_);
    separatore_ = DecimalSeparator();
    SetDecimalSeparator('.');
  }
  // Runs before the fixture's members are destroyed. The previous set has to be back by then,
  // because the installed one is the member capitoli_ and dies with the fixture.
  void TearDown() override {
    InstallaCapitoliRelazione(precedenti_);
    SetDecimalSeparator(separatore_);
  }
  // Runs a single chapter, given as a pointer to a report method, and returns what it wrote.
  // RichiamiTeorici is rebuilt for each call from the report and its current language, so one test
  // can ask for both languages in turn.
  static std::string Rtf(void (RelazioneQOR::*capitolo)(), bool inglese) {
    // The theory recalls write through the report, as the driver sets them.
    return capitoli_prova::Rtf(
        [capitolo](RelazioneQOR& r) {
          r.teoria = RichiamiTeorici(&r, r.Inglese());
          (r.*capitolo)();
        },
        inglese);
  }

 private:
  CapitoliProgramma capitoli_;
  CapitoliRelazione* precedenti_ = nullptr;
  char separatore_ = '.';
};

// ---- identification and reference codes ----------------------------------------------------

TEST_F(Teoria, ReferenceCodesEndByEditionInEachLanguage) {
  struct Caso {
    int normativa;
    bool inglese;
    int par;  // "\par" from the first line to the end
    // Compared through Codificato, because these literals hold characters beyond ASCII, such as «
    // and ’, that must be matched in the report's own encoding.
    const char* fine;
  };
  // 18 common lines, 3 more under edition 2 and 2 (Italian) or 3 (English)
  // under edition 3; the Italian block ends with its own "\par ", some
  // English lines end with one.
  const Caso casi[] = {
      {0, false, 19,
       "\\par Istruzioni per l'applicazione delle Norme Tecniche per le costruzioni in zone sismiche di cui al D.M. 16 "
       "Gennaio 1996. \\par "},
      {1, true, 19,
       "\\par Instructions for the application of Technical Rules for buildings in seismic zones D.M. 16 January 1996. "
       "\\par "},
      {2, false, 22,
       "\\par - Circolare 617 del 02/02/2009\\par Istruzioni per l'applicazione delle Nuove Norme Tecniche per le "
       "Costruzioni di cui al D.M. 14 gennaio 2008.\\par "},
      {2, true, 23,
       "\\par - Circular 617 02/02/2009\\par Instructions for the application of «Technical rules for buildings» D.M. "
       "14 January 2008.\\par "},
      {3, false, 21,
       "Gennaio 1996. \\par Norme Tecniche per le Costruzioni 2018 (D.M. 17 Gennaio 2018).\\par - Circolare "
       "C.S.LL.PP. 21/01/2019 n.7 - Istruzioni per l’applicazione dell’Aggiornamento delle Norme tecniche per le "
       "costruzioni di cui al D.M. 17 gennaio 2018\\par "},
      {3, true, 23,
       "January 1996. \\par \\par - Technical rules for buildings 2018 (D.M. 17 January 2018).\\par - Circular "
       "C.S.LL.PP. 21/01/2019 n. 7\\par Instructions for the application of «Technical rules for buildings» D.M. 17 "
       "January 2018.\\par "},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(std::to_string(c.normativa) + (c.inglese ? " en" : " it"));
    Lavoro.normativa = c.normativa;
    // Switches off the project data block, which leaves the reference codes as the text under
    // test.
    Relazione.Intestazione = 0;
    // Calls the common entry point and not the Italian or English method, so the choice of
    // language is tested together with the text.
    const std::string rtf = capitoli_prova::Rtf([](RelazioneQOR& r) { r.StampaIntestazione(); }, c.inglese);
    EXPECT_TRUE(Contiene(rtf, c.inglese ? "Italian Reference regulations" : "Normative di riferimento"));
    // A match at the very end also proves that no line of a later edition follows the expected
    // one.
    EXPECT_TRUE(rtf.ends_with(Codificato(c.fine)));
    // The count starts at the first listed law, so paragraph marks of the heading don't enter it.
    // The assertion stops the test when the law is missing, since substr would throw on npos.
    const std::size_t inizio = rtf.find("\\par - L");
    ASSERT_NE(inizio, std::string::npos);
    // Example for edition 3 in English: 18 common lines, 3 added ones and 2 closing marks, one
    // after "January 1996." and one at the very end, give 23. In Italian 18 + 2 + 1 gives 21.
    EXPECT_EQ(Conta(rtf.substr(inizio), "\\par"), c.par);
  }
}

TEST_F(Teoria, TheCommonListStartsWithTheLawsOf1971And1974) {
  Relazione.Intestazione = 0;
  // One literal spans both laws, so a line slipped in between them, or a change of order, fails
  // the test.
  EXPECT_TRUE(Contiene(Rtf(&RelazioneQOR::StampaIntestazioneItaliana, false),
                       Codificato("\\par - Legge nr. 1086 del 05/11/1971.\\par  Norme per la disciplina delle opere in "
                                  "conglomerato cementizio, normale e precompresso ed a struttura metallica.\\par - "
                                  "Legge nr. 64 del 02/02/1974.")));
  // The English assertion pins two neighbouring entries that share the date 16 January 1996, the
  // end of the first and the start of the second.
  EXPECT_TRUE(Contiene(Rtf(&RelazioneQOR::StampaIntestazioneInglese, true),
                       "\\par - D.M. 16 January 1996\\par Technical rules relating to 'General criteria for safety "
                       "checks of buildings, loads and overloads'. \\par - D.M. 16 January 1996"));
}

TEST_F(Teoria, ProjectTextsAreWrittenWholeAndEscaped) {
  DatiGenerali.progetto = "Paratia di via Emilia 1234567890";
  // The text has 32 characters, so the cut to 31 drops the final 0 and the report must end the
  // name with 123456789. A report that shortened the name further would fail.
  DatiGenerali.progetto.resize(31);
  // An empty text keeps its row: the label and the tab are still expected, followed directly by
  // the next paragraph.
  DatiGenerali.ditta = "";
  // Braces and the backslash are RTF syntax. Written bare they would open or close groups or start
  // a control word, so each is expected behind a backslash, and # as the hex escape \'23.
  DatiGenerali.comune = "a{b}c\\d#e";
  DatiGenerali.progettista = "Ing. Rossi";
  DatiGenerali.direttoreLavori = "Geom. Bianchi";
  DatiGenerali.impresa = "Forlì scavi";
  // Without the reference codes the project block is followed directly by the end of the text. The
  // Italian literal therefore has one \par more than the English one, the closing mark of the
  // Italian block.
  Relazione.Normative = 0;
  const std::string it = Rtf(&RelazioneQOR::StampaIntestazioneItaliana, false);
  EXPECT_TRUE(Contiene(it, Codificato("\\par Progetto:\\tab Paratia di via Emilia 123456789\\par Ditta:\\tab \\par "
                                      "Comune:\\tab a\\{b\\}c\\\\d\\'23e\\par Progettista:\\tab Ing. Rossi\\par "
                                      "Direttore dei Lavori:\\tab Geom. Bianchi\\par Impresa:\\tab Forlì scavi\\par }"
                                      "\\par \\par ")));
  // Tab stops are in twips, about 56.7 to the millimetre: 30 x 56.7 = 1701.
  EXPECT_TRUE(Contiene(it, "\\tx1701"));  // one left stop at 30 mm
  const std::string en = Rtf(&RelazioneQOR::StampaIntestazioneInglese, true);
  // The accented letter is given here as its single byte, 0xEC, without Codificato. The space
  // after it also ends the hex escape, which would otherwise take in further hex digits.
  EXPECT_TRUE(Contiene(en, "\\par Company:\\tab \\par Town:\\tab a\\{b\\}c\\\\d\\'23e\\par Designer:\\tab Ing. Rossi"
                           "\\par Director of Works:\\tab Geom. Bianchi\\par Firm:\\tab Forl\xEC scavi\\par }\\par "));
  // \tqr makes the stop that follows it right-aligned. 5 x 56.7 = 283.5 is expected as 284, while
  // the exact 1440 / 25.4 twips a millimetre would give 283.46 and round to 283.
  EXPECT_TRUE(Contiene(en, "\\tqr\\tx284"));  // one right stop at 5 mm
  EXPECT_TRUE(NonContiene(en, "Normative"));
}

TEST_F(Teoria, BothSwitchesOffLeaveOnlyTheItalianClosingPar) {
  Relazione.Intestazione = 0;
  Relazione.Normative = 0;
  // Compared for equality, so a stray space or an empty group left by a switched-off block would
  // fail as well.
  EXPECT_EQ(Rtf(&RelazioneQOR::StampaIntestazioneItaliana, false), "\\par ");
  EXPECT_EQ(Rtf(&RelazioneQOR::StampaIntestazioneInglese, true), "");
}

// ---- theory ---------------------------------------------------------------------------------

TEST_F(Teoria, TheSeismicIncrementSentenceFollowsEditionAndShape) {
  struct Caso {
    int normativa;
    int forma;
    const char* it;
    const char* en;
  };
  // Editions 0 and 1 are given different shapes and expect the same 2/3. In the rows for editions
  // 2 and 3 the shape decides: 1 gives the triangle and 1/3, 0 the rectangle and 1/2.
  const Caso casi[] = {
      {0, 0, "2/3 dell'altezza della parete stessa (diagramma triangolare con vertice in basso).",
       "2/3 of the height of the same wall (triangular diagram with low vertex)."},
      {1, 1, "2/3 dell'altezza", "2/3 of the height"},
      {2, 1, "1/3 dell'altezza della parete stessa (diagramma triangolare con vertice in alto).",
       "1/3 of the height of the same wall (triangular diagram with high vertex)."},
      {3, 0, "1/2 dell'altezza della parete stessa (diagramma rettangolare).",
       "1/2 of the height of the same wall (rectangular diagram)."},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.normativa);
    Lavoro.normativa = c.normativa;
    OpzioniSisma[1].FormaIncremento = c.forma;
    const std::string it = Rtf(&RelazioneQOR::StampaRichiamiTeoriciItaliani, false);
    EXPECT_TRUE(Contiene(it, Codificato(std::string("\\par L'incremento di spinta viene applicato a ") + c.it)));
    // The searched words are common to the Italian variants, so a count of 1 shows that no second
    // variant was printed beside the expected one.
    EXPECT_EQ(Conta(it, "incremento di spinta viene applicato"), 1);
    EXPECT_TRUE(Contiene(Rtf(&RelazioneQOR::StampaRichiamiTeoriciInglese, true),
                         std::string("\\par Thrust increase is applied at ") + c.en));
  }
}

TEST_F(Teoria, WaterAndAnchorSectionsFollowTheProject) {
  struct Caso {
    const char* nome;
    // The water and anchor values are both project input and expected number of sections, so they
    // must stay 0 or 1.
    int falda;
    int regime;
    int tiranti;
    int idrodinamiche;  // the two hydrodynamic formulas
  };
  // The dry case keeps regime 1 on purpose of the check: without water the regime must not bring
  // in the hydrodynamic formulas.
  const Caso casi[] = {{"dry, no anchors", 0, 1, 0, 0},
                       {"hydrostatic, anchors", 1, 0, 1, 0},
                       {"hydrodynamic", 1, 1, 0, 2}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    Lavoro.falda = c.falda;
    Falda.tipoFalda = c.regime;
    FileTiranti.SetCount(c.tiranti);
    for (bool inglese : {false, true}) {
      const std::string rtf = Rtf(
          inglese ? &RelazioneQOR::StampaRichiamiTeoriciInglese : &RelazioneQOR::StampaRichiamiTeoriciItaliani, inglese);
      EXPECT_EQ(Conta(rtf, inglese ? "Thrust in the presence of water" : "Spinta in presenza di falda"), c.falda);
      EXPECT_EQ(Conta(rtf, Codificato(" γ{\\sub w} x h ")), c.falda);
      // The (1-i) and (1+i) formulas are counted together. Each is expected once in the
      // hydrodynamic case, which makes 2, and neither under a hydrostatic regime.
      EXPECT_EQ(Conta(rtf, Codificato("γ{\\sub w} x h{\\sub m} x (1-i) ")) +
                    Conta(rtf, Codificato("γ{\\sub w} x h{\\sub v} x (1+i).\\par ")),
                c.idrodinamiche);
      // The braces around the title match it only as a heading between two RTF groups, so the same
      // word in running text isn't counted.
      EXPECT_EQ(Conta(rtf, inglese ? "}Anchors{" : "}Tiranti di ancoraggio{"), c.tiranti);
      // In RTF \f1 selects font 1 of the font table. The recalls must print their Greek letters
      // without switching to it.
      EXPECT_TRUE(NonContiene(rtf, "\\f1 "));
    }
  }
}

// Stored steps of the given count, all of one kind.
void Passi(int n) {
  // Replaces whatever steps an earlier case left with n default ones. The count in
  // RisultatiAnalisi is set beside it because the two must agree.
  PassiAnalisi.assign(std::size_t(n), PASSO_ANALISI());
  RisultatiAnalisi.NumeroPassi = n;
}

TEST_F(Teoria, TheStageChapterNeedsStepsAndItsTensioningParagraphsActiveAnchors) {
  // An anchor row refers to its type by index: 0 is the passive type here and 1 the active one,
  // which is what tipoTirante holds in the cases.
  TipiTiranti.SetCount(2);
  TipiTiranti[0].tipo = TIRANTE_PASSIVO_TONDINI;
  TipiTiranti[1].tipo = TIRANTE_ATTIVO_TREFOLI;
  struct Caso {
    const char* nome;
    int passi;
    int tipoTirante;  // -1: no anchor row
    int fasi;
    int tesatura;
  };
  // The first case has an active anchor but a single step, so the tensioning paragraph must stay
  // out together with its chapter.
  const Caso casi[] = {{"one step", 1, 1, 0, 0},
                       {"steps, passive anchors", 4, 0, 1, 0},
                       {"steps, active anchors", 4, 1, 1, 1},
                       {"steps, no anchors", 2, -1, 1, 0}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    Passi(c.passi);
    FileTiranti.SetCount(c.tipoTirante < 0 ? 0 : 1);
    // With -1 the table has just been emptied, so there is no row 0 to write to.
    if (c.tipoTirante >= 0) FileTiranti[0].tipo = c.tipoTirante;
    const std::string it = Rtf(&RelazioneQOR::StampaElementiFinitiItaliani, false);
    EXPECT_EQ(Conta(it, "}Analisi per fasi di scavo{"), c.fasi);
    EXPECT_EQ(Conta(it, "I tiranti attivi possono essere tesati"), c.tesatura);
    EXPECT_EQ(Conta(it, "'direttamente'"), c.fasi);
    const std::string en = Rtf(&RelazioneQOR::StampaElementiFinitiInglese, true);
    EXPECT_EQ(Conta(en, "}Stages of construction analysis{"), c.fasi);
    EXPECT_EQ(Conta(en, "Active anchors can be tensioned"), c.tesatura);
  }
}

TEST_F(Teoria, TheElementLengthIsWrittenWithoutDecimals) {
  // 7.6 tells rounding from truncation: the text must say 8, where cutting the decimals would give
  // 7.
  OpzioniAvanzate.lunghezzaElemento = 7.6;
  const std::string it = Rtf(&RelazioneQOR::StampaElementiFinitiItaliani, false);
  EXPECT_TRUE(Contiene(it, Codificato(" pari a circa 8 centimetri e più o meno costante per tutti gli elementi.")));
  EXPECT_TRUE(Contiene(it, " visto sopra, pari a circa 8 centimetri."));
  EXPECT_TRUE(Contiene(it, Codificato(" (peraltro disponibile nel programma {\\b {\\i QOR}}). Ma si intuisce che")));
  const std::string en = Rtf(&RelazioneQOR::StampaElementiFinitiInglese, true);
  EXPECT_TRUE(Contiene(en, "\\par The wall is subdivided into elements of about 8 cm in length."));
  // The runs of spaces and the \line breaks lay the formula out as a fraction over three lines, so
  // the literal fixes them exactly.
  EXPECT_TRUE(Contiene(en, Codificato("\\line                     k Δ{\\sub m} \\line A{\\sub m}=10000 x \\line     "
                                      "                E{\\sub m}\\line ")));
}

TEST_F(Teoria, TheStabilityFactorAndGridComeFromTheProjectInBothLanguages) {
  struct Caso {
    const char* nome;
    int normativa;
    int maglia;
    int metodo;
    double fsStatico;
    const char* fattore;
  };
  // Code edition 3 asks for its partial factor, the older ones for the
  // global factor of the analysis options.
  const Caso casi[] = {{"edition 3", 3, 8, 0, 1.3, "1.10"},
                       {"edition 1", 1, 12, 1, 1.4, "1.40"}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    Lavoro.normativa = c.normativa;
    // Returns the partial factors to their static defaults, on which the expected 1.10 rests.
    CoeffParziali[0].SetDefaultsStatici();
    OpzioniAnalisi.puntiMaglia = c.maglia;
    OpzioniAnalisi.metodoStabilita = c.metodo;
    OpzioniAnalisi.fsStatico = c.fsStatico;
    const std::string it = Rtf(&RelazioneQOR::StampaTeoriaStabilitaItaliana, false);
    EXPECT_TRUE(Contiene(it, std::string("di sicurezza non inferiore a ") + c.fattore + ".\\par "));
    const std::string griglia = std::to_string(c.maglia) + "x" + std::to_string(c.maglia);
    // The literal stops before the accented letter, so it needs no conversion.
    EXPECT_TRUE(Contiene(it, "di centri di dimensioni " + griglia + " posta in prossimit"));
    const std::string en = Rtf(&RelazioneQOR::StampaTeoriaStabilitaInglese, true);
    EXPECT_TRUE(Contiene(en, std::string("safety coefficient higher than ") + c.fattore + "."));
    EXPECT_TRUE(Contiene(en, "grid of " + griglia + " centres"));
    // The recalls of both methods stay in Italian in an English report, so the same phrases are
    // searched in both texts. Method 0 must print Fellenius once and no Bishop, method 1 the
    // reverse, with Bishop's name allowed more than once.
    for (const std::string* t : {&it, &en}) {
      EXPECT_EQ(Conta(*t, "fornito da Fellenius"), c.metodo == 0 ? 1 : 0);
      EXPECT_EQ(Conta(*t, "metodo di Bishop") > 0, c.metodo == 1);
    }
  }
}

TEST_F(Teoria, HydraulicTheoryOnlyWhereHydraulicResultsCanExist) {
  struct Caso {
    const char* nome;
    int problema;
    int verifiche;
    bool scritta;
  };
  const Caso casi[] = {{"check, hydraulic checks on", 1, 1, true},
                       {"check, hydraulic checks off", 1, 0, false},
                       {"design", 0, 1, false}};
  // Water is present in every case, so an empty chapter can only be due to the problem type or to
  // the switch for the checks.
  Lavoro.falda = 1;
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    Lavoro.tipoProblema = c.problema;
    OpzioniIdrauliche.verificheIdrauliche = c.verifiche;
    // One method serves both languages here, and the report's language flag alone selects the
    // text.
    const std::string it = Rtf(&RelazioneQOR::StampaTeoriaSifonamento, false);
    const std::string en = Rtf(&RelazioneQOR::StampaTeoriaSifonamento, true);
    if (!c.scritta) {
      EXPECT_EQ(it, "");
      EXPECT_EQ(en, "");
      continue;
    }
    EXPECT_TRUE(Contiene(it, "}Verifica a sifonamento{"));
    EXPECT_TRUE(Contiene(it, Codificato(" i{\\sub C} = γ{\\sub m} / γ{\\sub w}\\par ")));
    EXPECT_TRUE(Contiene(it, Codificato(" i{\\sub E} = ΔH / L\\par ")));
    EXPECT_TRUE(Contiene(it, " FS{\\sub SCAVO} = W / U\\par "));
    EXPECT_TRUE(Contiene(en, "{\\b Quick condition}\\par"));
    // The first space only ends the control word \b, while the second belongs to the printed
    // title.
    EXPECT_TRUE(Contiene(en, "{\\b  Excavation heave verification}\\par"));
    EXPECT_TRUE(Contiene(en, " FS{\\sub EXCAVATION} = W / U\\par "));
    EXPECT_TRUE(NonContiene(en, "Verifica a sifonamento"));
  }
}

}  // namespace test_qorrel_teoria

namespace test_qorrel_teoria {

// The driver writes the finite-element chapter for a check only, and the
// program's chapters add the stage chapter only with more than one step.
TEST_F(Teoria, TheFullReportsTheoryFollowsProblemAndSteps) {
  struct Caso {
    const char* nome;
    int problema;
    int passi;
    int elementi, fasi;
  };
  // The design case has three steps and still expects no stage chapter, because that chapter comes
  // only with the finite-element one.
  const Caso casi[] = {{"design", 0, 3, 0, 0}, {"check, one step", 1, 1, 1, 0}, {"check, three steps", 1, 3, 1, 1}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    Lavoro.tipoProblema = c.problema;
    Passi(c.passi);
    Relazione.DatiProblema = 0;
    // Goes through the whole report, so the driver's own choice of chapters is tested, which the
    // calls to single chapters bypass.
    const std::string rtf = capitoli_prova::RelazioneCompleta(false);
    EXPECT_EQ(Conta(rtf, "}Analisi ad elementi finiti{"), c.elementi);
    EXPECT_EQ(Conta(rtf, "}Analisi per fasi di scavo{"), c.fasi);
    // The stability chapter and the heading of the recalls are expected once in every case,
    // whatever the problem type and the number of steps.
    EXPECT_EQ(Conta(rtf, "}Verifica alla stabilit"), 1);
    EXPECT_EQ(Conta(rtf, "}Richiami teorici{"), 1);
  }
}

}  // namespace test_qorrel_teoria
