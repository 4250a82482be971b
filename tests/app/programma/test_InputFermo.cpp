// The graphic input window moves only what the mouse drags and keeps what
// is typed. On the program as it ships, with the tests' wall and its stored
// results, as built (on the 25 cm grid) and with every vertex, level,
// position and thickness the user sets moved 3.4 cm off it, the grid and
// load snaps on and off; in every mode of the window's mode bar, every
// element the mode shows (the vertices, the loads of each condition, the
// constraints, the layer surfaces at the wall and at their uphill end),
// every tool of the tool bar enabled there:
//  - a press and release on the element with no move between, the dialog
//    it opens accepted untouched: the project keeps every byte and its
//    results, and is not marked modified;
//  - in the vertex modes, the same away from every vertex, whatever the
//    tool but insertion;
//  - "Modifica", every number of the element's dialog typed 3 cm below what
//    it shows and accepted: the dialog opened again on the element shows
//    what was typed.
// The elements' places are the test's own reading of the model (metres
// times the drawing scale), not the window's picking.

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QWindow>

#include <cmath>
#include <functional>
#include <iostream>
#include <map>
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
#include "model/Dati2.h"
#include "model/Opzioni.h"
#include "model/StatoModello.h"
#include "model/Superficie.h"
#include "model/U_gestionefasi.h"
#include "model/U_stratigrafia.h"
#include "model/Vincolo.h"
#include "model/Zu_files.h"
#include "tests/app/programma/PercorsiRisultati.h"
#include "tests/common/Parti.h"
#include "tests/common/WindowKit.h"

