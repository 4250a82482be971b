// The item dialogs of the list windows, on the tests' wall with its stored
// results: each value the user can change, changed and then given back as
// it was (a number typed back, a choice taken back, a box ticked twice),
// then "Accetta": nothing changed, so the project keeps every byte and its
// results, nothing is announced or asked, and the project is not marked
// modified. One run per control, on every row of every list, from the
// controls the dialog shows. The same in English: the windows are opened by
// their commands and the controls found by name, never by a caption.

#include <QApplication>
#include <QDialog>
#include <QPushButton>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/Comandi.h"
#include "controls/Radiog.h"
#include "controls/Zu_form.h"
#include "controls/Zucheck.h"
#include "controls/Zucombo.h"
#include "controls/Zuedit.h"
#include "controls/Zugrid.h"
#include "foundation/Zu_lingua.h"
#include "model/Dati.h"
#include "model/LettureRisultati.h"
#include "model/StatoModello.h"
#include "platform/qt/QtDataChange.h"
#include "tests/app/programma/ProgrammaDiProva.h"
#include "tests/common/WindowKit.h"
#include "tests/fixture/CalcoloParatia.h"
#include "tests/fixture/ProgettoParatia.h"

namespace test_VociRibattute {

struct Elenco {
  std::string nome;
  Comando comando;       // what opens the list window
  const char* finestra;  // the list window's name
  const char* pulsante;  // the button that opens the current row's dialog
  bool inglese = false;  // the program run in English
};

void PrintTo(const Elenco& e, std::ostream* os) { *os << e.nome; }

std::vector<Elenco> Elenchi(bool inglese) {
  using C = Comando;
  std::vector<Elenco> elenchi = {
      {"Tiranti", C::Tiranti, "frmElencoTiranti", "btModifica"},
      {"Puntoni", C::Puntoni, "frmElencoPuntoni", "btmodifica"},
      {"Cordoli", C::Cordoli, "frmElencoCordoli", "btModifica"},
      {"Vincoli", C::Vincoli, "frmElencoVincoli", "btmod"},
      {"TipiTiranti", C::TipologiaTiranti, "frmElencoTipiTiranti", "btModifica"},
      {"Terreni", C::Terreno, "frmElencoTerreni", "btmodifica"},
      {"Strati", C::Stratigrafia, "frmStratigrafia", "Button1"},
      {"Condizioni", C::ElencoCondizioni, "frmElencoCondizioni", "Button3"},
      {"CarichiProfilo", C::CarichiProfilo, "frmCarichiProf", "btmodifica"},
      {"CarichiParatia", C::CarichiParatia, "frmCarichiParatia", "btmodifica"},
  };
  for (Elenco& e : elenchi) e.inglese = inglese;
  return elenchi;
}

// The value controls of the dialog the user can change.
std::vector<std::string> Controlli(QDialog& d) {
  std::vector<std::string> nomi;
  const auto aggiungi = [&](QWidget* w) {
    if (w->isVisible() && w->isEnabled() && !w->objectName().isEmpty()) nomi.push_back(w->objectName().toStdString());
  };
  for (TZUEdit* e : d.findChildren<TZUEdit*>())
    if (!e->isReadOnly()) aggiungi(e);
  for (TZUCombo* c : d.findChildren<TZUCombo*>())
    if (c->count() > 1) aggiungi(c);
  for (TRadioG* r : d.findChildren<TRadioG*>())
    if (r->Items().size() > 1) aggiungi(r);
  for (TZUCheck* c : d.findChildren<TZUCheck*>()) aggiungi(c);
  return nomi;
}

// Another value the edit takes: a whole number past the one shown, or its
// range's lowest when that is past the top; a text one character longer.
QString Altro(const TZUEdit& e) {
  const QString testo = e.text();
  if (e.Vtype() == TSTRING || e.Vtype() == TCHARP) return testo + "x";
  const double x = testo.toDouble();
  const double su = std::floor(x) + 1;
  const bool oltre = e.VMassimo() > e.VMinimo() && su > e.VMassimo();
  return QString::number(oltre ? std::ceil(e.VMinimo()) : su, 'f', 0);
}

// The control changed and given back as it was.
void CambiaERimetti(QWidget* w) {
  if (auto* e = qobject_cast<TZUEdit*>(w)) {
    const QString testo = e->text();
    kit::Type(e, Altro(*e));
    kit::Leave(e);
    kit::Type(e, testo);
    kit::Leave(e);
  } else if (auto* c = qobject_cast<TZUCombo*>(w)) {
    const int i = c->currentIndex();
    kit::PickItem(c, (i + 1) % c->count());
    kit::PickItem(c, i);
  } else if (auto* r = qobject_cast<TRadioG*>(w)) {
    const int i = r->ItemIndex();
    kit::ChooseItem(r, (std::max(i, 0) + 1) % int(r->Items().size()));
    kit::ChooseItem(r, i);
  } else if (auto* b = qobject_cast<TZUCheck*>(w)) {
    kit::Click(b);
    kit::Click(b);
  }
}

class VociRibattute : public programma::ProgrammaTest, public ::testing::WithParamInterface<Elenco> {
 protected:
  void SetUp() override {
    ProgrammaTest::SetUp();
    ScriviImpostazioni({.lingua = GetParam().inglese ? 1 : 0});
    Avvia();
    ASSERT_EQ(Lingua, GetParam().inglese ? 1 : 0);
    CostruisciParatiaProva();
    AdottaLetture();
    LavoroModificato = 0;
    OnDataChangeApplied(&ascolto_, [this](int kinds) { inviati.push_back(kinds); });
  }

