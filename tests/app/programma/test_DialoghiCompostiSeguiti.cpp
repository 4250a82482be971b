// Dialogs that hold more than a record of fields, on the tests' wall opened
// with its stored results: the phases dialog (on a wall analysed by phases),
// the combination editor and its "Elimina tutte", the combination list. An
// act in them that changes what the analysis read is asked once, at the
// dialog's Accetta where it has one; No and then Annulla put the whole
// project back, results and all; a dialog cancelled asks nothing and leaves
// the project as it was.

#include <QAction>
#include <QApplication>
#include <QPushButton>

#include <functional>
#include <string>
#include <vector>

#include "controls/Zu_form.h"
#include "controls/Radiog.h"
#include "controls/Zugrid.h"
#include "model/ArchivioRisultati.h"
#include "model/Dati.h"
#include "model/U_gestionefasi.h"
#include "model/StatoModello.h"
#include "tests/app/programma/PercorsiRisultati.h"
#include "tests/common/WindowKit.h"

namespace test_DialoghiCompostiSeguiti {

struct Caso {
  std::string nome;
  const char* menu;
  const char* voce;
  // The act in the dialog; it closes the dialog, accepting when `accetta`.
  std::function<int(TZUForm&, bool accetta)> gioca;
  bool annullabile = true;  // the dialog has a cancel that takes back its acts
  // The wall is analysed by phases: by combinations the analysis reads no
  // phase operation.
  bool perFasi = false;
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

// A No to the question keeps the dialog open: the user then cancels it.
int Chiudi(TZUForm& d, bool accetta) {
  if (!accetta) return kit::PressCancel(d);
  const int esito = kit::PressAccept(d);
  return d.isVisible() ? kit::PressCancel(d) : esito;
}

std::vector<Caso> Casi() {
  return {
      // the last operation, which no other needs
      {"Fasi_Cancella", "Fasi di Scavo", "Definizione Fasi",
       [](TZUForm& d, bool accetta) {
         d.Grid("ZUGrid1")->SetCurrentDataRow(int(OperazioniFase.size()));
         kit::Click(d.Button("btcancellafase"));
         return Chiudi(d, accetta);
       },
       true, true},
      // the editor keeps what it did however it closes
      {"Combinazioni_EliminaTutte", "Carichi", "Definizione combinazioni",
       [](TZUForm& d, bool) {
         kit::Click(d.Button("btDelAll"));
         kit::Click(d.Button("btAnnulla"));
         return d.result();
       },
       false},
      {"ElencoCombinazioni_Elimina", "Carichi", "Elenco combinazioni",
       [](TZUForm& d, bool) {
         d.Grid("ZUGrid1")->SetCurrentDataRow(1);
         kit::Click(d.Button("Button1"));
         d.close();
         return d.result();
       },
       false},
  };
}

class DialoghiComposti : public percorsi::PercorsoRisultati, public ::testing::WithParamInterface<Caso> {};

TEST_P(DialoghiComposti, AnActTakesTheAnalysisOnlyAfterAYesAndACancelNothing) {
  const Caso& c = GetParam();
  OpzioniProva opzioni;
  opzioni.combinazioni = !c.perFasi;
  ApriParatia(opzioni);
  ASSERT_TRUE(Lavoro.risultati);
  const StatoModello aperto = StatoModello::Cattura();
  struct Atto {
    const char* nome;
    int risposta;
    bool accetta;
  };
  for (const Atto& a : {Atto{"Annulla", IDYES, false}, Atto{"No", IDNO, true}, Atto{"Si", IDYES, true}}) {
    if (!a.accetta && !c.annullabile) continue;
    SCOPED_TRACE(a.nome);
    aperto.Ripristina();
    const std::size_t prima = ui.Messages().size();
    ui.AnswerWhen("La modifica", a.risposta);
    // The dialogs' own questions (delete? leave without generating?) are Yes.
    ui.AnswerWhen("Cancellare", IDYES);
    ui.AnswerWhen("Eliminare", IDYES);
    ui.AnswerWhen("Non sono state generate", IDYES);
    ui.AnswerWhen("Vuoi cancellare", IDYES);
    GiocaDialogo([&] { programma::ProgrammaTest::Menu(c.menu, c.voce); },
                 [&](TZUForm& d) { return c.gioca(d, a.accetta); });
    std::vector<std::string> domande;
    for (std::size_t m = prima; m < ui.Messages().size(); ++m)
      if (ui.Messages()[m].text.find("La modifica") != std::string::npos) domande.push_back(ui.Messages()[m].text);
    const std::vector<std::string> differenze = StatoModello::Cattura().Differenze(aperto);
    if (!a.accetta) {
      EXPECT_EQ(domande, std::vector<std::string>{});
      EXPECT_EQ(differenze, std::vector<std::string>{});
      continue;
    }
    ASSERT_EQ(domande.size(), 1u) << "the change is asked once; changed: " << ::testing::PrintToString(differenze);
    if (a.risposta == IDNO) {
      EXPECT_EQ(differenze, std::vector<std::string>{});
    } else {
      EXPECT_FALSE(Lavoro.risultati);
    }
  }
}

// The units and the language, with data windows open on the wall: nothing
// the results read changes, so nothing is asked and the results stay.
class UnitaLingua : public percorsi::PercorsoRisultati {};

TEST_F(UnitaLingua, KeepTheResultsWithoutAQuestion) {
  ApriParatia();
  ASSERT_TRUE(Lavoro.risultati);
  const ArchivioRisultati risultati = Archivio;
  const std::size_t prima = ui.Messages().size();
  for (const auto& [menu, voce] : {std::pair{"&Dati", "Falda"}, std::pair{"&Dati", "Stratigrafia"}})
    programma::ProgrammaTest::Menu(menu, voce);
  GiocaDialogo([&] { programma::ProgrammaTest::Menu("&Dati", "Unità di misura"); },
               [](TZUForm& d) {
                 for (const char* campo : {"RgL1", "RgF1", "RgP1"}) {
                   auto* r = d.Radio(campo);
                   kit::ChooseItem(r, (std::max(r->ItemIndex(), 0) + 1) % int(r->Items().size()));
                 }
                 return kit::PressAccept(d);
               });
  CambiaLingua(true);
  CambiaLingua(false);
  for (std::size_t m = prima; m < ui.Messages().size(); ++m) ADD_FAILURE() << ui.Messages()[m].text;
  EXPECT_TRUE(Archivio == risultati);
  EXPECT_TRUE(Lavoro.risultati);
}

INSTANTIATE_TEST_SUITE_P(Tutti, DialoghiComposti, ::testing::ValuesIn(Casi()),
                         [](const ::testing::TestParamInfo<Caso>& info) { return info.param.nome; });

}  // namespace test_DialoghiCompostiSeguiti
