// The program as it ships (InstallaProgramma): every window the graphic input
// window's tools open exists, and its tools create a wall load, a ground
// load and a constraint through the real dialogs. The installs fill hook
// tables no test puts back, so the program runs in a child process of its own.

#include <QAction>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/FinestreInput.h"
#include "app/U_frminputgrafico.h"
#include "app/U_inputgrafico2.h"
#include "app/programma/Programma.h"
#include "dialogs/input/U_frmdefcarico.h"
#include "dialogs/input/U_frmdefcaricoprof.h"
#include "dialogs/input/U_frmdefvincolo.h"
#include "model/Carico.h"
#include "model/Dati.h"
#include "model/Vincolo.h"
#include "tests/dialogs/input/FinestreInput.h"

namespace test_installazione_programma {

class Programma : public finestre::DialogTest {
 protected:
  // What went wrong, on the child's error stream; the exit code counts it.
  void Errore(const std::string& e) {
    std::fprintf(stderr, "%s\n", e.c_str());
    ++errori_;
  }
  [[noreturn]] void Esci() {
    std::fflush(stderr);
    std::_Exit(errori_);
  }

  // Inserts through tool `modo` at (x, y) with its dialog accepted as it
  // opens; true when the tool was enabled.
  template <class Dialogo>
  bool Inserisci(TfrmInputGrafico& w, QAction* modo, int x, int y) {
    modo->trigger();
    if (!w.btIns->isEnabled()) return false;
    w.btIns->trigger();
    finestre::Prossima<Dialogo>(ui, [](Dialogo& d) { return finestre::Accetta(d); });
    MouseDownInput(w, Qt::LeftButton, x, y);
    return true;
  }

  [[noreturn]] void Prova();

  int errori_ = 0;
};

// Run in the child: the program's installs, then its tools.
void Programma::Prova() {
  InstallaProgramma();
  const FINESTRE_INPUT& f = FinestreInput();
  // The constraint list is not built.
  const struct {
    const char* nome;
    bool presente;
  } voci[] = {
      {"condizione", bool(f.condizione)},
      {"carico", bool(f.carico)},
      {"caricoProfilo", bool(f.caricoProfilo)},
      {"vincolo", bool(f.vincolo)},
      {"quoteCarichi", bool(f.quoteCarichi)},
      {"assegnaTerreno", bool(f.assegnaTerreno)},
      {"profilo", f.profilo.Esiste()},
      {"carichiParatia", f.carichiParatia.Esiste()},
      {"carichiProfilo", f.carichiProfilo.Esiste()},
      {"stratigrafia", f.stratigrafia.Esiste()},
      {"falda", bool(f.falda.mostra)},
      {"fasi", f.fasi.Esiste()},
  };
  for (const auto& v : voci)
    if (!v.presente) Errore(std::string("empty entry: ") + v.nome);

  Lavoro.tipoProblema = PROBLEMA_VERIFICA;
  TfrmInputGrafico w(nullptr);
  kit::Show(w);
  const int carichi = CarichiParatia.Count(), profilo = CarichiProfilo.Count(), vincoli = Vincoli.Count();
  if (!Inserisci<TfrmDefCarico>(w, w.btCarichi, 0, -200)) Errore("wall load tool disabled");
  if (CarichiParatia.Count() != carichi + 1) Errore("no wall load inserted");
  if (!w.btnomecond->isEnabled()) Errore("condition button disabled");
  if (!Inserisci<TfrmDefCaricoProf>(w, w.btCarProf, -300, 0)) Errore("ground load tool disabled");
  if (CarichiProfilo.Count() != profilo + 1) Errore("no ground load inserted");
  if (!Inserisci<TfrmDefVincolo>(w, w.btVincoli, 0, -300)) Errore("constraint tool disabled");
  if (Vincoli.Count() != vincoli + 1) Errore("no constraint inserted");
  kit::Screenshot(w, "input_tools_installed");
  Esci();
}

TEST_F(Programma, TheGraphicInputToolsOpenTheRealDialogs) {
  // A fresh run of this test alone: a fork would inherit other tests' windows and threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(Prova(), ::testing::ExitedWithCode(0), "");
}

}  // namespace test_installazione_programma
