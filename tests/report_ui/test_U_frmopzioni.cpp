// The report's option dialogs driven headless: the step list (labels by
// analysis kind, select and deselect, copied back on every close, the
// stride's range), the structural-check options (adding and removing stem
// ordinates, enabling by method, wall type, stem wall and anchors) and the
// drawings dialog. None of them sends a change message.

#include <QCloseEvent>
#include <fstream>
#include <QListWidget>
#include <QPushButton>

#include "controls/Radiog.h"
#include "controls/Zucheck.h"
#include "controls/Zuedit.h"
#include "controls/Zugrid.h"
#include "foundation/Zu_help.h"
#include "model/Dati2.h"
#include "model/Datimuro.h"
#include "model/Materiali.h"
#include "model/StatoModello.h"
#include "model/Tiranti.h"
#include "model/Tipologia.h"
#include "report/ui/U_frmdisegnirelazione.h"
#include "report/ui/U_frmgenrelazione.h"
#include "report/ui/U_frmopzcomb.h"
#include "report/ui/U_frmopzrelverifiche.h"
#include "tests/report_ui/ReportUiProva.h"

namespace test_U_frmopzioni {

using report_ui_prova::Risultati;

// Shared by the tests of several dialogs, hence the templated Apri. They edit the global Relazione
// in place, so the tests set it up before opening and read it back directly. Passi with a list
// sets the step flags; without arguments it returns them.
class Opzioni : public report_ui_prova::ReportUiTest {
 protected:
  template <class T>
  T& Apri() {
    auto* f = new T(&main);
    kit::Show(*f);
    return *f;
  }
  // One flag for each step, 1 for a step to be printed. The old list is cleared first, so its
  // length becomes that of the argument.
  static void Passi(std::initializer_list<int> flag) {
    Relazione.Combinazioni.Clear();
    for (int v : flag) Relazione.Combinazioni.Add(v);
  }
  static std::vector<int> Passi() { return {Relazione.Combinazioni.begin(), Relazione.Combinazioni.end()}; }
};

// ---- steps and density ------------------------------------------------------------------------

TEST_F(Opzioni, StepLabelsFollowTheAnalysisKindInItalianOnly) {
  struct Caso {
    bool fasi;
    bool inglese;
    const char* primo;
    const char* ultimo;
  };
  // The kind of analysis and the language change together: phases with Italian, combinations with
  // English. The labels are expected in Italian both times, so only the kind can account for
  // "Fase" against "Combinazione".
  for (const Caso& c : {Caso{true, false, "Fase n° 1", "Fase n° 3"}, Caso{false, true, "Combinazione n° 1",
                                                                        "Combinazione n° 3"}}) {
    English(c.inglese);
    // The second argument picks the kind of analysis that the labels name.
    Risultati(3, c.fasi);
    Passi({1, 0, 1});
    TfrmOpzComb& f = Apri<TfrmOpzComb>();
    QListWidget* l = f.ListaPassi();
    ASSERT_EQ(l->count(), 3);
    EXPECT_EQ(l->item(0)->text().toStdString(), c.primo);
    EXPECT_EQ(l->item(2)->text().toStdString(), c.ultimo);
    EXPECT_EQ(l->item(1)->checkState(), Qt::Unchecked);
    // Unlike the step labels, the button's caption does follow the interface language.
    EXPECT_EQ(f.Button("btSelAll")->text().toStdString(), c.inglese ? "Select all" : "Seleziona tutte");
    if (!c.inglese) kit::Screenshot(f, "opzcomb");
    kit::PressCancel(f);
  }
}

// This dialog has no way of dropping its changes: Accept, Cancel and the close box must each leave
// the checks in the model.
TEST_F(Opzioni, TheChecksAreCopiedBackWhateverClosesTheDialog) {
  Risultati(3);
  struct Caso {
    const char* nome;
    std::function<void(TfrmOpzComb&)> chiudi;
  };
  const Caso chiusure[] = {{"accept", [](TfrmOpzComb& f) { kit::PressAccept(f); }},
                           {"cancel", [](TfrmOpzComb& f) { kit::PressCancel(f); }},
                           {"close box", [](TfrmOpzComb& f) { f.close(); }}};
  struct Azione {
    const char* nome;
    std::function<void(TfrmOpzComb&)> fai;
    std::vector<int> attese;
  };
  // Each action starts from {1, 1, 1} and is combined with each way of closing, nine runs in all.
  // The last one mixes a button with a single check, so {0, 0, 1} shows that a later check is not
  // lost to the button's earlier write.
  const Azione azioni[] = {
      {"uncheck the second", [](TfrmOpzComb& f) { f.ListaPassi()->item(1)->setCheckState(Qt::Unchecked); },
       {1, 0, 1}},
      {"deselect all", [](TfrmOpzComb& f) { kit::Click(f.Button("btDesAll")); }, {0, 0, 0}},
      {"deselect all, check the last",
       [](TfrmOpzComb& f) {
         kit::Click(f.Button("btDesAll"));
         f.ListaPassi()->item(2)->setCheckState(Qt::Checked);
       },
       {0, 0, 1}},
  };
  for (const Caso& c : chiusure)
    for (const Azione& a : azioni) {
      SCOPED_TRACE(std::string(c.nome) + ", " + a.nome);
      Passi({1, 1, 1});
      TfrmOpzComb& f = Apri<TfrmOpzComb>();
      a.fai(f);
      c.chiudi(f);
      // The dialog is still read after it has closed, so closing must hide it and not delete it on
      // the spot.
      EXPECT_FALSE(f.isVisible());
      EXPECT_EQ(Passi(), a.attese);
    }
  // The last run of the loop left {0, 0, 1} in the model, so the three ones expected below can
  // only come from the click.
  TfrmOpzComb& f = Apri<TfrmOpzComb>();
  kit::Click(f.Button("btSelAll"));
  // Read before the dialog closes: the button writes to the model itself and does not wait for the
  // copy made on closing.
  EXPECT_EQ(Passi(), (std::vector<int>{1, 1, 1})) << "written at once";
  EXPECT_EQ(f.ListaPassi()->item(0)->checkState(), Qt::Checked);
  kit::PressCancel(f);
  EXPECT_TRUE(main.kinds.empty());
}

TEST_F(Opzioni, WithoutResultsTheListIsEmptyAndTheButtonsDoNothing) {
  // No results are set up here, so neither button has a row to work on; both must cope with the
  // empty list and leave it empty.
  Passi({});
  TfrmOpzComb& f = Apri<TfrmOpzComb>();
  EXPECT_EQ(f.ListaPassi()->count(), 0);
  kit::Click(f.Button("btSelAll"));
  kit::Click(f.Button("btDesAll"));
  EXPECT_EQ(kit::PressAccept(f), mrOk);
  EXPECT_TRUE(Passi().empty());
}

TEST_F(Opzioni, TheStrideTakesOneTo63AndFollowsTheNodalSwitch) {
  struct Caso {
    const char* digitato;
    int atteso;
    bool rifiutato;
  };
  // The two limits and the first value beyond each of them. A refused entry gives one message and
  // leaves the stride at the 10 set before the case.
  const Caso casi[] = {{"0", 10, true}, {"1", 1, false}, {"63", 63, false}, {"64", 10, true}};
  // The stride can be typed only while this switch is on; the last part of the test turns it off.
  Relazione.ValoriNodali = 1;
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.digitato);
    // Set again for each case, so that a refused value can be told from one accepted earlier, such
    // as 63.
    Relazione.PassoSezioni = 10;
    const std::size_t messaggi = servizi.Messages().size();
    TfrmOpzComb& f = Apri<TfrmOpzComb>();
    kit::Type(f.Edit("ZUEdit2"), c.digitato);
    // The entry is checked when the field loses the focus, so typing alone would not bring up the
    // message.
    kit::Leave(f.Edit("ZUEdit2"));
    EXPECT_EQ(Relazione.PassoSezioni, c.atteso);
    EXPECT_EQ(servizi.Messages().size(), messaggi + (c.rifiutato ? 1 : 0));
    kit::PressCancel(f);
  }
  // The last case was refused, so the stride is 10 again and the check further down can tell
  // whether switching off altered it.
  TfrmOpzComb& f = Apri<TfrmOpzComb>();
  EXPECT_TRUE(f.Edit("ZUEdit2")->isEnabled());
  // One click takes the switch from 1 to 0, which must disable the stride and the radio group at
  // once, without reopening the dialog.
  kit::Click(f.Check("ZUCheck13"));
  EXPECT_EQ(Relazione.ValoriNodali, 0);
  EXPECT_FALSE(f.Edit("ZUEdit2")->isEnabled());
  EXPECT_FALSE(f.Radio("RadioG2")->isEnabled());
  EXPECT_EQ(Relazione.PassoSezioni, 10) << "kept while disabled";
  kit::PressCancel(f);
  EXPECT_TRUE(main.kinds.empty());
}

