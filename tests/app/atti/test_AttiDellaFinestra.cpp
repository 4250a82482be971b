// A value typed into a data window and not left, when the user reaches for
// something of that same window: each of its buttons and tool arrows that
// take no focus from a click, each of its named actions, each double-click
// target (the grids that answer one, and the few panels, labels and windows
// that do, listed below since they cannot be found), and, in a modeless
// window, the detours of a user who looks elsewhere first (the main window
// clicked, or its File menu opened and closed) and then presses another
// cell or field of the window. Every data window the program opens (found
// by tests/app/atti/FinestreDati.h), every field of it.
//
// The oracle plays the act twice: after the value was typed and left, and
// after it was only typed. What the project holds afterwards must agree; or
// the act changed nothing of the project and the value still waits in its
// field, where the next act takes it.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>

#include <algorithm>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "controls/Zu_msg.h"
#include "controls/Zuedit.h"
#include "controls/Zugrid.h"
#include "model/Zu_files.h"
#include "tests/app/atti/FinestreDati.h"
#include "tests/common/Parti.h"
#include "tests/common/WindowKit.h"

namespace test_AttiDellaFinestra {

using atti::Annidato;
using atti::Campo;
using atti::FinestraDati;
using atti::GiroFinestre;

// The double-click targets that no walk of the widgets finds: a window
// (its own name) or a child of it, by object name.
struct DoppioClic {
  const char* finestra;
  const char* bersaglio;
};
constexpr DoppioClic kDoppiClic[] = {
    {"frmStratigrafia", "Panel1"},
    {"frmElencoTiranti", "frmElencoTiranti"},
    {"frmDefPuntone", "Label4"},
};

struct Atto {
  enum Tipo { Bottone, Azione, DoppioClicGriglia, DoppioClicNome, Inattiva, MenuAperto } tipo;
  int indice = 0;
  std::string nome;
  Annidato annidato = Annidato::Annulla;
  // The form's own buttons (Accetta, Annulla, Help) act alike on every
  // field: played on the first only.
  bool diForma = false;
};

bool BottoneDellaForma(const QAbstractButton& b) {
  for (const char* nome : {"btAccetta", "btAnnulla", "btHelp"})
    if (b.objectName() == QLatin1String(nome)) return true;
  return false;
}

// A press (and release) at the middle of `r` of `w`, or a double click.
void Clic(QWidget* w, QPoint p, bool doppio) {
  const QPointF at(p), global(w->mapToGlobal(p));
  const auto manda = [&](QEvent::Type t, Qt::MouseButtons b) {
    QMouseEvent e(t, at, global, Qt::LeftButton, b, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  };
  manda(QEvent::MouseButtonPress, Qt::LeftButton);
  manda(QEvent::MouseButtonRelease, Qt::NoButton);
  if (!doppio) return;
  manda(QEvent::MouseButtonDblClick, Qt::LeftButton);
  manda(QEvent::MouseButtonRelease, Qt::NoButton);
}

// Another cell of the field's grid: the row before or after, else another
// column of its row; none when the grid has one cell the user reaches.
std::optional<QPoint> AltraCella(ZUGrid* g, const Campo& c) {
  std::vector<QPoint> provate;
  if (c.row > 1) provate.emplace_back(c.col, c.row - 1);
  if (c.row < g->DataRowCount()) provate.emplace_back(c.col, c.row + 1);
  for (int col = 1; col <= g->ColumnCount(); ++col)
    if (col != c.col) provate.emplace_back(col, c.row);
  for (QPoint p : provate)
    if (const QRect r = g->CellRect(p.x(), p.y()); r.isValid() && r.width() > 0) return r.center();
  return std::nullopt;
}

// A press on another cell or field of the window, as the user makes it:
// the platform gives the focus, then the press. False when there is none.
bool PremiAltro(QWidget& w, const Campo& c) {
  if (ZUGrid* g = GiroFinestre::Griglia(w, c)) {
    const std::optional<QPoint> p = AltraCella(g, c);
    if (!p) return false;
    g->setFocus(Qt::MouseFocusReason);
    Clic(g->viewport(), *p, false);
    return true;
  }
  TZUEdit* e = GiroFinestre::EditDi(w, c);
  for (TZUEdit* altro : GiroFinestre::Ordinati<TZUEdit>(w)) {
    if (altro == e || !altro->isVisible() || !altro->isEnabled()) continue;
    altro->setFocus(Qt::MouseFocusReason);
    Clic(altro, altro->rect().center(), false);
    return true;
  }
  return false;
}

std::vector<QAction*> Azioni(QWidget& w) {
  std::vector<QAction*> v;
  for (QAction* a : GiroFinestre::Ordinati<QAction>(w))
    if (!a->objectName().isEmpty()) v.push_back(a);
  return v;
}

// Every act of the window itself, as the window is now.
std::vector<Atto> Atti(QWidget& w, bool modale) {
  std::vector<Atto> atti;
  const std::vector<QAbstractButton*> bottoni = GiroFinestre::Bottoni(w);
  for (int i = 0; i < int(bottoni.size()); ++i) {
    const std::string nome = "button " + bottoni[std::size_t(i)]->objectName().toStdString() + " \"" +
                             bottoni[std::size_t(i)]->text().toStdString() + "\"";
    const bool forma = BottoneDellaForma(*bottoni[std::size_t(i)]);
    atti.push_back({Atto::Bottone, i, nome, Annidato::Annulla, forma});
    atti.push_back({Atto::Bottone, i, nome + ", its dialog accepted", Annidato::Accetta, forma});
  }
  const std::vector<QAction*> azioni = Azioni(w);
  for (int i = 0; i < int(azioni.size()); ++i)
    atti.push_back({Atto::Azione, i, "action " + azioni[std::size_t(i)]->objectName().toStdString()});
  const std::vector<ZUGrid*> griglie = GiroFinestre::Ordinati<ZUGrid>(w);
  for (int i = 0; i < int(griglie.size()); ++i)
    if (griglie[std::size_t(i)]->OnDblClick) {
      const std::string nome = "double click on " + griglie[std::size_t(i)]->objectName().toStdString();
      atti.push_back({Atto::DoppioClicGriglia, i, nome});
      atti.push_back({Atto::DoppioClicGriglia, i, nome + ", its dialog accepted", Annidato::Accetta});
    }
  for (int i = 0; i < int(std::size(kDoppiClic)); ++i)
    if (w.objectName() == QLatin1String(kDoppiClic[i].finestra)) {
      const std::string nome = std::string("double click on ") + kDoppiClic[i].bersaglio;
      atti.push_back({Atto::DoppioClicNome, i, nome});
      atti.push_back({Atto::DoppioClicNome, i, nome + ", its dialog accepted", Annidato::Accetta});
    }
  if (!modale) {
    atti.push_back({Atto::Inattiva, 0, "the main window clicked, then another cell or field pressed"});
    atti.push_back({Atto::MenuAperto, 0, "the File menu opened and closed, then another cell or field pressed"});
  }
  return atti;
}

class AttiDellaFinestra : public GiroFinestre, public ::testing::WithParamInterface<int> {
 protected:
  struct Esito {
    bool fatto = false;
    bool sospeso = false;
    // The act ran a dialog; showed the range message, the window still open.
    bool dialogo = false;
    bool rifiuto = false;
    std::vector<std::uint8_t> prima, dopo;
  };

  // The user looks elsewhere, then presses another cell or field.
  bool Deviazione(QWidget& w, const Campo& c, bool menu) {
    QApplication::setActiveWindow(finestra.get());
    QApplication::processEvents();
    if (menu) {
      QMenu* file = finestra->MainMenu1()->actions().value(0)->menu();
      file->popup(finestra->mapToGlobal(QPoint(10, 10)));
      QApplication::processEvents();
      file->close();
      QApplication::processEvents();
    }
    const bool premuto = PremiAltro(w, c);
    QApplication::setActiveWindow(&w);
    QApplication::processEvents();
    return premuto;
  }

  bool Esegui(QWidget& w, const Campo& c, const Atto& a) {
    switch (a.tipo) {
      case Atto::Bottone: {
        const std::vector<QAbstractButton*> b = Bottoni(w);
        if (a.indice >= int(b.size())) return false;
        QAbstractButton* bottone = b[std::size_t(a.indice)];
        if (!bottone->isVisible() || !bottone->isEnabled()) return false;
        bottone->click();
        return true;
      }
      case Atto::Azione: {
        const std::vector<QAction*> v = Azioni(w);
        if (a.indice >= int(v.size()) || !v[std::size_t(a.indice)]->isEnabled()) return false;
        v[std::size_t(a.indice)]->trigger();
        return true;
      }
      case Atto::DoppioClicGriglia: {
        const std::vector<ZUGrid*> griglie = Ordinati<ZUGrid>(w);
        ZUGrid* g = a.indice < int(griglie.size()) ? griglie[std::size_t(a.indice)] : nullptr;
        const std::optional<QPoint> p = g && c.tipo == Campo::Cella && Griglia(w, c) == g ? AltraCella(g, c)
                                        : g && g->DataRowCount() > 0 ? std::optional<QPoint>(g->CellRect(1, 1).center())
                                                                     : std::nullopt;
        if (!p || !g->isVisible()) return false;
        g->setFocus(Qt::MouseFocusReason);
        Clic(g->viewport(), *p, true);
        return true;
      }
      case Atto::DoppioClicNome: {
        const QString nome = QString::fromLatin1(kDoppiClic[a.indice].bersaglio);
        QWidget* bersaglio = w.objectName() == nome ? &w : w.findChild<QWidget*>(nome);
        if (!bersaglio || !bersaglio->isVisible()) return false;
        Clic(bersaglio, QPoint(2, 2), true);
        return true;
      }
      case Atto::Inattiva:
      case Atto::MenuAperto:
        return Deviazione(w, c, a.tipo == Atto::MenuAperto);
    }
    return false;
  }

  // The field's value typed (and left, with `lasciato`), then the act.
  Esito Gioca(const FinestraDati& f, const Campo& c, const Atto& a, bool lasciato) {
    Prepara(f.via.muro);
    Esito e;
    bool chiusa = false;
    Raggiungi(
        f.via,
        [&](QWidget& w) {
          QPointer<QWidget> finestraAtto = &w;
          if (!Scrivi(w, c)) return;
          e.prima = ProjectBytes();
          if (lasciato) Lascia(w, c);
          const std::size_t messaggi = Messaggi().size();
          e.fatto = Esegui(w, c, a);
          QApplication::processEvents();
          const std::vector<std::string> dopo = Messaggi();
          e.rifiuto = finestraAtto && finestraAtto->isVisible() &&
                      std::any_of(dopo.begin() + std::ptrdiff_t(messaggi), dopo.end(),
                                  [](const std::string& m) { return m.starts_with(kRangeMessage); });
          chiusa = !finestraAtto || !finestraAtto->isVisible();
          e.sospeso = !chiusa && InSospeso(*finestraAtto);
          e.dopo = ProjectBytes();
        },
        a.annidato);
    // A dialog the act closed: what its run leaves.
    if (chiusa) e.dopo = ProjectBytes();
    e.dialogo = Annidati() > 0;
    return e;
  }
};

TEST_P(AttiDellaFinestra, AnActOfTheWindowItselfTakesTheValueTypedFirst) {
  const std::vector<FinestraDati>& finestre = Scoperte();
  std::ostringstream trovate;
  for (const FinestraDati& f : finestre) trovate << f.nome << " (" << f.campi.size() << " fields) by " << f.via.nome << "\n";
  std::cout << finestre.size() << " windows found:\n" << trovate.str();
  // The search finds at least the windows where the loss was first seen.
  for (const char* nome : {"frmStratigrafia", "frmProfilo", "frmElencoFerri", "frmVerticiFerro", "frmCombinazioni2",
                           "frmGenerica"})
    EXPECT_TRUE(std::any_of(finestre.begin(), finestre.end(), [nome](const FinestraDati& f) { return f.nome == nome; }))
        << nome;

  std::vector<std::string> perse;
  int giocati = 0;
  Turni turni(GetParam());
  for (const FinestraDati& f : finestre) {
    std::vector<const Campo*> campi;
    for (const Campo& c : f.campi)
      if (turni.Mio()) campi.push_back(&c);
    if (campi.empty()) continue;
    std::vector<Atto> atti;
    Prepara(f.via.muro);
    Raggiungi(f.via, [&](QWidget& w) { atti = Atti(w, f.modale); });
    std::vector<bool> conDialogo(atti.size());
    for (const Campo* campo : campi)
      for (std::size_t k = 0; k < atti.size(); ++k) {
        const Campo& c = *campo;
        const Atto& a = atti[k];
        if (a.diForma && &c != &f.campi.front()) continue;
        // Accepting the dialog the act opens, when it opens one.
        if (a.annidato == Annidato::Accetta && !conDialogo[k - 1]) continue;
        const Esito lasciato = Gioca(f, c, a, true);
        if (a.annidato == Annidato::Annulla && k + 1 < atti.size()) conDialogo[k] = lasciato.dialogo;
        if (!lasciato.fatto) continue;
        const Esito scritto = Gioca(f, c, a, false);
        ++giocati;
        const bool tenuto = scritto.dopo == lasciato.dopo || (scritto.sospeso && scritto.dopo == scritto.prima) ||
                            (scritto.rifiuto && scritto.dopo == scritto.prima);
        if (!tenuto) perse.push_back(f.nome + " " + c.nome + ", " + a.nome + " (" + f.via.nome + ")");
      }
  }
  std::ostringstream elenco;
  for (const std::string& p : perse) elenco << p << "\n";
  std::cout << giocati << " acts played\n";
  EXPECT_TRUE(perse.empty()) << perse.size() << " of " << giocati << " acts lost the value typed:\n" << elenco.str();
}

INSTANTIATE_TEST_SUITE_P(Parti, AttiDellaFinestra, ::testing::Range(0, kParti));

}  // namespace test_AttiDellaFinestra
