// The anchor-row, anchor-type and tensioning dialogs.

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <numbers>

#include "controls/Radiog.h"
#include "controls/Zucheck.h"
#include "controls/Zucombo.h"
#include "controls/Zuedit.h"
#include "dialogs/input/U_frmdeftirante.h"
#include "dialogs/input/U_frmtipotirante.h"
#include "dialogs/input/U_frmtipotiro.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/Materiali.h"
#include "model/Tiranti.h"
#include "tests/dialogs/input/ProvaInput.h"

namespace test_U_frmdeftirante {

using prova_input::Scrivi;

// For levels and areas that come out of a calculation; values that are merely stored or copied are
// compared exactly.
constexpr double kTol = 1e-9;

// Opens the row dialog on the fixture's own row, in a project with three beams. The dialog writes
// to the row as edits are committed, so tests read `fila` without closing it first.
class TiranteTest : public prova_input::DialogoTest {
 protected:
  void SetUp() override {
    // The base fixture is set up first, and the beams are laid over it. Beam numbers in a row
    // count from 1: cordolo 2 is Cordoli[1], at level 2, and cordolo 3 is Cordoli[2], at level 4.
    prova_input::DialogoTest::SetUp();
    InitCordoli(3);
    Cordoli[0].Altezza = 60;
    Cordoli[1].Quota = 2;
    Cordoli[2].Quota = 4;
    fila.cordolo = 2;
  }
  // `nuova` is 1 for a row being added and 0 for the existing row at index 0; this decides, for
  // one, whether that row counts as a neighbour.
  TfrmDefTirante& Dialogo(int nuova = 1) {
    // The new dialog is built before the assignment destroys the old one. A reference from an
    // earlier call dangles from here on, so a test must go on with the latest.
    dialogo_ = std::make_unique<TfrmDefTirante>(&main, &fila, 0, nuova);
    kit::Show(*dialogo_);
    return *dialogo_;
  }
  static void Freccia(TZUForm& d, const char* frecce, const char* quale) {
    // The button is searched for inside its own pair of arrows, so its name need not be unique in
    // the whole dialog.
    kit::Click(d.findChild<QWidget*>(frecce)->findChild<QToolButton*>(quale));
  }
  // The first type of the project, which the row uses until another is picked. Tests alter it
  // before opening the dialog.
  cTipoTirante& Tipo() { return TipiTiranti[0]; }
  // Declared before the dialog, which points at it: members are destroyed in reverse order, so the
  // dialog goes first.
  FILE_TIRANTI fila;

