// "Annulla" of the graphic input window takes back the window's own last
// edit and nothing else. On the program as it ships, with the tests' wall
// and its stored results opened from its job: an edit made with the
// window's tools and mouse, then another edit (in another data window, or
// the window's own next one), then "Annulla" from the window's context
// menu. Whatever the other edit did is still in the model and in the file
// saved and opened again; every ground load lies on the profiles, every
// layer names a soil that exists.

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QWindow>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/U_frminputgrafico.h"
#include "controls/Zu_form.h"
#include "controls/Zuedit.h"
#include "controls/Zugrid.h"
#include "dialogs/lists/Elenco.h"
#include "model/CarichiCondizioni.h"
#include "model/Carico.h"
#include "model/Dati.h"
#include "model/Superficie.h"
#include "model/Terreno.h"
#include "model/U_check.h"
#include "model/Zu_files.h"
#include "tests/app/programma/PercorsiRisultati.h"
#include "tests/common/WindowKit.h"

namespace test_AnnullaInput {

constexpr char kCambiati[] = "Nulla da annullare: i dati sono stati modificati in un'altra finestra";
constexpr char kCarichiFuori[] = "Cancellazione del carico sul tratto. Continuo?";

class AnnullaInput;
using Passo = std::function<void(AnnullaInput&)>;

struct Caso {
  std::string nome;
  // What the wall needs beyond the tests' wall, before the window opens.
  std::function<void()> prepara;
  // The window's own edit, made with its tools and the mouse.
  Passo propria;
  // What follows it before "Annulla".
  Passo altra;
  // The answer to the question "Annulla" asks (0: none asked), and the
  // message it shows then or instead.
  int risposta = 0;
  const char* messaggio = nullptr;
  // What must hold after "Annulla": in the model, and in the file saved
  // and opened again.
  std::function<bool()> atteso;
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

bool Vicino(double a, double b) { return std::fabs(a - b) < 1e-6; }

bool HaCaricoProfiloA(double x) {
  for (const CARICO& c : CarichiProfilo)
    if (c.IsConcentrato() && Vicino(c.punto.x, x)) return true;
  return false;
}

class AnnullaInput : public percorsi::PercorsoRisultati, public ::testing::WithParamInterface<Caso> {
 public:
  using percorsi::PercorsoRisultati::Menu;
  using programma::ProgrammaTest::Menu;
  using percorsi::PercorsoRisultati::ui;
  TfrmInputGrafico* w = nullptr;

  // The mode and the tool, as their buttons choose them.
  void Usa(QAction* TfrmInputGrafico::*modo, QAction* TfrmInputGrafico::*strumento) {
    (w->*modo)->trigger();
    if (!(w->*strumento)->isChecked()) (w->*strumento)->trigger();
  }
  // The mouse on the window's drawing area at logical points, as the window
  // system delivers it.
  void Trascina(TPoint da, TPoint a) {
    const QPoint p = Pixel(da), q = Pixel(a);
    QTest::mousePress(Schermo(), Qt::LeftButton, {}, p);
    QTest::mouseMove(Schermo(), p + (q - p) / 2);
    QTest::mouseMove(Schermo(), q);
    QTest::mouseRelease(Schermo(), Qt::LeftButton, {}, q);
  }
  void Clic(TPoint p) { QTest::mouseClick(Schermo(), Qt::LeftButton, {}, Pixel(p)); }
  // "Annulla" from the window's context menu.
  void Annulla() {
    const QPoint p = Pixel({-500, -1500});
    QTest::mouseClick(Schermo(), Qt::RightButton, {}, p);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "the right button opens the context menu";
    ASSERT_TRUE(w->Annulla1->isEnabled());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(w->Annulla1).center());
    QApplication::processEvents();
  }
  // The next modal dialog, `gioca` working in it.
  void Dialogo(std::function<int(TZUForm&)> gioca) {
    ui.QueueDialog([gioca = std::move(gioca)](QDialog& d) {
      kit::Show(d);
      return gioca(static_cast<TZUForm&>(d));
    });
  }
  // The data window of that class, opened by its menu item.
  TZUForm& ApriDati(const char* menu, const char* voce, const char* classe) {
    Menu(menu, voce);
    auto* f = qobject_cast<TZUForm*>(percorsi::Finestra(finestra.get(), classe));
    EXPECT_NE(f, nullptr) << classe;
    kit::Show(*f);
    return *f;
  }
  void ApriInput() {
    Menu("Window", "Input Grafico");
    w = frmInputGrafico.Get();
    ASSERT_NE(w, nullptr);
    w->Zoomt->trigger();
    w->Superficie()->repaint();
  }

