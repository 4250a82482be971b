// Every drag of the two drawing windows, on the program as it ships with the
// tests' wall and its stored results: each tool's drag is started with the
// mouse, then the window loses the mouse (the File menu opened by Alt+F, a
// right press, the window deactivated, a command run - Salva, Ctrl+Z, the
// window's own "Zoom tutto" -, or a move with no button held, the release
// having gone elsewhere). Whatever follows, the element is as the press found
// it, nothing else moved, the project is unmarked and a save made meanwhile
// wrote the project as it was at the press. A drag that ends at its release
// puts the element there and, when the element is part of the project, marks
// it modified.

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QWindow>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/Comandi.h"
#include "app/MouseArmature.h"
#include "app/U_frmgrafica.h"
#include "app/U_frminputgrafico.h"
#include "controls/Zu_disegno.h"
#include "drawing/DisegnaArmature.h"
#include "drawing/DisegnaCordoli.h"
#include "drawing/SezioneParatia.h"
#include "model/Armatura.h"
#include "model/Cordoli.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Datimuro.h"
#include "model/OpzioniSLE.h"
#include "model/SezioneCostruibile.h"
#include "model/StatoModello.h"
#include "model/Superficie.h"
#include "model/U_statusfile.h"
#include "model/Zu_files.h"
#include "tests/app/GraficaDiProva.h"
#include "tests/app/programma/PercorsiRisultati.h"
#include "tests/fixture/CalcoloParatia.h"
#include "tests/fixture/TempFolder.h"
#include "tests/app/GraficaDiProva.h"
#include "tests/common/WindowKit.h"

namespace test_Trascinamenti {

// How long a window may take to become active on a loaded machine (it
// takes milliseconds alone); only a window that never does waits this long.
constexpr int kAttesaFinestra = 30000;

// How the window loses the mouse during a drag.
enum class Perdita { MenuFile, TastoDestro, Disattivata, Salva, AzzeraAnalisi, ComandoFinestra, Sorvolo };

const char* Nome(Perdita p) {
  switch (p) {
    case Perdita::MenuFile: return "Alt+F";
    case Perdita::TastoDestro: return "right press";
    case Perdita::Disattivata: return "window deactivated";
    case Perdita::Salva: return "Salva";
    case Perdita::AzzeraAnalisi: return "Ctrl+Z";
    case Perdita::ComandoFinestra: return "the window's Zoom tutto";
    case Perdita::Sorvolo: return "a move with no button";
  }
  return "";
}

constexpr Perdita kPerdite[] = {Perdita::MenuFile,      Perdita::TastoDestro,     Perdita::Disattivata, Perdita::Salva,
                                Perdita::AzzeraAnalisi, Perdita::ComandoFinestra, Perdita::Sorvolo};

// One drag tool: what the user chooses first, where the drag starts and ends
// (the area's pixels, read once the area is drawn), and the dragged
// element's place as text.
struct Strumento {
  std::string nome;
  std::function<void()> prepara;
  std::function<QPoint()> da;
  std::function<QPoint()> a;
  std::function<std::string()> posizione;
  // The element is part of the project: its move marks the project.
  bool progetto = true;
  // A view drag: what it did before the mouse was lost stays.
  bool vista = false;
  Qt::MouseButton pulsante = Qt::LeftButton;
  // Where a completed drag puts it, when the test checks it ("" when not).
  std::function<std::string(QPoint da, QPoint a)> atteso;
};

template <class... T>
std::string Testo(const T&... valori) {
  std::ostringstream s;
  ((s << valori << ' '), ...);
  return s.str();
}

class Trascinamenti : public percorsi::PercorsoRisultati {
 protected:
  void TearDown() override {
    QTestPrivate::qtestMouseButtons = Qt::NoButton;
    percorsi::PercorsoRisultati::TearDown();
  }

  // The wall opened as the user opens it, with what the tools need added
  // and saved.
  void Apri(const OpzioniProva& opzioni, const std::function<void()>& aggiungi) {
    ApriParatia(opzioni);
    ASSERT_NE(Grafica(), nullptr);
    aggiungi();
    ASSERT_TRUE(ProjectSave());
    LavoroModificato = 0;
    iniziale_ = StatoModello::Cattura();
  }

  QWindow* Schermo() const { return finestra->windowHandle(); }
  // A point of the area in the main window's pixels, where the mouse goes.
  QPoint Fuori(QPoint p) const { return area_->mapTo(finestra.get(), p); }
  QPoint Pixel(TPoint logico) const { return area_->ADispositivo(logico); }
  QPoint Pixel(cPoint2D logico) const { return Pixel(logico.ToTPoint(1)); }
  TPoint Logico(QPoint pixel) const { return area_->DaDispositivo(pixel); }