namespace test_InputFermo {

// How far off the grid (and off the centimetre) the second wall sets its
// elements, m.
constexpr double kFuori = 0.034;

// An element as the window draws it: a logical point on it.
struct Elemento {
  std::string nome;
  TPoint punto;
};

TPoint Logico(double x, double y) { return cPoint2D(x, y).ToTPoint(ScalaDisegno); }

void Vertici(std::vector<Elemento>& v, const std::string& nome, const cPolilinea& p) {
  for (int i = 0; i < p.Count(); ++i) v.push_back({nome + " " + std::to_string(i), Logico(p.Get(i).x, p.Get(i).y)});
}

// What the mode shows, where the user points at it.
std::vector<Elemento> Elementi(const TfrmInputGrafico& w) {
  std::vector<Elemento> v;
  switch (w.ModoInput) {
    case MODO_PROFILO:
      Vertici(v, "uphill vertex", ProfiloMonte);
      Vertici(v, "downhill vertex", ProfiloValle);
      break;
    case MODO_FASI:
      if (w.Fase >= 0 && std::size_t(w.Fase) < ProfiliFase.size()) Vertici(v, "phase vertex", ProfiliFase[std::size_t(w.Fase)]);
      break;
    case MODO_CARICHI:
      for (int i = 0; i < CarichiParatia.Count(); ++i) {
        const CARICO& c = CarichiParatia[i];
        if (c.condizione != w.Condizione) continue;
        // a distributed load inside its band, drawn from the wall outwards
        v.push_back({"wall load " + std::to_string(i), c.IsConcentrato() ? Logico(c.punto.x, c.punto.y)
                                                                         : Logico(c.p1.x + 0.005, (c.p1.y + c.p2.y) / 2)});
      }
      break;
    case MODO_CARPROF:
      for (int i = 0; i < CarichiProfilo.Count(); ++i) {
        const CARICO& c = CarichiProfilo[i];
        if (c.condizione != w.Condizione) continue;
        v.push_back({"ground load " + std::to_string(i),
                     c.IsConcentrato() ? Logico(c.punto.x, c.punto.y) : Logico((c.p1.x + c.p2.x) / 2, c.p1.y)});
      }
      break;
    case MODO_VINCOLI:
      for (int i = 0; i < Vincoli.Count(); ++i) v.push_back({"constraint " + std::to_string(i), Logico(0, Vincoli[i].quota)});
      break;
    case MODO_STRATI: {
      const double fine = ProfiloMonte.Count() ? ProfiloMonte.Last().x : 0.0;
      for (int i = 0; i < Superfici.Count(); ++i) {
        const cSUPERFICIE& s = Superfici[i];
        v.push_back({"surface " + std::to_string(i) + " at the wall", Logico(0, s.GetQuota(0))});
        v.push_back({"surface " + std::to_string(i) + " uphill end", Logico(fine, s.GetQuota(fine))});
      }
      break;
    }
    default:
      break;
  }
  return v;
}

// The wall's elements the user sets, 3.4 cm off the grid and the centimetre.
void FuoriGriglia() {
  for (int i = 1; i < ProfiloMonte.Count(); ++i) ProfiloMonte.Get(i) += cPoint2D(kFuori, kFuori);
  for (int i = 0; i + 1 < ProfiloValle.Count(); ++i) ProfiloValle.Get(i) += cPoint2D(-kFuori, -kFuori);
  for (cPolilinea& p : ProfiliFase)
    for (int i = 0; i + 1 < p.Count(); ++i) p.Get(i).x -= kFuori;
  for (VINCOLO& v : Vincoli) v.quota -= kFuori;
  for (CARICO& c : CarichiParatia) {
    c.punto.y -= kFuori;
    c.p1.y -= kFuori;
    c.p2.y -= kFuori;
  }
  for (CARICO& c : CarichiProfilo) {
    c.punto.x += kFuori;
    c.p1.x += kFuori;
    c.p2.x += kFuori;
  }
  for (cSUPERFICIE& s : Superfici) s.Spessore += kFuori;
  RebuildSuperfici(-1, 0, 0);
  UpdateCarichiProfilo();
}

enum class Atto { Fermo, Lontano, Digitato };

const char* Nome(Atto a) {
  switch (a) {
    case Atto::Fermo: return "click without a move";
    case Atto::Lontano: return "click away from every vertex";
    case Atto::Digitato: return "values typed";
  }
  return "";
}

struct Caso {
  bool fuori = false;  // the wall off the grid
  bool snap = false;
  std::string modo, strumento;
  int condizione = 0;
  Atto atto = Atto::Fermo;
  Elemento elemento;
  std::string Nome() const {
    return std::string(fuori ? "off the grid" : "on the grid") + ", snap " + (snap ? "on" : "off") + ", " + modo +
           (condizione ? " condition " + std::to_string(condizione) : "") + ", " + strumento + ", " +
           test_InputFermo::Nome(atto) + " " + elemento.nome;
  }
};

class InputFermo : public percorsi::PercorsoRisultati, public ::testing::WithParamInterface<int> {
 protected:
  QWindow* Schermo() const { return finestra->windowHandle(); }
  QPoint Pixel(TPoint logico) const {
    TZUDisegno* area = w_->Superficie();
    return area->mapTo(finestra.get(), area->ADispositivo(logico));
  }
  void Clic(TPoint p) { QTest::mouseClick(Schermo(), Qt::LeftButton, {}, Pixel(p)); }

  static std::vector<QAction*> Azioni(QAction* una) {
    const QList<QAction*> tutte = una->actionGroup()->actions();
    return {tutte.begin(), tutte.end()};
  }
  QAction* Azione(const std::string& nome) const { return w_->findChild<QAction*>(QString::fromStdString(nome)); }

  // The wall opened (on or off the grid), the input window open on it.
  void ApriMuro(bool fuori) {
    if (!w_)
      ApriParatia({}, fuori ? FuoriGriglia : std::function<void()>{});
    else  // a job of its own each time: the one saved before is open
      RiapriParatia({}, fuori ? FuoriGriglia : std::function<void()>{}, "Muro" + std::to_string(++aperture_));
    ASSERT_TRUE(EseguiComando(Comando::InputGrafico));
    w_ = frmInputGrafico.Get();
    ASSERT_NE(w_, nullptr);
    LavoroModificato = 0;
    iniziale_ = StatoModello::Cattura();
    fuori_ = fuori;
  }