 private:
  std::unique_ptr<TfrmDefTirante> dialogo_;
};

// Beam 1 is 60 high, and a concrete one puts the row at half of that, 0.30 in the level's unit.
// With a steel beam the row stays at the beam's own level, 0.
TEST_F(TiranteTest, TheFirstConcreteBeamHoldsItsRowsAtHalfItsHeight) {
  for (std::int32_t materiale : {CORDOLO_CA, CORDOLO_ACCIAIO}) {
    Cordoli[0].Materiale = materiale;
    TfrmDefTirante& d = Dialogo();
    Scrivi(d, "ZUEdit1", "1");
    EXPECT_NEAR(fila.quota, materiale == CORDOLO_CA ? 0.30 : 0.0, kTol) << materiale;
    EXPECT_EQ(d.Edit("ZUEdit5")->text(), materiale == CORDOLO_CA ? "0.30" : "0.00");
  }
}

// Starts on beam 2 of 3, so one step up reaches the last beam and a second has nowhere to go.
TEST_F(TiranteTest, TheArrowsStepThroughTheBeamsAndStop) {
  TfrmDefTirante& d = Dialogo();
  EXPECT_EQ(d.windowTitle(), "Fila di tiranti nr. 1");
  EXPECT_EQ(d.Edit("ZUEdit1")->toolTip(), "Cordoli definiti: 3");
  Freccia(d, "UpDown1", "btSu");
  EXPECT_EQ(fila.cordolo, 3);
  // The level follows the beam at each step, here Cordoli[2].Quota.
  EXPECT_EQ(fila.quota, 4.0);
  Freccia(d, "UpDown1", "btSu");
  EXPECT_EQ(fila.cordolo, 3);
  // One press more than needed: from 3 to 2, to 1, and the third has no effect.
  for (int i = 0; i < 3; ++i) Freccia(d, "UpDown1", "btGiu");
  EXPECT_EQ(fila.cordolo, 1);
  EXPECT_NEAR(fila.quota, 0.30, kTol);
  // A number typed and not yet left is where the arrows start from.
  kit::Type(d.Edit("ZUEdit1"), "2");
  // The row still holds 1 when 2 is typed. Stepping from the stored number would give 2, so the 3
  // shows that the typed text is read first.
  Freccia(d, "UpDown1", "btSu");
  EXPECT_EQ(fila.cordolo, 3);
}

// A number naming no beam leaves the level as it is; closing refuses it.
TEST_F(TiranteTest, ABeamNumberNamingNoBeamIsRefusedOnClosing) {
  // A level that none of the three beams gives, so that any level derived from a beam would show.
  fila.quota = 1.7;
  TfrmDefTirante& d = Dialogo();
  // One number past the three beams and one below the first. A 0 typed here is refused, although a
  // row stored on no beam may keep it.
  for (const char* numero : {"7", "0"}) {
    // Fresh services empty the message log, since the whole list is compared below.
    ui = ScriptedServices();
    Scrivi(d, "ZUEdit1", numero);
    EXPECT_EQ(fila.quota, 1.7) << numero;
    // The refusal leaves the dialog open, which is why the same dialog can take the next number.
    EXPECT_EQ(kit::PressAccept(d), 0) << numero;
    EXPECT_EQ(Messaggi(), std::vector<std::string>{"Numero cordolo della fila non definito"}) << numero;
  }
}

// A row that comes with beam 0 has nothing to choose: the number and its arrows are disabled, and
// accepting keeps the level as it was.
TEST_F(TiranteTest, ARowOnNoBeamStaysSoWithItsOwnLevel) {
  fila.cordolo = 0;
  fila.quota = 1.7;
  TfrmDefTirante& d = Dialogo(0);
  EXPECT_FALSE(d.Edit("ZUEdit1")->isEnabled());
  EXPECT_FALSE(d.findChild<QWidget*>("UpDown1")->isEnabled());
  EXPECT_EQ(kit::PressAccept(d), mrOk);
  EXPECT_EQ(fila.cordolo, 0);
  EXPECT_EQ(fila.quota, 1.7);
}

// A row whose stored level and anchor count are not what its beam and its
// spacing give (an older file): confirmed as it came it stays as stored;
// anything changed in it derives the level again.
TEST_F(TiranteTest, ARowConfirmedAsItCameKeepsWhatTheFileStored) {
  // Beam 2 would give a level of 2, so 2.6 can survive only if nothing is derived again.
  fila.quota = 2.6;
  fila.nTiranti = 7;
  EXPECT_EQ(kit::PressAccept(Dialogo(0)), mrOk);
  EXPECT_EQ(fila.quota, 2.6);
  EXPECT_EQ(fila.nTiranti, 7);
  TfrmDefTirante& d = Dialogo(0);
  // Any edit will do; this one has nothing to do with the level, yet on accepting the level
  // returns to that of beam 2.
  Scrivi(d, "ZUEdit3", "15");
  EXPECT_EQ(kit::PressAccept(d), mrOk);
  EXPECT_EQ(fila.quota, 2.0);
}

// The other row lies on the same beam at the same level. The message counts rows from 1, so index
// 0 is named as 1.
TEST_F(TiranteTest, ARowTooCloseToAnotherNamesIt) {
  FILE_TIRANTI altra;
  altra.cordolo = 2;
  altra.quota = 2;
  FileTiranti.Add(altra);
  TfrmDefTirante& d = Dialogo();
  EXPECT_EQ(kit::PressAccept(d), 0);
  EXPECT_EQ(Messaggi(), std::vector<std::string>{"Intersezione con la fila n° 1"});
  // The same row modified in its own place is not its own neighbour.
  ui = ScriptedServices();
  // Opening this dialog destroys the first one, so `d` must not be used any more.
  TfrmDefTirante& stessa = Dialogo(0);
  EXPECT_EQ(kit::PressAccept(stessa), mrOk);
}

TEST_F(TiranteTest, LengthsOfAnActiveAnchorInCheckMode) {
  // Set before the dialog opens, so that it is built with the total length open to editing.
  Tipo().calcolo = TIRANTE_VERIFICA;
  TfrmDefTirante& d = Dialogo();
  EXPECT_TRUE(d.Edit("ZUEdit12")->isEnabled());
  // A total equal to the bond, 8 and 8, is refused for an active anchor: the total has to be
  // strictly greater.
  Scrivi(d, "ZUEdit12", "8");
  kit::Type(d.Edit("ZUEdit13"), "8");
  EXPECT_EQ(kit::PressAccept(d), 0);
  EXPECT_EQ(Messaggi(),
            std::vector<std::string>{"Attenzione! La lunghezza totale deve essere maggiore di quella di fondazione."});
  Scrivi(d, "ZUEdit12", "12");
  EXPECT_EQ(kit::PressAccept(d), mrOk);
  // The bond was typed once, ahead of the refused accept. That accept had already committed it, so
  // raising the total to 12 was enough.
  EXPECT_EQ(fila.fondazione, 8.0);
}

// A passive anchor in check mode may be bonded over its whole length or not
// at all (a stored bond of 0), never over more than it has: refused in the
// user's language, whether typed or opened so.
TEST_F(TiranteTest, APassiveAnchorsBondIsNeverLongerThanTheAnchor) {
  // Against a total of 10, a bond of 10.01 is refused and 10 accepted, so a passive anchor may
  // reach equality where an active one may not. A null `digitata` leaves the stored bond
  // untouched.
  const struct {
    const char* nome;
    double fondazione;
    const char* digitata;  // typed into the bond length, else as stored
    bool accettato;
  } casi[] = {{"stored bond past the total", 20, nullptr, false}, {"typed bond past the total", 6, "10.01", false},
              {"bonded throughout", 10, nullptr, true},           {"no bond", 0, nullptr, true},
              {"partly bonded", 6, nullptr, true}};
  for (std::int32_t tipo : {TIRANTE_PASSIVO_TONDINI, TIRANTE_PASSIVO_TUBOLARE}) {
    for (bool inglese : {false, true}) {
      English(inglese);
      for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.nome) + " " + std::to_string(tipo) + (inglese ? " en" : " it"));
        // Emptied inside the innermost loop because each of the 20 rounds, two kinds by two
        // languages by five rows, compares the whole list of messages.
        ui = ScriptedServices();
        Tipo().tipo = tipo;
        Tipo().calcolo = TIRANTE_VERIFICA;
        // The lengths are written again in every round, as the dialog of an earlier round has
        // worked on this same row.
        fila.lunghezza = 10;
        fila.fondazione = c.fondazione;
        TfrmDefTirante& d = Dialogo();
        if (c.digitata) kit::Type(d.Edit("ZUEdit13"), c.digitata);
        EXPECT_EQ(kit::PressAccept(d), c.accettato ? mrOk : 0);
        if (c.accettato) {
          EXPECT_TRUE(Messaggi().empty());
          continue;
        }
        EXPECT_EQ(Messaggi(), std::vector<std::string>{inglese
                                                          ? "The foundation length of anchor row n° 1 cannot be "
                                                            "greater than the total length"
                                                          : "La lunghezza di fondazione della fila di tiranti n° 1 "
                                                            "non può superare la lunghezza totale"});
      }
    }
  }
}

