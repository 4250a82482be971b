// The two load windows follow what other windows do to the loads and the
// load conditions. On the program as it ships, with the tests' wall and its
// stored results: a load window open on the second condition with its last
// row chosen, then another window removes loads or conditions. The window
// then names a condition in use and shows its loads; "Elimina" deletes the
// load the chosen row shows, and nothing from a row that shows none;
// "Aggiungi" files the new load under the condition shown, which exists.
// The graphic input window's two load modes show one condition too, and
// their insert tool files under it the same way.

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

#include "app/U_frminputgrafico.h"
#include "controls/Zu_disegno.h"
#include "controls/Zu_form.h"
#include "controls/Zugrid.h"
#include "dialogs/lists/Elenco.h"
#include "model/CarichiCondizioni.h"
#include "model/Carico.h"
#include "model/Condizione.h"
#include "model/Dati.h"
#include "model/Zu_files.h"
#include "tests/app/programma/PercorsiRisultati.h"
#include "tests/common/WindowKit.h"

namespace test_CarichiAggiornati {

class ConCarichi;

// A load window: its menu item, its class and the list it shows.
struct FinestraCarichi {
  const char* voce;
  const char* classe;
  Lista<CARICO>* carichi;
};

const FinestraCarichi kParatia{"Carichi paratia", "TfrmCarichiParatia", &CarichiParatia};
const FinestraCarichi kProfilo{"Carichi profilo terreno", "TfrmCarichiProf", &CarichiProfilo};

struct Caso {
  std::string nome;
  FinestraCarichi finestra;
  // What another window does meanwhile.
  std::function<void(ConCarichi&)> altrove;
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

// The tests' wall opened, and what other windows do to its loads.
class ConCarichi : public percorsi::PercorsoRisultati {
 public:
  using programma::ProgrammaTest::Menu;
  using percorsi::PercorsoRisultati::ui;