// ---- structural-check options -----------------------------------------------------------------

std::vector<double> Quote() { return {Relazione.SezioniMN.begin(), Relazione.SezioniMN.end()}; }

// Sets what the ordinate grid needs to be enabled: a wall with a stem, the limit state method and
// the stem's M-N switch. The height puts the base at -2.5, the lowest ordinate allowed.
void ConMuroStatiLimite() {
  Tipologia.tipo = PARATIA_PALI;
  Tipologia.muro = 1;
  Muro.altezza = 2.5;
  MetodoVerifica.metodo = 2;
  Relazione.DiagrammaMNMuro = 1;
}

TEST_F(Opzioni, AddingOrdinatesStepsDownToTheStemBase) {
  struct Caso {
    const char* nome;
    std::vector<double> prima;
    int clic;
    std::vector<double> dopo;
  };
  // An empty list starts at -0.2 and each click goes 0.1 lower. From -2.45 the step would reach
  // -2.55, so it stops at the base, -2.5, and the second click adds nothing. After {-2.0, -1.0}
  // the next is -1.1, because the last entry counts and not the lowest.
  const Caso casi[] = {{"empty list", {}, 3, {-0.2, -0.3, -0.4}},
                       {"near the base", {-2.45}, 2, {-2.45, -2.5}},
                       {"follows the last, not the lowest", {-2.0, -1.0}, 1, {-2.0, -1.0, -1.1}}};
  ConMuroStatiLimite();
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    Relazione.SezioniMN.Clear();
    for (double y : c.prima) Relazione.SezioniMN.Add(y);
    TfrmOpzRelVerifiche& f = Apri<TfrmOpzRelVerifiche>();
    for (int k = 0; k < c.clic; ++k) kit::Click(f.Button("btAggiungi"));
    const std::vector<double> q = Quote();
    ASSERT_EQ(q.size(), c.dopo.size());
    // Repeated steps of 0.1 are not exact in binary, hence the tolerance.
    for (std::size_t k = 0; k < q.size(); ++k) EXPECT_NEAR(q[k], c.dopo[k], 1e-9);
    // The grid must show the new rows at once, in step with the model's list.
    EXPECT_EQ(f.Grid("ZUGrid1")->DataRowCount(), int(q.size()));
    kit::PressCancel(f);
  }
}

