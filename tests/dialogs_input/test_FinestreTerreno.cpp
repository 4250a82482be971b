// The ground and phase windows, in both languages, through the paths every
// input window shares (FinestreInput.h): opening sends nothing; valid text
// accepted lands with the window's change messages; out-of-range text is
// refused with the range message and the model left as it was; a failed
// closing check keeps the window; where the command keeps a copy,
// cancelling restores the model and sends nothing; text confirmed with
// Enter is committed before the checks. Each window's picture is kept as
// <unit>_it.png and <unit>_en.png.

#include <QDialog>

#include "controls/Zu_runner.h"
#include "controls/Zuedit.h"
#include "dialogs/input/U_frmassegnaterreno.h"
#include "dialogs/input/U_frmcarfase.h"
#include "dialogs/input/U_frmcarfase2.h"
#include "dialogs/input/U_frmcarfase3.h"
#include "dialogs/input/U_frmcarichifalda.h"
#include "dialogs/input/U_frmcoloreterreno.h"
#include "dialogs/input/U_frmdeffasi.h"
#include "dialogs/input/U_frmdefterreno2.h"
#include "dialogs/input/U_frmdettaglistrato.h"
#include "dialogs/input/U_frmfalda.h"
#include "dialogs/input/U_frmlocalitasisma.h"
#include "dialogs/input/U_frmprofilo.h"
#include "dialogs/input/U_frmstratigrafia.h"
#include "model/Dati.h"
#include "model/Opzioni.h"
#include "model/Superficie.h"
#include "model/Terreno.h"
#include "model/U_quaketab.h"
#include "model/Vincolo.h"
#include "tests/dialogs_input/FinestreInput.h"
#include "tests/dialogs_input/ProvaTerreno.h"

