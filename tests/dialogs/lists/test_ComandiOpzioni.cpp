// Every option dialog through what opens it in the program (its command,
// the graphics window's dialog hook, the graphic input window's factory,
// the combinations window's hook), in both languages, on the same paths:
// a change accepted is stored and announced with the command's kinds; a
// value out of range is refused and the dialog stays; cancelling or the
// close box after a change leaves the project as it was and sends nothing;
// accepting untouched sends nothing. Each page's picture is kept as
// <unit>_it.png and <unit>_en.png (further pages <unit>_<page>_<lang>.png).

#include <QTabWidget>

#include "app/Comandi.h"
#include "app/CompagneGrafica.h"
#include "app/FinestreInput.h"
#include "controls/Radiog.h"
#include "controls/Zu_runner.h"
#include "controls/Zucheck.h"
#include "controls/Zuedit.h"
#include "dialogs/lists/U_frmopzgenerazione.h"
#include "model/Armatura.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/DiagrammiCarichi.h"
#include "model/Materiali.h"
#include "model/Opzioni.h"
#include "model/OpzioniAnalisi.h"
#include "model/OpzioniSLE.h"
#include "model/Sisma.h"
#include "model/Tiranti.h"
#include "model/U_defcombinazioni.h"
#include "model/Zu_files.h"
#include "model/Zu_filesrisultati.h"
#include "tests/dialogs/lists/OpzioniDiProva.h"

