// The counts the model derives (the anchors of each anchor row and the
// struts of each strut row that fit along the wall, the piles along it, a T
// wall's length from its panels) follow every edit of what they read, on
// the program as it ships: every field of every window the program opens on
// each test wall (tests/app/atti/FinestreDati.h) typed at the end of its
// range it does not show, and every choice made another, then the window
// accepted, leaves every count as its data give it. The oracle counts the
// elements itself (tests/fixture/ConteggiDiProva.h), never asking the
// program. The reader's side is in tests/model/test_Conteggi.cpp.

#include <QApplication>
#include <QDialog>
#include <QPushButton>

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/atti/FinestreDati.h"
#include "tests/common/Parti.h"
#include "tests/fixture/ConteggiDiProva.h"

namespace test_ConteggiSeguiti {

using atti::Campo;
using atti::FinestraDati;
using atti::GiroFinestre;
using atti::Scelta;

class ConteggiSeguiti : public GiroFinestre, public ::testing::WithParamInterface<int> {
 protected:
  // What the user does (`atto`, false when it cannot be done), then the
  // window accepted as the user accepts it: a data window closed, a dialog
  // by its accepting button. Whether it was played.
  bool Gioca(const FinestraDati& f, const std::function<bool(QWidget&)>& atto) {
    Prepara(f.via.muro);
    bool giocato = false;
    Raggiungi(f.via, [&](QWidget& w) {
      if (!atto(w)) return;
      giocato = true;
      if (!f.modale) {
        w.close();
      } else if (auto* d = qobject_cast<QDialog*>(&w)) {
        if (QPushButton* ok = Accettazione(*d)) ok->click();
      }
    });
    QApplication::processEvents();
    return giocato;
  }
  // The end of the field's range it does not show: an end moves a count
  // that reads the field where a step may leave it as it was.
  static bool AllaFine(QWidget& w, const Campo& c) {
    const std::optional<LimitiCampo> l = LimitiDi(w, c);
    if (!l || !(l->lo < l->hi)) return false;
    const std::optional<double> mostrato = Mostrato(w, c);
    const QString alto = Numero(l->hi, l->intero);
    const QString testo = mostrato && Numero(*mostrato, l->intero) == alto ? Numero(l->lo, l->intero) : alto;
    if (!Scrivi(w, c, testo)) return false;
    Lascia(w, c);
    return true;
  }
};

TEST_P(ConteggiSeguiti, EveryFieldAndChoiceOfEveryWindowLeavesTheCountsAsTheirDataGive) {
  int giocati = 0;
  std::vector<std::string> sbagliati;
  const auto giudica = [&](const FinestraDati& f, const std::string& cosa) {
    ++giocati;
    std::string sfasati;
    for (const ConteggioSfasato& s : ConteggiSfasati()) sfasati += (sfasati.empty() ? "" : "; ") + s.cosa;
    if (!sfasati.empty())
      sbagliati.push_back(atti::NomeMuro(f.via.muro.tipo) + " " + f.nome + " " + cosa + " (" + f.via.nome + "): " + sfasati);
  };
  Turni turni(GetParam());
  for (const FinestraDati& f : Scoperte()) {
    for (const Campo& c : f.campi)
      if (turni.Mio() && Gioca(f, [&c](QWidget& w) { return AllaFine(w, c); })) giudica(f, c.nome);
    for (const Scelta& s : f.scelte)
      if (turni.Mio() && Gioca(f, [&s](QWidget& w) { return Cambia(w, s); })) giudica(f, s.nome);
  }
  std::cout << "[ sweep ] part " << GetParam() << ": " << giocati << " fields and choices, " << sbagliati.size()
            << " failed\n";
  std::ostringstream o;
  for (const std::string& s : sbagliati) o << s << "\n";
  EXPECT_TRUE(sbagliati.empty()) << sbagliati.size() << " of " << giocati << ":\n" << o.str();
}

INSTANTIATE_TEST_SUITE_P(Parti, ConteggiSeguiti, ::testing::Range(0, kParti));

}  // namespace test_ConteggiSeguiti
