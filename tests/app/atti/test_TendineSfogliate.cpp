// Every drop-down cell of every grid of every window the program opens
// (tests/app/atti/FinestreDati.h, and what the graphics window's own menu
// opens: its list of captions), browsed as a new user browses it: the
// arrows away and back, then Enter; the wheel away and back, then Tab; the
// arrows away, then Esc. None of them changes the project or its stored
// results, nor marks it changed, and the cell shows the item it had. The
// browses, and the graphics menu's items searched for windows, are cut into
// parts (tests/common/Parti.h).

#include <QApplication>
#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QWheelEvent>

#include <algorithm>
#include <iostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/Comandi.h"
#include "app/U_frmgrafica.h"
#include "app/VisteGrafica.h"
#include "controls/Zugrid.h"
#include "drawing/Didascalie.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Didascalia.h"
#include "model/Zu_files.h"
#include "tests/app/atti/FinestreDati.h"
#include "tests/common/Parti.h"
#include "tests/common/WindowKit.h"

namespace test_TendineSfogliate {

using atti::FinestraDati;
using atti::GiroFinestre;

// A drop-down cell: the grid by its index among the window's grids, the
// column, the last row the user can choose in it.
struct Tendina {
  int griglia = 0;
  int col = 0, row = 0;
  std::string nome;
};

std::vector<Tendina> Tendine(QWidget& w) {
  std::vector<Tendina> v;
  const std::vector<ZUGrid*> griglie = GiroFinestre::Ordinati<ZUGrid>(w);
  for (int i = 0; i < int(griglie.size()); ++i) {
    ZUGrid* g = griglie[std::size_t(i)];
    GiroFinestre::MostraPagina(w, g);
    if (!g->isVisible() || !g->isEnabled()) continue;
    for (int c = 1; c <= g->ColumnCount(); ++c) {
      if (g->Column(c).kind != ctCombo || !g->Column(c).visible) continue;
      for (int r = g->DataRowCount(); r >= 1; --r) {
        if (!GiroFinestre::VaiACella(g, c, r) || g->ReadOnly || !g->Column(c).enabled) continue;
        v.push_back({i, c, r, g->objectName().toStdString() + "[" + g->Column(c).header + " " + std::to_string(r) + "]"});
        break;
      }
    }
  }
  return v;
}

// The cell's value as its owner gives it.
QVariant Valore(ZUGrid* g, int c, int r) {
  QVariant v;
  if (g->OnCellLoaded) g->OnCellLoaded(g, c, r, v);
  return v;
}

void Rotella(QWidget* w, bool giu) {
  const QPointF at(w->rect().center());
  QWheelEvent e(at, w->mapToGlobal(at), QPoint(), QPoint(0, giu ? -120 : 120), Qt::NoButton, Qt::NoModifier,
                Qt::NoScrollPhase, false);
  QApplication::sendEvent(w, &e);
}

DIDASCALIA Didascalia() {
  DIDASCALIA d;
  d.testo = "Sezione A";
  d.logFont.lfFaceName = "Arial";
  d.logFont.lfHeight = -24;
  d.vista = VISTA_SEZIONE;
  d.rettangolo.Init(100, -50, 300, -80);
  return d;
}

enum class Giro { Frecce, Rotella, Esc };

const char* Nome(Giro g) {
  switch (g) {
    case Giro::Frecce: return "arrows away and back, Enter";
    case Giro::Rotella: return "wheel away and back, Tab";
    case Giro::Esc: return "arrows away, Esc";
  }
  return "";
}

class TendineSfogliate : public GiroFinestre, public ::testing::WithParamInterface<int> {
 protected:
  // The windows the graphics window's menus open, as ways to reach them:
  // those of the menu items in part `parte`.
  std::vector<FinestraDati> DalMenuGrafica(int parte) {
    std::vector<FinestraDati> v;
    Prepara({});
    finestra->Esegui(Comando::Grafica);
    QApplication::processEvents();
    if (!frmGrafica) return v;
    std::vector<std::string> voci;
    for (QMenu* m : frmGrafica.Get()->findChildren<QMenu*>())
      for (QAction* a : m->actions())
        if (!a->isSeparator() && !a->objectName().isEmpty()) voci.push_back(a->objectName().toStdString());
    for (std::size_t i = 0; i < voci.size(); ++i) {
      if (!NellaParte(i, parte)) continue;
      const std::string& voce = voci[i];
      atti::Via via{"graphics menu " + voce, {}, [voce](GiroFinestre& t) {
                      // A caption of the user's, for the list of captions.
                      if (DidascalieGrafica.Count() == 0) DidascalieGrafica.Add(Didascalia());
                      if (!frmGrafica) t.finestra->Esegui(Comando::Grafica);
                      QApplication::processEvents();
                      if (frmGrafica)
                        if (auto* a = frmGrafica.Get()->findChild<QAction*>(QString::fromStdString(voce)))
                          if (a->isEnabled()) a->trigger();
                    }};
      Prepara({});
      FinestraDati f{.via = via};
      if (Raggiungi(via, [&](QWidget& w) { f.nome = w.objectName().toStdString(); })) v.push_back(f);
    }
    return v;
  }

