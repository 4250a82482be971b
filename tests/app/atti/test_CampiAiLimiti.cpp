// Every numeric field of every window the program opens on each test wall
// (found by tests/app/atti/FinestreDati.h), typed at its declared limits and
// at the limits the section's own sizes set (each size the window shows in
// the same unit, and its half: the section or beam and half of it, the
// hole, the web, the rows' spacing, whose half puts rows two apart on each
// other), then the window accepted. Either the window refuses and stays
// open on the value with a message, in Italian and in English, or every
// section the project describes can be built (sezioni_prova::Difetti).

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/Zu_lingua.h"
#include "model/Dati.h"
#include "tests/app/atti/FinestreDati.h"
#include "tests/common/Parti.h"
#include "tests/app/programma/SezioniDiProva.h"
#include "tests/common/WindowKit.h"

namespace test_CampiAiLimiti {

using atti::Campo;
using atti::FinestraDati;
using atti::GiroFinestre;

class CampiAiLimiti : public GiroFinestre, public ::testing::WithParamInterface<int> {
 protected:
  void TearDown() override {
    Lingua = 0;
    GiroFinestre::TearDown();
  }

  struct Valore {
    Campo campo;
    QString testo;
  };

  // The values to type in the window's numeric fields: each field's
  // declared limits and, within them, every size the window shows in the
  // field's unit and its half. Only for `campi`, the fields of this part.
  std::vector<Valore> Valori(const FinestraDati& f, const std::vector<const Campo*>& campi) {
    std::vector<Valore> valori;
    Prepara(f.via.muro);
    Raggiungi(f.via, [&](QWidget& w) {
      std::multimap<int, double> mostrati;
      for (const Campo& c : f.campi)
        if (const auto l = LimitiDi(w, c))
          if (const auto v = Mostrato(w, c); v && std::isfinite(*v) && *v != 0) mostrati.emplace(l->unita, *v);
      for (const Campo* campo : campi) {
        const Campo& c = *campo;
        const auto l = LimitiDi(w, c);
        if (!l) continue;
        std::set<QString> testi;
        const auto aggiungi = [&](double v) {
          if (std::isfinite(v) && v >= l->lo && v <= l->hi) testi.insert(Numero(v, l->intero));
        };
        aggiungi(l->lo);
        aggiungi(l->hi);
        for (auto [i, fine] = mostrati.equal_range(l->unita); i != fine; ++i) {
          aggiungi(i->second);
          aggiungi(i->second / 2);
        }
        for (const QString& t : testi) valori.push_back({c, t});
      }
    });
    return valori;
  }

  struct Esito {
    bool giocato = false;
    bool rifiutato = false;  // the window stayed open on the value
    bool intatto = false;
    std::vector<std::string> messaggi;
    std::vector<std::string> difetti;
  };

  // `v` typed and left, the window accepted (closed, for a data window).
  Esito Gioca(const FinestraDati& f, const Valore& v) {
    Prepara(f.via.muro);
    Esito e;
    const std::vector<std::uint8_t> prima = ProjectBytes();
    std::vector<std::uint8_t> aperta;
    Raggiungi(f.via, [&](QWidget& w) {
      QPointer<QWidget> finestra = &w;
      aperta = ProjectBytes();
      if (!Scrivi(w, v.campo, v.testo)) return;
      Lascia(w, v.campo);
      if (!finestra || !finestra->isVisible()) return;
      if (!f.modale) {
        w.close();
      } else {
        // a dialog whose accept button is an action is not accepted here
        auto* d = qobject_cast<QDialog*>(&w);
        QPushButton* ok = d ? Accettazione(*d) : nullptr;
        if (!ok) return;
        ok->click();
      }
      e.giocato = true;
      e.rifiutato = finestra && finestra->isVisible();
      e.messaggi = Messaggi();
    });
    QApplication::processEvents();
    const std::vector<std::uint8_t> dopo = ProjectBytes();
    e.intatto = dopo == prima || dopo == aperta;
    for (const sezioni_prova::Difetto& d : sezioni_prova::Difetti()) e.difetti.push_back(d.testo);
    return e;
  }

  static std::string Caso(const FinestraDati& f, const Valore& v) {
    return atti::NomeMuro(f.via.muro.tipo) + " " + f.nome + " " + v.campo.nome + " = " + v.testo.toStdString() +
           " (" + f.via.nome + ")";
  }
};

// Judged by what the user sees and the project keeps: a value the rules
// refuse keeps the window open and says why in the user's language; a value
// taken leaves every section buildable.
TEST_P(CampiAiLimiti, EveryNumericFieldAtItsLimitsIsRefusedOrBuildable) {
  int giocati = 0, rifiutati = 0;
  std::vector<std::string> sbagliati;
  Turni turni(GetParam());
  for (const FinestraDati& f : Scoperte()) {
    std::vector<const Campo*> campi;
    for (const Campo& c : f.campi)
      if (turni.Mio()) campi.push_back(&c);
    if (campi.empty()) continue;
    for (const Valore& v : Valori(f, campi)) {
      Lingua = 0;
      const Esito it = Gioca(f, v);
      if (!it.giocato) continue;
      ++giocati;
      if (!it.rifiutato) {
        if (!it.difetti.empty()) sbagliati.push_back(Caso(f, v) + ": taken, " + it.difetti.front());
        continue;
      }
      ++rifiutati;
      if (it.messaggi.empty()) {
        sbagliati.push_back(Caso(f, v) + ": refused without a word");
        continue;
      }
      Lingua = 1;
      const Esito en = Gioca(f, v);
      Lingua = 0;
      if (en.giocato && (!en.rifiutato || en.messaggi.empty()))
        sbagliati.push_back(Caso(f, v) + ": refused in Italian (" + it.messaggi.back() + "), not in English");
    }
  }
  std::cout << giocati << " values typed, " << rifiutati << " refused\n";
  EXPECT_GT(giocati, 0);
  std::ostringstream o;
  for (const std::string& s : sbagliati) o << s << "\n";
  EXPECT_TRUE(sbagliati.empty()) << sbagliati.size() << " of " << giocati << " values:\n" << o.str();
}

INSTANTIATE_TEST_SUITE_P(Parti, CampiAiLimiti, ::testing::Range(0, kParti));

}  // namespace test_CampiAiLimiti
