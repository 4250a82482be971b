// The phases list.

#include <QLabel>

#include "app/FinestreInput.h"
#include "app/U_frmdettaglioprofilo.h"
#include "controls/Zugrid.h"
#include "dialogs/lists/U_frmelencofasi.h"
#include "model/Dati.h"
#include "model/OpzioniAnalisi.h"
#include "model/U_gestionefasi.h"
#include "tests/dialogs/lists/ProvaElenchi.h"

namespace test_U_frmelencofasi {

// Checks how the phase list counts the phases to analyse and how it keeps the profile window on
// the phase of the current row. The count depends on three globals: the edition in
// Lavoro.normativa, the switches in OpzioniAnalisi and the phase of the last entry in
// OperazioniFase. The tests set these before opening the list, or change them under the open list
// and then call AggiornaElenco. Conta reads the resulting line from its label.
class ElencoFasi : public prova_elenchi::ElencoTest {
 protected:
  TfrmElencoFasi& Apri() { return ElencoTest::Apri(Comando::ElencoFasi, frmElencoFasi); }
  static QString Conta(TfrmElencoFasi& f) { return f.findChild<QLabel*>("Panel2")->text(); }
  // Sets all three switches at once, so a case doesn't inherit one from an earlier case.
  static void Interruttori(int sle, int a1, int a2) {
    OpzioniAnalisi.analisiSLE = sle;
    OpzioniAnalisi.analisiA1M1 = a1;
    OpzioniAnalisi.analisiA2M2 = a2;
  }
};

TEST_F(ElencoFasi, TheCountLineFollowsEditionSwitchesAndTheLastPhase) {
  // Phases count from 0, so a last phase of 4 means five phases. Edition 3 multiplies them by the
  // active switches, 5 x 3 = 15, and edition 2 with none active gives 5 x 0 = 0. Edition 1 gives 5
  // although all three switches are on. An empty operation list has a text of its own instead of a
  // zero.
  struct Caso {
    const char* nome;
    std::int32_t normativa;
    int sle, a1, a2;
    bool senzaOperazioni;
    const char* conta;
    bool colonneTipi;
  } casi[] = {
      {"edition3AllActiveLastPhase4", 3, 1, 1, 1, false, "Numero fasi di calcolo da analizzare 15", true},
      {"edition1", 1, 1, 1, 1, false, "Numero fasi di calcolo da analizzare 5", false},
      {"edition2NoSwitch", 2, 0, 0, 0, false, "Numero fasi di calcolo da analizzare 0", true},
      {"noOperations", 3, 1, 0, 0, true, "Nessuna fase da analizzare", true},
  };
  for (const Caso& c : casi) {
    // Rebuilds the project on each pass, because a case may have emptied OperazioniFase or changed
    // the phase of its last entry.
    prova_elenchi::CostruisciProgettoElenchi();
    OperazioniFase.back().fase = 4;
    if (c.senzaOperazioni) OperazioniFase.clear();
    Lavoro.normativa = c.normativa;
    Interruttori(c.sle, c.a1, c.a2);
    TfrmElencoFasi& f = Apri();
    EXPECT_EQ(Conta(f), c.conta) << c.nome;
    EXPECT_EQ(f.Griglia()->DataRowCount(), int(OperazioniFase.size())) << c.nome;
    // Under edition 1 the switches play no part in the count, and the columns and the panel that
    // show them are hidden.
    EXPECT_EQ(f.Griglia()->Column(4).visible != 0, c.colonneTipi) << c.nome;
    EXPECT_EQ(f.findChild<QWidget*>("Panel1")->isVisible(), c.colonneTipi) << c.nome;
    if (!c.senzaOperazioni) {
      EXPECT_EQ(Cella(f.Griglia(), 2, 1), QString::fromStdString(GetDescrizioneFase(0))) << c.nome;
      EXPECT_EQ(Cella(f.Griglia(), 3, int(OperazioniFase.size())), QString("4")) << c.nome;
      EXPECT_EQ(Cella(f.Griglia(), 4, 1), QString(c.sle ? "SI" : "NO")) << c.nome;
    }
    if (c.normativa == 3 && !c.senzaOperazioni) kit::Screenshot(f, "U_frmelencofasi_it");
    // Drops the list and runs its pending deletion, so the next case opens a new one on its own
    // data.
    f.Discard();
    DeliverDeletes();
  }
}

TEST_F(ElencoFasi, EnglishTextsAndTheRefreshAfterThePhaseDialog) {
  English(true);
  Lavoro.normativa = 3;
  Interruttori(1, 1, 0);
  TfrmElencoFasi& f = Apri();
  EXPECT_EQ(f.windowTitle(), "Excavation stages list");
  EXPECT_EQ(f.Griglia()->Column(2).header, "OPERATION");
  EXPECT_EQ(Cella(f.Griglia(), 4, 1), QString("Yes"));
  EXPECT_EQ(Cella(f.Griglia(), 6, 1), QString("NO"));
  EXPECT_EQ(f.findChild<QLabel*>("Attiva3")->text(), "Non-active");
  // Two active switches times four phases, 0 to 3, give 8.
  EXPECT_EQ(Conta(f), "Number excavation stages 8");
  kit::Screenshot(f, "U_frmelencofasi_en");
  // Removing the last operation leaves the last phase at 3, so with the third switch on the count
  // becomes 4 x 3 = 12. The open list learns of both changes through the refresh below.
  OperazioniFase.pop_back();
  Interruttori(1, 1, 1);
  ASSERT_TRUE(FinestreInput().fasi.Esiste());
  AggiornaElenco(FinestreInput().fasi);
  EXPECT_EQ(Conta(f), "Number excavation stages 12");
  EXPECT_EQ(f.Griglia()->DataRowCount(), int(OperazioniFase.size()));
}

TEST_F(ElencoFasi, ADoubleClickShowsThePhaseAndThePreviewFollowsTheRow) {
  TfrmElencoFasi& f = Apri();
  const int ultima = int(OperazioniFase.size());
  f.Griglia()->SetCurrentDataRow(ultima);
  f.ZUGrid1DblClick();
  ASSERT_TRUE(frmDettaglioProfilo);
  EXPECT_EQ(frmDettaglioProfilo->Fase(), OperazioniFase.back().fase);
  // Presses Up once less than there are rows, for example four times for five rows, to land on row
  // 1. The profile window is already open and must follow to phase 0.
  for (int r = ultima; r > 1; --r) kit::Key(Qt::Key_Up, f.Griglia());
  EXPECT_EQ(f.Griglia()->CurrentDataRow(), 1);
  EXPECT_EQ(frmDettaglioProfilo->Fase(), 0);
  f.close();
  DeliverDeletes();
  EXPECT_FALSE(frmDettaglioProfilo) << "closes with the list";
}

}  // namespace test_U_frmelencofasi
