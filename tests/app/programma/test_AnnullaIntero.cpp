// "Annulla" of the graphic input window gives back the whole edit, with
// whatever the edit removed as it went. On the program as it ships, the
// tests' wall with its results dropped (so that an edit has nothing of the
// engine's to take), a ground load near each far end of the profiles, a
// layer with its own water and a last phase dug otherwise than the downhill
// ground: in every mode whose undo the window offers, every tool of the
// tool bar enabled there on every element the mode shows (a vertex pulled
// half-way to the wall, deleted, its abscissa typed at half, a vertex
// inserted after it; a layer surface dragged at the wall or at its uphill
// end, deleted, its soil assigned), every question answered Sì. When the
// edit changed the project, "Annulla" from the window's context menu leaves
// the project's bytes as they were before the edit.

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QTest>
#include <QWindow>

#include <cmath>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/U_frminputgrafico.h"
#include "controls/Zu_form.h"
#include "controls/Zuedit.h"
#include "foundation/Zu_formato.h"
#include "model/CarichiCondizioni.h"
#include "model/Carico.h"
#include "model/Dati.h"
#include "model/StatoModello.h"
#include "model/Superficie.h"
#include "model/U_gestionefasi.h"
#include "model/U_stratigrafia.h"
#include "model/Zu_files.h"
#include "tests/app/programma/PercorsiRisultati.h"
#include "tests/common/WindowKit.h"

namespace test_AnnullaIntero {

TPoint Logico(double x, double y) { return cPoint2D(x, y).ToTPoint(ScalaDisegno); }

// What an edit of the profiles or layers may take with it.
void Aggiungi() {
  CARICO monte;
  monte.tipo = CARICO_CONCENTRATO;
  monte.suProfilo = 1;
  monte.punto = {24, 0};
  monte.fy = 3000;
  CarichiProfilo.Add(monte);
  CARICO valle = monte;
  valle.punto = {-14.5, 0};
  CarichiProfilo.Add(valle);
  UpdateCarichiProfilo();
  Superfici[1].FaldaMonte = 1;
  Superfici[1].PressioneMonte = 10;
  if (!ProfiliFase.empty()) ProfiliFase.back().Get(0).x = -13;
}

// A thing the mode shows and where the tools take it: a logical point on
// it, and where a drag takes it.
struct Elemento {
  std::string nome;
  TPoint punto, trascinato, dopo;  // `dopo`: a point just after it, for an insertion
};

void Vertici(std::vector<Elemento>& v, const std::string& nome, const cPolilinea& p) {
  for (int i = 0; i < p.Count(); ++i) {
    const cPoint2D a = p.Get(i);
    const cPoint2D b = i + 1 < p.Count() ? p.Get(i + 1) : a;
    v.push_back({nome + " " + std::to_string(i), Logico(a.x, a.y), Logico(a.x / 2, a.y),
                 Logico((a.x + b.x) / 2, (a.y + b.y) / 2)});
  }
}

std::vector<Elemento> Elementi(const TfrmInputGrafico& w) {
  std::vector<Elemento> v;
  if (w.ModoInput == MODO_PROFILO) {
    Vertici(v, "uphill vertex", ProfiloMonte);
    Vertici(v, "downhill vertex", ProfiloValle);
  } else if (w.ModoInput == MODO_STRATI) {
    const double fine = ProfiloMonte.Count() ? ProfiloMonte.Last().x : 0.0;
    for (int i = 0; i < Superfici.Count(); ++i) {
      const cSUPERFICIE& s = Superfici[i];
      const double a = s.GetQuota(0), b = s.GetQuota(fine);
      v.push_back({"surface " + std::to_string(i) + " at the wall", Logico(0, a), Logico(0, a - 1), Logico(0, a)});
      v.push_back({"surface " + std::to_string(i) + " uphill end", Logico(fine, b), Logico(fine, b + 0.5),
                   Logico(fine, b)});
    }
  }
  return v;
}

class AnnullaIntero : public percorsi::PercorsoRisultati {
 protected:
  QWindow* Schermo() const { return finestra->windowHandle(); }
  QPoint Pixel(TPoint logico) const {
    TZUDisegno* area = w_->Superficie();
    return area->mapTo(finestra.get(), area->ADispositivo(logico));
  }
  static std::vector<QAction*> Azioni(QAction* una) {
    const QList<QAction*> tutte = una->actionGroup()->actions();
    return {tutte.begin(), tutte.end()};
  }

