// Every input window, in both languages, through the same paths: opening
// sends nothing; valid text accepted lands with the window's change
// messages; out-of-range text is refused with the range message, the window
// stays and the model is as it was; a failed closing check keeps the window;
// where the command keeps a copy, cancelling restores the model and sends
// nothing; text confirmed with Enter is committed before the checks. Each
// window's picture is kept as <unit>_it.png and <unit>_en.png.
//
// A window of this folder gets one row in its file's table: the wall's
// windows here (FinestreMuro), the ground's in FinestreTerreno.cpp, the
// loads' and supports' in FinestreCarichi.cpp.

#include <QDialog>
#include <algorithm>
#include <functional>
#include <limits>

#include "controls/Zu_runner.h"
#include "controls/Zuedit.h"
#include "dialogs/input/U_frmavanzate.h"
#include "dialogs/input/U_frmbetam2018.h"
#include "dialogs/input/U_frmdatigen.h"
#include "dialogs/input/U_frmdefacciaio.h"
#include "dialogs/input/U_frmgenerica.h"
#include "dialogs/input/U_frmgenericatratti.h"
#include "dialogs/input/U_frmmateriali.h"
#include "dialogs/input/U_frmnuovo.h"
#include "dialogs/input/U_frmpalimicropali.h"
#include "dialogs/input/U_frmprezzi.h"
#include "dialogs/input/U_frmsetto.h"
#include "dialogs/input/U_frmsezionet.h"
#include "dialogs/input/U_frmtipologia.h"
#include "dialogs/input/U_frmtrattog.h"
#include "model/Armatura.h"
#include "model/Dati.h"
#include "model/Materiali.h"
#include "model/Opzioni.h"
#include "model/Puntoni.h"
#include "model/Tiranti.h"
#include "model/Tipologia.h"
#include "tests/dialogs/input/FinestreInput.h"

namespace test_FinestreInput {

using finestre::Finestra;

// The change message the geometry rows below expect in main.kinds.
constexpr int kGeometria = 15;

}  // namespace test_FinestreInput