  // The list window of that menu item, its first row chosen, the button
  // pressed with every question answered Yes.
  void EliminaDaElenco(const char* menu, const char* voce, const char* classe, int riga, const char* bottone) {
    Menu(menu, voce);
    auto* elenco = dynamic_cast<TfrmElenco*>(percorsi::Finestra(finestra.get(), classe));
    ASSERT_NE(elenco, nullptr) << classe;
    kit::Show(*elenco);
    elenco->Griglia()->SetCurrentDataRow(riga);
    for (int i = 0; i < 3; ++i) ui.QueueAnswer(IDYES);
    kit::Click(elenco->Button(bottone));
    ui = ScriptedServices();
  }
  // Dati > Profilo terreno: the uphill vertices past 5 m deleted, the
  // loads beyond the profile with them.
  void AccorciaProfilo() {
    Menu("&Dati", "Profilo terreno");
    auto* f = qobject_cast<TZUForm*>(percorsi::Finestra(finestra.get(), "TfrmProfilo"));
    ASSERT_NE(f, nullptr);
    kit::Show(*f);
    for (int riga : {4, 3}) {
      f->Grid("ZUGrid1")->SetCurrentDataRow(riga);
      ui.QueueAnswer(IDYES);
      kit::Click(f->Button("btElimina"));
    }
    ASSERT_EQ(ProfiloMonte.Count(), 2);
    ui = ScriptedServices();
  }
};

class CarichiAggiornati : public ConCarichi, public ::testing::WithParamInterface<Caso> {};

// What a grid row shows, its cells joined; empty for a blank row.
std::string Riga(ZUGrid* g, int row) {
  std::string testo;
  for (int col = 1; col <= g->ColumnCount(); ++col) {
    QVariant v;
    g->OnCellLoaded(g, col, row, v);
    testo += v.toString().toStdString() + "|";
  }
  return testo.find_first_not_of('|') == std::string::npos ? std::string() : testo;
}

std::vector<std::vector<std::uint8_t>> Forme(const Lista<CARICO>& l) {
  std::vector<std::vector<std::uint8_t>> f;
  for (const CARICO& c : l) f.push_back(StoredForm(c));
  return f;
}

std::vector<Caso> Casi() {
  std::vector<Caso> casi;
  for (const FinestraCarichi& f : {kParatia, kProfilo}) {
    const std::string nome = f.carichi == &CarichiParatia ? "Paratia_" : "Profilo_";
    casi.push_back({nome + "ProfiloAccorciato", f, [](ConCarichi& t) { t.AccorciaProfilo(); }});
    casi.push_back({nome + "CondizioneMostrataEliminata", f, [](ConCarichi& t) {
                      t.EliminaDaElenco("Carichi", "Elenco condizioni", "TfrmElencoCondizioni", 2, "Button1");
                    }});
    casi.push_back({nome + "CondizionePrecedenteEliminata", f, [](ConCarichi& t) {
                      t.EliminaDaElenco("Carichi", "Elenco condizioni", "TfrmElencoCondizioni", 1, "Button1");
                    }});
  }
  return casi;
}

TEST_P(CarichiAggiornati, TheWindowFollowsAndActsOnWhatItShows) {
  const Caso& c = GetParam();
  ApriParatia();
  Menu("Carichi", c.finestra.voce);
  auto* w = qobject_cast<TZUForm*>(percorsi::Finestra(finestra.get(), c.finestra.classe));
  ASSERT_NE(w, nullptr);
  kit::Show(*w);
  kit::Click(w->Button("Button3"));
  ZUGrid* g = w->Grid("ZUGrid1");
  ASSERT_GE(g->DataRowCount(), 1);
  const int scelta = g->DataRowCount();
  g->SetCurrentDataRow(scelta);

  c.altrove(*this);
  ASSERT_FALSE(HasFailure());
  QApplication::processEvents();

  // The condition shown exists, and its loads are the rows.
  const std::string etichetta = w->Control<QLabel>("Panel1")->text().toStdString();
  int mostrata = -1;
  for (int k = 0; k < NumeroCondizioni(); ++k)
    if (Condizioni[std::size_t(k)].GetLabel(1, 0) == etichetta) mostrata = k;
  ASSERT_GE(mostrata, 0) << "the window names \"" << etichetta << "\", a condition no longer in use";
  Lista<int> indici;
  GetCarichiCondizione(indici, mostrata, c.finestra.carichi == &CarichiParatia ? LISTA_PARATIA : LISTA_PROFILO);
  EXPECT_EQ(g->DataRowCount(), indici.Count());

  // "Elimina" deletes what the chosen row shows, or nothing.
  const int corrente = g->CurrentDataRow();
  const std::string riga = Riga(g, corrente);
  const auto prima = Forme(*c.finestra.carichi);
  kit::Click(w->Button("btelimina"));
  const auto dopo = Forme(*c.finestra.carichi);
  if (riga.empty()) {
    EXPECT_EQ(dopo, prima) << "a blank row deleted a load";
  } else {
    ASSERT_LE(corrente, indici.Count()) << "the row shows a load the condition does not have";
    auto atteso = prima;
    atteso.erase(atteso.begin() + indici[corrente - 1]);
    EXPECT_EQ(dopo, atteso) << "Elimina deleted another load than the row shows";
  }

  // "Aggiungi" files under the condition shown, which stays in use.
  const std::int32_t inUso = Lavoro.nCondizioni;
  const std::int32_t n = c.finestra.carichi->Count();
  ui.QueueDialog([](QDialog& d) { return kit::PressAccept(d); });
  kit::Click(w->Button("btaggiungi"));
  ASSERT_EQ(c.finestra.carichi->Count(), n + 1);
  EXPECT_EQ((*c.finestra.carichi)[n].condizione, mostrata);
  EXPECT_EQ(Lavoro.nCondizioni, inUso) << "a condition came back";
}

INSTANTIATE_TEST_SUITE_P(Tutti, CarichiAggiornati, ::testing::ValuesIn(Casi()),
                         [](const ::testing::TestParamInfo<Caso>& info) { return info.param.nome; });

// A load mode of the graphic input window: its button, where its insert
// tool is clicked (logical units) and the list it adds to.
struct ModoCarichi {
  const char* nome;
  QAction* TfrmInputGrafico::*modo;
  TPoint punto;
  Lista<CARICO>* carichi;
};

struct CasoInput {
  ModoCarichi modo;
  std::string altrove;
  int riga;  // the row of Elenco condizioni deleted
};

void PrintTo(const CasoInput& c, std::ostream* os) { *os << c.modo.nome << "_" << c.altrove; }

class CarichiInput : public ConCarichi, public ::testing::WithParamInterface<CasoInput> {};

std::vector<CasoInput> CasiInput() {
  std::vector<CasoInput> casi;
  for (const ModoCarichi& m : {ModoCarichi{"Paratia", &TfrmInputGrafico::btCarichi, {0, -300}, &CarichiParatia},
                               ModoCarichi{"Profilo", &TfrmInputGrafico::btCarProf, {1000, 0}, &CarichiProfilo}}) {
    casi.push_back({m, "CondizioneMostrataEliminata", 2});
    casi.push_back({m, "CondizionePrecedenteEliminata", 1});
  }
  return casi;
}

TEST_P(CarichiInput, TheInputWindowFollowsAndAddsToWhatItShows) {
  const CasoInput& c = GetParam();
  ApriParatia();
  Menu("Window", "Input Grafico");
  TfrmInputGrafico* w = frmInputGrafico.Get();
  ASSERT_NE(w, nullptr);
  (w->*c.modo.modo)->trigger();
  w->btsucc->trigger();
  ASSERT_EQ(w->Condizione, 1);

  EliminaDaElenco("Carichi", "Elenco condizioni", "TfrmElencoCondizioni", c.riga, "Button1");
  ASSERT_FALSE(HasFailure());
  QApplication::processEvents();

  // The caption names the condition shown, which is in use.
  ASSERT_LT(w->Condizione, NumeroCondizioni()) << "the window shows a deleted condition";
  const std::string etichetta = Condizioni[std::size_t(w->Condizione)].GetLabel(1, 0);
  EXPECT_EQ(w->Panel2->text().toStdString(),
            "cond. n° " + std::to_string(w->Condizione + 1) + " - " + etichetta);

  // The insert tool files the new load under it; no condition comes back.
  const std::int32_t inUso = Lavoro.nCondizioni;
  const std::int32_t n = c.modo.carichi->Count();
  w->btIns->trigger();
  ui.QueueDialog([](QDialog& d) { return kit::PressAccept(d); });
  TZUDisegno* area = w->Superficie();
  QTest::mouseClick(area, Qt::LeftButton, {}, area->ADispositivo(c.modo.punto));
  ASSERT_EQ(c.modo.carichi->Count(), n + 1);
  EXPECT_EQ((*c.modo.carichi)[n].condizione, w->Condizione);
  EXPECT_EQ(Lavoro.nCondizioni, inUso) << "a condition came back";
}

INSTANTIATE_TEST_SUITE_P(Tutti, CarichiInput, ::testing::ValuesIn(CasiInput()),
                         [](const ::testing::TestParamInfo<CasoInput>& info) {
                           return std::string(info.param.modo.nome) + "_" + info.param.altrove;
                         });

}  // namespace test_CarichiAggiornati
