/*
 * Runs the real graphics window in tests and records what it asks of its companion windows and
 * dialogs. Registro's callbacks append to its own lists, which the tests then query. Apri builds
 * the project first and then the window that shows it, and the mouse and key helpers send events
 * straight to the drawing surface. TearDown goes the other way, window first and project after.
 * EtichetteDisegnate sends no events: it draws into a recording canvas and works the label corners
 * out from the text calls.
 */
#include "tests/app/GraficaDiProva.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QKeyEvent>

#include "app/Comandi.h"
#include "model/Dati2.h"
#include "model/Terreno.h"
#include "platform/Trecording_canvas.h"
#include "platform/qt/TQtFont.h"

namespace grafica_prova {

// The callbacks keep this pointer, so the Registro must stay alive and in place for as long as the
// window can call them.
void Registro::Installa(std::initializer_list<Compagna> compagne) {
  for (Compagna c : compagne) {
    const std::size_t i = std::size_t(c);
    InstallaCompagna(c, {
                            .aperta = [this, i] { return aperte[i]; },
                            .apri =
                                [this, c, i](const ContestoCompagna& x) {
                                  aperte[i] = true;
                                  chiamate.push_back({c, "apri", x});
                                },
                            .segui = [this, c](const ContestoCompagna& x) { chiamate.push_back({c, "segui", x}); },
                            .chiudi =
                                [this, c, i] {
                                  // The close callback receives no context, so the call is
                                  // recorded with a default one.
                                  aperte[i] = false;
                                  chiamate.push_back({c, "chiudi", {}});
                                },
                        });
  }
}

void Registro::InstallaDialoghi(std::initializer_list<DialogoGrafica> elenco) {
  for (DialogoGrafica d : elenco)
    InstallaDialogoGrafica(d, [this, d](RichiestaDialogo& r) {
      dialoghi.push_back(d);
      // Both reset and risultato are read when the dialog is asked for, so a test may change them
      // after installing.
      r.reset = reset;
      return risultato;
    });
}

int Registro::Conta(Compagna c, const std::string& azione) const {
  int n = 0;
  for (const Chiamata& x : chiamate) n += x.compagna == c && x.azione == azione;
  return n;
}

const Chiamata* Registro::Ultima(Compagna c, const std::string& azione) const {
  // Searched from the end, so the latest of several matches wins. The pointer leads into chiamate
  // and does not survive a later recorded call that makes the vector grow.
  for (auto it = chiamate.rbegin(); it != chiamate.rend(); ++it)
    if (it->compagna == c && it->azione == azione) return &*it;
  return nullptr;
}

void GraficaTest::SetUp() {
  kit::WindowTest::SetUp();
  AzzeraRegistro();
}

void GraficaTest::TearDown() {
  delete w;
  w = nullptr;
  DeliverDeletes();
  AzzeraRegistro();
  DidascalieGrafica.Clear();
  progetto.reset();
  kit::WindowTest::TearDown();
}

TfrmGrafica& GraficaTest::Apri(const OpzioniProva& opzioni, QSize dimensione) {
  // The old window and project go first: the project's end empties the model.
  delete w;
  DeliverDeletes();
  progetto.reset();
  progetto = std::make_unique<ParatiaProva>(opzioni);
  w = new TfrmGrafica(nullptr);
  w->resize(dimensione);
  kit::Show(*w);
  return *w;
}

QImage GraficaTest::Schermo() const { return w->Superficie()->grab().toImage(); }

namespace {

// A move has no button of its own, only those held in premuti; a release names its button and
// holds none. The event is delivered synchronously, so its effects are there when the helper
// returns.
void Mouse(QWidget* dove, QEvent::Type tipo, QPoint p, Qt::MouseButton b, Qt::MouseButtons premuti) {
  QMouseEvent e(tipo, QPointF(p), QPointF(dove->mapToGlobal(p)), b, premuti, Qt::NoModifier);
  QApplication::sendEvent(dove, &e);
}

}  // namespace

void GraficaTest::Premi(QPoint p, Qt::MouseButton b) { Mouse(w->Superficie(), QEvent::MouseButtonPress, p, b, b); }

void GraficaTest::Muovi(QPoint p, Qt::MouseButtons b) {
  Mouse(w->Superficie(), QEvent::MouseMove, p, Qt::NoButton, b);
}

void GraficaTest::Rilascia(QPoint p, Qt::MouseButton b) {
  Mouse(w->Superficie(), QEvent::MouseButtonRelease, p, b, Qt::NoButton);
}

// As the platform delivers it: press, release, double click, release.
void GraficaTest::DoppioClic(QPoint p) {
  Premi(p);
  Rilascia(p);
  Mouse(w->Superficie(), QEvent::MouseButtonDblClick, p, Qt::LeftButton, Qt::LeftButton);
  Rilascia(p);
}

void GraficaTest::Tasto(int key, Qt::KeyboardModifiers mods) {
  QKeyEvent premuto(QEvent::KeyPress, key, mods);
  QApplication::sendEvent(w->Superficie(), &premuto);
  QKeyEvent lasciato(QEvent::KeyRelease, key, mods);
  QApplication::sendEvent(w->Superficie(), &lasciato);
}

bool GraficaTest::Attivo(const char* nome) const {
  const QAction* a = w->findChild<QAction*>(QString::fromLatin1(nome));
  // An unknown name both fails the test and answers false, so a misspelt command cannot pass for a
  // disabled one unnoticed.
  if (!a) ADD_FAILURE() << "no command " << nome;
  return a && a->isEnabled();
}

std::vector<EtichettaDisegnata> EtichetteDisegnate(TfrmGrafica& g) {
  TRecordingCanvas registro({}, QtTextMetrics);
  g.Superficie()->DisegnaSu(registro, g.Superficie()->size(), 0);
  std::vector<EtichettaDisegnata> etichette;
  for (const TCanvasCall& c : registro.Calls()) {
    if (c.kind != TCanvasCall::Text) continue;
    const QPoint p(c.reference.x, c.reference.y);
    bool nome = false;
    for (int k = 0; k < Terreni.Count(); ++k) nome = nome || c.text == Terreni[k].nome;
    // A soil name opens a new label, and later text at the same x moves its last line down. A name
    // at (40, 100) followed by pieces at (40, 112), (70, 112) and (40, 124) gives prima (40, 100)
    // and ultima (40, 124); the piece at x 70 continues a line and is passed over.
    if (nome)
      etichette.push_back({c.text, p, p});
    else if (!etichette.empty() && p.x() == etichette.back().prima.x())
      etichette.back().ultima = p;  // a line's first piece
  }
  return etichette;
}

}  // namespace grafica_prova