  // The load condition shown, stepped to by the window's arrows.
  void Condizione(int cond) {
    while (w_->Condizione > cond) w_->btprecClick();
    while (w_->Condizione < cond) w_->btsuccClick();
  }

  // The case's state: the project as opened, its snaps, the mode, the
  // condition and the tool chosen by their buttons, the view fitted.
  bool Ricomincia(const Caso& c) {
    if (QWidget* menu = QApplication::activePopupWidget()) menu->close();
    iniziale_.Ripristina();
    LavoroModificato = 0;
    Griglia.snap = OpzioniQuoteCarichi.snapCarichiAttivo = c.snap ? 1 : 0;
    Azione(c.modo)->trigger();
    if (w_->ModoInput == MODO_CARICHI || w_->ModoInput == MODO_CARPROF) Condizione(c.condizione);
    QAction* strumento = Azione(c.strumento);
    if (!strumento->isEnabled()) return false;
    if (!strumento->isChecked()) strumento->trigger();
    w_->Zoomt->trigger();
    w_->RefreshModello();
    w_->Superficie()->repaint();
    QApplication::processEvents();
    return true;
  }

  // The enumeration of the cases, as the window shows its modes and tools.
  std::vector<Caso> Casi() {
    std::vector<Caso> casi;
    for (bool fuori : {false, true}) {
      ApriMuro(fuori);
      for (QAction* modo : Azioni(w_->btProfilo)) {
        modo->trigger();
        if (!modo->isChecked()) continue;
        const bool carichi = w_->ModoInput == MODO_CARICHI || w_->ModoInput == MODO_CARPROF;
        const bool vertici = w_->ModoInput == MODO_PROFILO || w_->ModoInput == MODO_FASI;
        for (int cond = 0; cond < (carichi ? Lavoro.nCondizioni : 1); ++cond) {
          if (carichi) Condizione(cond);
          const std::vector<Elemento> elementi = Elementi(*w_);
          for (QAction* strumento : Azioni(w_->btIns)) {
            if (!strumento->isEnabled()) continue;
            const std::string s = strumento->objectName().toStdString();
            const bool inserisci = strumento == w_->btIns, elimina = strumento == w_->btElimina;
            for (bool snap : {false, true}) {
              const Caso base{fuori, snap, modo->objectName().toStdString(), s, cond};
              for (const Elemento& e : elementi) {
                if (!inserisci && !elimina) {
                  Caso c = base;
                  c.elemento = e;
                  casi.push_back(c);
                }
                if (strumento == w_->btMod) {
                  Caso c = base;
                  c.atto = Atto::Digitato;
                  c.elemento = e;
                  casi.push_back(c);
                }
              }
              if (vertici && !inserisci) {
                Caso c = base;
                c.atto = Atto::Lontano;
                c.elemento = {"", Lontano(elementi)};
                casi.push_back(c);
              }
            }
          }
        }
      }
    }
    return casi;
  }

  // A point in sight farthest from every element, in the area's pixels.
  TPoint Lontano(const std::vector<Elemento>& elementi) const {
    TZUDisegno* area = w_->Superficie();
    QPoint migliore;
    double distanza = -1;
    for (int x = 20; x < area->width() - 20; x += 10)
      for (int y = 20; y < area->height() - 20; y += 10) {
        double d = 1e9;
        for (const Elemento& e : elementi) {
          const QPoint q = area->ADispositivo(e.punto);
          d = std::min(d, std::hypot(double(q.x() - x), double(q.y() - y)));
        }
        if (d > distanza) {
          distanza = d;
          migliore = {x, y};
        }
      }
    return area->DaDispositivo(migliore);
  }

