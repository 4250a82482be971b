// The combination editor, on the program as it ships with the tests' wall
// analysed by combinations (one base, two calculation combinations, stored
// results): an editing that ends as it began, then "Chiudi", asks nothing,
// keeps the calculation combinations and the stored results, and leaves the
// project as it was saved.

#include <QListWidget>

#include <functional>
#include <string>
#include <vector>

#include "controls/Zu_form.h"
#include "controls/Zugrid.h"
#include "model/Combinazione.h"
#include "model/Dati.h"
#include "model/Zu_files.h"
#include "tests/app/programma/PercorsiRisultati.h"
#include "tests/common/WindowKit.h"

namespace test_CombinazioniIntatte {

struct Caso {
  std::string nome;
  // What the user does in the editor before "Chiudi".
  std::function<void(TZUForm&)> gioca;
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

void Premi(TZUForm& e, const char* bottone) { kit::Click(e.Button(bottone)); }

// The first base combination's seismic switch, pressed.
void Sismica(TZUForm& e) {
  ZUGrid* base = e.Grid("ZUGrid1");
  base->setFocus();
  base->SetCurrentDataRow(1);
  while (base->CurrentDataCol() < 2) kit::Key(Qt::Key_Right, base);
  kit::Key(Qt::Key_Space, base);
}

// The coefficient of the first combination's first condition, typed and committed.
void Coefficiente(TZUForm& e, const char* testo) {
  ZUGrid* termini = e.Grid("ZUGrid2");
  kit::TypeCell(termini, 3, 2, testo);
  ASSERT_TRUE(termini->CommitEdit());
}

std::vector<Caso> Casi() {
  return {
      {"AggiuntaEliminata",
       [](TZUForm& e) {
         Premi(e, "btNuova");
         Premi(e, "btElimina");
       }},
      {"SismicaDueVolte",
       [](TZUForm& e) {
         Sismica(e);
         Sismica(e);
       }},
      {"CoefficienteRimesso",
       [](TZUForm& e) {
         Coefficiente(e, "1.5");
         Coefficiente(e, "1");
       }},
      {"CondizioneAggiuntaETolta",
       [](TZUForm& e) {
         e.Control<QListWidget>("ListBox1")->setCurrentRow(1);
         Premi(e, "btAddCond");
         e.Grid("ZUGrid2")->SetCurrentDataRow(3);
         Premi(e, "btDelCond");
       }},
  };
}

class CombinazioniIntatte : public percorsi::PercorsoRisultati, public ::testing::WithParamInterface<Caso> {};

TEST_P(CombinazioniIntatte, AnEditingThatEndsAsItBeganKeepsTheCalculationCombinationsAndTheResults) {
  const Caso& c = GetParam();
  ApriParatia({.combinazioni = true});
  ASSERT_EQ(Lavoro.nCombinazioniBase, 1);
  ASSERT_EQ(Lavoro.nCombinazioni, 2);
  ASSERT_TRUE(Lavoro.risultati);
  const kit::ModelWatch progetto;
  const std::size_t domande = ui.Messages().size();
  ui.QueueDialog([&c](QDialog& d) {
    auto& e = static_cast<TZUForm&>(d);
    kit::Show(e);
    c.gioca(e);
    return kit::PressCancel(e);
  });
  // the list of the calculation combinations follows the editor
  ui.QueueDialog([](QDialog& d) {
    d.reject();
    return d.result();
  });
  programma::ProgrammaTest::Menu("Carichi", "Definizione combinazioni");
  EXPECT_EQ(ui.UnansweredDialogs(), 0);
  EXPECT_EQ(ui.Messages().size(), domande) << "closing asked " << ui.Messages().back().text;
  EXPECT_EQ(Lavoro.nCombinazioni, 2);
  EXPECT_TRUE(Lavoro.risultati);
  EXPECT_EQ(LavoroModificato, 0);
  EXPECT_TRUE(progetto.Unchanged());
}

INSTANTIATE_TEST_SUITE_P(Tutti, CombinazioniIntatte, ::testing::ValuesIn(Casi()),
                         [](const ::testing::TestParamInfo<Caso>& info) { return info.param.nome; });

}  // namespace test_CombinazioniIntatte