  std::string FileDati() const { return CartellaLavoro.GetCartellaLavoro() + "/dati.dat"; }

  // The main menu's File > Salva, as its item runs it.
  void Salva() {
    finestra->AggiornaMenu();
    QAction* a = finestra::Voce(finestra->MainMenu1(), "&File", "Salva");
    ASSERT_NE(a, nullptr);
    a->trigger();
  }

  // The main window active, as the user's keys need it.
  void Attiva() {
    finestra->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(finestra.get(), kAttesaFinestra));
  }

  // Each case starts from the project as opened, the tool chosen, the view fitted.
  void Ricomincia(const Strumento& s, TZUDisegno* area, QAction* zoomTutto, const std::function<void()>& ricarica) {
    // What a failed case left held goes.
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::MiddleButton, Qt::RightButton})
      if (QTestPrivate::qtestMouseButtons & b) QTest::mouseRelease(Schermo(), b, {}, QPoint(5, 5));
    if (QWidget* menu = QApplication::activePopupWidget()) menu->close();
    Attiva();
    iniziale_.Ripristina();
    LavoroModificato = 0;
    ricarica();
    s.prepara();
    zoomTutto->trigger();
    area_ = area;
    area_->repaint();
  }

  void CasoPerso(const Strumento& s, Perdita perdita, QAction* zoomTutto) {
    SCOPED_TRACE(s.nome + ", " + Nome(perdita));
    const std::vector<std::uint8_t> progetto = ProjectBytes();
    const StatoModello modello = StatoModello::Cattura();
    const std::string prima = s.posizione();
    const QPoint da = Fuori(s.da()), a = Fuori(s.a());
    const QPoint oltre = a + QPoint(35, 25);
    QTest::mousePress(Schermo(), s.pulsante, {}, da);
    QTest::mouseMove(Schermo(), da + (a - da) / 2);
    QTest::mouseMove(Schermo(), a);
    ASSERT_NE(s.posizione(), prima) << "the drag is under way";
    const std::size_t messaggi = ui.Messages().size();
    bool tenuto = true;  // the drag's button still held after the loss
    switch (perdita) {
      case Perdita::MenuFile: {
        QTest::keyClick(Schermo(), Qt::Key_F, Qt::AltModifier);
        QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << "Alt+F opens the File menu";
        menu->close();
        tenuto = false;
        break;
      }
      case Perdita::TastoDestro:
        QTest::mousePress(Schermo(), Qt::RightButton, {}, a);
        if (QWidget* menu = QApplication::activePopupWidget()) menu->close();
        QTest::mouseRelease(Schermo(), Qt::RightButton, {}, a);
        break;
      case Perdita::Disattivata: {
        QWidget altra;
        altra.resize(200, 100);
        altra.show();
        altra.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&altra, kAttesaFinestra));
        altra.close();
        Attiva();
        break;
      }
      case Perdita::Salva:
        Salva();
        EXPECT_EQ(ReadBytes(FileDati()), progetto) << "the save wrote the project as it was at the press";
        break;
      case Perdita::AzzeraAnalisi:
        QTest::keyClick(Schermo(), Qt::Key_Z, Qt::ControlModifier);
        ASSERT_EQ(ui.Messages().size(), messaggi + 1) << "Ctrl+Z asks first";
        EXPECT_EQ(ui.Messages().back().text, "Azzerare analisi?");
        break;
      case Perdita::ComandoFinestra:
        zoomTutto->trigger();
        break;
      case Perdita::Sorvolo:
        tenuto = false;
        break;
    }
    const std::string lasciato = s.posizione();
    if (tenuto) {
      QTest::mouseMove(Schermo(), oltre);
      QTest::mouseRelease(Schermo(), s.pulsante, {}, oltre);
    } else {
      QTestPrivate::qtestMouseButtons = Qt::NoButton;
      QTest::mouseMove(Schermo(), oltre);
      QTest::mouseMove(Schermo(), oltre + QPoint(20, -30));
    }
    if (s.vista)
      EXPECT_EQ(s.posizione(), lasciato) << "nothing follows the pointer once the mouse is lost";
    else
      EXPECT_EQ(s.posizione(), prima) << "back as the press found it";
    EXPECT_EQ(StatoModello::Cattura().Differenze(modello), std::vector<std::string>{});
    EXPECT_EQ(LavoroModificato, 0);
  }

  void CasoCompleto(const Strumento& s) {
    SCOPED_TRACE(s.nome + ", released");
    const std::string prima = s.posizione();
    const StatoModello modello = StatoModello::Cattura();
    const QPoint da = s.da(), a = s.a();
    QTest::mousePress(Schermo(), s.pulsante, {}, Fuori(da));
    QTest::mouseMove(Schermo(), Fuori(da + (a - da) / 2));
    QTest::mouseMove(Schermo(), Fuori(a));
    QTest::mouseRelease(Schermo(), s.pulsante, {}, Fuori(a));
    EXPECT_NE(s.posizione(), prima) << "it moved";
    if (s.atteso) {
      EXPECT_EQ(s.posizione(), s.atteso(da, a));
    }
    if (s.progetto) {
      EXPECT_NE(StatoModello::Cattura().Differenze(modello), std::vector<std::string>{});
      EXPECT_EQ(LavoroModificato, 1) << "a completed move marks the project";
      Salva();
      EXPECT_EQ(ReadBytes(FileDati()), ProjectBytes());
    } else {
      EXPECT_EQ(LavoroModificato, 0);
    }
  }

  void Prova(const std::vector<Strumento>& strumenti, TZUDisegno* area, QAction* zoomTutto,
             const std::function<void()>& ricarica) {
    for (const Strumento& s : strumenti) {
      for (Perdita p : kPerdite) {
        Ricomincia(s, area, zoomTutto, ricarica);
        CasoPerso(s, p, zoomTutto);
      }
      Ricomincia(s, area, zoomTutto, ricarica);
      CasoCompleto(s);
    }
  }

  // The view drags every drawing window shares.
  std::vector<Strumento> DragDiVista(VistaGrafica& vista, QAction* zoomFinestra) {
    const auto pan = [&vista] { return Testo(vista.panX, vista.panY); };
    const auto zoom = [this, &vista] {
      const auto b = area_->RubberBand();
      return Testo(vista.estensioneX, vista.estensioneY, vista.panX, vista.panY, b ? b->x() : -1, b ? b->y() : -1,
                   b ? b->width() : -1);
    };
    return {
        {.nome = "pan, middle button",
         .prepara = [] {},
         .da = [this] { return QPoint(area_->width() / 2, area_->height() / 2); },
         .a = [this] { return QPoint(area_->width() / 2 + 80, area_->height() / 2 + 40); },
         .posizione = pan,
         .progetto = false,
         .vista = true,
         .pulsante = Qt::MiddleButton},
        {.nome = "zoom window",
         .prepara = [zoomFinestra] { zoomFinestra->trigger(); },
         .da = [this] { return QPoint(area_->width() / 3, area_->height() / 3); },
         .a = [this] { return QPoint(area_->width() / 2, area_->height() / 2); },
         .posizione = zoom,
         .progetto = false},
    };
  }

  StatoModello iniziale_ = StatoModello::Cattura();
  TZUDisegno* area_ = nullptr;
};