  // Opens the cell's list; false when it cannot be browsed (one item).
  static QComboBox* Apri(ZUGrid* g, const Tendina& t) {
    if (!VaiACella(g, t.col, t.row)) return nullptr;
    kit::Key(Qt::Key_Return, g);
    auto* combo = qobject_cast<QComboBox*>(QApplication::focusWidget());
    return combo && combo->isVisible() && combo->count() >= 2 ? combo : nullptr;
  }

  // Browses the open list as `giro` says.
  static void Sfoglia(QComboBox* combo, Giro giro) {
    const bool giu = combo->currentIndex() + 1 < combo->count();
    const int via = giu ? Qt::Key_Down : Qt::Key_Up, torna = giu ? Qt::Key_Up : Qt::Key_Down;
    switch (giro) {
      case Giro::Frecce:
        kit::Key(via, combo);
        kit::Key(torna, combo);
        kit::Key(Qt::Key_Return, combo);
        break;
      case Giro::Rotella:
        Rotella(combo, giu);
        Rotella(combo, !giu);
        kit::Key(Qt::Key_Tab, combo);
        break;
      case Giro::Esc:
        kit::Key(via, combo);
        kit::Key(via, combo);
        kit::Key(Qt::Key_Escape, combo);
        break;
    }
    QApplication::processEvents();
  }
};

TEST_P(TendineSfogliate, ABrowseAwayAndBackOrEscapedLeavesTheProjectAndItsResults) {
  std::vector<std::string> sbagliati;
  int tendine = 0, giocati = 0;
  std::size_t indice = 0;
  const std::vector<FinestraDati>& raggiunte = Raggiunte();
  // The menu's windows are this part's already: all their browses are.
  std::vector<std::pair<FinestraDati, bool>> finestre;
  for (const FinestraDati& f : raggiunte) finestre.emplace_back(f, false);
  for (const FinestraDati& f : DalMenuGrafica(GetParam()))
    if (std::none_of(raggiunte.begin(), raggiunte.end(), [&](const FinestraDati& g) { return g.nome == f.nome; }))
      finestre.emplace_back(f, true);
  for (const auto& coppia : finestre) {
    // Named, not bound: clang 14 does not let a lambda capture a binding.
    const FinestraDati& f = coppia.first;
    const bool tutte = coppia.second;
    std::vector<Tendina> trovate;
    Prepara(f.via.muro);
    Raggiungi(f.via, [&](QWidget& w) { trovate = Tendine(w); });
    for (const Tendina& t : trovate) {
      ++tendine;
      // Each browse on a reach of its own: one that changed the project
      // would hide what the next does.
      for (Giro giro : {Giro::Frecce, Giro::Rotella, Giro::Esc}) {
        if (!tutte && !NellaParte(indice++, GetParam())) continue;
        Prepara(f.via.muro);
        Raggiungi(f.via, [&](QWidget& w) {
          ZUGrid* g = Ordinati<ZUGrid>(w)[std::size_t(t.griglia)];
          QComboBox* combo = Apri(g, t);
          if (!combo) return;
          const std::vector<std::uint8_t> progetto = ProjectBytes();
          const int modificato = LavoroModificato;
          const QVariant prima = Valore(g, t.col, t.row);
          Sfoglia(combo, giro);
          ++giocati;
          const bool uguale = ProjectBytes() == progetto && LavoroModificato == modificato &&
                              Valore(g, t.col, t.row) == prima && !g->HasTypedText();
          if (!uguale) sbagliati.push_back(f.nome + " " + t.nome + ", " + Nome(giro) + " (" + f.via.nome + ")");
        });
      }
    }
  }
  std::cout << tendine << " drop-down cells, " << giocati << " browses\n";
  EXPECT_GT(tendine, 0);
  std::ostringstream o;
  for (const std::string& s : sbagliati) o << s << "\n";
  EXPECT_TRUE(sbagliati.empty()) << sbagliati.size() << " of " << giocati
                                 << " browses changed the project, its results or the cell:\n"
                                 << o.str();
}

INSTANTIATE_TEST_SUITE_P(Parti, TendineSfogliate, ::testing::Range(0, kParti));

}  // namespace test_TendineSfogliate