TEST_F(Opzioni, AnEditedOrdinateIsStoredAndTheNextFollowsIt) {
  ConMuroStatiLimite();
  Relazione.SezioniMN.Clear();
  Relazione.SezioniMN.Add(-2.0);
  Relazione.SezioniMN.Add(-0.5);
  TfrmOpzRelVerifiche& f = Apri<TfrmOpzRelVerifiche>();
  ZUGrid* g = f.Grid("ZUGrid1");
  // The cell is given as column, then row, and data rows count from 1: row 2 is SezioniMN[1].
  kit::TypeCell(g, 2, 2, "-1");
  EXPECT_TRUE(g->CommitEdit());
  EXPECT_DOUBLE_EQ(Relazione.SezioniMN[1], -1.0);
  // The new ordinate starts from the edited value: -1.0 gives -1.1, where the old -0.5 would have
  // given -0.6.
  kit::Click(f.Button("btAggiungi"));
  ASSERT_EQ(Relazione.SezioniMN.Count(), 3);
  EXPECT_NEAR(Relazione.SezioniMN[2], -1.1, 1e-9);
  // Below the stem base: refused, the ordinate keeps its value.
  const std::size_t messaggi = servizi.Messages().size();
  // Row 1 is the first ordinate. With a stem 2.5 high, -3 lies below the base.
  kit::TypeCell(g, 2, 1, "-3");
  g->CommitEdit();
  EXPECT_DOUBLE_EQ(Relazione.SezioniMN[0], -2.0);
  EXPECT_EQ(servizi.Messages().size(), messaggi + 1);
  // Gives up the refused entry, so that the picture and the Cancel that follow do not meet an edit
  // still open.
  g->CancelEdit();
  kit::Screenshot(f, "opzrelverifiche");
  kit::PressCancel(f);
  EXPECT_TRUE(main.kinds.empty());
}

