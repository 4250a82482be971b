// A switch of the display units (Dati > Unità di misura) with a data window
// open: the value typed afterwards into any of its grid cells and bound
// edits is read in the new units. Every modeless data window the program
// opens (tests/app/atti/FinestreDati.h; a modal one keeps the switch out
// while it is open), every field of it, the lengths switched to cm, the
// forces to kN, the pressures to kPa.
//
// The oracle is the same window opened after the switch: the same text
// typed and left there must leave the same project.
//
// Then what every window shows: each window the program opens (result
// windows too), every unit system the units dialog offers switched while it
// is open, and switched back. The oracle again is the window opened after
// the switch: every label, caption, grid header and cell, title and field
// reads as there, so no number stays under a unit it is no longer in and no
// caption names a unit its numbers left.

#include <QApplication>
#include <QDialog>
#include <QPointer>

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include <algorithm>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <typeinfo>
#include <string>
#include <vector>

#include "app/Comandi.h"
#include "controls/Radiog.h"
#include "controls/Zugrid.h"
#include "model/Zu_files.h"
#include "tests/app/atti/FinestreDati.h"
#include "tests/common/Parti.h"
#include "tests/common/WindowKit.h"

namespace test_CambioUnita {

using atti::Campo;
using atti::FinestraDati;
using atti::GiroFinestre;

class CambioUnita : public GiroFinestre {
 protected:
  // Dati > Unità di misura, answered with lengths in cm, forces in kN and
  // pressures in kPa.
  void Cambia() {
    ScriptedServices utente;
    ScopedPlatformServices servizi{utente};
    utente.QueueDialog([](QDialog& d) {
      kit::Show(d);
      for (const char* nome : {"RgL1", "RgL2", "RgL3"}) kit::ChooseItem(kit::Find<TRadioG>(&d, nome), 1);
      for (const char* nome : {"RgF1", "RgF2"}) kit::ChooseItem(kit::Find<TRadioG>(&d, nome), 2);
      for (const char* nome : {"RgP1", "RgP2"}) kit::ChooseItem(kit::Find<TRadioG>(&d, nome), 6);
      return kit::PressAccept(d);
    });
    finestra->Esegui(Comando::UnitaMisura);
    QApplication::processEvents();
    EXPECT_EQ(utente.DialogsRun(), 1);
  }

  struct Esito {
    std::optional<QString> testo;
    std::vector<std::uint8_t> progetto;
  };

  // The window reached, the units switched before (`prima`) or after it
  // opened, `testo` (none: a value of the field's choosing) typed and left.
  Esito Gioca(const FinestraDati& f, const Campo& c, bool prima, std::optional<QString> testo) {
    Prepara(f.via.muro);
    if (prima) Cambia();
    Esito e;
    Raggiungi(f.via, [&](QWidget& w) {
      QPointer<QWidget> finestraAperta = &w;
      if (!prima) Cambia();
      if (!finestraAperta || !finestraAperta->isVisible()) return;
      // The user comes back to the window.
      kit::Show(w);
      e.testo = Scrivi(w, c, testo);
      if (!e.testo) return;
      Lascia(w, c);
      e.progetto = ProjectBytes();
    });
    return e;
  }
};

// What a window shows, by the path of each widget: texts of labels, group
// boxes, buttons, tabs, fields and choices, and every grid's headers and
// cells, as they read now.
using Scritte = std::map<std::string, std::string>;

Scritte TestiDi(QWidget& w) {
  Scritte t;
  t["title"] = w.windowTitle().toStdString();
  t["window"] = w.objectName().toStdString() + " " + typeid(w).name();
  const auto chiave = [&w](const QObject& o, const char* cosa) { return GiroFinestre::Percorso(o, w) + cosa; };
  for (QLabel* l : w.findChildren<QLabel*>()) t[chiave(*l, "")] = l->text().toStdString();
  for (QGroupBox* g : w.findChildren<QGroupBox*>()) t[chiave(*g, "")] = g->title().toStdString();
  for (QAbstractButton* b : w.findChildren<QAbstractButton*>()) t[chiave(*b, "")] = b->text().toStdString();
  for (QComboBox* c : w.findChildren<QComboBox*>()) t[chiave(*c, "")] = c->currentText().toStdString();
  for (QTabWidget* p : w.findChildren<QTabWidget*>())
    for (int i = 0; i < p->count(); ++i) t[chiave(*p, "#") + std::to_string(i)] = p->tabText(i).toStdString();
  for (QLineEdit* e : w.findChildren<QLineEdit*>())
    if (!qobject_cast<ZUGrid*>(e->parentWidget()) && e->isVisibleTo(&w)) t[chiave(*e, "")] = e->text().toStdString();
  for (ZUGrid* g : w.findChildren<ZUGrid*>())
    for (int c = 1; c <= g->ColumnCount(); ++c) {
      t[chiave(*g, "[h") + std::to_string(c) + "]"] = g->HeaderText(c).toStdString();
      for (int r = 1; r <= std::min(g->DataRowCount(), 40); ++r)
        t[chiave(*g, "[") + std::to_string(c) + "," + std::to_string(r) + "]"] = g->CellText(c, r).toStdString();
    }
  return t;
}

// The first few texts that differ, "path: shown | expected".
std::string Differenze(const Scritte& visto, const Scritte& atteso) {
  std::ostringstream d;
  int n = 0;
  for (const auto& [k, v] : atteso) {
    const auto i = visto.find(k);
    const std::string mostrato = i == visto.end() ? "(none)" : i->second;
    if (mostrato == v) continue;
    if (n++ < 3) d << "\n    " << k << ": \"" << mostrato << "\" | \"" << v << "\"";
  }
  return n ? std::to_string(n) + " texts" + d.str() : std::string();
}

class TestiInUnita : public CambioUnita, public ::testing::WithParamInterface<int> {
 protected:
  // The unit systems the dialog offers: system k takes item k of every
  // group (modulo its items), from 1 to the largest group's count less one.
  int Sistemi() {
    int n = 0;
    ScriptedServices utente;
    ScopedPlatformServices servizi{utente};
    utente.QueueDialog([&](QDialog& d) {
      for (TRadioG* r : d.findChildren<TRadioG*>()) {
        n = std::max(n, int(r->Items().size()));
        partenza_[r->objectName().toStdString()] = r->ItemIndex();
      }
      return kit::PressCancel(d);
    });
    finestra->Esegui(Comando::UnitaMisura);
    return n - 1;
  }
  // System k, or with none the units the project started with.
  void Passa(std::optional<int> k) {
    ScriptedServices utente;
    ScopedPlatformServices servizi{utente};
    utente.QueueDialog([&](QDialog& d) {
      kit::Show(d);
      for (TRadioG* r : d.findChildren<TRadioG*>()) {
        const int n = int(r->Items().size());
        kit::ChooseItem(r, k ? *k % n : partenza_[r->objectName().toStdString()]);
      }
      return kit::PressAccept(d);
    });
    finestra->Esegui(Comando::UnitaMisura);
    QApplication::processEvents();
  }
  // The window's texts once reached, the units switched to `prima` before.
  std::optional<Scritte> Aperta(const FinestraDati& f, std::optional<int> prima) {
    Prepara(f.via.muro);
    if (prima) Passa(prima);
    std::optional<Scritte> t;
    Raggiungi(f.via, [&](QWidget& w) { t = TestiDi(w); });
    return t;
  }