namespace test_FinestreTerreno {

using finestre::Finestra;

// The working operation the phase operation dialogs edit, as the phases
// dialog keeps one.
REC_FASE operazione;
std::int32_t sisma = 0;

// The fields a row fills decide which suites run it: campo for the typing tests (with esegui for
// the Enter one), fuori for the range test, rompi for the closing check, and copia with campo for
// the cancel test. The table is built when googletest registers the cases, before any SetUp, so
// model access stays inside the lambdas and happens only when a case runs.
std::vector<Finestra> Tabella() {
  return {
      {.unit = "U_frmprofilo", .apri = [](QWidget* main) { return new TfrmProfilo(main, nullptr); }},
      {.unit = "U_frmstratigrafia", .apri = [](QWidget* main) { return new TfrmStratigrafia(main); }},
      {.unit = "U_frmdettaglistrato", .prepara = [] { Lavoro.tipoProblema = PROBLEMA_VERIFICA; },
       .esegui = [](QWidget* main) { return EseguiDettagliStrato(main, 0); }, .campo = "ZUEdit7", .valido = "0.5",
       .fuori = "11", .memorizzato = [] { return Superfici[0].CoeffSpintaLaterale == 0.5; },
       .messaggi = {kDataChangeAll}, .copia = true},
      {.unit = "U_frmassegnaterreno",
       .prepara =
           [] {
             Lavoro.tipoProblema = PROBLEMA_VERIFICA;
             Superfici[0].FaldaMonte = 1;
           },
       .esegui = [](QWidget* main) { return EseguiAssegnaTerreno(main, 0, 0); }, .campo = "ZUEdit2",
       .valido = "500", .fuori = "9999999999", .memorizzato = [] { return Superfici[0].PressioneMonte == 500; },
       .messaggi = {kDataChangeAll}, .copia = true},
      {.unit = "U_frmdefterreno2",
       .esegui =
           [](QWidget* main) {
             return ModifyItem<TERRENOBASE>(Terreni, 0,
                                            [main](TERRENOBASE* t) { return new TfrmDefTerreno2(main, 0, t); });
           },
       .campo = "ZUEdit2", .valido = "1900", .fuori = "200000",
       .memorizzato = [] { return Terreni[0].gamma == 1900; }, .messaggi = {kDataChangeAll}, .copia = true,
       .rompi =
           [] {
             // Runs after prepara and before the window opens. With phi and c both zero, accepting
             // must show messaggioChiusura and leave the window open.
             Terreni[0].phi = 0;
             Terreni[0].c = 0;
           },
       .messaggioChiusura = "Attenzione! Angolo di attrito e coesione nulli"},
      {.unit = "U_frmcoloreterreno",
       .esegui =
           [](QWidget* main) {
             return RunModalDialog(
                 [main] { return new TfrmColoreTerreno(main, &Terreni[0].stile, &Terreni[0].colore); });
           }},
      {.unit = "U_frmfalda", .prepara = [] { Lavoro.falda = 1; }, .esegui = ComandoFalda, .campo = "ZUEdit1",
       .valido = "2.5", .fuori = "-20", .memorizzato = [] { return Falda.profonditaMonte == 2.5; },
       .messaggi = {kDataChangeAll}, .copia = true},
      {.unit = "U_frmcarichifalda",
       .prepara =
           [] {
             Superfici[0].FaldaMonte = 1;
             BuildCarichiFalda(-1, 0);
           },
       .apri = [](QWidget* main) { return new TfrmCarichiFalda(main); }},
      {.unit = "U_frmlocalitasisma", .apri = [](QWidget* main) { return new TfrmLocalitaSisma(main, ParametriSito); }},
      {.unit = "U_frmdeffasi",
       .prepara = [] { OperazioniFase = {prova_terreno::Scavo(0, 1.5), prova_terreno::Scavo(1, 3.0)}; },
       .esegui = ComandoFasi, .copia = true},
      {.unit = "U_frmcarfase", .prepara = [] { operazione = prova_terreno::Scavo(0, 3.0); },
       .esegui =
           [](QWidget* main) { return RunModalDialog([main] { return new TfrmCarFase(main, &sisma, &operazione); }); },
       .campo = "ZUEdit1", .valido = "2.5", .fuori = "101", .memorizzato = [] { return operazione.hScavo == 2.5; }},
      {.unit = "U_frmcarfase2",
       .prepara =
           [] {
             prova_terreno::Vincoli({-1.0});
             operazione = prova_terreno::Op(0, FASE_VINCOLO, AZIONE_INSERIMENTO, 0);
           },
       .esegui =
           [](QWidget* main) { return RunModalDialog([main] { return new TfrmCarFase2(main, 0, &operazione); }); },
       .campo = "ZUEdit2", .valido = "2", .fuori = "101", .memorizzato = [] { return operazione.fase == 2; }},
      {.unit = "U_frmcarfase3",
       .prepara =
           [] {
             operazione = prova_terreno::Op(0, FASE_FALDA_STRATI, AZIONE_INSERIMENTO);
             // Must follow the assignment above, which replaces the whole record and would drop
             // the count.
             operazione.faldaStrati.SetCount(2);
           },
       .esegui = [](QWidget* main) { return RunModalDialog([main] { return new TfrmCarFase3(main, &operazione); }); },
       .campo = "ZUEdit4", .valido = "3", .fuori = "101", .memorizzato = [] { return operazione.fase == 3; }},
  };
}

// Holds the row by value, because Tabella returns a temporary that is gone once Casi has walked
// it, while googletest keeps the cases until the tests run.
struct Caso {
  Finestra f;
  bool inglese;
};

// googletest finds this by argument-dependent lookup, so it has to stay in Caso's namespace;
// without it a failing case would be printed as raw bytes.
void PrintTo(const Caso& caso, std::ostream* os) { *os << caso.f.unit << (caso.inglese ? " en" : " it"); }

std::vector<Caso> Casi(bool (*serve)(const Finestra&)) {
  std::vector<Caso> casi;
  for (bool inglese : {false, true})
    for (const Finestra& f : Tabella())
      if (serve(f)) casi.push_back({f, inglese});
  return casi;
}

bool Tutte(const Finestra&) { return true; }
// Rows kept here must set memorizzato too, since the tests call it unchecked. valido should also
// differ from the prepared value, or the check would pass with nothing stored: U_frmcarfase starts
// from Scavo(0, 3.0) and types 2.5.
bool ConCampo(const Finestra& f) { return !f.campo.empty(); }
bool ConIntervallo(const Finestra& f) { return !f.fuori.isEmpty(); }
bool ConControllo(const Finestra& f) { return static_cast<bool>(f.rompi); }
bool Modale(const Finestra& f) { return ConCampo(f) && f.esegui; }
// U_frmdeffasi sets copia but no campo, so it is not kept here; its copia still counts in
// AperturaTerreno, which then also checks for messages after the window closes.
bool ConCopia(const Finestra& f) { return ConCampo(f) && f.copia; }

// googletest accepts only letters, digits and underscores in these names and wants them unique
// within a suite, so a unit must not repeat in Tabella. U_frmfalda gives U_frmfalda_it and
// U_frmfalda_en.
std::string Nome(const ::testing::TestParamInfo<Caso>& info) {
  return info.param.f.unit + (info.param.inglese ? "_en" : "_it");
}

class Finestre : public finestre::DialogTest, public ::testing::WithParamInterface<Caso> {
 protected:
  // The order matters: the base fixture comes first, then the language, then the row's prepara, so
  // that the base set-up cannot overwrite what the row changes in the model.
  void SetUp() override {
    finestre::DialogTest::SetUp();
    English(GetParam().inglese);
    if (F().prepara) F().prepara();
  }
  const Finestra& F() const { return GetParam().f; }
  int Gioca(const std::function<int(TZUForm&)>& gioca) { return finestre::Gioca(F(), &main, ui, gioca); }
};

// googletest binds parameter values to a suite, so each check gets its own empty subclass and can
// be instantiated with just the rows its filter keeps.
class AperturaTerreno : public Finestre {};
class TestoValidoTerreno : public Finestre {};
class InvioTerreno : public Finestre {};
class FuoriIntervalloTerreno : public Finestre {};
class ControlloChiusuraTerreno : public Finestre {};
class AnnulloTerreno : public Finestre {};

TEST_P(AperturaTerreno, SendsNothing) {
  Gioca([&](TZUForm& form) {
    kit::Screenshot(form, F().unit + (GetParam().inglese ? "_en" : "_it"));
    EXPECT_TRUE(main.kinds.empty());
    return finestre::Annulla(form);
  });
  if (F().copia) {
    EXPECT_TRUE(main.kinds.empty());
  }
}

TEST_P(TestoValidoTerreno, AcceptedLandsWithItsMessages) {
  Gioca([&](TZUForm& form) {
    finestre::Scrivi(form, F(), F().valido);
    EXPECT_EQ(finestre::Accetta(form), mrOk);
    return mrOk;
  });
  EXPECT_TRUE(F().memorizzato());
  // The comparison is exact, so a missing or extra message fails. Rows without messaggi, such as
  // U_frmcarfase, expect none at all.
  EXPECT_EQ(main.kinds, F().messaggi);
}

TEST_P(InvioTerreno, CommitsTheTextBeforeTheChecks) {
  Gioca([&](TZUForm& form) {
    finestre::Scrivi(form, F(), F().valido);
    // Enter goes to the edit itself with no kit::Leave call before it here, and the value must
    // still be stored. The window has to be closed by the time the key call returns.
    kit::Key(Qt::Key_Return, form.Edit(F().campo));
    EXPECT_FALSE(form.isVisible());
    return form.result();
  });
  EXPECT_TRUE(F().memorizzato());
}

TEST_P(FuoriIntervalloTerreno, IsRefusedAndTheWindowStays) {
  // Created after SetUp, so the changes made by prepara belong to the baseline, and before Gioca,
  // so that what the window writes shows as a difference.
  kit::ModelWatch model;
  Gioca([&](TZUForm& form) {
    finestre::Scrivi(form, F(), F().fuori);
    EXPECT_EQ(finestre::Accetta(form), 0);
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(finestre::MessaggioIntervallo(ui));
    // Checked while the window is still open: the refused text must not reach the model at all,
    // not just be undone by the cancel that follows.
    EXPECT_TRUE(model.Unchanged());
    return finestre::Annulla(form);
  });
  EXPECT_TRUE(main.kinds.empty());
}

TEST_P(ControlloChiusuraTerreno, FailingShowsItsMessageAndKeepsTheWindow) {
  F().rompi();
  Gioca([&](TZUForm& form) {
    EXPECT_EQ(finestre::Accetta(form), 0);
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(ui.Messages().empty());
    // EXPECT_FALSE does not stop the test, and calling back() on an empty list would be undefined.
    // Only the latest message is compared, so earlier ones may be present.
    if (!ui.Messages().empty()) {
      EXPECT_EQ(ui.Messages().back().text, F().messaggioChiusura);
    }
    return finestre::Annulla(form);
  });
}

TEST_P(AnnulloTerreno, AfterTypingRestoresTheModelAndSendsNothing) {
  kit::ModelWatch model;
  Gioca([&](TZUForm& form) {
    finestre::Scrivi(form, F(), F().valido);
    kit::Leave(form.Edit(F().campo));
    return finestre::Annulla(form);
  });
  EXPECT_TRUE(model.Unchanged());
  EXPECT_TRUE(main.kinds.empty());
}

// Each filter sets the size of its suite, doubled by the two languages: Tutte keeps 13 rows for 26
// cases, ConCampo, Modale and ConIntervallo 7 for 14 each, ConCopia 4 for 8, and ConControllo only
// U_frmdefterreno2 for 2.
INSTANTIATE_TEST_SUITE_P(Tutte, AperturaTerreno, ::testing::ValuesIn(Casi(Tutte)), Nome);
INSTANTIATE_TEST_SUITE_P(Tutte, TestoValidoTerreno, ::testing::ValuesIn(Casi(ConCampo)), Nome);
INSTANTIATE_TEST_SUITE_P(Tutte, InvioTerreno, ::testing::ValuesIn(Casi(Modale)), Nome);
INSTANTIATE_TEST_SUITE_P(Tutte, FuoriIntervalloTerreno, ::testing::ValuesIn(Casi(ConIntervallo)), Nome);
INSTANTIATE_TEST_SUITE_P(Tutte, ControlloChiusuraTerreno, ::testing::ValuesIn(Casi(ConControllo)), Nome);
INSTANTIATE_TEST_SUITE_P(Tutte, AnnulloTerreno, ::testing::ValuesIn(Casi(ConCopia)), Nome);

}  // namespace test_FinestreTerreno