TEST_F(Opzioni, RemovingTakesTheCurrentRowAndAnEmptyListStaysEmpty) {
  ConMuroStatiLimite();
  Relazione.SezioniMN.Clear();
  for (double y : {-0.2, -0.3, -0.4}) Relazione.SezioniMN.Add(y);
  TfrmOpzRelVerifiche& f = Apri<TfrmOpzRelVerifiche>();
  // Grid rows count from 1, so this is the first ordinate, -0.2, and the other two keep their
  // order.
  f.Grid("ZUGrid1")->SetCurrentDataRow(1);
  kit::Click(f.Button("btElimina"));
  EXPECT_EQ(Quote(), (std::vector<double>{-0.3, -0.4}));
  // The list is emptied directly while the dialog is open, so the second click finds nothing in
  // the model to remove.
  Relazione.SezioniMN.Clear();
  kit::Click(f.Button("btElimina"));
  EXPECT_TRUE(Quote().empty());
  kit::PressCancel(f);
}

TEST_F(Opzioni, CheckOptionsAreEnabledByMethodWallStemAndAnchors) {
  struct Caso {
    const char* nome;
    // The first line holds the project's state, the second the expected enabling in the order in
    // which the checks below read it.
    int metodo, tipo, muro, tiranti, mnMuro;
    bool slu, fessurazione, mnStem, griglia, mnParatia, cordoli;
  };
  // Method 1 leaves only the curb results. With method 2, cracking needs piles, a T section or a
  // stem; the stem's M-N needs a stem, and the grid needs that switch on as well. The wall's own
  // M-N is for piles, micropiles and T sections. The curb results go off only for a stem without
  // anchors: micropiles with neither keep them.
  const Caso casi[] = {
      {"allowable stresses", 1, PARATIA_PALI, 0, 1, 1, false, false, false, false, false, true},
      {"limit states, piles", 2, PARATIA_PALI, 0, 1, 1, true, true, false, false, true, true},
      {"limit states, micropiles", 2, PARATIA_MICROPALI, 0, 0, 0, true, false, false, false, true, true},
      {"micropiles under a stem, no anchors", 2, PARATIA_MICROPALI, 1, 0, 0, true, true, true, false, true, false},
      {"piles under a stem, M-N on", 2, PARATIA_PALI, 1, 1, 1, true, true, true, true, true, true},
      {"steel", 2, PARATIA_ACCIAIO, 0, 0, 0, true, false, false, false, false, true},
      {"generic", 2, PARATIA_GENERICA, 0, 0, 0, true, false, false, false, false, true},
      {"T section", 2, PARATIA_T, 0, 0, 0, true, true, false, false, true, true},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    // Clears what the previous case left before the five values of this one are set.
    AzzeraProgetto();
    MetodoVerifica.metodo = c.metodo;
    Tipologia.tipo = c.tipo;
    Tipologia.muro = c.muro;
    FileTiranti.SetCount(c.tiranti);
    Relazione.DiagrammaMNMuro = c.mnMuro;
    TfrmOpzRelVerifiche& f = Apri<TfrmOpzRelVerifiche>();
    // These three are expected to be enabled whatever the method, wall or anchors.
    for (const char* sempre : {"ZUCheck1", "ZUCheck3", "ZUCheck13"}) EXPECT_TRUE(f.Check(sempre)->isEnabled());
    EXPECT_EQ(f.Check("ZUCheck11")->isEnabled(), c.slu);
    EXPECT_EQ(f.Check("ZUCheck12")->isEnabled(), c.slu);
    EXPECT_EQ(f.Check("ZUCheck10")->isEnabled(), c.fessurazione);
    EXPECT_EQ(f.Check("ZUCheck4")->isEnabled(), c.mnStem);
    EXPECT_EQ(f.Grid("ZUGrid1")->isEnabled(), c.griglia);
    EXPECT_EQ(f.Button("btAggiungi")->isEnabled(), c.griglia);
    EXPECT_EQ(f.Check("ZUCheck5")->isEnabled(), c.mnParatia);
    EXPECT_EQ(f.Check("ZUCheck2")->isEnabled(), c.cordoli);
    kit::PressCancel(f);
  }
}