// The pull is entered while the type is still the active one, so that the 0 at the end must come
// from the change of type.
TEST_F(TiranteTest, APassiveTypeClearsTheInitialPull) {
  Lavoro.tipoProblema = PROBLEMA_VERIFICA;
  cTipoTirante passivo;
  passivo.tipo = TIRANTE_PASSIVO_TONDINI;
  passivo.nome = "Passivo";
  TipiTiranti.Add(passivo);
  TfrmDefTirante& d = Dialogo();
  // ASSERT, since the item at index 1 is picked further on and has to exist.
  ASSERT_EQ(d.Combo("ZUCombo1")->count(), 2);
  EXPECT_TRUE(d.Edit("ZUEdit7")->isEnabled());
  Scrivi(d, "ZUEdit7", "5000");
  kit::PickItem(d.Combo("ZUCombo1"), 1);
  EXPECT_FALSE(d.Edit("ZUEdit7")->isEnabled());
  EXPECT_EQ(kit::PressAccept(d), mrOk);
  // The row refers to its type by position in the list, so the one just added is 1.
  EXPECT_EQ(fila.tipo, 1);
  EXPECT_EQ(fila.tiroIniziale, 0.0);
}

// The type dialog opened from the row edits the project's type in place. Cancelling has to put
// back what was typed, and accepting a change has to tell the main window.
TEST_F(TiranteTest, TheTypeEditedFromTheRowIsAnnouncedOrRestored) {
  TfrmDefTirante& d = Dialogo();
  // The script is registered before the click that opens the type dialog, and serves that one
  // opening; the second click needs its own.
  Gioca([](TZUForm& t) {
    Scrivi(t, "ZUEdit18", "20");
    return kit::PressCancel(t);
  });
  kit::Click(d.Button("Button4"));
  // The 20 typed is gone and the diameter is back at 12.
  EXPECT_EQ(Tipo().diametroPerforazione, 12.0);
  EXPECT_TRUE(main.kinds.empty());
  Gioca([](TZUForm& t) {
    Scrivi(t, "ZUEdit13", "Nuovo nome");
    return kit::PressAccept(t);
  });
  kit::Click(d.Button("Button4"));
  EXPECT_EQ(Tipo().nome, "Nuovo nome");
  EXPECT_EQ(d.Combo("ZUCombo1")->itemText(0), "Nuovo nome");
  // A single notice in all: the cancelled round added none, and the accepted one sent one.
  EXPECT_EQ(main.kinds, std::vector<int>{kDataChangeAll});
}