  // The list window, open and shown.
  TZUForm* Finestra() {
    const Elenco& e = GetParam();
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = qobject_cast<TZUForm*>(w); f && f->isVisible() && f->objectName() == QLatin1String(e.finestra))
        return f;
    finestra->AggiornaMenu();
    finestra->Esegui(e.comando);
    QApplication::processEvents();
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = qobject_cast<TZUForm*>(w); f && f->isVisible() && f->objectName() == QLatin1String(e.finestra)) {
        kit::Show(*f);
        return f;
      }
    return nullptr;
  }

  // The dialog of row `riga` played by `gioca`.
  void Dialogo(int riga, const std::function<int(QDialog&)>& gioca) {
    TZUForm* f = Finestra();
    ASSERT_NE(f, nullptr) << GetParam().finestra;
    auto* g = f->findChild<ZUGrid*>();
    ASSERT_NE(g, nullptr);
    g->SetCurrentDataRow(riga);
    const int eseguiti = ui.DialogsRun();
    ui.QueueDialog([gioca](QDialog& d) {
      kit::Show(d);
      return gioca(d);
    });
    auto* b = f->findChild<QPushButton*>(QString::fromLatin1(GetParam().pulsante));
    ASSERT_TRUE(b && b->isEnabled()) << GetParam().pulsante;
    kit::Click(b);
    ASSERT_EQ(ui.DialogsRun(), eseguiti + 1) << "no dialog opened";
  }

  int Righe() {
    TZUForm* f = Finestra();
    return f && f->findChild<ZUGrid*>() ? f->findChild<ZUGrid*>()->DataRowCount() : 0;
  }

  QObject ascolto_;
  std::vector<int> inviati;
};

TEST_P(VociRibattute, AValueGivenBackAndAcceptedChangesNothing) {
  ASSERT_TRUE(Lavoro.risultati && Lavoro.risultatiArmature);
  const int righe = Righe();
  ASSERT_GT(righe, 0);
  // the bytes first: writing them counts the error list into the header
  const std::vector<std::uint8_t> byte = ProjectBytes();
  const StatoModello progetto = StatoModello::Cattura();
  int provati = 0;
  for (int riga = 1; riga <= righe; ++riga) {
    std::vector<std::string> controlli;
    Dialogo(riga, [&](QDialog& d) {
      controlli = Controlli(d);
      return kit::PressCancel(d);
    });
    ASSERT_FALSE(controlli.empty());
    for (const std::string& nome : controlli) {
      SCOPED_TRACE("row " + std::to_string(riga) + " / " + nome);
      const std::size_t messaggi = ui.Messages().size();
      Dialogo(riga, [&](QDialog& d) {
        CambiaERimetti(d.findChild<QWidget*>(QString::fromStdString(nome)));
        int esito = kit::PressAccept(d);
        if (d.isVisible()) {
          ADD_FAILURE() << "the dialog refused its own values";
          esito = kit::PressCancel(d);
        }
        return esito;
      });
      QApplication::processEvents();
      ++provati;
      EXPECT_EQ(StatoModello::Cattura().Differenze(progetto), std::vector<std::string>{});
      EXPECT_TRUE(ProjectBytes() == byte) << "the project's bytes moved";
      EXPECT_TRUE(inviati.empty()) << ::testing::PrintToString(inviati);
      EXPECT_EQ(LavoroModificato, 0) << "marked modified";
      EXPECT_TRUE(Lavoro.risultati && Lavoro.risultatiArmature) << "the results went";
      EXPECT_EQ(programma::DomandePerdita(ui, messaggi), 0) << "asked about what the change takes away";
      progetto.Ripristina();
      inviati.clear();
      LavoroModificato = 0;
    }
  }
  EXPECT_GT(provati, 0);
  if (TZUForm* f = Finestra()) f->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  progetto.Ripristina();
}

INSTANTIATE_TEST_SUITE_P(Tutti, VociRibattute, ::testing::ValuesIn(Elenchi(false)),
                         [](const ::testing::TestParamInfo<Elenco>& info) { return info.param.nome; });
INSTANTIATE_TEST_SUITE_P(Inglese, VociRibattute, ::testing::ValuesIn(Elenchi(true)),
                         [](const ::testing::TestParamInfo<Elenco>& info) { return info.param.nome; });

}  // namespace test_VociRibattute
