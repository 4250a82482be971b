// A value with a sign or a decimal point typed into a numeric grid cell,
// whichever way its editor opens: a first key typed on the cell, a click
// on the current cell, Enter or F2 (the last three open it on its value,
// wholly selected, which the first key replaces). Played two ways and
// compared: the value typed into the cell emptied first, against the value
// typed over what the editor opens on; the project and the messages shown
// must agree (the same value stored, or the same refusal). Every numeric
// column of every grid of every window the program opens
// (tests/app/atti/FinestreDati.h).

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QVariant>

#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "controls/Zugrid.h"
#include "foundation/Zu_formato.h"
#include "foundation/Zu_unita.h"
#include "model/Zu_files.h"
#include "tests/app/atti/FinestreDati.h"
#include "tests/common/Parti.h"
#include "tests/common/WindowKit.h"

namespace test_CelleConSegno {

using atti::Campo;
using atti::FinestraDati;
using atti::GiroFinestre;

enum class Apertura { Tasto, Clic, Invio, F2, Svuotata };
constexpr Apertura kAperture[] = {Apertura::Tasto, Apertura::Clic, Apertura::Invio, Apertura::F2};

const char* Nome(Apertura a) {
  static const char* const nomi[] = {"typed key", "click", "Enter", "F2", "emptied"};
  return nomi[int(a)];
}

// What to type into column `col`: a negative value with a decimal point
// where the column takes negatives, else a value that starts with the
// point; nothing for a column of whole numbers that takes no sign.
std::optional<QString> Valore(const TZUGridColumn& col) {
  const bool intero = col.dataType == TINT;
  const QString punto(QChar::fromLatin1(DecimalSeparator()));
  if (col.minimum < 0) return intero ? QStringLiteral("-1") : QStringLiteral("-1") + punto + QStringLiteral("5");
  if (intero) return std::nullopt;
  return punto + QStringLiteral("5");
}

void Digita(QWidget* w, QChar c) {
  const int key = c.toUpper().unicode() < 0x80 ? int(c.toUpper().unicode()) : int(Qt::Key_unknown);
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
  QApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
  QApplication::sendEvent(w, &release);
}

// Opens the cell's editor by `a` and types `testo`, key by key, into
// whatever has the focus; false when the cell cannot be reached.
bool Digitato(ZUGrid* g, const Campo& c, Apertura a, const QString& testo) {
  if (!GiroFinestre::VaiACella(g, c.col, c.row)) return false;
  auto editor = [g]() -> QWidget* {
    QWidget* f = QApplication::focusWidget();
    return f && g->isAncestorOf(f) && qobject_cast<QLineEdit*>(f) ? f : nullptr;
  };
  switch (a) {
    case Apertura::Tasto: break;
    case Apertura::Invio: kit::Key(Qt::Key_Return, g); break;
    case Apertura::F2: kit::Key(Qt::Key_F2, g); break;
    case Apertura::Clic: {
      const QPointF p = g->CellRect(c.col, c.row).center();
      for (auto tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(tipo, p, g->viewport()->mapToGlobal(p), Qt::LeftButton,
                      tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(g->viewport(), &e);
      }
      break;
    }
    case Apertura::Svuotata:
      kit::Key(Qt::Key_F2, g);
      if (!editor()) return false;
      kit::Key(Qt::Key_Backspace, editor());
      break;
  }
  for (QChar k : testo) Digita(editor() ? editor() : static_cast<QWidget*>(g), k);
  return editor() != nullptr;
}

class CelleConSegno : public GiroFinestre {
 protected:
  struct Esito {
    bool giocato = false;
    std::vector<std::uint8_t> progetto;
    std::vector<std::string> messaggi;
    std::string cella;  // what the window holds for the cell
  };

  Esito Gioca(const FinestraDati& f, const Campo& c, Apertura a, const QString& testo) {
    Prepara(f.via.muro);
    Esito e;
    Raggiungi(f.via, [&](QWidget& w) {
      ZUGrid* g = Griglia(w, c);
      if (!g || !Digitato(g, c, a, testo)) return;
      kit::Key(Qt::Key_Return);
      QApplication::processEvents();
      e.giocato = true;
      e.messaggi = Messaggi();
      // Inside the play: a dialog's cancel puts the project back after it.
      e.progetto = ProjectBytes();
      QVariant v;
      if (g->OnCellLoaded) g->OnCellLoaded(g, c.col, c.row, v);
      e.cella = v.toString().toStdString();
    });
    return e;
  }
};

class CelleInParti : public CelleConSegno, public ::testing::WithParamInterface<int> {};

TEST_P(CelleInParti, ASignOrPointTypedOverTheCellsValueCountsAsTypedIntoItEmptied) {
  std::vector<std::string> sbagliati;
  int giocati = 0;
  Turni turni(GetParam());
  for (const FinestraDati& f : Scoperte())
    for (const Campo& c : f.campi) {
      if (c.tipo != Campo::Cella || !turni.Mio()) continue;
      std::optional<QString> testo;
      Prepara(f.via.muro);
      Raggiungi(f.via, [&](QWidget& w) {
        if (ZUGrid* g = Griglia(w, c)) {
          const TZUGridColumn& col = g->Column(c.col);
          if (col.dataType == TDOUBLE || col.dataType == TINT) testo = Valore(col);
        }
      });
      if (!testo) continue;
      const Esito riferimento = Gioca(f, c, Apertura::Svuotata, *testo);
      if (!riferimento.giocato) continue;
      for (Apertura a : kAperture) {
        const Esito e = Gioca(f, c, a, *testo);
        if (!e.giocato) continue;
        ++giocati;
        if (e.progetto != riferimento.progetto || e.messaggi != riferimento.messaggi || e.cella != riferimento.cella)
          sbagliati.push_back(f.nome + " " + c.nome + " \"" + testo->toStdString() + "\" by " + Nome(a) + " (" +
                              f.via.nome + ")");
      }
    }
  std::cout << giocati << " values typed over a cell's value\n";
  EXPECT_GT(giocati, 0);
  std::ostringstream o;
  for (const std::string& s : sbagliati) o << s << "\n";
  EXPECT_TRUE(sbagliati.empty()) << sbagliati.size() << " of " << giocati
                                 << " lost their sign or point, or were stored otherwise:\n"
                                 << o.str();
}

INSTANTIATE_TEST_SUITE_P(Parti, CelleInParti, ::testing::Range(0, kParti));

}  // namespace test_CelleConSegno
