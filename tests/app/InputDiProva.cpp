#include "tests/app/InputDiProva.h"

#include <QAction>
#include <QtTest/QTest>

#include "app/Comandi.h"
#include "app/FinestreInput.h"
#include "model/Condizione.h"
#include "model/Dati2.h"
#include "model/Zu_files.h"

namespace input_prova {

namespace {

// A stand-in list window: opening and reloading are recorded.
ELENCO_INPUT Elenco(Registro& r, const std::string& nome) {
  // The Registro is held by reference and elenchiAperti is read at each question, so a test can
  // open or close all the lists at once while it runs.
  return {.aperto = [&r] { return r.elenchiAperti; },
          .apri = [&r, nome](QWidget*, const int*) { r.chiamate.push_back(nome + ".apri"); },
          .aggiorna = [&r, nome](const int*) { r.chiamate.push_back(nome + ".aggiorna"); }};
}

template <class T>
DialogoFinto* Dialogo(Registro& r, QWidget* owner, const std::string& nome, T* record,
                      const std::function<void(T&)>& modifica) {
  // Recorded before the dialog exists, so a dialog that is then cancelled counts as asked for too.
  r.chiamate.push_back(nome);
  auto* d = new DialogoFinto(owner);
  // The edit is copied when the dialog opens, so setting suCarico or its fellows later does not
  // reach a dialog already open. The record is held by pointer and must live until the dialog is
  // answered.
  d->modifica = [record, modifica] {
    if (modifica) modifica(*record);
  };
  return d;
}

}  // namespace

void Registro::Installa() {
  FINESTRE_INPUT& f = FinestreInput();
  f.carico = [this](QWidget* o, CARICO* c) {
    // Copied before the dialog can edit the record, so the test sees what the window handed over.
    caricoRicevuto = *c;
    return Dialogo(*this, o, "carico", c, suCarico);
  };
  f.caricoProfilo = [this](QWidget* o, CARICO* c) {
    caricoRicevuto = *c;
    return Dialogo(*this, o, "caricoProfilo", c, suCarico);
  };
  f.vincolo = [this](QWidget* o, VINCOLO* v) { return Dialogo(*this, o, "vincolo", v, suVincolo); };
  f.condizione = [this](QWidget* o, int, CONDIZIONE* c) { return Dialogo(*this, o, "condizione", c, suCondizione); };
  f.assegnaTerreno = [this](QWidget* o, std::int32_t* stesso, int, std::int32_t* numero) {
    numeroRicevuto = *numero;
    chiamate.push_back("assegnaTerreno");
    auto* d = new DialogoFinto(o);
    // Here suTerreno is looked up at acceptance, not copied at opening as Dialogo() does with its
    // edit.
    d->modifica = [this, stesso, numero] {
      if (suTerreno) suTerreno(*stesso, *numero);
    };
    return d;
  };
  f.quoteCarichi = [this](QWidget* o) {
    chiamate.push_back("quoteCarichi");
    return new DialogoFinto(o);
  };
  f.profilo = Elenco(*this, "profilo");
  f.carichiParatia = Elenco(*this, "carichiParatia");
  f.carichiProfilo = Elenco(*this, "carichiProfilo");
  f.vincoli = Elenco(*this, "vincoli");
  f.stratigrafia = Elenco(*this, "stratigrafia");
  // The phase is part of the recorded text, so Conta() needs it as well: showing phase 2 is
  // counted under "falda.mostra 2".
  f.falda = {.aperta = [this] { return elenchiAperti; },
             .mostra = [this](QWidget*, int fase) { chiamate.push_back("falda.mostra " + std::to_string(fase)); },
             .seguiFase = [this](int fase) { chiamate.push_back("falda.segui " + std::to_string(fase)); },
             .chiudi = [this] { chiamate.push_back("falda.chiudi"); },
             .costruisci = [this](int fase, double) { chiamate.push_back("falda.costruisci " + std::to_string(fase)); }};
}

int Registro::Conta(const std::string& chiamata) const {
  int n = 0;
  for (const std::string& c : chiamate) n += c == chiamata;
  return n;
}

void InputTest::SetUp() {
  kit::WindowTest::SetUp();
  AzzeraFinestreInput();
  registro.Installa();
}

void InputTest::TearDown() {
  delete w;
  w = nullptr;
  DeliverDeletes();
  AzzeraRegistro();
  DidascalieInput.Clear();
  progetto.reset();
  kit::WindowTest::TearDown();
}

TfrmInputGrafico& InputTest::Apri(const OpzioniProva& opzioni, QSize dimensione) {
  // The old project goes before the new one is built. With the assignment alone the new one would
  // be built first, and the end of the old one would then empty the model under it.
  progetto.reset();
  progetto = std::make_unique<ParatiaProva>(opzioni);
  return ApriFinestra(dimensione);
}

TfrmInputGrafico& InputTest::ApriFinestra(QSize dimensione) {
  w = new TfrmInputGrafico(nullptr);
  w->resize(dimensione);
  kit::Show(*w);
  // The first frame places the layers' labels, as any first paint does.
  w->Superficie()->grab();
  return *w;
}

void InputTest::Modo(std::int32_t modo) {
  // The mode number indexes this array directly, so it must lie between 0 and NUMERO_MODI - 1 and
  // the buttons must stay in the order of the mode numbers. Strumento() follows the same rule with
  // the operation numbers.
  QAction* bottoni[NUMERO_MODI] = {w->btProfilo, w->btCarichi, w->btCarProf, w->btVincoli, w->btStrati, w->btProfFasi};
  bottoni[modo]->trigger();
}

void InputTest::Strumento(std::int32_t operazione) {
  QAction* bottoni[] = {w->btIns, w->btMod, w->btSposta, w->btElimina, w->btAssegnaTerr};
  bottoni[operazione]->trigger();
}

void InputTest::Premi(TPoint p) { MouseDownInput(*w, Qt::LeftButton, p.x, p.y); }

void InputTest::Muovi(TPoint p) { MouseMoveInput(*w, p.x, p.y); }

void InputTest::Rilascia(TPoint p) {
  // The engine hears of a release only when the press began a drag, and the flag is already
  // cleared when it does. A press that started nothing therefore ends without a call.
  if (!w->sel.trascina) return;
  w->sel.trascina = 0;
  MouseUpInput(*w, p.x, p.y);
}

void InputTest::Trascina(TPoint da, TPoint a) {
  Premi(da);
  // From (100, 50) to (200, 90) the moves go to (150, 70) and then (200, 90), so the engine sees a
  // drag in progress before the final point.
  Muovi({(da.x + a.x) / 2, (da.y + a.y) / 2});
  Muovi(a);
  Rilascia(a);
}

void InputTest::Clic(TPoint p) {
  Premi(p);
  Rilascia(p);
}

void InputTest::Accetta() {
  ui.QueueDialog([](QDialog& d) {
    // The edit is made before mrOk is returned, so the caller finds the record already changed. A
    // dialog that is no DialogoFinto is just answered mrOk.
    if (auto* f = dynamic_cast<DialogoFinto*>(&d); f && f->modifica) f->modifica();
    return mrOk;
  });
}

void InputTest::Annulla() {
  ui.QueueDialog([](QDialog&) { return mrCancel; });
}

std::vector<std::string> InputTest::Testi() const {
  std::vector<std::string> t;
  for (const auto& m : ui.Messages()) t.push_back(m.text);
  return t;
}

QPoint InputTest::NellaFinestra(TPoint logico) const {
  // Two conversions: logical units to the drawing area's pixels, then those to the window's own,
  // because the events go to the window handle and not to the area.
  TZUDisegno* area = w->Superficie();
  return area->mapTo(w, area->ADispositivo(logico));
}

void InputTest::PremiMouse(Qt::MouseButton b, TPoint p) {
  QTest::mousePress(w->windowHandle(), b, Qt::NoModifier, NellaFinestra(p));
}

void InputTest::MuoviMouse(TPoint p) { QTest::mouseMove(w->windowHandle(), NellaFinestra(p)); }

void InputTest::RilasciaMouse(Qt::MouseButton b, TPoint p) {
  QTest::mouseRelease(w->windowHandle(), b, Qt::NoModifier, NellaFinestra(p));
}

void InputTest::ClicMouse(TPoint p) {
  PremiMouse(Qt::LeftButton, p);
  RilasciaMouse(Qt::LeftButton, p);
}

void InputTest::Tasto(int key) { QTest::keyClick(w->windowHandle(), Qt::Key(key)); }

void InputTest::SalvaERiapri() {
  const ParatiaRiaperta r = SalvaERiapriParatiaProva();
  EXPECT_TRUE(r.salvato);
  EXPECT_TRUE(r.letto);
}

std::vector<std::uint8_t> Byte() { return ProjectBytes(); }

}  // namespace input_prova
