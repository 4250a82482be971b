// The seismic options: the coefficients derived while the user edits,
// checked against hand-worked values; the code's checks on acceptance; the
// import of the site file; what the command announces.

#include <QLabel>
#include <QPushButton>
#include <cmath>
#include <filesystem>

#include "app/Comandi.h"
#include "controls/Radiog.h"
#include "controls/Zucheck.h"
#include "controls/Zucombo.h"
#include "controls/Zuedit.h"
#include "dialogs/input/U_frmlocalitasisma.h"
#include "dialogs/lists/ParametriSisma.h"
#include "model/Dati.h"
#include "model/OpzioniAnalisi.h"
#include "model/Sisma.h"
#include "model/StatoModello.h"
#include "model/U_quaketab.h"
#include "model/U_statusfile.h"
#include "model/NuovoLavoro.h"
#include "model/Zu_files.h"
#include "tests/dialogs/lists/OpzioniDiProva.h"
#include "tests/fixture/ProgettoDiProva.h"

namespace test_U_frmopzsisma {

// Checks the seismic options at two levels: the conversion and period functions called directly,
// and the dialog played through its command. The dialog recomputes the derived coefficients in the
// model while the user edits, so scripts read them through S() between two steps. Acceptance may
// correct a value and stay open, ask a question, or close; cancelling restores the record as it
// was. The last tests work in a temporary job folder, where they save and reopen a project and
// import a site file.
constexpr double kTol = 1e-9;

// Must stay above the fixture of the same name: from there on, OpzioniSisma means the class in
// this namespace, and the global array has to be written ::OpzioniSisma.
OPZIONI_SISMA& S() { return OpzioniSisma[1]; }

class OpzioniSisma : public opzioni::OpzioniTest {
 protected:
  // Turns the command's true and false into mrOk and 0, the results the scripts work with.
  int Sisma(const std::function<int(TZUForm&)>& gioca) {
    return Gioca([] { return EseguiComando(Comando::ImpostaAnalisiSismica) ? mrOk : 0; }, gioca);
  }
  // ag 25 % of g and F0 2.4 at SLU (F0 ag / g = 0.6), 10 % and 2.5 at SLE (0.25).
  static void Spettro() {
    S().AgSLU = 25;
    S().F0SLU = 2.4;
    S().AgSLE = 10;
    S().F0SLE = 2.5;
  }
  static QString Testo(TZUForm& f, const char* label) { return f.Control<QLabel>(label)->text(); }
};

TEST(ParametriSisma, CcAndTcOfSubsoilCAtAReferencePeriodOf0_3) {
  OPZIONI_SISMA s;
  s.Sottosuolo = SOTTOSUOLO_C;
  s.TcSLU = 0.3;
  s.TcSLE = 0.3;
  // The periods are brought up to date before they are read. For subsoil C, 1.05 x 0.3^-0.33 =
  // 1.56221, and 0.3 x 1.56221 gives the 0.46866 expected for Tc.
  AggiornaPeriodi(s);
  EXPECT_NEAR(CcSLU(s), 1.56221, 1e-5);
  EXPECT_NEAR(TcSLU(s), 0.46866, 1e-5);
  EXPECT_NEAR(CcSLE(s), 1.56221, 1e-5);
  struct Caso {
    std::int32_t sottosuolo;
    double cc;
  } casi[] = {{SOTTOSUOLO_A, 1.0}, {SOTTOSUOLO_B, 1.10 * std::pow(0.3, -0.2)}, {SOTTOSUOLO_D, 1.25 / std::sqrt(0.3)},
              {SOTTOSUOLO_E, 1.15 * std::pow(0.3, -0.4)}, {SOTTOSUOLO_NESSUNO, 1.0}};
  // Subsoil A and no subsoil at all both leave the period as it is, with a factor of 1.
  for (const Caso& c : casi) EXPECT_NEAR(CoefficienteCc(c.sottosuolo, 0.3), c.cc, kTol) << c.sottosuolo;
}

// Every ag the conversions may meet comes back within the tolerance, and a
// real change of a hundredth is seen.
TEST(ParametriSisma, TheAgRoundTripIsNoChangeAndARealOneIs) {
  for (int i = 0; i < 200; ++i) {
    OPZIONI_SISMA a;
    a.AgSLU = 0.37 * i + 0.013 * (i % 7);
    a.AgSLE = 0.11 * i + 0.0071;
    a.AgSLUms = AgMs(a.AgSLU);
    a.AgSLEms = AgMs(a.AgSLE);
    OPZIONI_SISMA b = a;
    // Percent of g goes to m/s² and back, which may change the last bits of the number. The
    // comparison must take that as equal, or simply opening the dialog would count as an edit.
    b.AgSLUms = AgMs(a.AgSLU);
    b.AgSLU = AgPercento(b.AgSLUms);
    b.AgSLE = AgPercento(AgMs(a.AgSLE));
    EXPECT_TRUE(StessiParametriSisma(a, b)) << i;
    b.AgSLE += 0.01;
    EXPECT_FALSE(StessiParametriSisma(a, b)) << i;
  }
  // The tolerance belongs to ag alone; a displacement of 0.01 against the default is already a
  // change.
  OPZIONI_SISMA a, b;
  b.Us = 0.01;
  EXPECT_FALSE(StessiParametriSisma(a, b)) << "any other field compares exactly";
}

TEST_F(OpzioniSisma, SubsoilSetsSsOfBothLimitStatesAndThePeriods) {
  struct Caso {
    std::int32_t sottosuolo;
    double ssSLU;  // a - b 0.6 within its bounds
    // Worked for B: 1.4 - 0.4 x 0.6 = 1.16 at SLU, while at SLE 1.4 - 0.4 x 0.25 = 1.3 is cut to
    // the upper bound of 1.2. C comes up again at the end because the period and Kh checks after
    // the loop need it as the last choice.
    double ssSLE;  // a - b 0.25
  } casi[] = {{SOTTOSUOLO_A, 1.0, 1.0},   {SOTTOSUOLO_B, 1.16, 1.2}, {SOTTOSUOLO_C, 1.34, 1.5},
              {SOTTOSUOLO_D, 1.5, 1.8},   {SOTTOSUOLO_E, 1.34, 1.6}, {SOTTOSUOLO_C, 1.34, 1.5}};
  Spettro();
  S().TcSLU = 0.3;
  Sisma([&](TZUForm& f) {
    for (const Caso& c : casi) {
      kit::PickItem(f.Combo("CbSottosuolo"), c.sottosuolo);
      EXPECT_NEAR(S().SsSLU, c.ssSLU, kTol) << c.sottosuolo;
      EXPECT_NEAR(S().SsSLE, c.ssSLE, kTol) << c.sottosuolo;
      EXPECT_EQ(f.Edit("EdSsSLE")->text(), QString::number(c.ssSLE, 'f', 3)) << c.sottosuolo;
    }
    EXPECT_NEAR(CcSLU(S()), 1.56221, 1e-5);
    EXPECT_NEAR(TcSLU(S()), 0.46866, 1e-5);
    // 25 x 1.34, alpha and beta 1.
    EXPECT_TRUE(Testo(f, "LbKh").contains("SLU  33.500")) << Testo(f, "LbKh").toStdString();
    return kit::PressCancel(f);
  });
}

TEST_F(OpzioniSisma, F0MovesSsOfItsLimitState) {
  Spettro();
  S().Sottosuolo = SOTTOSUOLO_C;
  Sisma([&](TZUForm& f) {
    // With ag at 25 %, F0 = 2 makes the product 0.5. At SLE, with 10 %, it is 0.2, and 1.58 is cut
    // to 1.5.
    opzioni::Scrivi(f, "EdF0SLU", "2");
    EXPECT_NEAR(S().SsSLU, 1.4, kTol) << "1.7 - 0.6 x 0.5";
    opzioni::Scrivi(f, "EdF0SLE", "2");
    EXPECT_NEAR(S().SsSLE, 1.5, kTol) << "1.7 - 0.6 x 0.2, at most 1.5";
    EXPECT_EQ(f.Edit("EdSsSLU")->text(), "1.400");
    return kit::PressCancel(f);
  });
}

TEST_F(OpzioniSisma, AlphaByHeightForSubsoilsCAndD) {
  struct Caso {
    std::int32_t sottosuolo;
    double h;
    // Alpha falls in a straight line with the height, down to 0.3. For C it is 1 - 0.7 x (H - 8) /
    // 32, so 10 m gives 0.95625 and 20 m gives 0.7375; for D it is 1 - 0.7 x (H - 4) / 16, so 10 m
    // gives 0.7375.
    double alfa;
  } casi[] = {{SOTTOSUOLO_C, 10, 0.95625}, {SOTTOSUOLO_C, 20, 0.7375}, {SOTTOSUOLO_C, 45, 0.3},
              {SOTTOSUOLO_D, 10, 0.7375},  {SOTTOSUOLO_D, 20, 0.3},    {SOTTOSUOLO_D, 45, 0.3}};
  // Goes with altezzaTotale below, the height from which the button derives alpha in this kind of
  // problem.
  Lavoro.tipoProblema = PROBLEMA_VERIFICA;
  for (const Caso& c : casi) {
    Dimensioni.altezzaTotale = c.h;
    S().Sottosuolo = c.sottosuolo;
    Sisma([&](TZUForm& f) {
      kit::Click(f.Button("Button1"));
      EXPECT_NEAR(S().Alfa, c.alfa, kTol) << c.sottosuolo << " H " << c.h;
      return kit::PressCancel(f);
    });
  }
}

TEST_F(OpzioniSisma, BetaByTheCurveAndBy2018sFormula) {
  struct Caso {
    std::int32_t normativa;
    double us;
    // On the 2008 curve no displacement means no reduction, and beta falls to 0.26 at 0.26 m. At 1
    // m it is 1 again and does not stay at the lowest value. Under 2018 a tiny displacement also
    // gives 1.
    double beta;
  } casi[] = {
      {NORMATIVA_NTC2008, 0, 1.0},        {NORMATIVA_NTC2008, 0.005, 0.81},
      {NORMATIVA_NTC2008, 0.2, 0.29},     {NORMATIVA_NTC2008, 0.26, 0.26},
      {NORMATIVA_NTC2008, 1.0, 1.0},      {NORMATIVA_NTC2018, 0.05, 0.6121148},
      {NORMATIVA_NTC2018, 0.0004, 1.0},
  };
  for (const Caso& c : casi) {
    Lavoro.normativa = c.normativa;
    S().Us = c.us;
    Sisma([&](TZUForm& f) {
      kit::Click(f.Button("Button4"));
      // The tolerance is wider than kTol because the 2018 value is written with seven decimals.
      EXPECT_NEAR(S().Beta, c.beta, 1e-7) << c.normativa << " Us " << c.us;
      return kit::PressCancel(f);
    });
  }
}

TEST_F(OpzioniSisma, UsOverHalfAPercentOfTheHeightIsCutOnAcceptance) {
  Lavoro.tipoProblema = PROBLEMA_VERIFICA;
  Dimensioni.altezzaTotale = 10;
  // The limit is 0.005 x 10 m = 0.05 m. Accepting with 0.08 cuts the value to 0.05, tells the user
  // and keeps the dialog open, so the cut can be seen before it is accepted.
  S().Us = 0.08;
  Sisma([&](TZUForm& f) {
    EXPECT_EQ(kit::PressAccept(f), 0);
    EXPECT_NEAR(S().Us, 0.05, kTol);
    EXPECT_EQ(f.Edit("EdUs")->text(), "0.050");
    EXPECT_NE(Messaggi().back().find("0.005*H"), std::string::npos);
    return kit::PressCancel(f);
  });
  EXPECT_EQ(S().Us, 0.08) << "cancelled";
  // The button puts in the limit itself, so it also raises a value that was below it.
  S().Us = 0.01;
  Sisma([&](TZUForm& f) {
    kit::Click(f.Button("Button2"));
    EXPECT_NEAR(S().Us, 0.05, kTol);
    return kit::PressCancel(f);
  });
}

TEST_F(OpzioniSisma, OldCodesKeepOnlyTheIntensityAndShowItAsEveryKh) {
  Lavoro.normativa = NORMATIVA_DM88_SL;
  // Only the intensity counts under this code: the 9 appears for both limit states in both labels,
  // and the fields of the newer codes are off.
  S().IntensitaDM = 9;
  Sisma([&](TZUForm& f) {
    kit::Screenshot(f, "U_frmopzsisma_dm96_it");
    EXPECT_FALSE(f.Edit("EdAgSLU")->isEnabled());
    EXPECT_FALSE(f.Combo("CbSottosuolo")->isEnabled());
    EXPECT_FALSE(f.Button("Button5")->isEnabled());
    EXPECT_TRUE(f.Edit("EdIntensita")->isEnabled());
    EXPECT_TRUE(f.Radio("RgInfluenza")->isEnabled());
    for (const char* kh : {"LbKh", "LbKhStab"})
      EXPECT_TRUE(Testo(f, kh).endsWith("SLU  9.000   SLE  9.000")) << kh;
    return kit::PressCancel(f);
  });
}

// Each row: what the model holds, what the user answers, and whether the
// dialog closes and what the message says.
TEST_F(OpzioniSisma, AcceptanceChecks) {
  struct Caso {
    const char* nome;
    std::function<void()> prepara;
    std::function<void(TZUForm&)> gioca;
    bool chiude;
    const char* messaggio;  // the start of the last message
    int risposta = IDYES;
    // This also decides whether an answer is queued: a case that leaves it empty gets the answer
    // the services give by default.
    std::function<bool()> poi;  // what the model holds afterwards
  } casi[] = {
      {"a check's beta off the code's, recomputed",
       [] {
         Lavoro.tipoProblema = PROBLEMA_VERIFICA;
         S().Beta = 0.5;
       },
       {}, true, "Il valore del coefficiente di riduzione sismica beta", IDYES, [] { return S().Beta == 1.0; }},
      {"a check's beta off the code's, kept",
       [] {
         Lavoro.tipoProblema = PROBLEMA_VERIFICA;
         S().Beta = 0.5;
       },
       {}, true, "Il valore del coefficiente di riduzione sismica beta", IDNO, [] { return S().Beta == 0.5; }},
      {"SLE above SLU", [] { S().AgSLE = 5; }, {}, false, "Il coefficiente di intensità sismica SLE"},
      {"St off its topography, recomputed",
       [] {}, [](TZUForm& f) {
         kit::PickItem(f.Combo("CbTopografia"), 2);
         EXPECT_EQ(S().St, 1.2);
         opzioni::Scrivi(f, "EdSt", "1.3");
       },
       false, "Il valore del coeff. topografico St"},
      {"Ss of SLE off the code's", [] { S().SsSLE = 1.1; }, {}, false, "Il valore del coeff. stratigrafico Ss(SLE)"},
      {"vertical only in stability without its ratio", [] { S().VerticaleSoloStabilita = 1; }, {}, false,
       "E' stato impostato il sisma verticale"},
      {"subsoil E without a curve",
       [] {}, [](TZUForm& f) {
         kit::PickItem(f.Combo("CbSottosuolo"), SOTTOSUOLO_E);
         EXPECT_TRUE(f.Radio("RadioG1")->isEnabled());
       },
       false, "Per un sottosuolo di tipo E"},
      {"influence on both thrusts",
       [] {}, [](TZUForm& f) {
         kit::ChooseItem(f.Radio("RgInfluenza"), 1);
         EXPECT_FALSE(f.Radio("RgForma")->isEnabled());
         EXPECT_EQ(S().FormaIncremento, 1);
       },
       true, nullptr},
  };
  for (const Caso& c : casi) {
    // Each case starts from a new job, so that what one case sets cannot trigger the checks of the
    // next.
    RipristinaModello();
    InitNuovoLavoro();
    c.prepara();
    // The last message counts for a case only if the total has grown. The same test guards back(),
    // which must not be called on an empty list.
    const std::size_t prima = ui.Messages().size();
    Sisma([&](TZUForm& f) {
      if (c.gioca) c.gioca(f);
      if (c.poi) ui.QueueAnswer(c.risposta);
      const int chiuso = kit::PressAccept(f);
      EXPECT_EQ(chiuso == mrOk, c.chiude) << c.nome;
      if (c.messaggio) {
        EXPECT_GT(ui.Messages().size(), prima) << c.nome;
        if (ui.Messages().size() > prima) {
          EXPECT_EQ(Messaggi().back().rfind(c.messaggio, 0), 0u) << c.nome;
        }
      }
      // A refused acceptance leaves the dialog open, so the script has to cancel it for the
      // command to return.
      return chiuso ? chiuso : kit::PressCancel(f);
    });
    if (c.poi) {
      EXPECT_TRUE(c.poi()) << c.nome;
    }
    // Topography 2 sets St to 1.2, the user types 1.3, and the refused acceptance puts 1.2 back.
    // The cancel then has to go further back, to the 1.0 held before the dialog opened.
    if (std::string(c.nome).rfind("St off", 0) == 0) {
      EXPECT_EQ(S().St, 1.0) << "cancelled after Yes put 1.2 back";
    }
  }
}

TEST_F(OpzioniSisma, AnsweringYesToTheStQuestionPutsTheCodesValueAndStays) {
  Sisma([&](TZUForm& f) {
    kit::PickItem(f.Combo("CbTopografia"), 2);
    opzioni::Scrivi(f, "EdSt", "1.3");
    // Yes takes the code's value and returns to the dialog, so PressAccept gives 0 and the user
    // can look at the corrected field.
    ui.QueueAnswer(IDYES);
    EXPECT_EQ(kit::PressAccept(f), 0);
    EXPECT_EQ(S().St, 1.2);
    EXPECT_EQ(f.Edit("EdSt")->text(), "1.20");
    // The same question answered No lets the typed 1.3 through, and that value is kept and
    // announced.
    ui.QueueAnswer(IDNO);
    opzioni::Scrivi(f, "EdSt", "1.3");
    EXPECT_EQ(kit::PressAccept(f), mrOk) << "No goes on";
    return f.result();
  });
  EXPECT_EQ(S().St, 1.3);
  EXPECT_EQ(main.kinds, std::vector<int>{kDataChangeAll});
}

TEST_F(OpzioniSisma, UntouchedAcceptanceSendsNothingForAnyAg) {
  for (int i = 0; i < 200; ++i) {
    // The steps give values with no short decimal form, so a conversion between the units that
    // loses a bit has many chances to show.
    S().AgSLU = 0.173 * i + 0.0037 * (i % 11);
    S().AgSLE = S().AgSLU * 0.4;
    // Both units are set from the same ag, and Ss is then computed from it. The record is
    // therefore consistent before the dialog opens, and any difference afterwards comes from the
    // dialog.
    S().AgSLUms = AgMs(S().AgSLU);
    S().AgSLEms = AgMs(S().AgSLE);
    S().CalcolaSs(1);
    S().CalcolaSs(0);
    const OPZIONI_SISMA prima = S();
    Sisma([&](TZUForm& f) { return kit::PressAccept(f); });
    // The loop stops at the first ag that fails, since each pass runs a whole dialog and the
    // notices are never cleared in between.
    ASSERT_TRUE(main.kinds.empty()) << "ag " << prima.AgSLU;
    ASSERT_TRUE(S() == prima) << "ag " << prima.AgSLU << ": the record is the one kept, bit for bit";
  }
}

// The job folder holds what the test writes there.
class ConCartella : public OpzioniSisma {
 protected:
  void SetUp() override {
    // The base goes first, and then the job folder is set. The Job directory is made by hand
    // because the site file is written inside it.
    OpzioniSisma::SetUp();
    CartellaLavoro.SetCartellaLavoro(tmp_ / "Job.zuq");
    std::filesystem::create_directory(tmp_.Path() / "Job");
  }
  void TearDown() override {
    // The global job folder is reset while the temporary one still exists: tmp_ is a member, so it
    // is destroyed only after TearDown has run.
    CartellaLavoro.SetCartellaLavoro("");
    OpzioniSisma::TearDown();
  }
  TempFolder tmp_;
};

// What the user sets in the dialog is the project's: saved and opened again
// it comes back field by field, with the rest of the model, and the built-in
// defaults the dialog does not touch stay the defaults.
TEST_F(ConCartella, WhatTheDialogSetsIsSavedAndOpenedAgain) {
  Lavoro.normativa = NORMATIVA_NTC2018;
  Sisma([&](TZUForm& f) {
    opzioni::Scrivi(f, "EdAgSLU", "2.2");
    opzioni::Scrivi(f, "EdAgSLE", "0.9");
    opzioni::Scrivi(f, "EdF0SLU", "2.55");
    opzioni::Scrivi(f, "EdTcSLU", "0.31");
    kit::PickItem(f.Combo("CbSottosuolo"), SOTTOSUOLO_C);
    kit::PickItem(f.Combo("CbTopografia"), 1);
    opzioni::Scrivi(f, "EdUs", "0.02");
    // Beta is derived from Us, so the button is pressed after Us is typed.
    kit::Click(f.Button("Button4"));
    // The ratio is given because vertical motion limited to stability is refused on acceptance
    // without it.
    opzioni::Scrivi(f, "EdRapportoVH", "0.5");
    kit::Click(f.Check("CbVerticale"));
    kit::ChooseItem(f.Radio("RgForma"), 0);
    opzioni::Scrivi(f, "EdBetaSSLU", "0.31");
    return kit::PressAccept(f);
  });
  // With no message at all, acceptance corrected nothing and asked nothing, so the record holds
  // what the script chose.
  ASSERT_EQ(Messaggi(), std::vector<std::string>{});
  const OPZIONI_SISMA scelto = S();
  // Under this code the ag field is in m/s², so the typed 2.2 must arrive there exactly and not
  // through the percentage.
  ASSERT_EQ(scelto.AgSLUms, 2.2);
  ASSERT_EQ(scelto.Sottosuolo, SOTTOSUOLO_C);
  ASSERT_EQ(scelto.VerticaleSoloStabilita, 1);

  ASSERT_EQ(ProjectSave(), 1);
  const std::vector<std::uint8_t> salvati = ProjectBytes();
  const StatoModello salvato = StatoModello::Cattura();
  // The model is reset before loading, so a field missing from the file would come back as its
  // default and be noticed.
  RipristinaModello();
  int bare = -1;
  ASSERT_EQ(ProjectLoad(CartellaLavoro.GetCartellaLavoro() + ".zuq", bare), 1);
  EXPECT_EQ(Messaggi(), std::vector<std::string>{});
  EXPECT_TRUE(S() == scelto);
  // Only element 1 was edited, so element 0 must still equal a new record after the round trip.
  EXPECT_TRUE(::OpzioniSisma[0] == OPZIONI_SISMA());
  EXPECT_EQ(StatoModello::Cattura().Differenze(salvato), std::vector<std::string>{});
  // The reopened project gives the same bytes as the saved one, which covers the format as well as
  // the values.
  EXPECT_TRUE(ProjectBytes() == salvati);
}

class ImportSito : public ConCartella {
 protected:
  static cQuakeTaba Sito(double latitudine) {
    cQuakeTaba q;
    q.Comune = "Fabriano";
    q.Latitudine = latitudine;
    q.Longitudine = 12.9;
    // The third number is ag in m/s², followed by F0 and Tc: 1.962 is 20 % of g and the 0.981 of
    // SLE is 10 %.
    q.StatiLimite[cQuakeTaba::kStatoSLU] = {475, 0.1, 1.962, 2.5, 0.3};
    q.StatiLimite[cQuakeTaba::kStatoSLE] = {50, 0.63, 0.981, 2.4, 0.25};
    return q;
  }
  std::string File() const { return (tmp_.Path() / "Job" / kFileQuakeTab).string(); }
  // Imports and then accepts, so the tests see the notice that the whole command sends and not
  // only the effect of the button.
  void Importa() {
    Sisma([&](TZUForm& f) {
      kit::Click(f.Button("Button5"));
      return kit::PressAccept(f);
    });
  }
};

TEST_F(ImportSito, MissingFileSaysSoAndChangesNothing) {
  const cQuakeTaba prima = ParametriSito;
  Importa();
  // The first message is the one checked, because accepting after the failed import could add
  // others.
  EXPECT_EQ(Messaggi().at(0).rfind("Non è presente il file con i dati sismici.", 0), 0u);
  EXPECT_TRUE(ParametriSito == prima);
  EXPECT_TRUE(main.kinds.empty());
}

TEST_F(ImportSito, MalformedFileIsRefusedAndChangesNothing) {
  // The folder may already exist, which this call allows. The file then gets five characters of
  // text, too little to be a site record.
  std::filesystem::create_directories(std::filesystem::path(File()).parent_path());
  { std::FILE* f = std::fopen(File().c_str(), "wb"); std::fputs("corto", f); std::fclose(f); }
  const cQuakeTaba prima = ParametriSito;
  Importa();
  EXPECT_NE(Messaggi().at(0).find("non è valido"), std::string::npos);
  EXPECT_TRUE(ParametriSito == prima);
  EXPECT_TRUE(main.kinds.empty());
}

TEST_F(ImportSito, SiteWithoutPositionIsReadAndOnlyMarksTheProject) {
  // A latitude of 0 marks a site without a position. Its data go into ParametriSito, but the
  // seismic options stay as they were.
  ASSERT_EQ(SalvaParametriSito(CartellaLavoro, Sito(0)), 1);
  const OPZIONI_SISMA prima = S();
  Importa();
  EXPECT_EQ(ParametriSito.Comune, "Fabriano");
  EXPECT_TRUE(S() == prima);
  EXPECT_EQ(Messaggi().at(0), "File importato");
  // The notice is MSG_DATACNG and not kDataChangeAll, which is the one sent when the seismic
  // options themselves change.
  EXPECT_EQ(main.kinds, std::vector<int>{MSG_DATACNG});
}

TEST_F(ImportSito, ValidSiteFillsBothLimitStatesAndTheTexts) {
  ASSERT_EQ(SalvaParametriSito(CartellaLavoro, Sito(43.3)), 1);
  Sisma([&](TZUForm& f) {
    kit::Click(f.Button("Button5"));
    EXPECT_EQ(Messaggi().at(0), "File importato");
    // 1.962 / 9.81 is 20 % of g, which the record holds as a percentage, while the field below
    // shows the same ag in m/s².
    EXPECT_NEAR(S().AgSLU, 20, kTol);
    EXPECT_NEAR(S().AgSLE, 10, kTol);
    EXPECT_EQ(S().F0SLU, 2.5);
    EXPECT_EQ(S().TcSLE, 0.25);
    EXPECT_EQ(f.Edit("EdAgSLU")->text(), "1.962");
    EXPECT_EQ(f.Edit("EdTcSLU")->text(), "0.300");
    // Subsoil A: Ss 1, alpha and beta 1: Kh is ag in percent.
    EXPECT_TRUE(Testo(f, "LbKh").contains("SLU  20.000")) << Testo(f, "LbKh").toStdString();
    EXPECT_TRUE(Testo(f, "LbAg").endsWith("SLU  20.000   SLE  10.000")) << Testo(f, "LbAg").toStdString();
    return kit::PressAccept(f);
  });
  EXPECT_EQ(main.kinds, std::vector<int>{kDataChangeAll});
}

TEST_F(ImportSito, DetailsWindowClosesWithTheDialog) {
  ASSERT_EQ(SalvaParametriSito(CartellaLavoro, Sito(43.3)), 1);
  Sisma([&](TZUForm& f) {
    // The details window opens while the options dialog is still running, so the script can go on
    // and cancel the dialog with the other window up.
    kit::Click(f.Button("BtDettagli"));
    EXPECT_NE(frmLocalitaSisma.Get(), nullptr);
    return kit::PressCancel(f);
  });
  // Qt destroys objects released with deleteLater only when those events are delivered, so they
  // are delivered before looking. A window that is hidden but not destroyed passes as well.
  DeliverDeletes();
  EXPECT_TRUE(frmLocalitaSisma.Get() == nullptr || !frmLocalitaSisma->isVisible());
}

}  // namespace test_U_frmopzsisma