TEST_F(Opzioni, TheStemSwitchEnablesTheOrdinatesAtOnce) {
  ConMuroStatiLimite();
  // Undoes the one setting of the helper that this test is about; the stem and the method stay as
  // the grid needs them.
  Relazione.DiagrammaMNMuro = 0;
  TfrmOpzRelVerifiche& f = Apri<TfrmOpzRelVerifiche>();
  EXPECT_FALSE(f.Button("btAggiungi")->isEnabled());
  kit::Click(f.Check("ZUCheck4"));
  EXPECT_EQ(Relazione.DiagrammaMNMuro, 1);
  // The button and the grid must follow the click in the open dialog, not only when it is next
  // opened.
  EXPECT_TRUE(f.Button("btAggiungi")->isEnabled());
  EXPECT_TRUE(f.Grid("ZUGrid1")->isEnabled());
  kit::PressCancel(f);
  EXPECT_EQ(Relazione.DiagrammaMNMuro, 1) << "written in place; its opener puts it back";
}

// An English interface translates the title and the checks of this dialog, while the two buttons
// that edit the ordinates keep their Italian captions.
TEST_F(Opzioni, CheckOptionCaptionsInEnglishKeepTheItalianButtons) {
  English(true);
  TfrmOpzRelVerifiche& f = Apri<TfrmOpzRelVerifiche>();
  EXPECT_EQ(f.windowTitle().toStdString(), "Reinforcement verification options");
  EXPECT_EQ(f.Check("ZUCheck2")->text().toStdString(), "Curb results");
  EXPECT_EQ(f.Check("ZUCheck5")->text().toStdString(), "Print domain sections diagram M-N");
  EXPECT_EQ(f.Button("btAggiungi")->text().toStdString(), "Aggiungi");
  EXPECT_EQ(f.Button("btElimina")->text().toStdString(), "Elimina");
  kit::PressCancel(f);
}

// ---- drawings ---------------------------------------------------------------------------------