// Opens the type dialog straight on the project's first type. Edits reach that type while the
// dialog is open, so `Tipo()` can be checked after each step.
class TipoTiranteTest : public prova_input::DialogoTest {
 protected:
  TfrmTipoTirante& Dialogo() {
    // As this replaces the previous dialog, a reference kept from an earlier call is no longer
    // valid.
    dialogo_ = std::make_unique<TfrmTipoTirante>(&main, &TipiTiranti[0]);
    kit::Show(*dialogo_);
    return *dialogo_;
  }
  cTipoTirante& Tipo() { return TipiTiranti[0]; }

 private:
  std::unique_ptr<TfrmTipoTirante> dialogo_;
};

// Takes one type through the three kinds of tendon. The area is worked out again whenever the kind
// or one of its sizes changes.
TEST_F(TipoTiranteTest, TheSteelAreaOfEachTendon) {
  TfrmTipoTirante& d = Dialogo();
  Scrivi(d, "ZUEdit12", "4");
  // Four strands of 0.93 cm² make 3.72 cm², the figure the label shows.
  EXPECT_NEAR(Tipo().area, 4 * 0.93, kTol);
  EXPECT_EQ(d.Control<QLabel>("Label8")->text(), "af = 3.72 [cmq]");
  kit::ChooseItem(d.Radio("RadioG1"), TIRANTE_PASSIVO_TONDINI);
  // One rod of 24 mm: 452.4 mm², and the factor 0.01 turns it into 4.52 cm². Two rods double it.
  EXPECT_NEAR(Tipo().area, std::numbers::pi * 24 * 24 / 4 * 0.01, kTol);
  Scrivi(d, "ZUEdit14", "2");
  EXPECT_NEAR(Tipo().area, 2 * std::numbers::pi * 24 * 24 / 4 * 0.01, kTol);
  kit::ChooseItem(d.Radio("RadioG1"), TIRANTE_PASSIVO_TUBOLARE);
  Scrivi(d, "ZUEdit16", "10");
  // The inner diameter is the outer less twice the thickness, 88.8 - 2 x 10 = 68.8 mm, which
  // leaves about 24.76 cm² of steel.
  EXPECT_NEAR(Tipo().area, std::numbers::pi / 4 * (88.8 * 88.8 - 68.8 * 68.8) * 0.01, kTol);
  EXPECT_FALSE(d.Edit("ZUEdit12")->isEnabled());
  EXPECT_FALSE(d.Check("ZUCheck2")->isEnabled());
}