// ---- the graphic input window ------------------------------------------------------------------

TEST_F(Trascinamenti, EveryDragOfTheGraphicInputWindowEndsAtItsReleaseOrAsThePressFoundIt) {
  Apri({}, [] {});
  ASSERT_TRUE(EseguiComando(Comando::InputGrafico));
  TfrmInputGrafico* w = frmInputGrafico.Get();
  ASSERT_NE(w, nullptr);
  const auto modo = [w](QAction* modo) {
    return [w, modo] {
      modo->trigger();
      if (!w->btSposta->isChecked()) w->btSposta->trigger();
    };
  };
  const auto punto = [this](TPoint p) { return [this, p] { return Pixel(p); }; };
  const auto vertice = [](const cPolilinea& p, int i) { return [&p, i] { return Testo(p.Get(i).x, p.Get(i).y); }; };
  const auto carico = [](Lista<CARICO>& l, int i) {
    return [&l, i] { return Testo(l[i].punto.x, l[i].punto.y, l[i].p1.x, l[i].p1.y, l[i].p2.x, l[i].p2.y); };
  };
  std::vector<Strumento> strumenti = {
      {.nome = "uphill profile vertex",
       .prepara = modo(w->btProfilo),
       .da = punto({500, 0}),
       .a = punto({600, 50}),
       .posizione = vertice(ProfiloMonte, 1),
       .atteso = [](QPoint, QPoint) { return Testo(6, 0.5); }},
      {.nome = "phase profile vertex",
       .prepara = modo(w->btProfFasi),
       .da = punto({-1500, -200}),
       .a = punto({-1000, -300}),
       .posizione = [] { return Testo(ProfiliFase[0].Get(0).x, ProfiliFase[0].Get(0).y); },
       .atteso = [](QPoint, QPoint) { return Testo(-10, -3); }},
      {.nome = "wall load",
       .prepara = modo(w->btCarichi),
       .da = punto({0, -50}),
       .a = punto({0, -150}),
       .posizione = carico(CarichiParatia, 0)},
      // on its strip, drawn over the highest ground under it
      {.nome = "ground load",
       .prepara = modo(w->btCarProf),
       .da = punto({500, 150}),
       .a = punto({600, 150}),
       .posizione = carico(CarichiProfilo, 0)},
      {.nome = "constraint",
       .prepara = modo(w->btVincoli),
       .da = punto({0, -40}),
       .a = punto({0, -140}),
       .posizione = [] { return Testo(Vincoli[0].quota); }},
      {.nome = "layer surface",
       .prepara = modo(w->btStrati),
       .da = punto({0, -900}),
       .a = punto({0, -1000}),
       .posizione = [] { return Testo(Superfici[1].GetQuota(0.0), Superfici[1].Spessore); }},
  };
  for (Strumento& s : DragDiVista(w->vista, w->Zoomf)) strumenti.push_back(std::move(s));
  Prova(strumenti, w->Superficie(), w->Zoomt, [w] { w->RefreshModello(); });
}

