// Every control of every window the program opens that holds a choice (a
// drop-down list, a radio group, a check box, a spin box; found by class
// among the window's own widgets, tests/app/atti/FinestreDati.h), browsed
// as a user at the keyboard browses it, on the window as it opens and after
// filling it in (every field typed and left): the control given the focus
// by Tab, the arrows away and back or the wheel away and back, then the
// control left (Tab) and the window accepted, the window accepted at once,
// or Esc pressed (and the window accepted if still open). Compared with the same play without
// the browse: the project's bytes, its stored results and its modified flag
// agree, and so do the texts the window's edits show before it goes, which
// keeps what was typed. (The grid's drop-down cells have their own sweep.)
// Cut into parts (tests/common/Parti.h).

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QWheelEvent>

#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "controls/Zu_form.h"
#include "controls/Zuedit.h"
#include "controls/Zugrid.h"
#include "model/Dati.h"
#include "model/Zu_files.h"
#include "tests/app/atti/FinestreDati.h"
#include "tests/common/Parti.h"
#include "tests/common/WindowKit.h"

namespace test_ScelteSfogliate {

using atti::Campo;
using atti::FinestraDati;
using atti::GiroFinestre;

// A control that holds a choice, by its kind and index among the window's
// controls of that kind (GiroFinestre::Ordinati).
struct Controllo {
  enum Tipo { Lista, Gruppo, Spunta, Rotella } tipo = Lista;
  int indice = 0;
  std::string nome;
};

// Whether `w` is one of the window's own controls, not a grid's part.
bool DellaFinestra(const QWidget& w, const QWidget& finestra) {
  for (const QWidget* p = w.parentWidget(); p && p != &finestra; p = p->parentWidget())
    if (qobject_cast<const ZUGrid*>(p)) return false;
  return true;
}

bool Usabile(QWidget& finestra, QWidget* w) {
  GiroFinestre::MostraPagina(finestra, w);
  return w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && DellaFinestra(*w, finestra);
}

// A radio button the arrows move from: the checked one of an exclusive set.
bool InGruppo(const QAbstractButton& b) { return b.autoExclusive() || b.group(); }

template <class T>
std::vector<T*> Di(QWidget& finestra) {
  return GiroFinestre::Ordinati<T>(finestra);
}

// The window's controls that hold a choice, as they stand.
std::vector<Controllo> Controlli(QWidget& finestra) {
  std::vector<Controllo> v;
  const auto aggiungi = [&]<class T>(Controllo::Tipo tipo, auto&& prende) {
    const std::vector<T*> tutti = Di<T>(finestra);
    for (int i = 0; i < int(tutti.size()); ++i)
      if (Usabile(finestra, tutti[std::size_t(i)]) && prende(*tutti[std::size_t(i)]))
        v.push_back({tipo, i, GiroFinestre::Percorso(*tutti[std::size_t(i)], finestra)});
  };
  aggiungi.operator()<QComboBox>(Controllo::Lista, [](QComboBox& c) { return c.count() > 1; });
  aggiungi.operator()<QAbstractButton>(Controllo::Gruppo,
                                       [](QAbstractButton& b) { return b.isCheckable() && InGruppo(b) && b.isChecked(); });
  aggiungi.operator()<QAbstractButton>(Controllo::Spunta,
                                       [](QAbstractButton& b) { return b.isCheckable() && !InGruppo(b); });
  aggiungi.operator()<QAbstractSpinBox>(Controllo::Rotella, [](QAbstractSpinBox&) { return true; });
  return v;
}

QWidget* Trova(QWidget& finestra, const Controllo& c) {
  QWidget* w = nullptr;
  const auto di = [&]<class T>() {
    const std::vector<T*> tutti = Di<T>(finestra);
    if (c.indice < int(tutti.size())) w = tutti[std::size_t(c.indice)];
  };
  switch (c.tipo) {
    case Controllo::Lista: di.operator()<QComboBox>(); break;
    case Controllo::Gruppo:
    case Controllo::Spunta: di.operator()<QAbstractButton>(); break;
    case Controllo::Rotella: di.operator()<QAbstractSpinBox>(); break;
  }
  return w && Usabile(finestra, w) ? w : nullptr;
}

enum class Giro { Nessuno, Frecce, Rotella };
enum class Fine { Lascia, Accetta, Esc };

// The window untouched, where the results and the flag tell the browse
// apart, and every field typed first, where what was typed does; then each
// way out.
constexpr std::pair<bool, Fine> kGiochi[] = {{false, Fine::Lascia}, {false, Fine::Accetta}, {false, Fine::Esc},
                                             {true, Fine::Lascia},  {true, Fine::Accetta},  {true, Fine::Esc}};

const char* Nome(Giro g) { return g == Giro::Frecce ? "arrows away and back" : "wheel away and back"; }
const char* Nome(Fine f) {
  switch (f) {
    case Fine::Lascia: return "Tab, accepted";
    case Fine::Accetta: return "accepted";
    case Fine::Esc: return "Esc";
  }
  return "";
}

void Ruota(QWidget* w, bool giu) {
  const QPointF at(w->rect().center());
  QWheelEvent e(at, w->mapToGlobal(at), QPoint(), QPoint(0, giu ? -120 : 120), Qt::NoButton, Qt::NoModifier,
                Qt::NoScrollPhase, false);
  QApplication::sendEvent(w, &e);
}

// What an arrow may move: where the focus is, the list's item, the mark.
using Posizione = std::tuple<QWidget*, int, QAbstractButton*>;

Posizione Dove(QWidget* c) {
  QAbstractButton* spuntato = nullptr;
  for (QAbstractButton* b : c->parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
    if (b->isChecked() && InGruppo(*b)) spuntato = b;
  auto* lista = qobject_cast<QComboBox*>(c);
  return {QApplication::focusWidget(), lista ? lista->currentIndex() : -1, spuntato};
}

// Presses the first arrow that moves the choice on from where it stands
// (Down, or Up at the end of a list; Right and Left along a row of items);
// the arrow back, none when no arrow moves it.
std::optional<int> Via(QWidget* c) {
  const std::pair<int, int> frecce[] = {
      {Qt::Key_Down, Qt::Key_Up}, {Qt::Key_Up, Qt::Key_Down}, {Qt::Key_Right, Qt::Key_Left}, {Qt::Key_Left, Qt::Key_Right}};
  for (const auto& [via, torna] : frecce) {
    const Posizione prima = Dove(c);
    kit::Key(via);
    if (Dove(c) != prima) return torna;
  }
  return std::nullopt;
}

// Whether the focus is on the control or, in a radio group, on one of its
// items, as the arrows move it along them.
bool Dentro(QWidget* c) {
  QWidget* f = QApplication::focusWidget();
  return f && (f == c || c->isAncestorOf(f) ||
               (f->parentWidget() == c->parentWidget() && qobject_cast<QAbstractButton*>(f) &&
                InGruppo(*qobject_cast<QAbstractButton*>(f))));
}

// The browse, the keys pressed where the focus is. False when the arrows
// take the focus out of the control (a check box passes it on as Tab
// does): that is leaving it, not browsing it.
bool Sfoglia(QWidget* c, Giro giro) {
  if (giro == Giro::Frecce) {
    const std::optional<int> torna = Via(c);
    if (!torna || !Dentro(c)) return false;
    kit::Key(*torna);
  } else if (giro == Giro::Rotella) {
    Ruota(QApplication::focusWidget(), true);
    Ruota(QApplication::focusWidget(), false);
  }
  QApplication::processEvents();
  return true;
}

// What the window's edits show, in order.
std::vector<std::string> TestiCampi(QWidget& w) {
  std::vector<std::string> v;
  for (TZUEdit* e : GiroFinestre::Ordinati<TZUEdit>(w)) v.push_back(e->objectName().toStdString() + " " + e->text().toStdString());
  return v;
}

// What the browse changed, for the message.
template <class Esito>
std::string Differenza(const Esito& senza, const Esito& con) {
  std::string d;
  if (con.progetto != senza.progetto) d += "project bytes; ";
  if (con.modificato != senza.modificato) d += "modified flag; ";
  if (con.risultati != senza.risultati) d += "stored results; ";
  for (std::size_t i = 0; i < con.testi.size() && i < senza.testi.size(); ++i)
    if (con.testi[i] != senza.testi[i]) d += con.testi[i] + ", not " + senza.testi[i] + "; ";
  return d;
}

class ScelteSfogliate : public GiroFinestre, public ::testing::WithParamInterface<int> {
 protected:
  // The browses the control takes, tried on the window as it opens: the
  // arrows where they keep the focus in it (a check box passes the focus
  // on, as Tab does: that is leaving it), the wheel but on a button.
  std::vector<Giro> Giri(const FinestraDati& f, const Controllo& c) {
    std::vector<Giro> v;
    Prepara(f.via.muro);
    Raggiungi(f.via, [&](QWidget& w) {
      QWidget* controllo = Trova(w, c);
      if (!controllo) return;
      controllo->setFocus(Qt::TabFocusReason);
      if (QApplication::focusWidget() != controllo) return;
      if (Via(controllo) && Dentro(controllo)) v.push_back(Giro::Frecce);
      if (c.tipo != Controllo::Gruppo && c.tipo != Controllo::Spunta) v.push_back(Giro::Rotella);
    });
    return v;
  }

  struct Esito {
    bool giocato = false;
    std::vector<std::string> testi;
    std::vector<std::uint8_t> progetto;
    bool modificato = false;
    bool risultati = false;
    bool operator==(const Esito&) const = default;
  };

  static void Accetta(QWidget& w, bool modale) {
    if (!modale) {
      w.close();
      return;
    }
    if (auto* d = qobject_cast<QDialog*>(&w))
      if (QPushButton* ok = Accettazione(*d)) ok->click();
  }

  // The window filled in, the control browsed by `giro`, the window left
  // by `fine`.
  Esito Gioca(const FinestraDati& f, const Controllo& c, bool compilata, Giro giro, Fine fine) {
    Prepara(f.via.muro);
    Esito e;
    Raggiungi(f.via, [&](QWidget& w) {
      QPointer<QWidget> aperta = &w;
      auto* d = qobject_cast<QDialog*>(&w);
      if (f.modale && fine != Fine::Esc && !(d && Accettazione(*d))) return;
      for (const Campo& campo : compilata ? f.campi : std::vector<Campo>{})
        if (aperta && Scrivi(w, campo)) Lascia(w, campo);
      QWidget* controllo = aperta ? Trova(w, c) : nullptr;
      if (!controllo) return;
      controllo->setFocus(Qt::TabFocusReason);
      if (QApplication::focusWidget() != controllo) return;
      if (!Sfoglia(controllo, giro)) return;
      e.giocato = true;
      e.testi = TestiCampi(w);
      switch (fine) {
        case Fine::Lascia:
          kit::Key(Qt::Key_Tab);
          if (aperta) Accetta(w, f.modale);
          break;
        case Fine::Accetta:
          Accetta(w, f.modale);
          break;
        case Fine::Esc:
          kit::Key(Qt::Key_Escape);
          if (aperta && aperta->isVisible()) Accetta(w, f.modale);
          break;
      }
    });
    QApplication::processEvents();
    e.progetto = ProjectBytes();
    e.modificato = LavoroModificato != 0;
    e.risultati = Lavoro.risultati != 0;
    return e;
  }
};

TEST_P(ScelteSfogliate, ABrowseAwayAndBackChangesNothingTheSamePlayWithoutItWouldNot) {
  std::vector<std::string> sbagliati;
  int controlli = 0, giocati = 0;
  Turni turni(GetParam());
  for (const FinestraDati& f : Scoperte()) {
    std::vector<Controllo> trovati;
    Prepara(f.via.muro);
    Raggiungi(f.via, [&](QWidget& w) { trovati = Controlli(w); });
    for (const Controllo& c : trovati) {
      ++controlli;
      std::optional<std::vector<Giro>> giri;
      for (const auto& [compilata, fine] : kGiochi) {
        if (!turni.Mio()) continue;
        if (!giri) giri = Giri(f, c);
        std::optional<Esito> senza;
        for (Giro giro : *giri) {
          const Esito con = Gioca(f, c, compilata, giro, fine);
          if (!con.giocato) continue;
          if (!senza) senza = Gioca(f, c, compilata, Giro::Nessuno, fine);
          if (!senza->giocato) break;
          ++giocati;
          if (!(con == *senza))
            sbagliati.push_back(f.nome + " " + c.nome + (compilata ? ", fields typed, " : ", ") + Nome(giro) + ", " +
                                Nome(fine) + ": " +
                                Differenza(*senza, con) + " (" + f.via.nome + ")");
        }
      }
    }
  }
  std::cout << controlli << " controls holding a choice, " << giocati << " browses\n";
  EXPECT_GT(controlli, 0);
  std::ostringstream o;
  for (const std::string& s : sbagliati) o << s << "\n";
  EXPECT_TRUE(sbagliati.empty()) << sbagliati.size() << " of " << giocati
                                 << " browses left the project, its results, its flag or the typed text otherwise:\n"
                                 << o.str();
}

INSTANTIATE_TEST_SUITE_P(Parti, ScelteSfogliate, ::testing::Range(0, kParti));

}  // namespace test_ScelteSfogliate
