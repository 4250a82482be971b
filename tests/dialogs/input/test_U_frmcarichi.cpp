// The wall and profile load windows with their item dialogs, driven as the
// user drives them: stepping through conditions, adding, modifying and
// deleting loads, and the checks of the two load dialogs.

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include "controls/Zuedit.h"
#include "controls/Zugrid.h"
#include "dialogs/input/U_frmcarichiparatia.h"
#include "dialogs/input/U_frmcarichiprof.h"
#include "dialogs/input/U_frmdefcarico.h"
#include "dialogs/input/U_frmdefcaricoprof.h"
#include "model/Carico.h"
#include "model/Combinazione.h"
#include "model/Condizione.h"
#include "model/Dati.h"
#include "model/OperazioniModello.h"
#include "tests/dialogs/input/FinestreInput.h"
#include "tests/dialogs/input/ProvaInput.h"

namespace test_U_frmcarichi {

using prova_input::Scrivi;
using prova_input::Testo;

// Works the load windows through their buttons, with the model's global lists as the shared state.
// A test fills those lists, opens a window with Paratia or Profilo, queues with Gioca what the
// item dialog is to do, and then presses the button that opens it, so Gioca has to come before
// Premi. Outcomes are read from the lists, from main.kinds, which collects the change notices, and
// from Messaggi. The tests of the item dialogs' own checks build the dialog directly on a local
// CARICO, which it edits in place.
class CarichiTest : public prova_input::DialogoTest {
 protected:
  // The wall window on condition `condizione`, shown.
  TfrmCarichiParatia& Paratia(int condizione = 0) {
    auto* w = new TfrmCarichiParatia(&main, &condizione);
    kit::Show(*w);
    return *w;
  }
  TfrmCarichiProf& Profilo(int condizione = 0) {
    auto* w = new TfrmCarichiProf(&main, &condizione);
    kit::Show(*w);
    return *w;
  }
  static void Premi(TZUForm& w, const char* name) { kit::Click(w.Button(name)); }
  static QString Etichetta(TZUForm& w) { return w.Control<QLabel>("Panel1")->text(); }
  // A wall design project: 5 m above ground, 12 m long.
  static void Progetto(std::int32_t tipo) {
    Lavoro.tipoProblema = tipo;
    // The ordinate -6 used by the tests lies between these two heights: below the 5 m exposed wall
    // but within the 12 m total. Whether it is accepted therefore depends on the project type
    // alone.
    Dimensioni.altezzaFuoriTerra = 5;
    Dimensioni.altezzaTotale = 12;
  }
  // The ordinates are negative downwards from the top of the wall, so a valid load has ys greater
  // than yi, as in -0.5 and -2.5. q1 belongs to the upper end and q2 to the lower one.
  static CARICO Distribuito(double ys, double yi, double q1, double q2, int condizione = 0) {
    CARICO c;
    c.tipo = CARICO_DISTRIBUITO;
    c.suProfilo = 0;
    c.condizione = condizione;
    c.p1.y = ys;
    c.p2.y = yi;
    c.q1 = q1;
    c.q2 = q2;
    return c;
  }
};

TEST_F(CarichiTest, SteppingPastTheLastConditionMakesFiveMoreWithoutPuttingThemInUse) {
  TfrmCarichiParatia& w = Paratia();
  EXPECT_EQ(Etichetta(w), "Condizione 1 (V)");
  Premi(w, "Button2");  // nothing below the first
  EXPECT_EQ(w.Condizione(), 0);
  Premi(w, "Button3");
  EXPECT_EQ(CondizioniAllocate, 6);
  ASSERT_EQ(Condizioni.size(), 6u);
  EXPECT_EQ(Condizioni[5].nome, "Condizione 6");
  EXPECT_EQ(Etichetta(w), "Condizione 2 (V)");
  // From condition 2, four steps reach the sixth and last one allocated, so the list doesn't grow.
  // The step after that passes the end and adds five: 6 + 5 = 11.
  for (int i = 0; i < 4; ++i) Premi(w, "Button3");
  EXPECT_EQ(CondizioniAllocate, 6);
  Premi(w, "Button3");
  EXPECT_EQ(CondizioniAllocate, 11);
  EXPECT_EQ(Condizioni[10].nome, "Condizione 11");
  // Allocated conditions are only room to step into. nCondizioni counts those in use, and looking
  // at new ones must neither raise it nor send a change notice.
  EXPECT_EQ(Lavoro.nCondizioni, 0);
  EXPECT_TRUE(main.kinds.empty());
}

TEST_F(CarichiTest, ALoadOnConditionSevenPutsEightInUse) {
  Lavoro.nCondizioni = 3;
  // Index 7 needs at least eight allocated conditions before the window opens on it. The label
  // then reads 8, because the names count from one.
  AddCondizioni();
  AddCondizioni();
  TfrmCarichiParatia& w = Paratia(7);
  EXPECT_EQ(Etichetta(w), "Condizione 8 (V)");
  Gioca([](TZUForm& d) { return kit::PressAccept(d); });
  Premi(w, "btaggiungi");
  ASSERT_EQ(CarichiParatia.Count(), 1);
  EXPECT_EQ(CarichiParatia[0].condizione, 7);
  EXPECT_EQ(CarichiParatia[0].suProfilo, 0);
  // The dialog was accepted untouched, so this is the value a new concentrated load starts with.
  EXPECT_EQ(CarichiParatia[0].fx, 1000.0);
  // The count rises from 3 to 7 + 1 = 8: the conditions between the old last one and the load's
  // own come into use as well, even with no loads on them.
  EXPECT_EQ(Lavoro.nCondizioni, 8);
  EXPECT_EQ(main.kinds, std::vector<int>{kDataChangeAll});
  EXPECT_EQ(w.Grid("ZUGrid1")->DataRowCount(), 1);
  EXPECT_TRUE(w.Button("btelimina")->isEnabled());
}

// In a design the exposed wall ends at the height above ground: the
// ordinate edits stop where the list stops, so nothing typed there is
// offered and then refused, and extending reaches the same level.
TEST_F(CarichiTest, InADesignTheOrdinatesStopWhereTheListStops) {
  Progetto(PROBLEMA_PROGETTO);
  TfrmCarichiParatia& w = Paratia();
  Gioca([&](TZUForm& d) {
    // Each of the three edits is given -6 against a minimum of -5 and answers with one range
    // message, which makes the three counted at the end.
    for (const char* edit : {"ZUEdit1", "ZUEdit5", "ZUEdit6"}) {
      SCOPED_TRACE(edit);
      // The distributed load's edits are on the other kind's tab.
      if (edit != std::string("ZUEdit1")) kit::ChooseItem(d.Radio("RadioG1"), CARICO_DISTRIBUITO);
      Scrivi(d, edit, "-6");
      EXPECT_TRUE(finestre::MessaggioIntervallo(ui));
      EXPECT_EQ(d.Edit(edit)->VMinimo(), -Dimensioni.altezzaFuoriTerra);
    }
    // Extending stops at the exposed height, -5, and not at the total length, -12. The accept that
    // follows therefore raises no fourth message.
    kit::Click(d.Button("SpeedButton1"));
    EXPECT_EQ(Testo(d, "ZUEdit6"), "-5.00");
    return kit::PressAccept(d);
  });
  Premi(w, "btaggiungi");
  ASSERT_EQ(CarichiParatia.Count(), 1);
  EXPECT_EQ(CarichiParatia[0].p1.y, 0.0);
  EXPECT_EQ(CarichiParatia[0].p2.y, -5.0);
  EXPECT_EQ(Messaggi().size(), 3u) << "the three range messages, nothing more";
}

// A load already below the exposed wall (placed while the project was a
// check) is refused on accepting, with the list's message.
TEST_F(CarichiTest, ALoadBelowTheExposedWallIsRefusedWithItsMessageInADesign) {
  for (bool inglese : {false, true}) {
    Progetto(PROBLEMA_PROGETTO);
    CarichiParatia.Clear();
    CARICO carico;
    carico.condizione = 0;
    carico.punto.y = -6;
    carico.fx = 1000;
    // Added straight to the list, because the dialog's edits would refuse -6 in a design.
    CarichiParatia.Add(carico);
    English(inglese);
    // Starts the message log afresh, so the English pass isn't compared with the Italian pass's
    // message in front of its own.
    ui = ScriptedServices();
    TfrmCarichiParatia& w = Paratia();
    Gioca([&](TZUForm& d) {
      // A result of 0 means the dialog refused to close. The handler then has to cancel, or the
      // modal dialog would stay open.
      EXPECT_EQ(kit::PressAccept(d), 0);
      EXPECT_TRUE(d.isVisible());
      EXPECT_EQ(d.Edit("ZUEdit1")->text(), "-6.00");
      return kit::PressCancel(d);
    });
    Premi(w, "btmodifica");
    const std::vector<std::string> attesi =
        inglese ? std::vector<std::string>{"Carico al di fuori della paratia!", "Load outside the wall!"}
                : std::vector<std::string>{"Carico al di fuori della paratia!"};
    EXPECT_EQ(Messaggi(), attesi);
    EXPECT_EQ(CarichiParatia[0].punto.y, -6.0);
    EXPECT_TRUE(main.kinds.empty());
    w.Discard();
    // Carries out the pending deletions now, so this pass's window is gone before the next pass
    // clears the list and opens another.
    DeliverDeletes();
  }
}

TEST_F(CarichiTest, TheSameLoadIsAppendedInACheck) {
  Progetto(PROBLEMA_VERIFICA);
  TfrmCarichiParatia& w = Paratia();
  Gioca([](TZUForm& d) {
    kit::Type(d.Edit("ZUEdit1"), "-6");
    // Enter commits the typed ordinate before the dialog closes.
    kit::Key(Qt::Key_Return, d.Edit("ZUEdit1"));
    // Enter has already closed the dialog, so the handler returns the result it left instead of
    // pressing accept again.
    return d.result();
  });
  Premi(w, "btaggiungi");
  ASSERT_EQ(CarichiParatia.Count(), 1);
  EXPECT_EQ(CarichiParatia[0].punto.y, -6.0);
  EXPECT_TRUE(Messaggi().empty());
}

TEST_F(CarichiTest, DistributedLoadChecksKeepTheDialogOpen) {
  // The sign check refuses 10 with -5 but lets 0 with -5 through: a zero end agrees with either
  // sign, which allows a load that tapers to nothing.
  struct Caso {
    const char* nome;
    QString ys, yi, q1, q2;
    const char* messaggio;  // null: accepted
  } casi[] = {
      {"equal ordinates", "-1", "-1", "10", "10", "Ordinate non corrette!"},
      {"lower above upper", "-2", "-1", "10", "10", "Ordinate non corrette!"},
      {"values of opposite signs", "-1", "-3", "10", "-5", "Valori carico inconguenti!"},
      {"a zero value", "-1", "-3", "0", "-5", nullptr},
  };
  for (const Caso& caso : casi) {
    ui = ScriptedServices();
    // These ordinates differ from those typed in every case, so a rollback can be told from text
    // that merely stayed. The values of 1 matter too, as a stale q2 would be positive.
    CARICO carico = Distribuito(-0.5, -2.5, 1, 1);
    auto* d = new TfrmDefCarico(&main, &carico, true);
    kit::Show(*d);
    Scrivi(*d, "ZUEdit5", caso.ys);
    Scrivi(*d, "ZUEdit6", caso.yi);
    Scrivi(*d, "ZUEdit7", caso.q1);
    // Accepting must commit this text before it checks. With the old q2 of 1, the opposite signs
    // case would compare 10 with 1 and wrongly pass.
    kit::Type(d->Edit("ZUEdit8"), caso.q2);  // still typed when accepting
    const int risultato = kit::PressAccept(*d);
    if (caso.messaggio) {
      EXPECT_EQ(risultato, 0) << caso.nome;
      EXPECT_EQ(Messaggi(), std::vector<std::string>{caso.messaggio}) << caso.nome;
    } else {
      EXPECT_EQ(risultato, mrOk) << caso.nome;
      EXPECT_TRUE(Messaggi().empty()) << caso.nome;
      EXPECT_EQ(carico.q2, -5.0) << caso.nome;
    }
    if (caso.messaggio && std::string(caso.messaggio) == "Ordinate non corrette!") {
      // Both ordinates go back to what the load had when the dialog opened.
      EXPECT_EQ(carico.p1.y, -0.5) << caso.nome;
      EXPECT_EQ(carico.p2.y, -2.5) << caso.nome;
      EXPECT_EQ(Testo(*d, "ZUEdit5"), "-0.50") << caso.nome;
      EXPECT_EQ(Testo(*d, "ZUEdit6"), "-2.50") << caso.nome;
    }
    delete d;
  }
}

TEST_F(CarichiTest, TheOrdinateMessageIsRepeatedInEnglish) {
  English(true);
  // The ordinates are equal from the start, so accepting fails without any typing.
  CARICO carico = Distribuito(-1, -1, 1, 1);
  TfrmDefCarico d(&main, &carico, true);
  kit::Show(d);
  EXPECT_EQ(d.windowTitle(), "Distributed load");
  EXPECT_EQ(kit::PressAccept(d), 0);
  EXPECT_EQ(Messaggi(), (std::vector<std::string>{"Ordinate non corrette!", "Y-coordinates incorrect!"}));
}

TEST_F(CarichiTest, ExtendingTakesTheWholeWallLength) {
  Dimensioni.altezzaTotale = 12;
  CARICO carico = Distribuito(-1, -2, 1, 1);
  TfrmDefCarico d(&main, &carico, false);
  kit::Show(d);
  EXPECT_FALSE(d.Pages()->isTabVisible(0));
  EXPECT_TRUE(d.Pages()->isTabVisible(1));
  kit::Click(d.Button("SpeedButton1"));
  // The click alone changes the caller's CARICO, with no accept needed: -1 and -2 become 0 and
  // -12, the whole 12 m, and both edits show the new values.
  EXPECT_EQ(carico.p1.y, 0.0);
  EXPECT_EQ(carico.p2.y, -12.0);
  EXPECT_EQ(Testo(d, "ZUEdit5"), "0.00");
  EXPECT_EQ(Testo(d, "ZUEdit6"), "-12.00");
}

TEST_F(CarichiTest, TheKindShowsItsOwnTab) {
  CARICO carico;
  TfrmDefCarico d(&main, &carico, false);
  kit::Show(d);
  EXPECT_EQ(d.windowTitle(), "Carico concentrato");
  EXPECT_TRUE(d.Pages()->isTabVisible(0));
  EXPECT_FALSE(d.Pages()->isTabVisible(1));
  // Choosing the kind takes effect at once: the load's tipo, the title and the visible tab all
  // change while the dialog is still open.
  kit::ChooseItem(d.Radio("RadioG1"), 1);
  EXPECT_EQ(carico.tipo, CARICO_DISTRIBUITO);
  EXPECT_EQ(d.windowTitle(), "Carico distribuito");
  EXPECT_FALSE(d.Pages()->isTabVisible(0));
  EXPECT_TRUE(d.Pages()->isTabVisible(1));
}

TEST_F(CarichiTest, ModifyingSendsOnlyOnAChange) {
  CarichiParatia.Add(Distribuito(-0.5, -2.5, 10, 20));
  TfrmCarichiParatia& w = Paratia();
  Gioca([](TZUForm& d) { return kit::PressAccept(d); });
  Premi(w, "btmodifica");
  // Accepting is not enough to send a notice; the load must differ from what it was before the
  // dialog opened.
  EXPECT_TRUE(main.kinds.empty());
  Gioca([](TZUForm& d) {
    kit::Type(d.Edit("ZUEdit8"), "25");
    return kit::PressAccept(d);
  });
  Premi(w, "btmodifica");
  EXPECT_EQ(CarichiParatia[0].q2, 25.0);
  EXPECT_EQ(main.kinds, std::vector<int>{kDataChangeAll});
  // Cancelling leaves the load as it was, typed text and all.
  Gioca([](TZUForm& d) {
    Scrivi(d, "ZUEdit7", "99");
    return kit::PressCancel(d);
  });
  Premi(w, "btmodifica");
  EXPECT_EQ(CarichiParatia[0].q1, 10.0);
  // Still the single notice from the change to 25; the cancelled dialog added none.
  EXPECT_EQ(main.kinds.size(), 1u);
}

TEST_F(CarichiTest, TheGridsDoubleClickModifies) {
  CarichiParatia.Add(Distribuito(-0.5, -2.5, 10, 20));
  TfrmCarichiParatia& w = Paratia();
  Gioca([](TZUForm& d) {
    Scrivi(d, "ZUEdit7", "15");
    return kit::PressAccept(d);
  });
  ZUGrid* grid = w.Grid("ZUGrid1");
  // Calls the grid's handler directly instead of sending mouse events. The single dialog run shows
  // that it opens the load's dialog just once.
  grid->OnDblClick(grid);
  EXPECT_EQ(CarichiParatia[0].q1, 15.0);
  EXPECT_EQ(ui.DialogsRun(), 1);
}

TEST_F(CarichiTest, DeletingIsPossibleOnlyWithLoads) {
  // The load is on condition index 1 while the window opens on 0. Until Button3 steps to it,
  // deleting is disabled and the modify button opens no dialog.
  CarichiParatia.Add(Distribuito(-0.5, -2.5, 10, 20, 1));
  TfrmCarichiParatia& w = Paratia();
  EXPECT_FALSE(w.Button("btelimina")->isEnabled());
  Premi(w, "btmodifica");
  EXPECT_EQ(ui.DialogsRun(), 0);
  Premi(w, "Button3");
  EXPECT_TRUE(w.Button("btelimina")->isEnabled());
  Premi(w, "btelimina");
  EXPECT_EQ(CarichiParatia.Count(), 0);
  EXPECT_FALSE(w.Button("btelimina")->isEnabled());
  EXPECT_EQ(main.kinds, std::vector<int>{kDataChangeAll});
}

TEST_F(CarichiTest, TheGridShowsEachKindInItsOwnColumns) {
  CarichiParatia.Add(Distribuito(-0.5, -2.5, 10, 20));
  CARICO concentrato;
  concentrato.condizione = 0;
  concentrato.punto.y = -1.25;
  concentrato.fx = 300;
  CarichiParatia.Add(concentrato);
  TfrmCarichiParatia& w = Paratia();
  ZUGrid* grid = w.Grid("ZUGrid1");
  ASSERT_EQ(grid->DataRowCount(), 2);
  // Asks the grid's own callback for the cell text. Data rows count from 1, so row 2 is the
  // concentrated load added second.
  auto cella = [&](int col, int row) {
    QVariant v;
    grid->OnCellLoaded(grid, col, row, v);
    return v.toString();
  };
  EXPECT_EQ(cella(1, 1), "DISTRIBUITO");
  EXPECT_EQ(cella(2, 1), "-0.50");
  // Column 6 holds the ordinate of a concentrated load and column 2 the upper one of a distributed
  // load. The other kind's cell must be blank, since a 0 would read as a real ordinate.
  EXPECT_EQ(cella(6, 1), "");
  EXPECT_EQ(cella(1, 2), "CONCENTRATO");
  EXPECT_EQ(cella(2, 2), "");
  EXPECT_EQ(cella(6, 2), "-1.25");
  EXPECT_EQ(grid->HeaderText(2).toStdString(), "Ys [m]");
}

// A new name is an edit of the project (closing it asks), not of what the
// analysis reads: the results stay.
TEST_F(CarichiTest, ANameOnlyChangeMarksTheProjectAndShowsTheName) {
  TfrmCarichiParatia& w = Paratia();
  Gioca([](TZUForm& d) {
    Scrivi(d, "ZUEdit1", "Folla");
    return kit::PressAccept(d);
  });
  Premi(w, "Button4");
  EXPECT_EQ(Condizioni[0].nome, "Folla");
  EXPECT_EQ(main.kinds, std::vector<int>{MSG_DATACNG});
  EXPECT_EQ(Etichetta(w), "Folla (V)");
  EXPECT_TRUE(Messaggi().empty());
}

TEST_F(CarichiTest, AChangedConditionIsAnnouncedAndCombinationsAreToBeChecked) {
  // With a combination in the project, changing a condition's kind must also tell the user to
  // check the combinations, which may no longer suit it.
  Lavoro.nCombinazioni = 1;
  Combinazioni.resize(1);
  TfrmCarichiParatia& w = Paratia();
  Gioca([](TZUForm& d) {
    kit::ChooseItem(d.Radio("RadioG1"), CONDIZIONE_P);
    return kit::PressAccept(d);
  });
  Premi(w, "Button4");
  EXPECT_EQ(Condizioni[0].tipo, CONDIZIONE_P);
  EXPECT_EQ(main.kinds, std::vector<int>{kDataChangeAll});
  EXPECT_EQ(Etichetta(w), "Condizione 1 (P)");
  EXPECT_EQ(Messaggi(), std::vector<std::string>{"Controllare le combinazioni presenti."});
  // Cancelled, the condition is as it was.
  Gioca([](TZUForm& d) {
    kit::ChooseItem(d.Radio("RadioG1"), CONDIZIONE_V);
    return kit::PressCancel(d);
  });
  Premi(w, "Button4");
  EXPECT_EQ(Condizioni[0].tipo, CONDIZIONE_P);
  EXPECT_EQ(main.kinds.size(), 1u);
}

TEST_F(CarichiTest, AProfileLoadAcrossTheWallIsRefused) {
  // The wall stands at x = 0 and a load has to keep to one side of it. From -2 to 3 crosses it and
  // is refused, while 0 to 3 only touches it and is accepted.
  struct Caso {
    QString xi, xf;
    const char* messaggio;
  } casi[] = {
      {"-2", "3", "Ascisse non corrette!"},
      {"2", "2", "Ascisse coincidenti!"},
      {"3", "1", "Ascissa finale inferiore all'ascissa iniziale!"},
      {"0", "3", nullptr},
  };
  for (const Caso& caso : casi) {
    ui = ScriptedServices();
    CARICO carico;
    carico.tipo = CARICO_DISTRIBUITO;
    carico.p1.x = 1;
    carico.p2.x = 1.5;
    TfrmDefCaricoProf d(&main, &carico);
    kit::Show(d);
    Scrivi(d, "ZUEdit4", caso.xi);
    // Left uncommitted, so accepting has to read it before checking. With the old 1.5 in its
    // place, the case 2 and 2 would count as reversed and not as coincident.
    kit::Type(d.Edit("ZUEdit5"), caso.xf);
    const int risultato = kit::PressAccept(d);
    if (!caso.messaggio) {
      EXPECT_EQ(risultato, mrOk);
      EXPECT_EQ(carico.p2.x, 3.0);
      continue;
    }
    EXPECT_EQ(risultato, 0) << caso.messaggio;
    EXPECT_EQ(Messaggi(), std::vector<std::string>{caso.messaggio});
    // A refusal puts both abscissas back to those the load had on opening, 1 and 1.5, in the load
    // as well as in the edit.
    EXPECT_EQ(carico.p1.x, 1.0);
    EXPECT_EQ(carico.p2.x, 1.5);
    EXPECT_EQ(Testo(d, "ZUEdit5"), "1.50");
  }
}

TEST_F(CarichiTest, AProfileLoadIsAddedOnTheGround) {
  TfrmCarichiProf& w = Profilo();
  Gioca([](TZUForm& d) {
    // A concentrated load: Enter commits the typed component.
    kit::Type(d.Edit("ZUEdit2"), "2500");
    kit::Key(Qt::Key_Return, d.Edit("ZUEdit2"));
    return d.result();
  });
  Premi(w, "btaggiungi");
  ASSERT_EQ(CarichiProfilo.Count(), 1);
  const CARICO& c = CarichiProfilo[0];
  EXPECT_EQ(c.suProfilo, 1);
  EXPECT_EQ(c.fy, 2500.0);
  EXPECT_EQ(c.punto.x, 1.0);
  // No height is typed: the load is placed at ground level, here that of the uphill profile's
  // first point.
  EXPECT_EQ(c.punto.y, ProfiloMonte.Get(0).y);
  EXPECT_EQ(Lavoro.nCondizioni, 1);
  EXPECT_EQ(main.kinds, std::vector<int>{kDataChangeAll});
}

TEST_F(CarichiTest, AProfileLoadOffTheProfileIsToldAndNotKept) {
  TfrmCarichiProf& w = Profilo();
  Gioca([](TZUForm& d) {
    Scrivi(d, "ZUEdit1", "99");
    return kit::PressAccept(d);
  });
  Premi(w, "btaggiungi");
  // The abscissa 99 lies off the profile, so the new load is dropped: the list stays empty, one
  // message is shown and no change notice goes out.
  EXPECT_EQ(CarichiProfilo.Count(), 0);
  EXPECT_EQ(Messaggi(), std::vector<std::string>{"Carico al di fuori del profilo!"});
  EXPECT_TRUE(main.kinds.empty());
}

TEST_F(CarichiTest, ExtendingAProfileLoadFollowsItsSide) {
  // The sign of the abscissas tells the side. An uphill load from 1 to 2 grows to run from the
  // wall at 0 to the profile's last point; a downhill one from -3 to -1 grows to run from the
  // first point to 0. The ends that depend on the profiles are filled in below.
  struct Caso {
    const char* nome;
    double xi, xf;
    const char* pulsante;
    double attesoXi, attesoXf;
  } casi[] = {
      {"uphill, whole side", 1, 2, "sbestendi", 0, 0},
      {"downhill, whole side", -3, -1, "sbestendi", 0, 0},
      {"uphill, segment", 1, 2, "sbtratto", 0, 0},
  };
  const double fineMonte = ProfiloMonte.Last().x;
  const double inizioValle = ProfiloValle.Get(0).x;
  casi[0].attesoXf = fineMonte;
  casi[1].attesoXi = inizioValle;
  casi[2].attesoXf = fineMonte;  // a two-point uphill profile: its whole side
  for (const Caso& caso : casi) {
    CARICO carico;
    carico.tipo = CARICO_DISTRIBUITO;
    carico.p1.x = caso.xi;
    carico.p2.x = caso.xf;
    TfrmDefCaricoProf d(&main, &carico);
    kit::Show(d);
    kit::Click(d.Button(caso.pulsante));
    EXPECT_DOUBLE_EQ(carico.p1.x, caso.attesoXi) << caso.nome;
    EXPECT_DOUBLE_EQ(carico.p2.x, caso.attesoXf) << caso.nome;
  }
}

}  // namespace test_U_frmcarichi
