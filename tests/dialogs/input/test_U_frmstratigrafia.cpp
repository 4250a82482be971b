// The stratigraphy window, the layer details and the layer-soil dialog: new
// layers take the soils in turn, edits rebuild and announce once, list
// changes keep the layered-water phases in step with the layers, the water
// rules, the caller's copies on cancel, and the soil edited from the panel.

#include <QPushButton>
#include <QDialog>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>

#include "controls/Zucheck.h"
#include "controls/Zuedit.h"
#include "controls/Zugrid.h"
#include "dialogs/input/U_frmassegnaterreno.h"
#include "dialogs/input/U_frmdefterreno2.h"
#include "dialogs/input/U_frmdettaglistrato.h"
#include "dialogs/input/U_frmstratigrafia.h"
#include "model/Dati.h"
#include "model/Superficie.h"
#include "model/Terreno.h"
#include "model/U_gestionefasi.h"
#include "model/Zu_files.h"
#include "tests/dialogs/input/FinestreInput.h"
#include "tests/dialogs/input/ProvaTerreno.h"

namespace test_frmstratigrafia {

// Edits layers and soils through the stratigraphy window and two dialogs, and checks the global
// layers, soils and phases together with the change messages sent to the main window. The list
// window stays open while the test works its grid and buttons. A dialog runs inside the call or
// double click that opens it, so its handler is queued beforehand and returns the dialog's result.
// Grid rows and the soil numbers on screen count from 1, the lists from 0. A test that changes the
// lists directly must refresh an open window before using its rows.
void DoppioClic(QWidget* w) {
  const QPointF at(w->rect().center());
  QMouseEvent e(QEvent::MouseButtonDblClick, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

class FinestraStratigrafia : public finestre::DialogTest {
 protected:
  TfrmStratigrafia* Apri() {
    auto* f = new TfrmStratigrafia(&main);
    kit::Show(*f);
    return f;
  }
  // The helper hides the global list of the same name, hence the :: inside. It only adds soils, up
  // to n, and names each by its position from 1.
  static void Terreni(int n) {
    while (::Terreni.Count() < n) {
      TERRENOBASE t;
      t.nome = "Terreno " + std::to_string(::Terreni.Count() + 1);
      ::Terreni.Add(t);
    }
  }
  // Column 2 is the thickness; 3 and 4 are inclinations, 4 the downhill one.
  static void Scrivi(TfrmStratigrafia* f, int col, int row, const QString& testo) {
    ZUGrid* g = f->Grid("ZUGrid1");
    kit::TypeCell(g, col, row, testo);
    g->CommitEdit();
  }
  // Replaces the phases with one excavation to 3 m and one layered-water operation that has no
  // entries yet; a test that needs them adds one for each layer.
  static void FaseFaldaStrati() {
    OperazioniFase = {prova_terreno::Scavo(0, 3), prova_terreno::Op(0, FASE_FALDA_STRATI, AZIONE_INSERIMENTO)};
    Lavoro.nOperazioniFase = 2;
  }
};

TEST_F(FinestraStratigrafia, NewLayersTakeTheSoilsInTurn) {
  for (int soils : {2, 3}) {
    SCOPED_TRACE(soils);
    Terreni(soils);
    while (Superfici.Count() > 2) Superfici.Delete(Superfici.Count() - 1);
    TfrmStratigrafia* f = Apri();
    kit::Click(f->Button("btaggiungi"));
    ASSERT_EQ(Superfici.Count(), 3);
    // The third layer has index 2. With two soils 2 % 2 = 0 starts again from the first soil; with
    // three 2 % 3 = 2 gives the third.
    EXPECT_EQ(Superfici[2].TerrenoMonte, 2 % soils);
    EXPECT_EQ(Superfici[2].TerrenoValle, 2 % soils);
    f->Discard();
    DeliverDeletes();
  }
}

TEST_F(FinestraStratigrafia, ThicknessRangeAndUnchangedValue) {
  TfrmStratigrafia* f = Apri();
  const auto prima = ProjectBytes();
  // 0.3 lies under the accepted range and is answered with the range message; 0.5 further down is
  // accepted.
  Scrivi(f, 2, 1, "0.3");
  EXPECT_TRUE(finestre::MessaggioIntervallo(ui));
  EXPECT_EQ(ProjectBytes(), prima);
  Scrivi(f, 3, 1, "0");  // the inclination it already has
  EXPECT_TRUE(main.kinds.empty());
  Scrivi(f, 2, 1, "0.5");
  EXPECT_EQ(Superfici[0].Spessore, 0.5);
  // The second layer keeps its 3 m, so its bottom rises from -6 to -(0.5 + 3) = -3.5.
  EXPECT_NEAR(Superfici[1].SegmentoMonte.start.y, -3.5, 1e-9) << "rebuilt below the thinner layer";
  EXPECT_EQ(main.kinds, (std::vector<int>{kDataChangeAll}));
}

// The layered-water phase keeps one entry per layer, each the water of its
// own layer (told apart by its uphill pressure, the layer's number): a layer
// added or inserted gets a dry entry, a deleted one takes its entry along.
TEST_F(FinestraStratigrafia, ListChangesKeepTheLayeredWaterEntriesWithTheirLayers) {
  TfrmStratigrafia* f = Apri();
  // Makes the phases anew and fills one entry for each layer present at the call, so it must
  // follow any change to the number of layers.
  const auto faseConAcqua = [] {
    FaseFaldaStrati();
    for (int i = 0; i < Superfici.Count(); ++i) {
      FaldaStrato acqua;
      acqua.FaldaMonte = 1;
      acqua.PressioneMonte = i + 1;
      OperazioniFase[1].faldaStrati.Add(acqua);
    }
  };
  const auto pressioni = [] {
    std::vector<double> p;
    for (const FaldaStrato& s : OperazioniFase[1].faldaStrati) p.push_back(s.PressioneMonte);
    return p;
  };
  // A cell edit rebuilds the layers without changing their number, so the entries must come
  // through untouched.
  faseConAcqua();
  Scrivi(f, 4, 2, "10");
  EXPECT_EQ(pressioni(), (std::vector<double>{1, 2})) << "a cell edit";
  EXPECT_EQ(Superfici[1].InclinazioneValle, 10);
  struct Caso {
    const char* pulsante;
    std::vector<double> voci;  // on the two layers, the second one current
  };
  // With the second layer current, adding puts the dry entry at the end, inserting puts it before
  // the entry of layer 2, and deleting takes that entry out. Deleting comes last because the reset
  // in the loop only removes layers and could not bring back a second one.
  const Caso casi[] = {
      {"btaggiungi", {1, 2, 0}},
      {"btinserisci", {1, 0, 2}},
      {"btelimina", {1}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.pulsante);
    while (Superfici.Count() > 2) Superfici.Delete(Superfici.Count() - 1);
    // The layers were cut directly in the model, so the list is refreshed before row 2 is selected
    // in it.
    f->RefreshElenco();
    faseConAcqua();
    f->Grid("ZUGrid1")->SetCurrentDataRow(2);
    kit::Click(f->Button(c.pulsante));
    // Asserted because the entries are read from the second operation by index.
    ASSERT_EQ(OperazioniFase.size(), 2u);
    EXPECT_EQ(Superfici.Count(), int(c.voci.size()));
    EXPECT_EQ(pressioni(), c.voci);
  }
  // One message for the cell edit and one for each of the three buttons.
  EXPECT_EQ(main.kinds, std::vector<int>(4, kDataChangeAll));
  EXPECT_EQ(f->Grid("ZUGrid1")->DataRowCount(), Superfici.Count());
}

TEST_F(FinestraStratigrafia, LastSurfaceCannotBeDeleted) {
  // Leaves one of the two starting layers.
  Superfici.Delete(1);
  TfrmStratigrafia* f = Apri();
  EXPECT_FALSE(f->Button("btelimina")->isEnabled());
  kit::Click(f->Button("btinserisci"));
  EXPECT_TRUE(f->Button("btelimina")->isEnabled());
}

TEST_F(FinestraStratigrafia, WaterBoxesFollowTheWaterRule) {
  struct Caso {
    const char* nome;
    std::function<void()> prepara;
    bool abilitati;
  };
  // The boxes are open only when three conditions hold together: a check problem, no water table
  // and no layered-water phase. Each later case breaks one of them.
  const Caso casi[] = {
      {"check without water table", [] { Lavoro.tipoProblema = PROBLEMA_VERIFICA; }, true},
      {"with a water table", [] { Lavoro.tipoProblema = PROBLEMA_VERIFICA; Lavoro.falda = 1; }, false},
      {"design problem", [] { Lavoro.tipoProblema = PROBLEMA_PROGETTO; }, false},
      {"layered-water phases", [] { Lavoro.tipoProblema = PROBLEMA_VERIFICA; FaseFaldaStrati(); }, false},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    // Clears what an earlier case set; the problem type is set by every case itself.
    Lavoro.falda = 0;
    OperazioniFase.clear();
    c.prepara();
    for (bool dettagli : {true, false}) {
      ui.QueueDialog([&](QDialog& d) {
        kit::Show(d);
        auto& f = static_cast<TZUForm&>(d);
        // The second water box has a different name in each dialog: in the layer-soil dialog
        // ZUCheck2 is the box that gives both sides the same soil.
        for (const char* box : {"ZUCheck1", dettagli ? "ZUCheck2" : "ZUCheck3"})
          EXPECT_EQ(f.Check(box)->isEnabled(), c.abilitati) << box;
        return kit::PressCancel(d);
      });
      if (dettagli)
        EseguiDettagliStrato(&main, 0);
      else
        finestre::AssegnaTerrenoDalDisegno(&main, 0, 0);
    }
  }
}

TEST_F(FinestraStratigrafia, DetailsCancelledPutTheSevenValuesBack) {
  Lavoro.tipoProblema = PROBLEMA_VERIFICA;
  const auto prima = ProjectBytes();
  ui.QueueDialog([](QDialog& d) {
    kit::Show(d);
    auto& f = static_cast<TZUForm&>(d);
    kit::Type(f.Edit("ZUEdit7"), "2.5");
    kit::Leave(f.Edit("ZUEdit7"));
    kit::Click(f.Check("ZUCheck1"));
    kit::Type(f.Edit("ZUEdit3"), "300");
    kit::Leave(f.Edit("ZUEdit3"));
    // The dialog writes into the layer while it is open, so Cancel has to restore values and not
    // merely drop them.
    EXPECT_EQ(Superfici[0].CoeffSpintaLaterale, 2.5) << "written as committed";
    // 3 m of water over the top pressure
    EXPECT_EQ(f.Edit("ZUEdit5")->text(), "3300.00");
    return kit::PressCancel(d);
  });
  EXPECT_EQ(EseguiDettagliStrato(&main, 0), mrCancel);
  EXPECT_EQ(ProjectBytes(), prima);
  EXPECT_TRUE(main.kinds.empty());
}

// Downhill the first layer is dug away: the second is the one clicked.
TEST_F(FinestraStratigrafia, AssignedSoilGoesToOneSideOrBoth) {
  Terreni(3);
  for (bool stesso : {true, false}) {
    SCOPED_TRACE(stesso);
    // Both sides start from soil 1, so two clicks reach soil 3 and the third finds nothing
    // further. The dialog shows 3 and the layer stores index 2.
    Superfici[1].TerrenoMonte = Superfici[1].TerrenoValle = 0;
    int esito = 0;
    ui.QueueDialog([stesso, &esito](QDialog& d) {
      kit::Show(d);
      auto& f = static_cast<TZUForm&>(d);
      kit::Click(f.findChild<QWidget*>("btSu"));
      kit::Click(f.findChild<QWidget*>("btSu"));
      kit::Click(f.findChild<QWidget*>("btSu"));  // no soil 4
      EXPECT_EQ(f.Edit("ZUEdit1")->text(), "3");
      // With the box cleared only the clicked downhill side gets the soil, and uphill stays at 0.
      if (!stesso) kit::Click(f.Check("ZUCheck2"));
      kit::Key(Qt::Key_Escape, &d);  // confirms
      // Escape normally rejects a QDialog; here it must leave mrOk, so the result is read from the
      // dialog itself.
      esito = d.result();
      return esito;
    });
    finestre::AssegnaTerrenoDalDisegno(&main, 1, 1);
    EXPECT_EQ(esito, mrOk);
    EXPECT_EQ(Superfici[1].TerrenoValle, 2);
    EXPECT_EQ(Superfici[1].TerrenoMonte, stesso ? 2 : 0);
  }
  EXPECT_EQ(main.kinds, std::vector<int>(2, kDataChangeAll));
}

TEST_F(FinestraStratigrafia, AssignmentCancelledLeavesTheLayer) {
  Lavoro.tipoProblema = PROBLEMA_VERIFICA;
  finestre::ModoStrati();
  const auto prima = ProjectBytes();
  ui.QueueDialog([](QDialog& d) {
    kit::Show(d);
    auto& f = static_cast<TZUForm&>(d);
    kit::Click(f.Check("ZUCheck1"));
    return kit::PressCancel(d);
  });
  finestre::AssegnaTerrenoDalDisegno(&main, 0, 0);
  // Had the dialog not opened, the unchanged bytes below would prove nothing.
  EXPECT_EQ(ui.DialogsRun(), 1);
  EXPECT_EQ(ProjectBytes(), prima);
  EXPECT_TRUE(main.kinds.empty());
}

// The panel edits the uphill soil of the current layer, and keeps a soil
// whose name alone changed; as the soils list does, a rename only marks the
// project, a cohesion changed throws the results away.
TEST_F(FinestraStratigrafia, PanelEditsTheUphillSoilARenameMarksTheProjectACohesionChangeDiscardsTheResults) {
  Terreni(2);
  // The sides get different soils, so a panel that opened the downhill one would show number 2 in
  // the title and rename the wrong soil.
  Superfici[1].TerrenoValle = 1;
  TfrmStratigrafia* f = Apri();
  f->Grid("ZUGrid1")->SetCurrentDataRow(2);
  // Each call queues the handler and then double-clicks the panel, which opens the soil dialog and
  // runs it before the call returns.
  const auto modifica = [&](const char* campo, const char* testo) {
    ui.QueueDialog([=](QDialog& d) {
      kit::Show(d);
      auto& s = static_cast<TZUForm&>(d);
      EXPECT_EQ(s.windowTitle(), "Terreno nr. 1");
      kit::Type(s.Edit(campo), testo);
      return kit::PressAccept(d);
    });
    DoppioClic(f->findChild<QWidget*>("Terreno1"));
  };
  modifica("ZUEdit1", "Limo sabbioso");
  EXPECT_EQ(::Terreni[0].nome, "Limo sabbioso");
  EXPECT_EQ(::Terreni[1].nome, "Terreno 2");
  EXPECT_EQ(main.kinds, (std::vector<int>{MSG_DATACNG}));
  EXPECT_TRUE(f->findChild<QLabel*>("Terreno0")->text().startsWith("Limo sabbioso"));
  modifica("ZUEdit6", "0.2");
  // The list still holds the rename's message, so the cohesion change added exactly one of its
  // own.
  EXPECT_EQ(main.kinds, (std::vector<int>{MSG_DATACNG, kDataChangeAll}));
}

}  // namespace test_frmstratigrafia