 private:
  QWindow* Schermo() const { return finestra->windowHandle(); }
  QPoint Pixel(TPoint logico) const {
    TZUDisegno* area = w->Superficie();
    const QPoint p = area->ADispositivo(logico);
    EXPECT_TRUE(area->rect().contains(p)) << logico.x << " " << logico.y << " is out of sight";
    return area->mapTo(finestra.get(), p);
  }
};

// ---- the edits ---------------------------------------------------------------------------------------

// Mode 4: the second layer's wall point dragged a metre down (thickness 6 to 7).
void TrascinaStrato(AnnullaInput& t) {
  t.Usa(&TfrmInputGrafico::btStrati, &TfrmInputGrafico::btSposta);
  t.Trascina({0, -900}, {0, -1000});
  ASSERT_TRUE(Vicino(Superfici[1].Spessore, 7.0));
}
bool StratoTrascinato() { return Vicino(Superfici[1].Spessore, 7.0); }

// Mode 4: the soil tool on the layer under `p`, giving both its sides soil `numero`.
Passo AssegnaTerreno(TPoint p, const char* numero) {
  return [p, numero](AnnullaInput& t) {
    t.Usa(&TfrmInputGrafico::btStrati, &TfrmInputGrafico::btAssegnaTerr);
    t.Dialogo([numero](TZUForm& d) {
      kit::Type(d.Edit("ZUEdit1"), numero);
      return kit::PressAccept(d);
    });
    t.Clic(p);
    EXPECT_EQ(t.ui.UnansweredDialogs(), 0);
  };
}

// Mode 0: the downhill far vertex dragged a metre towards the wall.
void TrascinaValle(AnnullaInput& t) {
  t.Usa(&TfrmInputGrafico::btProfilo, &TfrmInputGrafico::btSposta);
  t.Trascina({-1500, -700}, {-1390, -690});
  ASSERT_TRUE(Vicino(ProfiloValle.Get(0).x, -14));
}

// Mode 0: a vertex past the uphill profile's end, at 28 m.
void AllungaMonte(AnnullaInput& t) {
  t.Usa(&TfrmInputGrafico::btProfilo, &TfrmInputGrafico::btIns);
  t.Clic({2800, 150});
  ASSERT_TRUE(Vicino(ProfiloMonte.Last().x, 28));
}

// Carichi > Carichi profilo terreno: a load added at 26 m.
void CaricoProfiloA26(AnnullaInput& t) {
  TZUForm& f = t.ApriDati("Carichi", "Carichi profilo terreno", "TfrmCarichiProf");
  t.Dialogo([](TZUForm& d) {
    kit::Type(d.Edit("ZUEdit1"), "26");
    return kit::PressAccept(d);
  });
  kit::Click(f.Button("btaggiungi"));
  ASSERT_TRUE(HaCaricoProfiloA(26));
}

// Dati > Stratigrafia, then `gioca` in it.
Passo InStratigrafia(std::function<void(TZUForm&)> gioca) {
  return [gioca = std::move(gioca)](AnnullaInput& t) {
    TZUForm& f = t.ApriDati("&Dati", "Stratigrafia", "TfrmStratigrafia");
    gioca(f);
  };
}

Passo InProfilo(std::function<void(TZUForm&)> gioca) {
  return [gioca = std::move(gioca)](AnnullaInput& t) {
    TZUForm& f = t.ApriDati("&Dati", "Profilo terreno", "TfrmProfilo");
    gioca(f);
  };
}

// A cell typed and Enter, as the user commits it.
void Cella(TZUForm& f, const char* griglia, int col, int row, const char* testo) {
  ZUGrid* g = f.Grid(griglia);
  kit::TypeCell(g, col, row, testo);
  kit::Key(Qt::Key_Return, QApplication::focusWidget());
  QApplication::processEvents();
}

std::vector<Caso> Casi() {
  return {
      {.nome = "NessunAltra",
       .propria = TrascinaStrato,
       .altra = [](AnnullaInput&) {},
       .atteso = [] { return Vicino(Superfici[1].Spessore, 6.0); }},
      {.nome = "Stratigrafia_cella",
       .propria = TrascinaStrato,
       .altra = InStratigrafia([](TZUForm& f) { Cella(f, "ZUGrid1", 2, 1, "7.5"); }),
       .messaggio = kCambiati,
       .atteso = [] { return Vicino(Superfici[0].Spessore, 7.5) && StratoTrascinato(); }},
      {.nome = "Stratigrafia_Aggiungi",
       .propria = TrascinaStrato,
       .altra = InStratigrafia([](TZUForm& f) { kit::Click(f.Button("btaggiungi")); }),
       .messaggio = kCambiati,
       .atteso = [] { return Superfici.Count() == 4 && StratoTrascinato(); }},
      {.nome = "DettagliStrato",
       .propria = TrascinaStrato,
       .altra =
           [](AnnullaInput& t) {
             TZUForm& f = t.ApriDati("&Dati", "Stratigrafia", "TfrmStratigrafia");
             f.Grid("ZUGrid1")->SetCurrentDataRow(3);
             t.Dialogo([](TZUForm& d) {
               kit::Type(d.Edit("ZUEdit7"), "0.4");
               return kit::PressAccept(d);
             });
             kit::Click(f.Button("Button1"));
           },
       .messaggio = kCambiati,
       .atteso = [] { return Vicino(Superfici[2].CoeffSpintaLaterale, 0.4) && StratoTrascinato(); }},
      {.nome = "Profilo_cella",
       .propria = TrascinaValle,
       .altra = InProfilo([](TZUForm& f) { Cella(f, "ZUGrid1", 3, 2, "0.5"); }),
       .messaggio = kCambiati,
       .atteso = [] { return Vicino(ProfiloMonte.Get(1).y, 0.5) && Vicino(ProfiloValle.Get(0).x, -14); }},
      {.nome = "Profilo_Aggiungi",
       .propria = TrascinaValle,
       .altra = InProfilo([](TZUForm& f) { kit::Click(f.Button("btAggiungi")); }),
       .messaggio = kCambiati,
       .atteso = [] { return ProfiloMonte.Count() == 5 && Vicino(ProfiloValle.Get(0).x, -14); }},
      // the window's own soil tool after its drag: only the soil goes back
      {.nome = "StrumentoTerreno",
       .propria = TrascinaStrato,
       .altra = AssegnaTerreno({500, -150}, "2"),
       .atteso = [] { return Superfici[0].TerrenoMonte == 0 && StratoTrascinato(); }},
      // a ground load at 26 m on the profile the window lengthened to 28 m:
      // shortening it again asks, and No keeps both
      {.nome = "CaricoProfilo_No",
       .propria = AllungaMonte,
       .altra = CaricoProfiloA26,
       .risposta = IDNO,
       .messaggio = kCarichiFuori,
       .atteso = [] { return HaCaricoProfiloA(26) && Vicino(ProfiloMonte.Last().x, 28); }},
      {.nome = "CaricoProfilo_Si",
       .propria = AllungaMonte,
       .altra = CaricoProfiloA26,
       .risposta = IDYES,
       .messaggio = kCarichiFuori,
       .atteso = [] { return !HaCaricoProfiloA(26) && Vicino(ProfiloMonte.Last().x, 25); }},
      // a drag, then the soil tool leaves soil 3 unused; Dati > Terreno deletes it
      {.nome = "TerrenoInutilizzatoEliminato",
       .prepara = [] { Superfici[1].TerrenoValle = 1; },
       .propria =
           [](AnnullaInput& t) {
             TrascinaStrato(t);
             AssegnaTerreno({500, -1500}, "1")(t);
           },
       .altra =
           [](AnnullaInput& t) {
             ASSERT_EQ(Superfici[2].TerrenoMonte, 0);
             auto& elenco = dynamic_cast<TfrmElenco&>(t.ApriDati("&Dati", "Terreno", "TfrmElencoTerreni"));
             elenco.Griglia()->SetCurrentDataRow(3);
             kit::Click(elenco.Button("btelimina"));
             ASSERT_EQ(Terreni.Count(), 2);
           },
       .messaggio = kCambiati,
       .atteso = [] { return Terreni.Count() == 2 && Superfici[2].TerrenoMonte == 0; }},
  };
}

// Every ground load within the profiles, every layer on soils that exist.
void ModelloCoerente() {
  for (const CARICO& c : CarichiProfilo)
    EXPECT_TRUE(CheckCaricoProfilo(c, 0)) << "a ground load at " << c.punto.x << " is off the profile";
  for (int i = 0; i < Superfici.Count(); ++i)
    EXPECT_TRUE(Superfici[i].Terreno(0) && Superfici[i].Terreno(1)) << "layer " << i + 1 << " names no soil";
}

TEST_P(AnnullaInput, TakesBackOnlyTheWindowsOwnLastEdit) {
  const Caso& c = GetParam();
  ApriParatia();
  if (c.prepara) c.prepara();
  ApriInput();
  c.propria(*this);
  ASSERT_FALSE(HasFailure());
  c.altra(*this);
  ASSERT_FALSE(HasFailure());
  const std::size_t prima = ui.Messages().size();
  if (c.risposta) ui.QueueAnswer(c.risposta);
  Annulla();
  std::vector<std::string> detti;
  for (std::size_t k = prima; k < ui.Messages().size(); ++k) detti.push_back(ui.Messages()[k].text);
  EXPECT_EQ(detti, c.messaggio ? std::vector<std::string>{c.messaggio} : std::vector<std::string>{});
  EXPECT_TRUE(c.atteso()) << "in the model";
  ModelloCoerente();

  Menu("&File", "Salva");
  EXPECT_EQ(LavoroModificato, 0);
  Apri(zuq);
  EXPECT_TRUE(c.atteso()) << "in the file";
  ModelloCoerente();
}

INSTANTIATE_TEST_SUITE_P(Tutti, AnnullaInput, ::testing::ValuesIn(Casi()),
                         [](const ::testing::TestParamInfo<Caso>& info) { return info.param.nome; });

}  // namespace test_AnnullaInput