// A tube whose thickness reaches half its outer diameter keeps the dialog
// with the rule, in the user's language; just inside it the pair is stored.
// The dialog opens on a stored 50 x 25 mm tube, mended or not from either
// edit. Another tendon kind is not held to it.
TEST_F(TipoTiranteTest, ATubeWithoutABoreIsRefused) {
  // Each row mends or repeats one side of the stored pair. A thickness of 24.99 is under the 25 of
  // half the diameter, and a diameter of 50.01 raises that half to 25.005. Typing 25 or 50 again
  // changes nothing and is refused.
  struct Caso {
    const char* edit;
    const char* testo;
    bool accettato;
  } casi[] = {{"ZUEdit16", "24.99", true}, {"ZUEdit16", "25", false},
              {"ZUEdit17", "50.01", true}, {"ZUEdit17", "50", false}};
  for (bool inglese : {false, true}) {
    English(inglese);
    for (const Caso& c : casi) {
      // The bad pair is put back for every row, because an accepted row has left its mended one in
      // the type.
      Tipo().tipo = TIRANTE_PASSIVO_TUBOLARE;
      Tipo().diametroTubolare = 50;
      Tipo().spessoreTubolare = 25;
      TfrmTipoTirante& d = Dialogo();
      // The services are not renewed in this loop, so messages are counted from here.
      const std::size_t prima = Messaggi().size();
      Scrivi(d, c.edit, c.testo);
      EXPECT_EQ(kit::PressAccept(d), c.accettato ? mrOk : 0) << c.edit << " " << c.testo;
      if (c.accettato) {
        EXPECT_EQ(Messaggi().size(), prima) << c.testo;
        continue;
      }
      ASSERT_EQ(Messaggi().size(), prima + 1) << c.testo;
      EXPECT_EQ(Messaggi().back(), inglese ? "The tubular thickness must be less than half the external diameter"
                                           : "Lo spessore del tubolare deve essere minore della metà del diametro "
                                             "esterno");
    }
  }
  // The last row was refused with 50 x 25 still stored, so the rods are accepted with a tube that
  // would not pass.
  Tipo().tipo = TIRANTE_PASSIVO_TONDINI;
  EXPECT_EQ(kit::PressAccept(Dialogo()), mrOk) << "rods keep whatever tube they hold";
}

TEST_F(TipoTiranteTest, TheMinimumValuesBelongToTheNewerCodes) {
  struct Caso {
    std::int32_t normativa;
    bool minimo;
  } casi[] = {{NORMATIVA_DM88_TA, false}, {NORMATIVA_DM88_SL, false}, {NORMATIVA_NTC2018, true}};
  // Interaction parameters are switched on for all the codes. The edit found enabled in every
  // round shows that the code alone decides about the minimum values.
  Tipo().parametriInterazione = 1;
  for (const Caso& caso : casi) {
    Lavoro.normativa = caso.normativa;
    TfrmTipoTirante& d = Dialogo();
    // The page has to be in front for the label's check: isVisible is false for a widget on a
    // hidden tab, whatever its own setting.
    d.Pages()->setCurrentIndex(1);
    EXPECT_TRUE(d.Edit("ZUEdit9")->isEnabled()) << caso.normativa;
    EXPECT_EQ(d.Edit("ZUEdit7")->isEnabled(), caso.minimo) << caso.normativa;
    EXPECT_EQ(d.Edit("ZUEdit8")->isEnabled(), caso.minimo) << caso.normativa;
    EXPECT_EQ(d.Control("LabelMedio")->isVisible(), caso.minimo) << caso.normativa;
  }
}