// One row for each window, and the fields filled in decide which suites run it. Each row gets the
// opening test; campo adds typing valid text, fuori the range refusal and rompi the closing check.
// With campo, esegui adds the Enter test and copia the cancel test. Leaving a field out therefore
// drops a test without any failure to show it.
std::vector<finestre::Finestra> finestre::FinestreMuro() {
  using namespace test_FinestreInput;
  // Designated initialisers must follow the order in which Finestra declares its members, so a new
  // row has to keep that order. The model is touched inside the lambdas, which run during a test,
  // not while the table is built.
  return {
      {.unit = "U_frmnuovo",
       .esegui = [](QWidget* main) { return EseguiNuovo(main, "/lavori/Paratia via Roma.zuq", nullptr); },
       .campo = "EdProgetto", .valido = "Paratia via Roma",
       .memorizzato = [] { return DatiGenerali.progetto == "Paratia via Roma"; }, .messaggi = {MSG_DATACNG}},
      {.unit = "U_frmdatigen", .apri = [](QWidget* main) { return new TfrmDatiGen(main); }, .campo = "EdComune",
       .valido = "Bologna", .memorizzato = [] { return DatiGenerali.comune == "Bologna"; },
       .messaggi = {MSG_DATACNG}},
      {.unit = "U_frmtipologia",
       .esegui = [](QWidget* main) { return ComandoTipologia(main, {}); }, .copia = true},
      {.unit = "U_frmpalimicropali", .apri = [](QWidget* main) { return new TfrmPaliMicropali(main); },
       .pagina = "TsPali", .campo = "EdInterasse", .valido = "0.8", .fuori = "12",
       .memorizzato = [] { return Tipologia.interasse == 0.8; }, .messaggi = {kGeometria},
       .rompi = [] { Tipologia.interasse = 0.3; }, .messaggioChiusura = "Errore interasse"},
      {.unit = "U_frmsetto", .prepara = [] { Tipologia.tipo = PARATIA_SETTO; },
       .apri = [](QWidget* main) { return new TfrmSetto(main); }, .campo = "EdSpessore", .valido = "0.6",
       .fuori = "0.01", .memorizzato = [] { return Tipologia.spessore == 0.6; }, .messaggi = {kGeometria},
       .rompi = [] { OpzioniArmature.copriferro = 100 * Tipologia.spessore; },
       .messaggioChiusura = "Al copriferro dato le armature delle due facce non entrano nello spessore della paratia",
       .messaggioChiusuraEn = "At this concrete cover the bars of the two faces do not fit in the wall thickness"},
      {.unit = "U_frmsezionet",
       .prepara =
           [] {
             Tipologia.tipo = PARATIA_T;
             // The closing check of this row later copies this height into the concrete cover: a
             // cover of 90 in a section 90 high leaves no room for the bars.
             Tipologia.altezzaT = 90;
           },
       .apri = [](QWidget* main) { return new TfrmSezioneT(main); }, .campo = "EdSpessoreAla", .valido = "40",
       .fuori = "2", .memorizzato = [] { return Tipologia.spessoreAla == 40; }, .messaggi = {kGeometria},
       .rompi = [] { OpzioniArmature.copriferro = Tipologia.altezzaT; },
       .messaggioChiusura =
           "Al copriferro dato le armature delle due facce non entrano nell'altezza della sezione a T",
       .messaggioChiusuraEn =
           "At this concrete cover the bars of the two faces do not fit in the height of the T section"},
      {.unit = "U_frmgenerica", .prepara = [] { Tipologia.tipo = PARATIA_ACCIAIO; },
       .apri = [](QWidget* main) { return new TfrmGenerica(main); }, .campo = "EdArea", .valido = "300",
       .fuori = "0.01", .memorizzato = [] { return Tipologia.area == 300; }, .messaggi = {kGeometria}},
      {.unit = "U_frmgenericatratti", .prepara = [] { Tipologia.tipo = PARATIA_GENERICA; },
       .apri = [](QWidget* main) { return new TfrmGenericaTratti(main); }, .campo = "EdLunghezza",
       .valido = "12", .fuori = "2000", .memorizzato = [] { return Dimensioni.lunghezza == 12; },
       .messaggi = {kGeometria}},
      {.unit = "U_frmtrattog", .prepara = [] { Tipologia.tipo = PARATIA_GENERICA; },
       .esegui =
           [](QWidget* main) {
             // The dialog is made by the function passed in and edits the first stretch, the same
             // one that memorizzato and rompi use.
             return ModifyItem<cTrattoParatia>(TrattiParatia, 0, [main](cTrattoParatia* t) -> QDialog* {
               return new TfrmTrattoG(main, 0, t);
             });
           },
       .campo = "EdArea", .valido = "300", .fuori = "0.5",
       .memorizzato = [] { return TrattiParatia[0].Area == 300; }, .messaggi = {kDataChangeAll}, .copia = true,
       .rompi = [] { TrattiParatia[0].AltezzaTratto = 5; },
       .messaggioChiusura = "Altezza totale tratti maggiore dell'altezza paratia!\nModificare il dato inserito."},
      {.unit = "U_frmmateriali", .esegui = ComandoMateriali, .pagina = "TsParatia", .campo = "EdPesoCls",
       .valido = "2400", .fuori = "5", .memorizzato = [] { return Materiali.pesoCls == 2400; },
       .messaggi = {kDataChangeAll}, .copia = true},
      {.unit = "U_frmdefacciaio", .esegui = [](QWidget* main) { return int(ModificaAcciaio(main, 3)); },
       .campo = "EdFyk", .valido = "4000", .fuori = "50", .memorizzato = [] { return TabellaAcciai[3].fyk == 4000; },
       .copia = true},
      {.unit = "U_frmavanzate", .esegui = ApriAvanzate, .campo = "EdLoop", .valido = "300", .fuori = "5",
       .memorizzato = [] { return OpzioniAvanzate.maxLoop == 300; }, .copia = true},
      {.unit = "U_frmbetam2018", .prepara = [] { Lavoro.tipoProblema = PROBLEMA_VERIFICA; },
       .esegui = ApriBetam2018, .copia = true},
      {.unit = "U_frmprezzi", .esegui = ApriPrezzi, .campo = "EdPerforazione", .valido = "30", .fuori = "99999999",
       .memorizzato = [] { return Prezzi.prezzoPerforazione == 30; }, .messaggi = {MSG_DATACNG}, .copia = true},
      // Opened from the prices, which announce the change.
      {.unit = "U_frmprezzitiranti", .esegui = ApriPrezziTiranti, .campo = "EdMalta", .valido = "70",
       .fuori = "99999999", .memorizzato = [] { return Prezzi.prezzoMalta == 70; }, .copia = true},
  };
}

