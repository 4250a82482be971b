// The combination editor, on the program as it ships with the tests' wall
// analysed by combinations (one base, two calculation combinations, stored
// results): an editing that ends as it began, then "Chiudi", asks nothing,
// keeps the calculation combinations and the stored results, and leaves the
// project as it was saved. An act that changes the calculation combinations
// asks about the results that read them while the editor is still open.

#include <QListWidget>
#include <QPushButton>

#include <functional>
#include <string>
#include <vector>

#include "controls/Zu_form.h"
#include "controls/Zugrid.h"
#include "model/ArchivioRisultati.h"
#include "model/Combinazione.h"
#include "model/Dati.h"
#include "platform/ScriptedServices.h"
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

// ---- what an act on the calculation combinations takes away -------------------------------------

// The generation's options dialog, accepted as it comes.
void OpzioniAccettate(ScriptedServices& ui) {
  ui.QueueDialog([](QDialog& o) {
    kit::Show(o);
    return kit::PressAccept(o);
  });
}

struct Atto {
  std::string nome;
  bool combinazioni;  // the wall analysed by combinations; false: by phases
  // Leads up to the act and clicks it.
  std::function<void(TZUForm&, ScriptedServices&)> gioca;
  int risposta;  // to the question about the results
  // Expected right after the act's click.
  bool chiede;
  bool aperto;
  // After a No, what the user does to close the editor on the project as
  // it opened (the added base combination taken away, then "Chiudi").
  std::function<void(TZUForm&)> ripara;
  // The calculation combinations at the end (-1: generated anew, some).
  int calcolo;
};

void PrintTo(const Atto& a, std::ostream* os) { *os << a.nome; }

void Aggiunta(TZUForm& e) { Premi(e, "btNuova"); }

void Generazione(TZUForm& e, ScriptedServices& ui) {
  Aggiunta(e);
  OpzioniAccettate(ui);
  Premi(e, "btAccetta");
}

// "Chiudi" after a base combination was added, answering `rigenera` to
// whether the calculation ones are made again.
std::function<void(TZUForm&, ScriptedServices&)> Chiusura(int rigenera) {
  return [rigenera](TZUForm& e, ScriptedServices& ui) {
    Aggiunta(e);
    ui.AnswerWhen("Sono state modificate", rigenera);
    if (rigenera == IDYES) OpzioniAccettate(ui);
    Premi(e, "btAnnulla");
  };
}

void EliminaTutte(TZUForm& e, ScriptedServices& ui) {
  Aggiunta(e);
  ui.AnswerWhen("Vuoi cancellare tutte", IDYES);
  Premi(e, "btDelAll");
}

void TogliAggiuntaEChiudi(TZUForm& e) {
  Premi(e, "btElimina");
  Premi(e, "btAnnulla");
}

std::vector<Atto> Atti() {
  return {
      {"GeneraNo", true, Generazione, IDNO, true, true, TogliAggiuntaEChiudi, 2},
      {"GeneraSi", true, Generazione, IDYES, true, false, {}, -1},
      {"ChiudiSenzaRigenerareNo", true, Chiusura(IDNO), IDNO, true, true, TogliAggiuntaEChiudi, 2},
      {"ChiudiSenzaRigenerareSi", true, Chiusura(IDNO), IDYES, true, false, {}, 0},
      {"ChiudiRigenerandoNo", true, Chiusura(IDYES), IDNO, true, true, TogliAggiuntaEChiudi, 2},
      {"EliminaTutteNo", true, EliminaTutte, IDNO, true, true, TogliAggiuntaEChiudi, 2},
      // By phases the analysis takes its factors by the conditions' kinds:
      // the calculation combinations are nobody's reads.
      {"GeneraPerFasi", false, Generazione, IDNO, false, false, {}, -1},
      {"ChiudiSenzaRigenerarePerFasi", false, Chiusura(IDNO), IDNO, false, false, {}, 0},
  };
}

class CombinazioniChiedono : public percorsi::PercorsoRisultati, public ::testing::WithParamInterface<Atto> {};

TEST_P(CombinazioniChiedono, TheQuestionComesAtTheActWithTheEditorOpenAndNoLeavesItAllAsItWas) {
  const Atto& a = GetParam();
  ApriParatia({.combinazioni = a.combinazioni});
  ASSERT_EQ(Lavoro.nCombinazioniBase, 1);
  ASSERT_EQ(Lavoro.nCombinazioni, 2);
  ASSERT_TRUE(Lavoro.risultati);
  const kit::ModelWatch progetto;
  const ArchivioRisultati risultati = Archivio;
  const std::vector<cCOMBINAZIONE> calcolo = Combinazioni;
  const std::size_t messaggi = ui.Messages().size();
  ui.AnswerWhen("La modifica", a.risposta);
  int domandeAlClic = -1;
  bool apertoDopo = false, basiDopo = false, risultatiDopo = false, calcoloDopo = false;
  ui.QueueDialog([&](QDialog& d) {
    auto& e = static_cast<TZUForm&>(d);
    kit::Show(e);
    a.gioca(e, ui);
    domandeAlClic = programma::DomandePerdita(ui, messaggi);
    apertoDopo = e.isVisible();
    basiDopo = Lavoro.nCombinazioniBase == 2;
    risultatiDopo = Archivio == risultati && Lavoro.risultati;
    calcoloDopo = Combinazioni == calcolo;
    if (e.isVisible() && a.ripara) a.ripara(e);
    if (e.isVisible()) kit::PressCancel(e);
    // the list of the calculation combinations follows the editor
    if (Lavoro.nCombinazioni > 0)
      ui.QueueDialog([](QDialog& l) {
        l.reject();
        return l.result();
      });
    return e.result();
  });
  programma::ProgrammaTest::Menu("Carichi", "Definizione combinazioni");
  EXPECT_EQ(domandeAlClic, a.chiede ? 1 : 0) << "asked at the act";
  EXPECT_EQ(apertoDopo, a.aperto);
  EXPECT_EQ(programma::DomandePerdita(ui, messaggi), a.chiede ? 1 : 0) << "asked in all";
  const bool tenuti = a.risposta == IDNO || !a.chiede;
  if (a.aperto) {
    EXPECT_TRUE(basiDopo) << "the base combination added is gone";
    EXPECT_TRUE(risultatiDopo) << "the results went with the editor open";
    EXPECT_TRUE(calcoloDopo) << "the calculation combinations changed with the editor open";
  }
  EXPECT_EQ(Archivio == risultati && Lavoro.risultati, tenuti);
  if (a.calcolo >= 0)
    EXPECT_EQ(Lavoro.nCombinazioni, a.calcolo);
  else
    EXPECT_GT(Lavoro.nCombinazioni, 0);
  if (a.ripara) {
    EXPECT_TRUE(Combinazioni == calcolo);
    EXPECT_TRUE(progetto.Unchanged()) << "the editor closed on a changed project";
    EXPECT_EQ(LavoroModificato, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Tutti, CombinazioniChiedono, ::testing::ValuesIn(Atti()),
                         [](const ::testing::TestParamInfo<Atto>& info) { return info.param.nome; });

}  // namespace test_CombinazioniIntatte