  std::map<std::string, int> partenza_;
};

TEST_P(TestiInUnita, EveryTextOfAnOpenWindowFollowsAUnitSwitch) {
  std::vector<std::string> sbagliate;
  int giocate = 0;
  const std::vector<FinestraDati>& finestre = Raggiunte();
  Prepara({});
  const int sistemi = Sistemi();
  ASSERT_GT(sistemi, 0);
  Turni turni(GetParam());
  for (const FinestraDati& f : finestre) {
    if (f.modale) continue;
    std::vector<int> miei;
    for (int k = 1; k <= sistemi; ++k)
      if (turni.Mio()) miei.push_back(k);
    if (miei.empty()) continue;
    const std::optional<Scritte> intatta = Aperta(f, std::nullopt);
    if (!intatta) continue;
    for (int k : miei) {
      const std::optional<Scritte> atteso = Aperta(f, k);
      std::optional<Scritte> dopo, ritorno;
      Prepara(f.via.muro);
      Raggiungi(f.via, [&](QWidget& w) {
        QPointer<QWidget> aperta = &w;
        Passa(k);
        if (!aperta || !aperta->isVisible()) return;
        dopo = TestiDi(w);
        Passa(std::nullopt);
        if (aperta && aperta->isVisible()) ritorno = TestiDi(w);
      });
      // A path that reaches another window as the project stands (a
      // single window already made) compares nothing.
      if (!atteso || !dopo || atteso->at("window") != dopo->at("window")) continue;
      ++giocate;
      const std::string nome = f.nome + " (" + f.via.nome + ") system " + std::to_string(k);
      if (const std::string d = Differenze(*dopo, *atteso); !d.empty()) sbagliate.push_back(nome + ": " + d);
      if (ritorno && ritorno->at("window") == intatta->at("window"))
        if (const std::string d = Differenze(*ritorno, *intatta); !d.empty())
          sbagliate.push_back(nome + " and back: " + d);
    }
  }
  std::ostringstream elenco;
  for (const std::string& s : sbagliate) elenco << s << "\n";
  std::cout << giocate << " windows shown across a unit switch\n";
  EXPECT_GT(giocate, 0);
  EXPECT_TRUE(sbagliate.empty()) << sbagliate.size() << " windows read otherwise than opened after the switch:\n"
                                 << elenco.str();
}

INSTANTIATE_TEST_SUITE_P(Parti, TestiInUnita, ::testing::Range(0, kParti));

class CampiInUnita : public CambioUnita, public ::testing::WithParamInterface<int> {};

TEST_P(CampiInUnita, AValueTypedAfterAUnitSwitchIsReadInTheNewUnits) {
  std::vector<std::string> sbagliati;
  int giocati = 0;
  Turni turni(GetParam());
  for (const FinestraDati& f : Scoperte()) {
    if (f.modale) continue;
    for (const Campo& c : f.campi) {
      if (!turni.Mio()) continue;
      const Esito dopo = Gioca(f, c, true, std::nullopt);
      if (!dopo.testo) continue;
      const Esito aperta = Gioca(f, c, false, dopo.testo);
      ++giocati;
      if (!aperta.testo || aperta.progetto != dopo.progetto)
        sbagliati.push_back(f.nome + " " + c.nome + " \"" + dopo.testo->toStdString() + "\" (" + f.via.nome + ")");
    }
  }
  std::ostringstream elenco;
  for (const std::string& s : sbagliati) elenco << s << "\n";
  std::cout << giocati << " fields typed after a unit switch\n";
  EXPECT_GT(giocati, 0);
  EXPECT_TRUE(sbagliati.empty()) << sbagliati.size() << " of " << giocati
                                 << " fields read a value typed after the switch in the old units:\n"
                                 << elenco.str();
}

INSTANTIATE_TEST_SUITE_P(Parti, CampiInUnita, ::testing::Range(0, kParti));

}  // namespace test_CambioUnita