namespace test_FinestreInput {

// Joins the three tables, wall first. Each returned vector lives until its loop ends, so its rows
// can be moved out instead of copied.
std::vector<Finestra> Tabella() {
  std::vector<Finestra> tutte = finestre::FinestreMuro();
  for (Finestra& f : finestre::FinestreTerreno()) tutte.push_back(std::move(f));
  for (Finestra& f : finestre::FinestreCarichi()) tutte.push_back(std::move(f));
  return tutte;
}

// Holds its row by value, because the table it came from is gone once the cases are collected.
struct Caso {
  Finestra f;
  bool inglese;
};

// A fixture without parameters for the recount test, which goes through its windows in a loop of
// its own.
class ConteggiGeometria : public finestre::DialogTest {};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of Caso; without it a
// failure would print the raw bytes of the case.
void PrintTo(const Caso& caso, std::ostream* os) { *os << caso.f.unit << (caso.inglese ? " en" : " it"); }

// The rows `serve` keeps, in each language.
std::vector<Caso> Casi(bool (*serve)(const Finestra&)) {
  // GoogleTest calls this while it registers the tests, before any SetUp has made a project, so a
  // filter may look at the row's fields but must not run its functions.
  std::vector<Caso> casi;
  for (bool inglese : {false, true})
    for (const Finestra& f : Tabella())
      if (serve(f)) casi.push_back({f, inglese});
  return casi;
}

bool Tutte(const Finestra&) { return true; }
// Tests that type need a field to type into, so the two filters below ask for this as well.
bool ConCampo(const Finestra& f) { return !f.campo.empty(); }
bool ConIntervallo(const Finestra& f) { return !f.fuori.isEmpty(); }
// A row has a closing check to test when it says how to make that check fail.
bool ConControllo(const Finestra& f) { return static_cast<bool>(f.rompi); }
// The Enter test reads the result of a dialog run by a command, which rows that open their window
// through apri do not have.
bool Modale(const Finestra& f) { return ConCampo(f) && f.esegui; }
bool ConCopia(const Finestra& f) { return ConCampo(f) && f.copia; }

// Test names must be unique within a suite and use letters, digits and underscores; unit plus
// language gives both.
std::string Nome(const ::testing::TestParamInfo<Caso>& info) {
  return info.param.f.unit + (info.param.inglese ? "_en" : "_it");
}

// Shared base of the parameterized suites: it prepares the model for one row in one language and
// plays the window through finestre::Gioca.
class Finestre : public finestre::DialogTest, public ::testing::WithParamInterface<Caso> {
 protected:
  void SetUp() override {
    finestre::DialogTest::SetUp();
    // The language is set before the window exists, and the row's preparation comes after the new
    // project, which would otherwise overwrite it.
    English(GetParam().inglese);
    if (F().prepara) F().prepara();
  }
  const Finestra& F() const { return GetParam().f; }
  int Gioca(const std::function<int(TZUForm&)>& gioca) { return finestre::Gioca(F(), &main, ui, gioca); }
};

// Empty classes, one for each suite, because GoogleTest instantiates by fixture: each can then run
// with its own filter of rows.
class Apertura : public Finestre {};
class TestoValido : public Finestre {};
class Invio : public Finestre {};
class FuoriIntervallo : public Finestre {};
class ControlloChiusura : public Finestre {};
class Annullo : public Finestre {};

TEST_P(Apertura, SendsNothing) {
  Gioca([&](TZUForm& form) {
    kit::Screenshot(form, F().unit + (GetParam().inglese ? "_en" : "_it"));
    // Checked while the window is still open, so a message sent on opening is not confused with
    // one sent on closing.
    EXPECT_TRUE(main.kinds.empty());
    EXPECT_EQ(kit::ClippedHeaders(form), std::vector<std::string>());
    return finestre::Annulla(form);
  });
  // Rows without a copy are not checked after the cancel, as their windows may already have
  // written to the model.
  if (F().copia) {
    EXPECT_TRUE(main.kinds.empty());
  }
}

TEST_P(TestoValido, AcceptedLandsWithItsMessages) {
  Gioca([&](TZUForm& form) {
    finestre::Scrivi(form, F(), F().valido);
    // Accetta gives the dialog's result, so mrOk here means that the closing checks passed.
    EXPECT_EQ(finestre::Accetta(form), mrOk);
    return mrOk;
  });
  EXPECT_TRUE(F().memorizzato());
  // The whole list is compared: an extra, missing or reordered message fails, and a row without
  // messaggi expects silence.
  EXPECT_EQ(main.kinds, F().messaggi);
}

TEST_P(Invio, CommitsTheTextBeforeTheChecks) {
  Gioca([&](TZUForm& form) {
    finestre::Scrivi(form, F(), F().valido);
    // The accept button is not pressed: Return in the field must both take the text and close the
    // window, otherwise the value checked below would be the old one.
    kit::Key(Qt::Key_Return, form.Edit(F().campo));
    EXPECT_FALSE(form.isVisible());
    return form.result();
  });
  EXPECT_TRUE(F().memorizzato());
}

TEST_P(FuoriIntervallo, IsRefusedAndTheWindowStays) {
  // Taken after the row's preparation and before the window opens, so neither opening nor the
  // refused text may alter the model.
  kit::ModelWatch model;
  Gioca([&](TZUForm& form) {
    finestre::Scrivi(form, F(), F().fuori);
    // A result of 0 means the dialog has not ended; the cancel below then closes it so that Gioca
    // can return.
    EXPECT_EQ(finestre::Accetta(form), 0);
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(finestre::MessaggioIntervallo(ui));
    EXPECT_TRUE(model.Unchanged());
    return finestre::Annulla(form);
  });
  EXPECT_TRUE(main.kinds.empty());
}

TEST_P(ControlloChiusura, FailingShowsItsMessageAndKeepsTheWindow) {
  // The model is made invalid before the window opens, so accepting fails without anything being
  // typed.
  F().rompi();
  Gioca([&](TZUForm& form) {
    EXPECT_EQ(finestre::Accetta(form), 0);
    EXPECT_TRUE(form.isVisible());
    // The Italian text; an English interface may show its own after it,
    // or alone.
    std::vector<std::string> testi;
    for (const ScriptedServices::Message& m : ui.Messages()) testi.push_back(m.text);
    // The English text is expected only if the row has one; otherwise the Italian text must appear
    // in both languages.
    const bool soloInglese = GetParam().inglese && !F().messaggioChiusuraEn.empty();
    const std::string atteso = soloInglese ? F().messaggioChiusuraEn : F().messaggioChiusura;
    // Searches all the messages, since the expected one need not be the first or the last.
    EXPECT_NE(std::find(testi.begin(), testi.end(), atteso), testi.end());
    return finestre::Annulla(form);
  });
}

TEST_P(Annullo, AfterTypingRestoresTheModelAndSendsNothing) {
  kit::ModelWatch model;
  Gioca([&](TZUForm& form) {
    finestre::Scrivi(form, F(), F().valido);
    // Leaving the field makes the dialog take the text, so the cancel has a change to undo;
    // without this step the text might never have gone beyond the edit.
    kit::Leave(form.Edit(F().campo));
    return finestre::Annulla(form);
  });
  EXPECT_TRUE(model.Unchanged());
  EXPECT_TRUE(main.kinds.empty());
}

// The first argument is just a prefix for the test names; the Tutte inside Casi is the filter
// function.
INSTANTIATE_TEST_SUITE_P(Tutte, Apertura, ::testing::ValuesIn(Casi(Tutte)), Nome);
INSTANTIATE_TEST_SUITE_P(Tutte, TestoValido, ::testing::ValuesIn(Casi(ConCampo)), Nome);
INSTANTIATE_TEST_SUITE_P(Tutte, Invio, ::testing::ValuesIn(Casi(Modale)), Nome);
INSTANTIATE_TEST_SUITE_P(Tutte, FuoriIntervallo, ::testing::ValuesIn(Casi(ConIntervallo)), Nome);
INSTANTIATE_TEST_SUITE_P(Tutte, ControlloChiusura, ::testing::ValuesIn(Casi(ConControllo)), Nome);
INSTANTIATE_TEST_SUITE_P(Tutte, Annullo, ::testing::ValuesIn(Casi(ConCopia)), Nome);

// The windows of the wall's geometry recount the anchors and struts as the
// user types, by the model's one rule: a row it can count follows the wall,
// a row it cannot (an anchor row at no spacing, a strut row of a width that
// is no number, as a file may hold them) keeps the count it has, so that
// opening a window moves no count the stored analysis read.
TEST_F(ConteggiGeometria, EveryGeometryWindowRecountsTheRowsItCanCountAndKeepsTheOthers) {
  // One window for each wall type; the type has to be set before its window is made.
  const struct {
    const char* nome;
    std::int32_t tipo;
    std::function<TZUForm*(QWidget*)> apri;
  } finestre[] = {
      {"diaphragm", PARATIA_SETTO, [](QWidget* m) { return new TfrmSetto(m); }},
      {"piles", PARATIA_PALI, [](QWidget* m) { return new TfrmPaliMicropali(m); }},
      {"sheet piles", PARATIA_ACCIAIO, [](QWidget* m) { return new TfrmGenerica(m); }},
      {"stretches", PARATIA_GENERICA, [](QWidget* m) { return new TfrmGenericaTratti(m); }},
      {"T", PARATIA_T, [](QWidget* m) { return new TfrmSezioneT(m); }},
  };
  for (const auto& f : finestre) {
    Tipologia.tipo = f.tipo;
    Tipologia.nElementi = 10;
    Tipologia.larghezzaAla = 100;  // the T's 10 m
    Dimensioni.lunghezza = 10;
    // The loop stays within one test with no SetUp between windows, so the rows left by the
    // previous window are cleared here.
    TipiTiranti.Clear();
    TipiTiranti.Add(cTipoTirante());  // drilled 12 cm wide
    FileTiranti.Clear();
    FILE_TIRANTI contabile;
    contabile.franco = 0.2;
    contabile.interasse = 1.5;
    contabile.allineamento = 0;
    // A count no wall could give, so finding 7 afterwards proves that the row was recounted.
    contabile.nTiranti = -5;
    FILE_TIRANTI senzaInterasse = contabile;
    // The count divides by the spacing, so this row has no result and must keep its 3.
    senzaInterasse.interasse = 0;
    senzaInterasse.nTiranti = 3;
    FileTiranti.Add(contabile);
    FileTiranti.Add(senzaInterasse);
    FilePuntoni.assign(1, cFilePuntoni());
    FilePuntoni[0].Interasse = 2;
    // Comparisons with NaN are false, so a test such as "width <= 0" would let this row through to
    // the count.
    FilePuntoni[0].Larghezza = std::numeric_limits<double>::quiet_NaN();
    FilePuntoni[0].NumeroPuntoni = 4;
    auto* form = f.apri(&main);
    kit::Show(*form);
    // A closing check may refuse to close; the window is then discarded, so that it does not stay
    // open into the next turn of the loop.
    if (!form->close()) form->Discard();
    // ((10 - 0.12) / 2 - 0.2) / 1.5 = 3.16: three pairs and the centre one.
    EXPECT_EQ(FileTiranti[0].nTiranti, 7) << f.nome;
    EXPECT_EQ(FileTiranti[1].nTiranti, 3) << f.nome;
    EXPECT_EQ(FilePuntoni[0].NumeroPuntoni, 4) << f.nome;
  }
}

}  // namespace test_FinestreInput