  void Ricomincia(QAction* modo, QAction* strumento) {
    if (QWidget* menu = QApplication::activePopupWidget()) menu->close();
    iniziale_.Ripristina();
    LavoroModificato = 0;
    modo->trigger();
    if (!strumento->isChecked()) strumento->trigger();
    w_->RefreshModello();
    w_->Superficie()->repaint();
    QApplication::processEvents();
  }

  // The tool's edit of the element, as the user makes it.
  void Modifica(QAction* strumento, const Elemento& e) {
    const QPoint da = Pixel(e.punto);
    if (strumento == w_->btSposta) {
      const QPoint a = Pixel(e.trascinato);
      QTest::mousePress(Schermo(), Qt::LeftButton, {}, da);
      QTest::mouseMove(Schermo(), da + (a - da) / 2);
      QTest::mouseMove(Schermo(), a);
      QTest::mouseRelease(Schermo(), Qt::LeftButton, {}, a);
    } else {
      QTest::mouseClick(Schermo(), Qt::LeftButton, {}, strumento == w_->btIns ? Pixel(e.dopo) : da);
    }
    QApplication::processEvents();
  }

  // "Annulla" from the window's context menu.
  void Annulla() {
    QTest::mouseClick(Schermo(), Qt::RightButton, {}, Pixel({-500, -1500}));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(w_->Annulla1->isEnabled());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(w_->Annulla1).center());
    QApplication::processEvents();
  }

  StatoModello iniziale_ = StatoModello::Cattura();
  TfrmInputGrafico* w_ = nullptr;
};

// A dialog the edit opens: its first real number typed at half, or its
// first whole number moved on by one (the soil), then accepted.
int Compila(QDialog& d) {
  kit::Show(d);
  for (TZUEdit* e : d.findChildren<TZUEdit*>()) {
    if (!e->isVisible() || !e->isEnabled() || e->isReadOnly()) continue;
    const double v = ParseNumber(e->text().toStdString()).value_or(0);
    if (e->Vtype() == TDOUBLE && std::fabs(v) > 0.1) {
      kit::Type(e, QString::fromStdString(FormatFixed(v / 2, 15, 2)));
      break;
    }
    if (e->Vtype() == TINT) {
      kit::Type(e, QString::number(int(v) == 1 ? 2 : 1));
      break;
    }
  }
  if (kit::PressAccept(d) == mrOk) return mrOk;
  d.done(mrCancel);
  return mrCancel;
}

TEST_F(AnnullaIntero, AnUndoLeavesTheProjectAsItWasBeforeTheEdit) {
  ApriParatia({}, Aggiungi);
  ui.AnswerWhen("", IDYES);
  ASSERT_TRUE(EseguiComando(Comando::AzzeraAnalisi));
  ASSERT_EQ(Lavoro.risultati, 0);
  ASSERT_TRUE(EseguiComando(Comando::InputGrafico));
  w_ = frmInputGrafico.Get();
  ASSERT_NE(w_, nullptr);
  LavoroModificato = 0;
  iniziale_ = StatoModello::Cattura();
  ui.AnswerDialogsWith(Compila);

  std::vector<std::string> sbagliati;
  int giocati = 0;
  for (QAction* modo : Azioni(w_->btProfilo)) {
    modo->trigger();
    if (!modo->isChecked() || !w_->Annulla1->isEnabled()) continue;
    for (QAction* strumento : Azioni(w_->btIns)) {
      Ricomincia(modo, strumento);
      if (!strumento->isEnabled()) continue;
      const std::vector<Elemento> elementi = Elementi(*w_);
      for (const Elemento& e : elementi) {
        Ricomincia(modo, strumento);
        const std::vector<std::uint8_t> prima = ProjectBytes();
        const StatoModello modello = StatoModello::Cattura();
        Modifica(strumento, e);
        if (StatoModello::Cattura().Differenze(modello).empty()) continue;
        ++giocati;
        Annulla();
        if (ProjectBytes() != prima) {
          std::ostringstream o;
          for (const std::string& g : StatoModello::Cattura().Differenze(modello)) o << " " << g;
          sbagliati.push_back(modo->objectName().toStdString() + " " + strumento->objectName().toStdString() + " " +
                              e.nome + ": differs in" + o.str());
        }
      }
    }
  }
  std::cout << giocati << " edits undone\n";
  EXPECT_GT(giocati, 0);
  std::ostringstream o;
  for (const std::string& s : sbagliati) o << s << "\n";
  EXPECT_TRUE(sbagliati.empty()) << sbagliati.size() << " of " << giocati
                                 << " undos left the project otherwise than before the edit:\n"
                                 << o.str();
}

}  // namespace test_AnnullaIntero
