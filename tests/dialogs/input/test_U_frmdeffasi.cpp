// The phases dialog and its operation dialogs, driven as the user drives
// them: adding, modifying, deleting and shifting operations, the operation
// dialogs' checks, the menu's generation and deletion, and the command that
// confirms the sequence or puts the project back.

#include <QPushButton>
#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <algorithm>

#include "app/FinestreInput.h"
#include "app/U_frmdettaglioprofilo.h"
#include "controls/Radiog.h"
#include "controls/Zu_runner.h"
#include "controls/Zucheck.h"
#include "controls/Zuedit.h"
#include "controls/Zugrid.h"
#include "dialogs/input/FasiScavo.h"
#include "dialogs/input/U_frmcarfase.h"
#include "dialogs/input/U_frmcarfase2.h"
#include "dialogs/input/U_frmcarfase3.h"
#include "dialogs/input/U_frmdeffasi.h"
#include "dialogs/input/U_frmtipotiro.h"
#include "model/Dati.h"
#include "model/Puntoni.h"
#include "model/Superficie.h"
#include "model/Tiranti.h"
#include "model/Zu_files.h"
#include "tests/dialogs/input/FinestreInput.h"
#include "tests/dialogs/input/ProvaTerreno.h"

namespace test_frmdeffasi {

using prova_terreno::Op;
using prova_terreno::Scavo;

// Both texts are compared by content in ExcavationDepthChecks, which also uses the first one to
// pick the English wording it expects, so they must match the dialog's messages letter for letter.
const char* const kScavoZero = "Occorre impostare un' altezza di scavo maggiore di zero";
const char* const kScavoAlto =
    "E' stata impostata un' altezza di scavo maggiore dell'altezza fuori terra della paratia";

// The tests work on the program's global project (OperazioniFase, ProfiliFase, Lavoro). The
// helpers queue the simulated user first and then start the modal code, which returns only when
// its dialog closes.
class DefinizioneFasi : public finestre::DialogTest {
 protected:
  void SetUp() override {
    finestre::DialogTest::SetUp();
    // AzioneFasi is a global that outlives a dialog, so an action picked in one test would carry
    // over into the next without this reset.
    AzioneFasi = 0;
  }
  void TearDown() override {
    // The preview window is closed first and its deferred deletion delivered, and only then are
    // the window hooks reset. One test installs a hook that refers to a local variable of its own,
    // so the hooks must not outlive that test.
    ChiudiDettaglioProfilo();
    DeliverDeletes();
    AzzeraFinestreInput();
    finestre::DialogTest::TearDown();
  }
  // Replaces the operations and their stored count together, since the two must agree. The phase
  // profiles are not rebuilt here: tests that need them in step call RicostruisciProfiliFase
  // afterwards.
  static void Sequenza(std::vector<REC_FASE> ops) {
    OperazioniFase = std::move(ops);
    Lavoro.nOperazioniFase = std::int32_t(OperazioniFase.size());
  }
  // Runs the phases command, `gioca` playing the user in the dialog.
  int Esegui(std::function<int(TfrmDefFasi&)> gioca) {
    // The player is queued before the command starts, because ComandoFasi blocks until the dialog
    // is closed. What `gioca` returns is normally the result of the last button pressed.
    finestre::Prossima<TfrmDefFasi>(ui, std::move(gioca));
    return ComandoFasi(&main);
  }
  // Queues the user of the next operation dialog, a `Form`.
  template <class Form>
  void Operazione(std::function<int(Form&)> gioca) {
    // Must be called before the click that opens the operation dialog, since that click does not
    // return until the dialog has closed.
    finestre::Prossima<Form>(ui, std::move(gioca));
  }
  // The type constant is used directly as the list row, so the order of the list has to follow the
  // FASE_ values.
  static void Oggetto(TfrmDefFasi& f, int tipo) { f.findChild<QListWidget*>("lbOggetti")->setCurrentRow(tipo); }
  // Data rows count from 1: row n shows OperazioniFase[n - 1].
  static void Riga(TfrmDefFasi& f, int row) { f.Grid("ZUGrid1")->SetCurrentDataRow(row); }
  static void Menu(TfrmDefFasi& f, const char* voce) { f.findChild<QAction*>(voce)->trigger(); }
  // Keeps only the texts, so that a test can compare the whole run of messages with one expected
  // list.
  std::vector<std::string> Messaggi() const {
    std::vector<std::string> m;
    for (const auto& x : ui.Messages()) m.push_back(x.text);
    return m;
  }
};

TEST_F(DefinizioneFasi, ExcavationsAddedThroughTheirDialog) {
  const int risultato = Esegui([&](TfrmDefFasi& f) {
    Oggetto(f, FASE_SCAVO);
    Operazione<TfrmCarFase>([](TfrmCarFase& d) {
      EXPECT_EQ(d.Edit("ZUEdit1")->text(), "3.00") << "starts at H";
      EXPECT_EQ(d.Edit("ZUEdit4")->text(), "0");
      // The text is typed but not committed, so this also checks that accepting takes over an edit
      // still in progress.
      kit::Type(d.Edit("ZUEdit1"), "1.5");  // committed by accepting
      return kit::PressAccept(d);
    });
    kit::Click(f.Button("btaggiungifase"));
    // The second excavation is accepted as proposed, in phase 1 and at the full height of 3.00.
    // The phases dialog needs that to close, as it refuses a last excavation that stops short of
    // the height above ground.
    Operazione<TfrmCarFase>([](TfrmCarFase& d) {
      EXPECT_EQ(d.Edit("ZUEdit4")->text(), "1") << "the next phase";
      return kit::PressAccept(d);
    });
    kit::Click(f.Button("btaggiungifase"));
    EXPECT_EQ(f.Control<QLabel>("LabelFasi")->text(), "Numero fasi = 2");
    EXPECT_TRUE(f.Modificato());
    return kit::PressAccept(f);
  });
  EXPECT_EQ(risultato, mrOk);
  ASSERT_EQ(OperazioniFase.size(), 2u);
  EXPECT_EQ(OperazioniFase[0].hScavo, 1.5);
  EXPECT_EQ(OperazioniFase[1].hScavo, 3.0);
  ASSERT_EQ(Lavoro.nFasi, 2);
  // Elevations are negative below the head, so a depth of 1.5 puts the last point of the first
  // phase's profile at -1.5.
  EXPECT_EQ(ProfiliFase[0].Last().y, -1.5);
  EXPECT_EQ(main.kinds, (std::vector<int>{kDataChangeAll, kDataChangeAll})) << "the profiles, then the command";
}

TEST_F(DefinizioneFasi, ExcavationDepthChecks) {
  struct Caso {
    const char* profondita;
    const char* messaggio;  // null: accepted
  };
  for (bool inglese : {false, true}) {
    English(inglese);
    // The height above ground is 3 here, so the cases sit on both sides of the limit: 3.01 is
    // refused, while 3 itself is accepted.
    for (const Caso& c : {Caso{"0", kScavoZero}, Caso{"3.01", kScavoAlto}, Caso{"3", nullptr}}) {
      SCOPED_TRACE(std::string(c.profondita) + (inglese ? " en" : " it"));
      REC_FASE op = Scavo(0, 1);
      std::int32_t sisma = 0;
      // Messages pile up over all the rounds of both loops, so each round remembers where its own
      // begin.
      const std::size_t n = ui.Messages().size();
      Operazione<TfrmCarFase>([&](TfrmCarFase& d) {
        kit::Type(d.Edit("ZUEdit1"), c.profondita);
        const int r = kit::PressAccept(d);
        // PressAccept returns 0 when the dialog refuses and stays open. It must then be cancelled,
        // or the modal run would never end; this is why a refused depth shows up as mrCancel
        // below.
        return r ? r : kit::PressCancel(d);
      });
      EXPECT_EQ(RunModalDialog([&] { return new TfrmCarFase(&main, &sisma, &op); }), c.messaggio ? mrCancel : mrOk);
      if (!c.messaggio) continue;
      // In English a refusal gives two messages, the Italian text first and its translation after
      // it, so the count grows by 2 instead of 1.
      ASSERT_EQ(ui.Messages().size(), n + (inglese ? 2 : 1));
      EXPECT_EQ(ui.Messages()[n].text, c.messaggio);
      if (inglese) {
        EXPECT_EQ(ui.Messages()[n + 1].text, std::string(c.messaggio) == kScavoZero
                                                 ? "Must be set Deep excavation greater zero"
                                                 : "Deep excavation greater height above land");
      }
    }
  }
}

// Under NTC2018 a seismic operation needs its vertical sign before it can be accepted. Under the
// DM88 code the tab that holds the choice is hidden, and the operation is accepted without one.
TEST_F(DefinizioneFasi, VerticalSeismicSignByCodeEdition) {
  Sequenza({Scavo(0, 3), Op(0, FASE_SISMA, AZIONE_INSERIMENTO)});
  OperazioniFase[1].segnoSismaVerticale = 0;  // neither +1 nor -1
  Lavoro.normativa = NORMATIVA_NTC2018;
  Esegui([&](TfrmDefFasi& f) {
    Riga(f, 2);
    Operazione<TfrmCarFase>([&](TfrmCarFase& d) {
      // A stored sign of 0 matches neither button, so nothing is selected and the first attempt to
      // accept is refused.
      EXPECT_EQ(d.Radio("RadioG1")->ItemIndex(), -1);
      EXPECT_EQ(kit::PressAccept(d), 0);
      EXPECT_EQ(ui.Messages().back().text, "Occorre impostare il sisma verticale");
      // Item 1 stands for the negative sign, stored as -1.0; item 0 stands for +1.
      kit::ChooseItem(d.Radio("RadioG1"), 1);
      return kit::PressAccept(d);
    });
    kit::Click(f.Button("btModificafase"));
    return kit::PressAccept(f);
  });
  EXPECT_EQ(OperazioniFase[1].segnoSismaVerticale, -1.0);

  Lavoro.normativa = NORMATIVA_DM88_TA;
  REC_FASE op = Op(1, FASE_SISMA, AZIONE_INSERIMENTO);
  std::int32_t sisma = -1;
  Operazione<TfrmCarFase>([](TfrmCarFase& d) {
    EXPECT_FALSE(d.Pages()->isVisible()) << "no seismic tab, only the time";
    return kit::PressAccept(d);
  });
  EXPECT_EQ(RunModalDialog([&] { return new TfrmCarFase(&main, &sisma, &op); }), mrOk);
}

// Every operation's "Modifica" accepted untouched: the water operation keeps
// its missing vertical sign, the seismic one its own; the sequence is as
// the dialog found it, so the hand-edited phase profiles, the project's
// bytes and its results stay. A sign turned and turned back is no change
// either; one that stands rebuilds the profiles and is announced.
TEST_F(DefinizioneFasi, AnEditingThatEndsAsItBeganChangesNothing) {
  // The last excavation reaches the full 3 m, so that the phases dialog can be accepted at the end
  // of both runs.
  Sequenza({Scavo(0, 1.5), Op(0, FASE_FALDA, AZIONE_INSERIMENTO, -1, 1.5), Op(1, FASE_SISMA, AZIONE_INSERIMENTO, -1, 3),
            Scavo(1, 3)});
  OperazioniFase[2].segnoSismaVerticale = 1;
  Lavoro.normativa = NORMATIVA_NTC2018;
  RicostruisciProfiliFase();
  // A rebuild would put this point back to -1.5, so -2.0 serves as a marker: it survives only if
  // the profiles are left alone.
  ProfiliFase[0].Get(0).y = -2.0;  // edited by hand
  const auto prima = ProjectBytes();
  // Opens the seismic operation in row 3 and picks a sign, `voce` 0 for +1 and 1 for -1.
  const auto segno = [&](TfrmDefFasi& f, int voce) {
    Riga(f, 3);
    Operazione<TfrmCarFase>([voce](TfrmCarFase& d) {
      kit::ChooseItem(d.Radio("RadioG1"), voce);
      return kit::PressAccept(d);
    });
    kit::Click(f.Button("btModificafase"));
  };
  Esegui([&](TfrmDefFasi& f) {
    for (int r = 1; r <= 4; ++r) {
      Riga(f, r);
      // Queued as a plain QDialog, so the loop does not depend on which dialog class each row
      // opens.
      Operazione<QDialog>([](QDialog& d) { return kit::PressAccept(d); });
      kit::Click(f.Button("btModificafase"));
    }
    // The sign goes from +1 to -1 and back. The sequence must count as unmodified again, so a flag
    // that is merely set at each edit would not pass.
    segno(f, 1);
    segno(f, 0);
    EXPECT_FALSE(f.Modificato());
    return kit::PressAccept(f);
  });
  EXPECT_EQ(ProjectBytes(), prima);
  EXPECT_TRUE(main.kinds.empty());
  EXPECT_TRUE(Messaggi().empty()) << ::testing::PrintToString(Messaggi());

  // The second run starts from the same sequence but lets the -1 stand, so now the profiles are
  // rebuilt and the hand edit is lost.
  Esegui([&](TfrmDefFasi& f) {
    segno(f, 1);
    EXPECT_TRUE(f.Modificato());
    return kit::PressAccept(f);
  });
  EXPECT_EQ(OperazioniFase[2].segnoSismaVerticale, -1.0);
  // The water operation was accepted with its sign still 0 in the first run, and neither run may
  // fill one in.
  EXPECT_EQ(OperazioniFase[1].segnoSismaVerticale, 0.0);
  EXPECT_EQ(ProfiliFase[0].Get(0).y, -1.5) << "rebuilt";
  EXPECT_EQ(main.kinds, (std::vector<int>{kDataChangeAll, kDataChangeAll}));
}

// The element dialog checks the operation it is given against the stored sequence. There,
// constraint 0 goes in at phase 2, so inserting it again at phase 3 is a duplicate, and removing
// it at phase 1 comes too early.
TEST_F(DefinizioneFasi, ElementOperationChecks) {
  prova_terreno::TirantiSuCordoli({0.25, 3.0, 6.0}, false);
  prova_terreno::Vincoli({-1.0});
  Sequenza({Scavo(0, 1), Op(0, FASE_TIRANTE, AZIONE_INSERIMENTO, 0), Op(2, FASE_VINCOLO, AZIONE_INSERIMENTO, 0),
            Scavo(3, 3)});
  struct Caso {
    const char* nome;
    REC_FASE op;
    // 1 when the dialog edits an operation already in the sequence, 0 for a new one. It decides
    // the third case: the same insertion at phase 3 is accepted, because the one being moved must
    // not count as a duplicate of itself.
    int modifica;
    int fila;  // list row picked
    const char* messaggio;
  };
  const Caso casi[] = {
      {"tensioning passive anchors", Op(1, FASE_TIRANTE, AZIONE_TESATURA), 0, 0,
       "Si sta tentando di tesare un tirante passivo!!"},
      {"constraint in place again", Op(3, FASE_VINCOLO, AZIONE_INSERIMENTO), 0, 0,
       "Si sta tentando di inserire un vincolo già presente!!"},
      {"constraint insertion moved", Op(3, FASE_VINCOLO, AZIONE_INSERIMENTO, 0), 1, 0, nullptr},
      {"constraint removed before it is in", Op(1, FASE_VINCOLO, AZIONE_RIMOZIONE), 0, 0,
       "Si sta tentando di eliminare un vincolo non presente!!"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    REC_FASE op = c.op;
    // A pull is set beforehand so that the check at the end can see it being cleared.
    op.tiro = 5000;
    Operazione<TfrmCarFase2>([&](TfrmCarFase2& d) {
      d.findChild<QListWidget*>()->setCurrentRow(c.fila);
      const int r = kit::PressAccept(d);
      return r ? r : kit::PressCancel(d);
    });
    EXPECT_EQ(RunModalDialog([&] { return new TfrmCarFase2(&main, c.modifica, &op); }),
              c.messaggio ? mrCancel : mrOk);
    if (c.messaggio) { EXPECT_EQ(ui.Messages().back().text, c.messaggio); }
    // The tensioning case ends in a cancel, so the pull is already zeroed in the caller's
    // operation even though the dialog was not confirmed.
    if (op.tipo == FASE_TIRANTE) { EXPECT_EQ(op.tiro, 0) << "passive anchors carry no pull"; }
  }
}

TEST_F(DefinizioneFasi, ElementListAndPullInEnglish) {
  English(true);
  prova_terreno::TirantiSuCordoli({0.25, 3.0}, true);
  // A second anchor type is added and made passive, and only the second row is pointed at it. The
  // list therefore shows one active row (A) and one passive row (P).
  TipiTiranti.Add(cTipoTirante());
  TipiTiranti[1].tipo = TIRANTE_PASSIVO_TUBOLARE;
  FileTiranti[1].tipo = 1;
  REC_FASE op = Op(1, FASE_TIRANTE, AZIONE_TESATURA);
  Operazione<TfrmCarFase2>([&](TfrmCarFase2& d) {
    auto* lista = d.findChild<QListWidget*>();
    EXPECT_EQ(d.windowTitle(), "Stretching anchor");
    EXPECT_EQ(lista->item(0)->text(), "Anchor nr. 1  (A)  - Position X=0.25");
    EXPECT_EQ(lista->item(1)->text(), "Anchor nr. 2  (P)  - Position X=3.00");
    EXPECT_TRUE(d.Edit("ZUEdit1")->isEnabled()) << "a new operation";
    lista->setCurrentRow(1);
    // Selecting a row from code does not emit itemClicked in Qt, so the signal is sent by hand to
    // stand for the user's click.
    emit lista->itemClicked(lista->item(1));
    EXPECT_FALSE(d.Edit("ZUEdit1")->isEnabled()) << "passive anchors";
    kit::Screenshot(d, "U_frmcarfase2_tiranti_en");
    return kit::PressCancel(d);
  });
  RunModalDialog([&] { return new TfrmCarFase2(&main, 0, &op); });
}

// A strut's level is stored upwards from the head; the list gives every
// element by its depth below the head, as the anchors and constraints.
TEST_F(DefinizioneFasi, StrutRowsByTheirDepthBelowTheHead) {
  cFilePuntoni p;
  // Negative is below the head, so -5.5 has to appear in the list as 5.50.
  p.Ordinata = -5.5;
  FilePuntoni.push_back(p);
  REC_FASE op = Op(1, FASE_PUNTONE, AZIONE_INSERIMENTO);
  Operazione<TfrmCarFase2>([&](TfrmCarFase2& d) {
    EXPECT_EQ(d.findChild<QListWidget*>()->item(0)->text(), "Puntone nr. 1 - Posizione X=5.50");
    return kit::PressCancel(d);
  });
  RunModalDialog([&] { return new TfrmCarFase2(&main, 0, &op); });
}

TEST_F(DefinizioneFasi, LayeredWaterRowsPerSurfaceInInternalUnits) {
  while (Superfici.Count() < 4) Superfici.Add(cSUPERFICIE());
  UnitChoice.Forza1 = 1;  // tonnes: the grid shows T/mq
  Esegui([&](TfrmDefFasi& f) {
    Oggetto(f, FASE_FALDA_STRATI);
    Operazione<TfrmCarFase3>([](TfrmCarFase3& d) {
      ZUGrid* g = d.Grid("ZUGrid1");
      EXPECT_EQ(g->DataRowCount(), 4);
      // The cell is column 3 of row 2, so the value ends up in element 1 of the layered water. In
      // tonnes per square metre 1.5 becomes 1500 internally.
      kit::TypeCell(g, 3, 2, "1.5");
      // The cell's editor still holds the typed text, which must reach the grid before the dialog
      // is accepted.
      g->CommitEdit();
      return kit::PressAccept(d);
    });
    kit::Click(f.Button("btaggiungifase"));
    // The working operation is read while the phases dialog is still open, because the cancel that
    // follows discards the sequence.
    EXPECT_EQ(f.OperazioneDiLavoro().faldaStrati.Count(), 4);
    EXPECT_DOUBLE_EQ(f.OperazioneDiLavoro().faldaStrati[1].PressioneMonte, 1500);
    return kit::PressCancel(f);
  });
}

// Only a change that stands marks the sequence modified; an accepted run
// without one keeps the phase profiles' hand edits and sends nothing.
TEST_F(DefinizioneFasi, CancelledEditsLeaveTheProfilesAlone) {
  // Three attempts that come to nothing are made in one run: an addition cancelled, an edit
  // cancelled, and a shift of the times answered with No.
  Sequenza({Scavo(0, 1.5), Scavo(1, 3)});
  RicostruisciProfiliFase();
  ProfiliFase[0].Get(0).y = -2.0;  // edited by hand
  const auto prima = ProjectBytes();
  const int risultato = Esegui([&](TfrmDefFasi& f) {
    Operazione<TfrmCarFase>([](TfrmCarFase& d) { return kit::PressCancel(d); });
    kit::Click(f.Button("btaggiungifase"));
    Operazione<TfrmCarFase>([](TfrmCarFase& d) { return kit::PressCancel(d); });
    Riga(f, 1);
    kit::Click(f.Button("btModificafase"));
    // The answer has to be waiting before the click, since the question is asked while the click
    // is being handled.
    ui.QueueAnswer(IDNO);
    kit::Click(f.Button("Button4"));
    EXPECT_FALSE(f.Modificato());
    return kit::PressAccept(f);
  });
  EXPECT_EQ(risultato, mrOk);
  EXPECT_EQ(ProjectBytes(), prima);
  EXPECT_TRUE(main.kinds.empty());
}

// The shift adds one phase to the current row and those after it. From row 3, the times 0, 1, 1, 2
// become 0, 1, 2, 3, and the number of phases grows from 3 to 4.
TEST_F(DefinizioneFasi, ShiftingTimesFromTheCurrentRow) {
  Sequenza({Scavo(0, 1), Scavo(1, 2), Op(1, FASE_SISMA, AZIONE_INSERIMENTO), Scavo(2, 3)});
  Esegui([&](TfrmDefFasi& f) {
    Riga(f, 3);
    ui.QueueAnswer(IDYES);
    kit::Click(f.Button("Button4"));
    EXPECT_EQ(f.Control<QLabel>("LabelFasi")->text(), "Numero fasi = 4");
    return kit::PressAccept(f);
  });
  std::vector<std::int32_t> tempi;
  for (const REC_FASE& op : OperazioniFase) tempi.push_back(op.fase);
  EXPECT_EQ(tempi, (std::vector<std::int32_t>{0, 1, 2, 3}));
  EXPECT_EQ(Lavoro.nFasi, 4);
}

// The current row goes with the operation edited or added, wherever the
// sort by phase puts it, and stays where an edit moves nothing: the next
// "Cancella" deletes that operation.
TEST_F(DefinizioneFasi, TheCurrentRowFollowsTheOperationEditedOrAdded) {
  struct Caso {
    const char* nome;
    int riga;             // chosen before the act
    const char* tempo;    // typed as the operation's phase
    bool aggiunta;        // "Aggiungi" (a seismic removal) rather than "Modifica"
    int attesa;           // the current row after the act
    std::int32_t azione;  // of the seismic operation that row then shows
    std::int32_t fase;
  };
  // Operations in the same phase keep their order, with a newcomer last. Moved to phase 0, the
  // insertion lands after that phase's excavation, in row 2; a removal added in phase 1 follows
  // the two operations already there, in row 4.
  const Caso casi[] = {
      {"the seismic insertion moved to phase 0 goes up to row 2", 3, "0", false, 2, AZIONE_INSERIMENTO, 0},
      {"the seismic insertion edited in its own phase stays", 3, "1", false, 3, AZIONE_INSERIMENTO, 1},
      {"a seismic removal added in phase 1 sorts to row 4", 1, "1", true, 4, AZIONE_RIMOZIONE, 1},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    Sequenza({Scavo(0, 1), Scavo(1, 2), Op(1, FASE_SISMA, AZIONE_INSERIMENTO), Scavo(2, 3)});
    int riga = 0;
    // Collected while the dialog is open, as cancelling it puts the original sequence back.
    std::vector<std::int32_t> dopo;
    Esegui([&](TfrmDefFasi& f) {
      Riga(f, c.riga);
      if (c.aggiunta) {
        Oggetto(f, FASE_SISMA);
        kit::ChooseItem(f.Radio("RadioG1"), AZIONE_RIMOZIONE);
      }
      Operazione<TfrmCarFase>([&c](TfrmCarFase& d) {
        kit::Type(d.Edit("ZUEdit4"), c.tempo);
        // An operation without a vertical sign could be refused on accepting, so one is chosen
        // when none is set. The sign plays no part in what is checked.
        if (d.Radio("RadioG1")->ItemIndex() < 0) kit::ChooseItem(d.Radio("RadioG1"), 0);
        return kit::PressAccept(d);
      });
      kit::Click(f.Button(c.aggiunta ? "btaggiungifase" : "btModificafase"));
      riga = f.Grid("ZUGrid1")->CurrentDataRow();
      EXPECT_EQ(riga, c.attesa);
      // Guards the lookup, so that a wrong current row shows as a failed expectation and not as an
      // access outside the vector.
      if (riga >= 1 && riga <= int(OperazioniFase.size())) {
        const REC_FASE& op = OperazioniFase[std::size_t(riga - 1)];
        EXPECT_EQ(op.tipo, FASE_SISMA);
        EXPECT_EQ(op.azione, c.azione);
        EXPECT_EQ(op.fase, c.fase);
      }
      kit::Click(f.Button("btcancellafase"));
      // Type and action are packed into one number, the type in the tens, so that the operations
      // left can be compared as plain integers.
      for (const REC_FASE& op : OperazioniFase) dopo.push_back(op.tipo * 10 + op.azione);
      return kit::PressCancel(f);
    });
    // What the deletion left: every operation but the one edited or added.
    std::vector<std::int32_t> attese = {FASE_SCAVO * 10, FASE_SCAVO * 10, FASE_SCAVO * 10};
    // When a removal was added, the original seismic insertion must still be there; when the
    // insertion itself was edited, it is the one deleted and only the three excavations remain.
    // Both lists are sorted, so only the content counts.
    if (c.aggiunta) attese.push_back(FASE_SISMA * 10 + AZIONE_INSERIMENTO);
    std::sort(dopo.begin(), dopo.end());
    std::sort(attese.begin(), attese.end());
    EXPECT_EQ(dopo, attese);
  }
}

TEST_F(DefinizioneFasi, DeletingAnInsertionOthersRelyOnIsRefused) {
  prova_terreno::Vincoli({-1.0});
  Sequenza({Scavo(0, 1), Op(0, FASE_VINCOLO, AZIONE_INSERIMENTO, 0), Op(1, FASE_VINCOLO, AZIONE_RIMOZIONE, 0),
            Scavo(1, 3)});
  Esegui([&](TfrmDefFasi& f) {
    // Row 2 inserts the constraint that row 3 later removes, so deleting it is refused and all
    // four operations stay. Row 3 has nothing depending on it and can go.
    Riga(f, 2);
    kit::Click(f.Button("btcancellafase"));
    EXPECT_EQ(OperazioniFase.size(), 4u);
    Riga(f, 3);
    kit::Click(f.Button("btcancellafase"));
    EXPECT_EQ(OperazioniFase.size(), 3u);
    EXPECT_TRUE(f.Modificato());
    return kit::PressCancel(f);
  });
  EXPECT_EQ(OperazioniFase.size(), 4u) << "the command put the sequence back";
  // The refusal is looked up as the first message, since it came from the first of the two
  // deletions.
  EXPECT_EQ(ui.Messages().front().text,
            "Si vuole eliminare l'inserimento di un vincolo per il quale è stata impostata una operazione "
            "successiva.\nCancellazione annullata");
}

// The actions on offer depend on the selected object, and "Aggiungi" is disabled for an object the
// project has none of. One anchor row is created so that tensioning can be chosen at the start.
TEST_F(DefinizioneFasi, ActionsFollowTheObject) {
  prova_terreno::TirantiSuCordoli({0.25}, true);
  Esegui([&](TfrmDefFasi& f) {
    TRadioG* azione = f.Radio("RadioG1");
    const auto abilitata = [&](int i) {
      // Each radio button is found by its object name, "item" followed by its index, and that
      // index is the action's value.
      return azione->findChild<QRadioButton*>(QStringLiteral("item%1").arg(i))->isEnabled();
    };
    Oggetto(f, FASE_TIRANTE);
    kit::ChooseItem(azione, AZIONE_TESATURA);
    EXPECT_TRUE(abilitata(AZIONE_TESATURA));
    // Moving from anchors to loads with tensioning selected must drop the action back to
    // insertion, because the old choice is no longer allowed.
    Oggetto(f, FASE_CARICO);
    EXPECT_EQ(AzioneFasi, AZIONE_INSERIMENTO) << "tensioning is for anchors only";
    EXPECT_FALSE(abilitata(AZIONE_TESATURA));
    EXPECT_TRUE(abilitata(AZIONE_RIMOZIONE));
    Oggetto(f, FASE_SCAVO);
    EXPECT_FALSE(abilitata(AZIONE_RIMOZIONE));
    Oggetto(f, FASE_FALDA);
    EXPECT_FALSE(f.Button("btaggiungifase")->isEnabled()) << "no water table";
    Oggetto(f, FASE_PUNTONE);
    EXPECT_FALSE(f.Button("btaggiungifase")->isEnabled()) << "no strut row";
    return kit::PressCancel(f);
  });
}

TEST_F(DefinizioneFasi, CancelAfterGenerationOrDeletionPutsTheProjectBack) {
  prova_terreno::AltezzaFuoriTerra(9.0);
  // With constraints but no anchors, the generation is run without a player for the tension
  // dialog, unlike in GeneratedSequenceConfirmed.
  prova_terreno::Vincoli({0.0, -3.0, -6.0});
  Sequenza({Scavo(0, 4.5), Scavo(1, 9)});
  RicostruisciProfiliFase();
  const auto prima = ProjectBytes();
  for (const char* voce : {"Generazioneautomatica1", "CancellaFasi1"}) {
    SCOPED_TRACE(voce);
    Esegui([&](TfrmDefFasi& f) {
      // Only the deletion has an answer queued for its confirmation question.
      if (std::string(voce) == "CancellaFasi1") ui.QueueAnswer(IDYES);
      Menu(f, voce);
      // Both commands empty the phase profiles at once, before the dialog is confirmed. Cancelling
      // therefore has to restore the profiles as well as the operations, which the byte comparison
      // covers.
      EXPECT_TRUE(ProfiliFase.empty());
      return kit::PressCancel(f);
    });
    EXPECT_EQ(ProjectBytes(), prima);
  }
  EXPECT_TRUE(main.kinds.empty());
}

TEST_F(DefinizioneFasi, GeneratedSequenceConfirmed) {
  prova_terreno::AltezzaFuoriTerra(9.0);
  prova_terreno::TirantiSuCordoli({0.25, 3.0, 6.0}, true);
  const int risultato = Esegui([&](TfrmDefFasi& f) {
    // With anchors in the project, the menu command first opens this dialog, so its player is
    // queued before the menu is triggered.
    finestre::Prossima<TfrmTipoTiro>(ui, [](TfrmTipoTiro& d) {
      EXPECT_EQ(d.Radio("RadioG1")->ItemIndex(), FASI_TIRO_PRIMA);
      EXPECT_TRUE(d.Check("ZUCheck1")->isChecked()) << "the tension losses start on";
      kit::ChooseItem(d.Radio("RadioG1"), FASI_TIRO_DOPO);
      // The box starts checked, so this click turns the tension losses off.
      kit::Click(d.Check("ZUCheck1"));
      return kit::PressAccept(d);
    });
    Menu(f, "Generazioneautomatica1");
    // The nine operations generated for the three anchor rows fall into six phases, so some phases
    // hold more than one operation.
    EXPECT_EQ(f.Grid("ZUGrid1")->DataRowCount(), 9);
    kit::Screenshot(f, "U_frmdeffasi_generata_it");
    return kit::PressAccept(f);
  });
  EXPECT_EQ(risultato, mrOk);
  EXPECT_EQ(Lavoro.nFasi, 6);
  // In every phase the profile must end at the excavation depth of that phase, with the sign
  // turned.
  for (int j = 0; j < Lavoro.nFasi; ++j) EXPECT_EQ(ProfiliFase[std::size_t(j)].Last().y, -GetQuotaScavo(j));
  EXPECT_EQ(main.kinds, (std::vector<int>{kDataChangeAll, kDataChangeAll}));
}

TEST_F(DefinizioneFasi, ConfirmationRefusedKeepsTheDialog) {
  // The last depth is one centimetre short of the 3 m above ground, close enough to show that the
  // check allows no such gap.
  Sequenza({Scavo(0, 1), Scavo(1, 2.99)});
  Esegui([&](TfrmDefFasi& f) {
    EXPECT_EQ(kit::PressAccept(f), 0);
    EXPECT_TRUE(f.isVisible());
    // The refused dialog is still running, so it has to be cancelled for the command to return.
    return kit::PressCancel(f);
  });
  EXPECT_EQ(Messaggi(), (std::vector<std::string>{
                            "L'ultimo scavo deve avere altezza pari all'altezza fuori terra della paratia!\n"
                            "Impossibile accettare le impostazioni."}));
}

TEST_F(DefinizioneFasi, ThePhasePreviewOpensOnTheRowsPhaseAndGoesWithThePhaseListRebuilt) {
  Sequenza({Scavo(0, 1), Scavo(1, 3)});
  int elenchi = 0;
  // `aperto` reports a phase list window as open, so that the command has one to refresh;
  // `aggiorna` only counts the calls.
  FinestreInput().fasi = {.aperto = [] { return true; }, .apri = [](QWidget*, const int*) {},
                          .aggiorna = [&](const int*) { ++elenchi; }};
  Esegui([&](TfrmDefFasi& f) {
    ZUGrid* g = f.Grid("ZUGrid1");
    QVariant valore;
    // Calls the grid's button handler directly for column 4 of row 2, the excavation of phase 1,
    // so the preview must show phase 1.
    g->OnButtonClick(g, 4, 2, valore);
    EXPECT_TRUE(frmDettaglioProfilo.Get());
    // The fallback of -1 turns a missing window into a failed comparison instead of a null access.
    EXPECT_EQ(frmDettaglioProfilo ? frmDettaglioProfilo->Fase() : -1, 1);
    return kit::PressCancel(f);
  });
  // The preview is destroyed through a deferred delete, so the pointer is checked only after
  // pending deletions have been delivered.
  DeliverDeletes();
  EXPECT_FALSE(frmDettaglioProfilo.Get());
  EXPECT_EQ(elenchi, 1);
}

}  // namespace test_frmdeffasi