namespace test_ComandiOpzioni {

// The bits are joined in one int, so a row that lists this value expects a single message carrying
// all three flags, not three messages.
constexpr int kArmature = MSG_GRAPH | MSG_DATACNG | MSG_AZZERAARM;

// The combinations window's record, which the generation dialog edits.
OPZIONI_GENERAZIONE generazione;

// The cancel test reads this in two steps: kModello has both the project bytes and the model watch
// compared, kProgetto just the bytes, and kChiamante neither.
enum Ripristino { kModello, kProgetto, kChiamante };

// One row drives the four suites below. Fields left out of a row keep their defaults, and these
// mean something: no prepara is skipped, empty messaggi expects silence, and an empty campo keeps
// the row out of the range test.
struct Dialogo {
  // Names both the test case and its pictures, so it must be unique in the table. Two rows on the
  // same dialog are told apart by a suffix, as in U_frmverificasle_muro.
  std::string unit;
  std::function<void()> prepara;
  std::function<int()> esegui;
  // The change the user makes, and what it leaves in the model.
  std::function<void(TZUForm&)> modifica;
  // Reads the model when it is called, which is after the dialog has closed, and compares exactly:
  // the typed text "1.3" must come back as the number 1.3.
  std::function<bool()> memorizzato;
  std::vector<int> messaggi;  // sent when the change is accepted
  std::string campo;          // an edit refusing `fuori`; empty: none
  QString fuori;
  // What cancelling puts back here: the whole model; the project's data
  // (run switches and the combinations window's record stay as set); or
  // nothing, where the window that opens the dialog keeps the copy.
  Ripristino ripristino = kModello;
};

// The edit's name and the text are captured by value, because the returned function runs long
// after this call has ended.
std::function<void(TZUForm&)> Testo(std::string edit, QString testo) {
  return [edit, testo](TZUForm& f) { opzioni::Scrivi(f, edit, testo); };
}
std::function<void(TZUForm&)> Voce(std::string radio, int voce) {
  return [radio, voce](TZUForm& f) { kit::ChooseItem(f.Radio(radio), voce); };
}
// A click toggles the box, so the value a row expects depends on where the box starts: CbMemo must
// end at 1, CbRisultati at 0.
std::function<void(TZUForm&)> Spunta(std::string check) {
  return [check](TZUForm& f) { kit::Click(f.Check(check)); };
}
// Turns the command's success into a dialog result, mrOk or 0. It shares its name with the enum,
// and the table can use both in Comando(Comando::Normativa) because the lookup of a name before ::
// ignores functions.
std::function<int()> Comando(::Comando c) {
  return [c] { return EseguiComando(c) ? mrOk : 0; };
}
// The request is built inside the lambda, so a row run twice starts from a default request both
// times.
std::function<int()> Grafica(DialogoGrafica d) {
  return [d] {
    RichiestaDialogo r;
    return EseguiDialogoGrafica(d, r);
  };
}

// The table is built while the tests are being registered, before any fixture has set up the
// model. Whatever reads or writes the model therefore sits in a lambda that runs later. Designated
// initialisers must follow the order in which Dialogo declares its fields.
std::vector<Dialogo> Tabella() {
  return {
      {.unit = "U_frmnormativa", .esegui = Comando(Comando::Normativa), .modifica = Testo("EdGammaRa", "1.3"),
       .memorizzato = [] { return CoeffTiranti.gammaRa == 1.3; }, .messaggi = {kDataChangeAll}, .campo = "EdGammaRa",
       .fuori = "0.5"},
      {.unit = "U_frmopzsisma", .esegui = Comando(Comando::ImpostaAnalisiSismica), .modifica = Testo("EdF0SLU", "2.5"),
       .memorizzato = [] { return OpzioniSisma[1].F0SLU == 2.5; }, .messaggi = {kDataChangeAll}, .campo = "EdF0SLU",
       .fuori = "200"},
      {.unit = "U_frmopzanap",
       .prepara = [] { Lavoro.normativa = NORMATIVA_DM88_SL; },
       .esegui = Comando(Comando::OpzioniAnalisi), .modifica = Testo("EdFattoreInfissione", "1.7"),
       .memorizzato = [] { return OpzioniAnalisi.fattoreInfissione == 1.7; }, .messaggi = {kDataChangeAll},
       .campo = "EdFattoreInfissione", .fuori = "0.5"},
      {.unit = "U_frmopzanav",
       .prepara = [] {
         // This row and U_frmopzanap run the same command, OpzioniAnalisi. The problem type set
         // here is what makes it open the check dialog instead of the design one.
         Lavoro.tipoProblema = PROBLEMA_VERIFICA;
         OpzioniAvanzate.riduzioneMolle = 1;
       },
       .esegui = Comando(Comando::OpzioniAnalisi), .modifica = Testo("EdFattoreRiduzione", "2"),
       .memorizzato = [] { return OpzioniAvanzate.fattoreRiduzione == 2; }, .messaggi = {kDataChangeAll},
       .campo = "EdFattoreRiduzione", .fuori = "20"},
      {.unit = "U_frmopzanafasi",
       .prepara = [] { OpzioniAnalisi.analisiA1M1 = OpzioniAnalisi.analisiA2M2 = 1; },
       .esegui = Comando(Comando::OpzioniFasi), .modifica = Voce("RgLimiti", SLE_FREQUENTE),
       .memorizzato = [] { return OpzioniAnalisi.limitiSLE == SLE_FREQUENTE; }, .messaggi = {kArmature}},
      {.unit = "U_frmopzspinta", .esegui = Comando(Comando::OpzioniSpinte), .modifica = Voce("RgInfluenza", DELTA_SOLO_PASSIVA),
       .memorizzato = [] { return OpzioniAnalisi.influenzaDelta == DELTA_SOLO_PASSIVA; }, .messaggi = {kDataChangeAll}},
      {.unit = "U_frmopzstab", .esegui = Comando(Comando::OpzioniStabilita), .modifica = Testo("EdPunti", "20"),
       .memorizzato = [] { return OpzioniAnalisi.puntiMaglia == 20; }, .messaggi = {kDataChangeAll},
       .campo = "EdPunti", .fuori = "200"},
      {.unit = "U_frmopzportanza",
       .prepara = [] { OpzioniPortanza.metodo = PORTANZA_BUSTAMANTE_DOIX; },
       .esegui = Comando(Comando::OpzioniPortanza), .modifica = Testo("EdAliquota", "20"),
       .memorizzato = [] { return OpzioniPortanza.aliquotaPunta == 20; }, .messaggi = {kDataChangeAll},
       .campo = "EdAliquota", .fuori = "150"},
      {.unit = "U_frmopzarm", .esegui = Comando(Comando::OpzioniArmature), .modifica = Testo("EdCopriferro", "5"),
       .memorizzato = [] { return OpzioniArmature.copriferro == 5; }, .messaggi = {kArmature},
       .campo = "EdCopriferro", .fuori = "0.5"},
      {.unit = "U_frmopzprgarm", .esegui = Comando(Comando::OpzioniProgetto), .modifica = Spunta("CbSismaSLE"),
       .memorizzato = [] { return OpzioniSLE[1].riservato == OpzioniSLE[0].riservato; },
       .messaggi = {MSG_DATACNG | MSG_AZZERAARM}},
      {.unit = "U_frmverificheslu", .esegui = Comando(Comando::OpzioniSLU), .modifica = Testo("EdGammaC", "1.4"),
       .memorizzato = [] { return MetodoVerifica.gammaC == 1.4; }, .messaggi = {kArmature}, .campo = "EdGammaC",
       .fuori = "6"},
      {.unit = "U_frmverificasle", .esegui = Comando(Comando::OpzioniSLEPali), .modifica = Voce("RgLimiteRara", 3),
       .memorizzato = [] { return OpzioniSLE[0].LimiteRara == 3; }, .messaggi = {kArmature}, .campo = "EdW1",
       .fuori = "20"},
      {.unit = "U_frmverificasle_muro", .esegui = Comando(Comando::OpzioniSLEMuro),
       .modifica = Voce("RgLimiteRara", 3), .memorizzato = [] { return OpzioniSLE[1].LimiteRara == 3; },
       .messaggi = {kArmature}, .campo = "EdW3", .fuori = "20"},
      {.unit = "U_frmoption", .esegui = Comando(Comando::Opzioni), .modifica = Spunta("CbMemo"),
       .memorizzato = [] { return OpzioniProgramma.memoAnalisi == 1; }, .ripristino = kProgetto},
      {.unit = "U_frmopzreadfile", .esegui = Comando(Comando::OpzioniLetturaFile), .modifica = Spunta("CbRisultati"),
       .memorizzato = [] { return OpzLetturaRisultati == 0; }, .ripristino = kProgetto},
      {.unit = "U_frmopzgenerazione",
       .prepara = [] {
         // The edition is set first because the dialog enables its controls by it. The record
         // below belongs to this file and outlives a test, so it is put back to its defaults:
         // otherwise the 1.2 stored by the accepting test would still be there for later cases.
         Lavoro.normativa = NORMATIVA_DM88_TA;
         generazione = {};
       },
       .esegui = [] { return EseguiOpzioniGenerazione(nullptr, generazione, 0); },
       .modifica = Testo("EdCoeffStatico", "1.2"), .memorizzato = [] { return generazione.coeffStatico == 1.2; },
       .campo = "EdCoeffStatico", .fuori = "200", .ripristino = kProgetto},
      {.unit = "U_frmopzvis", .esegui = Grafica(DialogoGrafica::OpzioniVista), .modifica = Voce("RgSpinte", 1),
       .memorizzato = [] { return OpzioniDisegno.visualizzaSpinte == 1; }, .messaggi = {MSG_DATACNG}},
      {.unit = "U_frmopzquote", .esegui = Grafica(DialogoGrafica::OpzioniQuote), .modifica = Testo("EdOrizzontali", "50"),
       .memorizzato = [] { return OpzioniDisegno.distQuoteOrizzontali == 50; }, .messaggi = {MSG_DATACNG},
       .campo = "EdOrizzontali",
       .fuori = "9999999"},
      {.unit = "U_frmquotaarm", .esegui = Grafica(DialogoGrafica::QuoteArmature), .modifica = Testo("EdScala", "50"),
       .memorizzato = [] { return VistaArmature.ScalaSezione == 50; }, .campo = "EdScala", .fuori = "9999999",
       .ripristino = kChiamante},
      {.unit = "U_frmscaladia",
       .prepara = [] { ScaleDiagrammi.ScalaAutomaticaSollecitazioni = 0; },
       .esegui = Grafica(DialogoGrafica::ScalaDiagrammi), .modifica = Testo("EdMomento", "500"),
       .memorizzato = [] { return ScaleDiagrammi.ScalaMomento == 500; }, .messaggi = {MSG_DATACNG},
       .campo = "EdMomento", .fuori = "0"},
      {.unit = "U_frmquotacarprof",
       .prepara = [] { OpzioniQuoteCarichi.scalaAutomaticaProfilo = 0; },
       .esegui = Grafica(DialogoGrafica::QuoteCarichi), .modifica = Testo("EdConcentratiProfilo", "500"),
       .memorizzato = [] { return OpzioniQuoteCarichi.riferimentoConcentratiProfilo == 500; },
       .messaggi = {MSG_DATACNG}, .campo = "EdConcentratiProfilo", .fuori = "0"},
      {.unit = "U_frmquotacarprof_input",
       .prepara = [] { OpzioniQuoteCarichi.scalaAutomaticaParatia = 0; },
       .esegui = [] { return RunModalDialog([] { return FinestreInput().quoteCarichi(nullptr); }); },
       .modifica = Testo("EdDistribuitiParatia", "700"),
       .memorizzato = [] { return OpzioniQuoteCarichi.riferimentoDistribuitiParatia == 700; },
       .messaggi = {MSG_DATACNG}, .campo = "EdDistribuitiParatia", .fuori = "0"},
  };
}

// A table row paired with a language. It holds its own copy of the row, since the table it came
// from is a temporary.
struct Caso {
  Dialogo d;
  bool inglese;
};

// GoogleTest finds this by argument-dependent lookup when it describes a parameter. Without it the
// report would show the raw bytes of the struct.
void PrintTo(const Caso& caso, std::ostream* os) { *os << caso.d.unit << (caso.inglese ? " en" : " it"); }

// Lists the rows that pass the filter, first in Italian and then again in English, so a row that
// passes gives two cases.
std::vector<Caso> Casi(bool (*serve)(const Dialogo&)) {
  std::vector<Caso> casi;
  for (bool inglese : {false, true})
    for (const Dialogo& d : Tabella())
      if (serve(d)) casi.push_back({d, inglese});
  return casi;
}

bool Tutti(const Dialogo&) { return true; }
// A row can be tested for refusal if it names an edit; rows changed by a radio group alone, such
// as U_frmopzspinta, are left out.
bool ConIntervallo(const Dialogo& d) { return !d.campo.empty(); }

// GoogleTest accepts letters, digits and underscores in these names and wants them unique, which
// binds the unit strings of the table. U_frmnormativa becomes U_frmnormativa_it and
// U_frmnormativa_en.
std::string Nome(const ::testing::TestParamInfo<Caso>& info) {
  return info.param.d.unit + (info.param.inglese ? "_en" : "_it");
}

// Joins the model fixture with a row and a language. The derived suites write just the user's
// part, as a function that is given the open form and returns its result.
class Dialoghi : public opzioni::OpzioniTest, public ::testing::WithParamInterface<Caso> {
 protected:
  // The order matters: the base prepares the model, then the language is chosen before any dialog
  // is built, and the row's own settings come last so that the base cannot overwrite them.
  void SetUp() override {
    opzioni::OpzioniTest::SetUp();
    English(GetParam().inglese);
    if (D().prepara) D().prepara();
  }
  const Dialogo& D() const { return GetParam().d; }
  std::string Lingua() const { return GetParam().inglese ? "_en" : "_it"; }
  // Opens the dialog the way the row says and plays the given steps on it, so the suites share one
  // path whether the dialog comes from a command, a hook or a factory.
  int Esegui(const std::function<int(TZUForm&)>& gioca) { return Gioca(D().esegui, gioca); }
};

// The suites are separate empty classes because GoogleTest instantiates by class, and Rifiutato
// needs a shorter list of rows than the others.
class Accettato : public Dialoghi {};
class Rifiutato : public Dialoghi {};
class Annullato : public Dialoghi {};
class Intatto : public Dialoghi {};

TEST_P(Accettato, StoresTheChangeAndSendsTheCommandsKinds) {
  Esegui([&](TZUForm& form) {
    D().modifica(form);
    // If accepting is refused, the last message shown by the dialog is printed with the failure,
    // which tells what the dialog objected to.
    EXPECT_EQ(kit::PressAccept(form), mrOk) << (Messaggi().empty() ? "" : Messaggi().back());
    return form.result();
  });
  EXPECT_TRUE(D().memorizzato());
  // The whole vector is compared, so an additional message, a repeated one or a missing flag
  // fails. Rows without messaggi, such as U_frmoption, must send nothing even though the change is
  // stored.
  EXPECT_EQ(main.kinds, D().messaggi);
}

TEST_P(Rifiutato, OutOfRangeKeepsTheDialogAndTheModel) {
  // Taken after the row's prepara has run, so its settings count as part of the state to be kept.
  const std::vector<std::uint8_t> progetto = ProjectBytes();
  Esegui([&](TZUForm& form) {
    opzioni::Scrivi(form, D().campo, D().fuori, false);
    // A result of 0 means that the dialog has not ended. It is still running when the checks below
    // are made, so the steps have to finish with a cancel for the run to return.
    EXPECT_EQ(kit::PressAccept(form), 0);
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(opzioni::MessaggioIntervallo(ui));
    return kit::PressCancel(form);
  });
  EXPECT_EQ(ProjectBytes(), progetto);
  EXPECT_TRUE(main.kinds.empty());
}

// Both ways out: the cancel button and the close box.
TEST_P(Annullato, AfterAChangeLeavesTheProjectAsItWasAndSendsNothing) {
  // Both rounds run in one test without a new SetUp, so the close box is tried on whatever the
  // cancel button left behind.
  for (bool chiusura : {false, true}) {
    // The watch and the bytes are taken anew in each round, so a difference is charged to the way
    // out that caused it.
    kit::ModelWatch modello;
    const std::vector<std::uint8_t> progetto = ProjectBytes();
    Esegui([&](TZUForm& form) {
      // Pictures are taken in the first round alone and before the change, so they show the dialog
      // as it opens.
      if (!chiusura) {
        QTabWidget* tabs = form.Pages();
        // Pages may be null for a dialog without tabs. The loop then does nothing and the single
        // picture further down is taken instead.
        for (int i = 0; tabs && i < tabs->count(); ++i) {
          if (!tabs->isTabVisible(i)) continue;
          tabs->setCurrentIndex(i);
          // The plain name belongs to the tab at index 0, not to the first visible one; later tabs
          // add their object name, which does not depend on the language.
          const std::string pagina = i == 0 ? "" : "_" + tabs->widget(i)->objectName().toStdString();
          kit::Screenshot(form, D().unit + pagina + Lingua());
        }
        if (!tabs) kit::Screenshot(form, D().unit + Lingua());
      }
      D().modifica(form);
      if (chiusura) {
        form.close();
        return form.result();
      }
      return kit::PressCancel(form);
    });
    const char* via = chiusura ? "close box" : "cancel";
    // Dialogs whose caller keeps the copy may leave the change in the model after a cancel, so for
    // them just the silence is checked.
    if (D().ripristino != kChiamante) {
      EXPECT_EQ(ProjectBytes(), progetto) << via;
    }
    if (D().ripristino == kModello) {
      EXPECT_TRUE(modello.Unchanged()) << via;
    }
    EXPECT_TRUE(main.kinds.empty());
  }
}

// Opens and accepts with no edit in between. It tells apart a dialog that announces real changes
// from one that announces whenever it is accepted.
TEST_P(Intatto, AcceptedUntouchedSendsNothing) {
  Esegui([&](TZUForm& form) {
    EXPECT_EQ(kit::PressAccept(form), mrOk) << (Messaggi().empty() ? "" : Messaggi().back());
    return form.result();
  });
  EXPECT_TRUE(main.kinds.empty());
}

// The first Tutti is a prefix for the test names and has nothing to do with the function of that
// name, which is the filter passed to Casi. Casi builds a fresh list for each of these lines.
INSTANTIATE_TEST_SUITE_P(Tutti, Accettato, ::testing::ValuesIn(Casi(Tutti)), Nome);
INSTANTIATE_TEST_SUITE_P(Tutti, Rifiutato, ::testing::ValuesIn(Casi(ConIntervallo)), Nome);
INSTANTIATE_TEST_SUITE_P(Tutti, Annullato, ::testing::ValuesIn(Casi(Tutti)), Nome);
INSTANTIATE_TEST_SUITE_P(Tutti, Intatto, ::testing::ValuesIn(Casi(Tutti)), Nome);

}  // namespace test_ComandiOpzioni