// ---- the graphics window ---------------------------------------------------------------------------

TPoint Centro(const TZURect& r) { return {int((r.Left + r.Right) / 2), int((r.Top + r.Bottom) / 2)}; }

TEST_F(Trascinamenti, EveryDragOfTheGraphicsWindowEndsAtItsReleaseOrAsThePressFoundIt) {
  Apri({.tipo = TipoProva::PaliConMuro}, [this] {
    TfrmGrafica* g = Grafica();
    // A caption of the profile view, clear of the rest.
    OpzioniDisegno.didascalie = 1;
    ui.QueueDialog([](QDialog& d) { return kit::PressAccept(d); });
    g->btDida->trigger();
    ASSERT_EQ(DidascalieGrafica.Count(), 1);
    DidascalieGrafica[0].rettangolo.Offset(200, -300);
    // The soil labels: only the downhill one of the second surface in reach.
    OpzioniDisegno.caratteristicheStrati = 1;
    for (int i = 0; i < Superfici.Count(); ++i) Superfici[i].MarcatoreValle = Superfici[i].MarcatoreMonte = {9000, 9000};
    Superfici[1].MarcatoreValle = {-5, -4};
    FerriMuro = FerriMuroProva();
    ArmaturaParatia.nFerriMuro = 2;
    // The stored stem checks are those of these bars.
    VerificheMuroDelModello();
    VistaArmature.MostraImpegno = 1;
    // A stretch boundary at 8 m, cut as the user cuts it.
    g->btArmPalo->trigger();
    g->Superficie()->repaint();
    area_ = g->Superficie();
    const QPoint taglio = Fuori(Pixel(TPoint{int(g->armature->rettangoli[HIT_PARATIA].Left) + 5, -800}));
    g->btTagliaF->trigger();
    QTest::mouseClick(Schermo(), Qt::LeftButton, {}, taglio);
    ASSERT_EQ(ArmaturaParatia.nTratti, 2);
  });
  TfrmGrafica* g = Grafica();
  const auto vista = [g](QAction* vista, bool spostaFerro = false) {
    return [g, vista, spostaFerro] {
      vista->trigger();
      if (g->btMoveF->isChecked() != spostaFerro) g->btMoveF->trigger();
    };
  };
  const auto verso = [](std::function<QPoint()> da, QPoint d) { return [da, d] { return da() + d; }; };
  const auto rettangolo = [](const TZURect& r) { return Testo(r.Left, r.Top, r.Right, r.Bottom); };
  const auto armature = [g]() -> DisegnaArmature& { return *g->armature; };
  std::vector<Strumento> strumenti;
  const auto aggiungi = [&strumenti](Strumento s) { strumenti.push_back(std::move(s)); };
  {
    const auto da = [this] { return Pixel(Centro(DidascalieGrafica[0].rettangolo)); };
    aggiungi({.nome = "caption",
              .prepara = vista(g->btProfilo),
              .da = da,
              .a = verso(da, {60, 40}),
              .posizione = [rettangolo] { return rettangolo(DidascalieGrafica[0].rettangolo); }});
  }
  {
    // Its name, where the drawing writes it.
    const auto da = [this, g] {
      const QPoint punto = Pixel(TPoint{-5, -4});
      for (const grafica_prova::EtichettaDisegnata& e : grafica_prova::EtichetteDisegnate(*g))
        if ((e.prima - punto).manhattanLength() < 200) return e.prima + QPoint(2, 3);
      return QPoint();
    };
    aggiungi({.nome = "soil label",
              .prepara = vista(g->btProfilo),
              .da = da,
              .a = verso(da, {40, -20}),
              .posizione = [] { return Testo(Superfici[1].MarcatoreValle.x, Superfici[1].MarcatoreValle.y); }});
  }
  {
    const auto da = [this, armature] { return Pixel(Centro(armature().rettangoli[HIT_TAGLIO_1])); };
    aggiungi({.nome = "stretch boundary",
              .prepara = vista(g->btArmPalo),
              .da = da,
              .a = verso(da, {0, -60}),
              .posizione = [] { return Testo(ArmaturaParatia.nTratti, ArmaturaParatia.quote[0]); }});
  }
  {
    const auto da = [this, armature] { return Pixel(TPoint{int(armature().rettangoli[HIT_PARATIA].Left) + 5, -600}); };
    aggiungi({.nome = "stress diagrams",
              .prepara = vista(g->btArmPalo),
              .da = da,
              .a = verso(da, {60, 0}),
              .posizione = [armature, rettangolo] {
                return Testo(XParatia(), rettangolo(armature().rettangoli[HIT_PARATIA]));
              }});
  }
  {
    const auto da = [this, armature] { return Pixel(Centro(armature().rettangoli[HIT_TRASCINA_DIAGRAMMA])); };
    aggiungi({.nome = "check diagram",
              .prepara = vista(g->btArmPalo),
              .da = da,
              .a = verso(da, {60, 0}),
              .posizione = [armature, rettangolo] {
                return Testo(XDiagrammi(), rettangolo(armature().rettangoli[HIT_DIAGRAMMA]));
              }});
  }
  {
    const auto da = [this, armature] {
      const TZURect& box = armature().sezioni[0]->rettangoliParti[PARTE_BOX];
      return Pixel(TPoint{int(box.Left) + 5, int(box.Bottom) + 5});
    };
    aggiungi({.nome = "section drawing",
              .prepara = vista(g->btArmPalo),
              .da = da,
              .a = verso(da, {30, 10}),
              .posizione = [armature] { return Testo(armature().sezioni[0]->posX, armature().sezioni[0]->posY); },
              .progetto = false});
  }
  {
    const auto da = [this] { return Pixel(cPoint2D(17, -150)); };
    aggiungi({.nome = "stem bar",
              .prepara = vista(g->btArmMuro, true),
              .da = da,
              .a = verso(da, {60, -40}),
              .posizione = [] { return Testo(FerriMuro[0].origine.x, FerriMuro[0].origine.y); },
              .atteso = [this](QPoint da, QPoint a) {
                // A free bar moves across only, by the pointer's way once.
                return Testo(double(Logico(a).x - Logico(da).x), 0.0);
              }});
  }
  {
    const auto da = [this, armature] { return Pixel(Centro(armature().rettangoliMuro[1])); };
    aggiungi({.nome = "stem check diagram",
              .prepara = vista(g->btArmMuro),
              .da = da,
              .a = verso(da, {60, 0}),
              .posizione = [armature, rettangolo] {
                return Testo(OpzioniFerriMuro.posizione.x, rettangolo(armature().rettangoliMuro[0]));
              },
              .progetto = false});
  }
  {
    // The first beam the wall uses: only those are drawn and can be taken.
    const auto primo = [] { return CordoloInUso(0) ? std::size_t(0) : std::size_t(1); };
    const auto da = [this, g, primo] {
      const cPoint2D o = g->cordoli->origini[primo()];
      return Pixel(cPoint2D(o.x + Cordoli[primo()].Base / 2, o.y + Cordoli[primo()].Altezza / 2));
    };
    aggiungi({.nome = "capping beam",
              .prepara = vista(g->btArmCordoli),
              .da = da,
              .a = verso(da, {50, 30}),
              .posizione = [g, primo] {
                return Testo(g->cordoli->origini[primo()].x, g->cordoli->origini[primo()].y);
              },
              .progetto = false});
  }
  for (Strumento& s : DragDiVista(g->vista, g->Zoomf)) strumenti.push_back(std::move(s));
  Prova(strumenti, g->Superficie(), g->Zoomt, [g] {
    g->Ridisegna();
    if (g->armature) g->RicreaArmature();
  });
}

}  // namespace test_Trascinamenti