  // Every real number of the dialog typed 3 cm below what it shows (2 cm
  // when that lands on the grid); what was typed, by edit.
  static std::map<std::string, QString> Digita(QDialog& d) {
    std::map<std::string, QString> scritti;
    for (TZUEdit* e : d.findChildren<TZUEdit*>()) {
      if (!e->isVisible() || !e->isEnabled() || e->isReadOnly() || (e->Vtype() != TDOUBLE && e->Vtype() != TFLOAT)) continue;
      const std::optional<double> v = ParseNumber(e->text().toStdString());
      if (!v) continue;
      const int decimali = std::max(2, e->VNumDec());
      double nuovo = *v - 0.03;
      if (std::fabs(nuovo / 0.25 - std::round(nuovo / 0.25)) < 1e-6) nuovo = *v - 0.02;
      const QString testo = QString::fromStdString(FormatFixed(nuovo, 15, decimali));
      kit::Type(e, testo);
      scritti[e->objectName().toStdString()] = e->text();
    }
    return scritti;
  }

  // Plays the case; false when it could not be played (the tool off in
  // that mode, a value the window refused). Failures go to `sbagliato`.
  bool Gioca(const Caso& c, std::string& sbagliato) {
    if (!Ricomincia(c)) return false;
    const std::vector<std::uint8_t> prima = ProjectBytes();
    const std::int32_t risultati = Lavoro.risultati;
    const std::size_t messaggi = ui.Messages().size();
    std::map<std::string, QString> scritti;
    bool rifiutato = false;
    ui.AnswerDialogsWith([&](QDialog& d) {
      kit::Show(d);
      if (c.atto == Atto::Digitato) scritti = Digita(d);
      if (d.findChild<QWidget*>(QStringLiteral("btAccetta")) && kit::PressAccept(d) == mrOk) return int(mrOk);
      rifiutato = true;
      d.done(mrCancel);
      return int(mrCancel);
    });
    Clic(c.elemento.punto);
    QApplication::processEvents();
    if (c.atto != Atto::Digitato) {
      const bool uguale = ProjectBytes() == prima && LavoroModificato == 0 && Lavoro.risultati == risultati;
      if (!uguale) sbagliato = c.Nome();
      return true;
    }
    if (scritti.empty() || rifiutato || ui.Messages().size() != messaggi) return false;
    // The dialog again on the element, to read what it holds.
    std::map<std::string, QString> letti;
    ui.AnswerDialogsWith([&](QDialog& d) {
      for (const auto& [nome, testo] : scritti)
        if (auto* e = d.findChild<TZUEdit*>(QString::fromStdString(nome))) letti[nome] = e->text();
      d.done(mrCancel);
      return int(mrCancel);
    });
    Clic(c.elemento.punto);
    QApplication::processEvents();
    if (letti != scritti) {
      std::ostringstream o;
      for (const auto& [nome, testo] : scritti)
        o << " " << nome << " typed " << testo.toStdString() << ", holds " << letti[nome].toStdString() << ";";
      sbagliato = c.Nome() + ":" + o.str();
    }
    return true;
  }

  StatoModello iniziale_ = StatoModello::Cattura();
  TfrmInputGrafico* w_ = nullptr;
  bool fuori_ = false;  // the wall open is the one off the grid
  int aperture_ = 0;
};

TEST_P(InputFermo, NothingMovesThatWasNotDraggedAndTypedValuesStayAsTyped) {
  // Every question gets its default button: No where Yes deletes.
  const std::vector<Caso> casi = Casi();
  std::vector<std::string> sbagliati;
  int giocati = 0;
  for (std::size_t i = 0; i < casi.size(); ++i) {
    if (!NellaParte(i, GetParam())) continue;
    const Caso& c = casi[i];
    if (c.fuori != fuori_) ApriMuro(c.fuori);
    std::string sbagliato;
    if (!Gioca(c, sbagliato)) continue;
    ++giocati;
    if (!sbagliato.empty()) sbagliati.push_back(sbagliato);
  }
  std::cout << casi.size() << " cases, " << giocati << " played in this part\n";
  EXPECT_GT(giocati, 0);
  std::ostringstream o;
  for (const std::string& s : sbagliati) o << s << "\n";
  EXPECT_TRUE(sbagliati.empty()) << sbagliati.size() << " of " << giocati
                                 << " clicks or typed values moved what was not dragged:\n"
                                 << o.str();
}

INSTANTIATE_TEST_SUITE_P(Parti, InputFermo, ::testing::Range(0, kParti));

}  // namespace test_InputFermo