// The callers compare the type on acceptance: nothing may throw the results
// away while the dialog can still be cancelled.
TEST_F(TipoTiranteTest, AGroutClassGivesItsStrengthAndAnnouncesNothing) {
  // A class and a strength that differ from the ones picked below, so that the 250 can come only
  // from the pick.
  Tipo().classeMalta = 3;
  Tipo().rbkMalta = 200;
  TfrmTipoTirante& d = Dialogo();
  ASSERT_EQ(d.Combo("ZUComboclstira")->itemText(0), "Rck 250");
  kit::PickItem(d.Combo("ZUComboclstira"), 0);
  EXPECT_EQ(Tipo().rbkMalta, 250.0);
  EXPECT_EQ(d.Edit("ZUEdit19")->text(), "250.00");
  kit::Type(d.Edit("ZUEdit19"), "300");
  // Leaving commits the 300, which replaces the strength given by the class. Picking a steel
  // afterwards must not bring the 250 back.
  kit::Leave(d.Edit("ZUEdit19"));
  kit::PickItem(d.Combo("ZUCombo2"), 2);
  EXPECT_EQ(Tipo().rbkMalta, 300.0);
  EXPECT_EQ(Tipo().acciaio, 2);
  EXPECT_TRUE(main.kinds.empty());
}

TEST_F(TipoTiranteTest, TheSteelListShowsTheGradesStresses) {
  TfrmTipoTirante& d = Dialogo();
  EXPECT_EQ(d.Combo("ZUCombo2")->count(), 17);
  EXPECT_EQ(d.Combo("ZUCombo2")->itemText(5), "FeB44K  2600  4400  5500");
}

// The limit-state grades take fyk as their design stress.
TEST_F(TipoTiranteTest, AnEditedSteelGradeIsTheProjectsAndIsAnnounced) {
  // The same index serves the steel table, the list in the dialog and the type's own field.
  constexpr int kS355 = 15;
  Tipo().acciaio = kS355;
  TfrmTipoTirante& d = Dialogo();
  // Opens the steel dialog three times: cancelled, accepted untouched, accepted with a new value.
  // Only the last may reach the main window, as a notice stands for results thrown away.
  Gioca([](TZUForm& a) { return kit::PressCancel(a); });
  kit::Click(d.Button("Button2"));
  Gioca([](TZUForm& a) { return kit::PressAccept(a); });
  kit::Click(d.Button("Button2"));
  EXPECT_TRUE(main.kinds.empty()) << "cancelled or accepted untouched, the results stay";
  Gioca([](TZUForm& a) {
    kit::Type(a.Edit("EdFyk"), "3600");
    return kit::PressAccept(a);
  });
  kit::Click(d.Button("Button2"));
  EXPECT_EQ(TabellaAcciai[kS355].fyk, 3600.0);
  // Nobody typed this one: it follows the fyk of 3600, and the list's text is rewritten with both
  // while the selection stays on the grade.
  EXPECT_EQ(TabellaAcciai[kS355].tensioneAmmissibile, 3600.0);
  EXPECT_EQ(d.Combo("ZUCombo2")->currentIndex(), kS355);
  EXPECT_EQ(d.Combo("ZUCombo2")->itemText(kS355), "S 355  3600  3600");
  EXPECT_EQ(main.kinds, std::vector<int>{kDataChangeAll});
  EXPECT_EQ(Tipo().acciaio, kS355);
}

TEST_F(TipoTiranteTest, ACheckTypeIsAnchoredAtTheFailureAngle) {
  // Starts from the other choice, so that the 1 found later is the work of the check mode. The
  // choice is then locked, and accepting leaves it in place.
  Tipo().superficie = 0;
  TfrmTipoTirante& d = Dialogo();
  EXPECT_TRUE(d.Radio("RadioG2")->isEnabled());
  kit::ChooseItem(d.Radio("RadioG5"), TIRANTE_VERIFICA);
  EXPECT_EQ(Tipo().superficie, 1);
  EXPECT_EQ(d.Radio("RadioG2")->ItemIndex(), 1);
  EXPECT_FALSE(d.Radio("RadioG2")->isEnabled());
  EXPECT_EQ(kit::PressAccept(d), mrOk);
  EXPECT_EQ(Tipo().superficie, 1);
}