TEST_F(Opzioni, TheDrawingsDialogIsItalianAndEditsTheFigureSwitches) {
  // Set on purpose, so that the Italian texts expected below show that this dialog ignores the
  // interface language.
  English(true);
  TfrmDisegniRelazione& f = Apri<TfrmDisegniRelazione>();
  EXPECT_EQ(f.windowTitle().toStdString(), "Gestione disegni relazione");
  EXPECT_EQ(f.Button("btAccetta")->text().toStdString(), "Accetta");
  struct Casella {
    const char* nome;
    const char* testo;
    // Points straight at the model's switch, so each row also ties a check box to the figure it
    // controls.
    std::int32_t* var;
  };
  cRelazione& r = Relazione;
  const Casella caselle[] = {{"ZUCheck8", "Geometria", &r.DisGeometria},
                             {"ZUCheck9", "Stratigrafia", &r.DisStratigrafia},
                             {"ZUCheck10", "Condizioni di carico", &r.DisCondizioni},
                             {"ZUCheck1", "Spinte", &r.DisSpinte},
                             {"ZUCheck2", "Pressioni", &r.DisPressioni},
                             {"ZUCheck3", "Spostamenti", &r.DisSpostamenti},
                             {"ZUCheck4", "Sollecitazioni", &r.DisSollecitazioni},
                             {"ZUCheck5", "Stabilità globale", &r.DisStabilita},
                             {"ZUCheck6", "Verifiche strutturali / Distinta armature", &r.DisVerifiche}};
  kit::Screenshot(f, "disegnirelazione");
  for (const Casella& c : caselle) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(f.Check(c.nome)->text().toStdString(), c.testo);
    const std::int32_t prima = *c.var;
    kit::Click(f.Check(c.nome));
    // The switches hold 0 or 1, so one click must turn the value into 1 - prima, and do so before
    // the dialog closes.
    EXPECT_EQ(*c.var, 1 - prima);
  }
  EXPECT_EQ(kit::PressCancel(f), mrCancel);
  // One click has taken this switch from 0 to 1, and Cancel leaves it there: the dialog itself
  // restores nothing.
  EXPECT_EQ(Relazione.DisSpinte, 1) << "written in place; its opener puts it back";
  EXPECT_TRUE(main.kinds.empty());
}

}  // namespace test_U_frmopzioni

namespace test_U_frmopzioni {

TEST_F(Opzioni, HelpOpensAtEachDialogsContext) {
  // A small file stands in for the help, so that the path exists. The temporary stream is closed
  // at the end of the statement, before the path is handed over.
  std::ofstream(tmp / "qor.chm") << "help";
  SetHelpFile(tmp / "qor.chm");
  struct Caso {
    const char* nome;
    // Returns the common base, so that one loop can drive three kinds of dialog. The dialog is
    // created only when the function is called, so the cases open one at a time.
    std::function<TZUForm*()> apri;
    int contesto;
  };
  // The steps and the structural checks share context 803; the report dialog has its own, 802.
  const Caso casi[] = {{"report", [this] { return static_cast<TZUForm*>(&Apri<TfrmGenRelazione>()); }, 802},
                       {"steps", [this] { return static_cast<TZUForm*>(&Apri<TfrmOpzComb>()); }, 803},
                       {"checks", [this] { return static_cast<TZUForm*>(&Apri<TfrmOpzRelVerifiche>()); }, 803}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    TZUForm* f = c.apri();
    kit::Click(f->Button("btHelp"));
    ASSERT_FALSE(servizi.HelpShown().empty());
    EXPECT_EQ(servizi.HelpShown().back().second, c.contesto);
    kit::PressCancel(*f);
  }
  // The drawings dialog has no help button at all, so the search for one must give null.
  EXPECT_EQ(Apri<TfrmDisegniRelazione>().findChild<QPushButton*>("btHelp"), nullptr);
  // The help path is global and points into this test's temporary folder, so it is cleared for the
  // tests that follow.
  SetHelpFile("");
}

}  // namespace test_U_frmopzioni