TEST_F(TipoTiranteTest, NullInteractionParametersAreAsked) {
  struct Caso {
    bool inglese;
    std::vector<int> risposte;
    int risultato;
  } casi[] = {{false, {IDNO}, 0}, {false, {IDYES}, mrOk}, {true, {IDNO, IDYES}, mrOk}, {true, {IDYES, IDNO}, 0}};
  for (const Caso& caso : casi) {
    English(caso.inglese);
    ui = ScriptedServices();
    // Both shares start above zero, so it is the zeros typed below that raise the question.
    Tipo().aliquotaPhi = 50;
    Tipo().aliquotaC = 30;
    TfrmTipoTirante& d = Dialogo();
    d.Pages()->setCurrentIndex(1);
    Scrivi(d, "ZUEdit5", "0");
    kit::Type(d.Edit("ZUEdit6"), "0");  // committed by accepting
    // Answers are queued before accepting, which asks for them while it runs, in the order given
    // here.
    for (int r : caso.risposte) ui.QueueAnswer(r);
    EXPECT_EQ(kit::PressAccept(d), caso.risultato);
    // The typed 0 has reached the type even when the answer keeps the dialog open.
    EXPECT_EQ(Tipo().aliquotaC, 0.0);
    ASSERT_EQ(Messaggi().size(), caso.risposte.size());
    EXPECT_EQ(Messaggi()[0], "Parametri interazione tirante-terrno nulli. Continuare?");
  }
}

// Clicking the label composes a name from the tendon's kind and the drilling diameter. A name
// typed by hand is cut: of 70 characters, 63 are kept.
TEST_F(TipoTiranteTest, TheNameIsMadeOrTypedUpToSixtyThreeCharacters) {
  TfrmTipoTirante& d = Dialogo();
  kit::Click(d.Control("lblZUEdit13"));
  EXPECT_EQ(Tipo().nome, "Tirante attivo (trefoli)   D=12.00");
  kit::Type(d.Edit("ZUEdit13"), QString(70, QChar('n')));
  // Enter in the edit both commits the name and accepts the dialog, so no button is pressed.
  kit::Key(Qt::Key_Return, d.Edit("ZUEdit13"));
  EXPECT_EQ(d.result(), mrOk);
  EXPECT_EQ(Tipo().nome, std::string(63, 'n'));
}

TEST_F(TipoTiranteTest, TheColourComesFromTheColourDialog) {
  TfrmTipoTirante& d = Dialogo();
  // An empty answer stands for a colour dialog that was cancelled, and the type keeps its colour.
  ui.QueueColor(std::nullopt);
  kit::Click(d.Control("Shape2"));
  EXPECT_EQ(Tipo().colore, RGB(0, 128, 192));
  ui.QueueColor(RGB(10, 20, 30));
  kit::Click(d.Control("Shape2"));
  EXPECT_EQ(Tipo().colore, RGB(10, 20, 30));
  // The last request was opened on the colour the type had at that moment, not on the one then
  // picked.
  EXPECT_EQ(ui.ColorRequests().back(), RGB(0, 128, 192));
}

TEST_F(TipoTiranteTest, TheTensioningOptionClosesOnlyWithOk) {
  // Declared before the dialog that holds their addresses, so they outlive it. The stored 2 is the
  // option selected on opening.
  std::int32_t tiro = 2, cadute = 0;
  TfrmTipoTiro d(&main, &tiro, &cadute);
  kit::Show(d);
  EXPECT_EQ(d.Radio("RadioG1")->ItemIndex(), 2);
  EXPECT_FALSE(d.Button("btAnnulla")->isVisible());
  // With the cancel button hidden and Esc ignored, accepting is the way out that the test takes,
  // and it leaves both choices in the two variables.
  kit::Key(Qt::Key_Escape, &d);
  EXPECT_TRUE(d.isVisible());
  kit::ChooseItem(d.Radio("RadioG1"), 0);
  kit::Click(d.Check("ZUCheck1"));
  EXPECT_EQ(kit::PressAccept(d), mrOk);
  EXPECT_EQ(tiro, 0);
  EXPECT_EQ(cadute, 1);
}

}  // namespace test_U_frmdeftirante
