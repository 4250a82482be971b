// A value typed into a data window and not yet left, when the user reaches
// for a command of the main window (the window's field keeps its focus, the
// main window becomes the active one): the open windows commit it before
// the command runs, exactly as leaving the field does, so the value is in
// the saved file, or the save question comes and its "Yes" saves it; never
// silently gone. Every data window of the model, every kind of field it
// has (bound edit, text field, grid cell, grid drop-down list), against
// every command that writes, replaces or closes the project, on the tests'
// wall with stored results saved as a job. The comparison is the file as
// the same value typed and left would make it.
//
// The same value typed when another window acts: a command, a key, a press
// or a drag of the graphics or of the graphic input window, a field of
// another data window committed, a change that clears the analysis. What
// follows is what the value typed and left, then the same act, gives: the
// act takes the value typed first, never reloads it away.

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/Comandi.h"
#include "app/Progetto.h"
#include "app/U_frmgrafica.h"
#include "app/U_frminputgrafico.h"
#include "app/VerticiFerro.h"
#include "controls/Radiog.h"
#include "controls/Zu_disegno.h"
#include "controls/Zu_form.h"
#include "controls/Zu_msg.h"
#include "controls/Zuedit.h"
#include "controls/Zugrid.h"
#include "dialogs/lists/U_frmelencoferri.h"
#include "foundation/Zu_lingua.h"
#include "model/Dati.h"
#include "model/StatoModello.h"
#include "model/U_statusfile.h"
#include "model/Zu_files.h"
#include "tests/app/programma/ProgrammaDiProva.h"
#include "tests/common/WindowKit.h"
#include "tests/fixture/CalcoloParatia.h"
#include "tests/fixture/ProgettoParatia.h"

namespace test_InserimentiInCorso {

// The question a geometry window asks as a value typed on the wall with its
// stored analysis is committed: the user answers Yes, and it is left out of
// the messages judged here.
constexpr char kDomandaAnalisi[] = "La modifica cancella";
void RispondiSi(ScriptedServices& s) { s.AnswerWhen(kDomandaAnalisi, IDYES); }
std::vector<ScriptedServices::Message> Detti(const ScriptedServices& s) {
  std::vector<ScriptedServices::Message> detti;
  for (const ScriptedServices::Message& m : s.Messages())
    if (m.text.rfind(kDomandaAnalisi, 0) != 0) detti.push_back(m);
  return detti;
}

constexpr char kDomandaSalva[] = "Vuoi salvare i dati su file ?";

// Shows the tab pages that hold `controllo`.
void MostraPagina(QWidget& finestra, QWidget* controllo) {
  for (QTabWidget* p : finestra.findChildren<QTabWidget*>())
    for (int i = 0; i < p->count(); ++i)
      if (p->widget(i)->isAncestorOf(controllo)) p->setCurrentIndex(i);
}

class Inserimento;

// One field of a data window, how the user opens its window and types
// into it without leaving it.
struct Campo {
  std::string nome;
  // The window's object name.
  const char* finestra;
  // Opens the window as the user does (it is then looked up by name).
  std::function<void(Inserimento&)> apri;
  OpzioniProva muro;
  std::function<void(TZUForm&)> scrivi;
  // The stem's bars in the project (Elenco ferri, the bar editor).
  bool ferri = false;
  // What makes the value committed the project's, when committing it does
  // not (the bar editor's "Applica", which writes its working copy).
  std::function<void(TZUForm&)> applica;
  // The ground-profile or layer list holds the value: an undo of the
  // graphic input window is taken on the other list.
  bool nelProfilo = false;
};

void PrintTo(const Campo& c, std::ostream* os) { *os << c.nome; }

// The window opened by its item of the main menu.
std::function<void(Inserimento&)> DalMenu(const char* menu, const char* voce);

// A bound edit (a number or a text): the text typed over its content.
Campo Edit(std::string nome, const char* menu, const char* voce, const char* finestra, OpzioniProva muro,
           const char* edit, const char* testo) {
  return {std::move(nome), finestra, DalMenu(menu, voce), muro, [edit, testo](TZUForm& f) {
            TZUEdit* e = f.Edit(edit);
            ASSERT_NE(e, nullptr) << edit;
            MostraPagina(f, e);
            ASSERT_TRUE(e->isEnabled()) << edit;
            kit::Type(e, QString::fromUtf8(testo));
          }};
}

// A grid cell: the in-place edit opened by typing and left open.
std::function<void(TZUForm&)> ScriviCella(const char* griglia, int col, int row, const char* testo) {
  return [=](TZUForm& f) {
    ZUGrid* g = f.Grid(griglia);
    ASSERT_NE(g, nullptr) << griglia;
    MostraPagina(f, g);
    kit::TypeCell(g, col, row, QString::fromUtf8(testo));
    ASSERT_NE(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr) << "the cell's editor is open";
  };
}

Campo Cella(std::string nome, const char* menu, const char* voce, const char* finestra, const char* griglia,
            int col, int row, const char* testo) {
  return {std::move(nome), finestra, DalMenu(menu, voce), {}, ScriviCella(griglia, col, row, testo)};
}

// A grid's drop-down cell: opened by Enter, the next item picked by the
// arrow key, the list left open.
Campo Tendina(std::string nome, const char* menu, const char* voce, const char* finestra, const char* griglia,
              int col, int row) {
  return {std::move(nome), finestra, DalMenu(menu, voce), {}, [=](TZUForm& f) {
            ZUGrid* g = f.Grid(griglia);
            ASSERT_NE(g, nullptr) << griglia;
            g->setFocus(Qt::MouseFocusReason);
            g->SetCurrentDataRow(row);
            while (g->CurrentDataCol() < col) kit::Key(Qt::Key_Right, g);
            kit::Key(Qt::Key_Return, g);
            ASSERT_EQ(QApplication::focusWidget()->objectName(), "inplaceCombo");
            kit::Key(Qt::Key_Down);
          }};
}

Campo Lunghezza(const char* testo) {
  return Edit("Geometria_pali", "&Geometria", "Geometria", "frmPaliMicropali", {}, "EdLunghezza", testo);
}

// The stem's bars shown in the graphics window and listed (Elenco ferri).
void ApriElencoFerri(Inserimento& t);

// Elenco ferri's cell of the first bar (shape 2, d 16, 5 bars).
Campo CellaFerri(std::string nome, int col, const char* testo) {
  return {std::move(nome), "frmElencoFerri", ApriElencoFerri, {.tipo = TipoProva::PaliConMuro},
          ScriviCella("ZUGrid1", col, 1, testo), true};
}

// The bar editor on the first bar, opened by Elenco ferri's "Modifica":
// its number of bars.
Campo EditorFerro() {
  return {"EditorFerro_tondini",
          "frmVerticiFerro",
          [](Inserimento& t) {
            ApriElencoFerri(t);
            ASSERT_TRUE(frmElencoFerri);
            frmElencoFerri->Griglia()->SetCurrentDataRow(1);
            kit::Click(kit::Find(frmElencoFerri, "btmod"));
          },
          {.tipo = TipoProva::PaliConMuro},
          [](TZUForm& f) { kit::Type(f.Edit("ZUEdit2"), QStringLiteral("7")); },
          true,
          [](TZUForm& f) { kit::Click(kit::Find(&f, "Button2")); }};
}

// The fields whose value is the project's once committed.
std::vector<Campo> Campi() {
  const char *dati = "&Dati", *geometria = "&Geometria", *voceGeometria = "Geometria";
  Campo profilo = Cella("ProfiloTerreno_cella", dati, "Profilo terreno", "frmProfilo", "ZUGrid1", 3, 3, "2");
  profilo.nelProfilo = true;
  return {
      Edit("DatiGenerali_testo", dati, "Dati generali", "frmDatiGen", {}, "EdProgetto", "TYPED NAME"),
      Lunghezza("33"),
      Edit("Geometria_pali_sfalsati", geometria, voceGeometria, "frmPaliMicropali", {.tipo = TipoProva::PaliSfalsati},
           "EdInterasseFile", "0.9"),
      Edit("Geometria_micropali", geometria, voceGeometria, "frmPaliMicropali", {.tipo = TipoProva::Micropali},
           "EdDiametro", "30"),
      // the stem's height: its exit handler derives the stem's base
      Edit("Geometria_pali_con_muro", geometria, voceGeometria, "frmPaliMicropali", {.tipo = TipoProva::PaliConMuro},
           "EdAltezzaMuro", "3"),
      Edit("Geometria_setto", geometria, voceGeometria, "frmSetto", {.tipo = TipoProva::Setto}, "EdSpessore", "0.9"),
      Edit("Geometria_acciaio", geometria, voceGeometria, "frmGenerica", {.tipo = TipoProva::Acciaio}, "EdInerzia",
           "30000"),
      Edit("Geometria_sezioneT_intero", geometria, voceGeometria, "frmSezioneT", {.tipo = TipoProva::SezioneT},
           "EdNElementi", "9"),
      Edit("Geometria_generica", geometria, voceGeometria, "frmGenericaTratti", {.tipo = TipoProva::Generica},
           "EdInfissione", "6"),
      profilo,
      Cella("Stratigrafia_cella", dati, "Stratigrafia", "frmStratigrafia", "ZUGrid1", 2, 1, "3.5"),
      // the deepest layer, 10 m: the surfaces above it stay where they are
      Cella("Stratigrafia_ultimo_strato", dati, "Stratigrafia", "frmStratigrafia", "ZUGrid1", 2, 3, "7.5"),
      Tendina("Stratigrafia_tendina", dati, "Stratigrafia", "frmStratigrafia", "ZUGrid1", 5, 1),
      // the columns d and nt
      CellaFerri("ElencoFerri_diametro", 2, "20"),
      CellaFerri("ElencoFerri_tondini", 3, "9"),
  };
}

// Every field, the bar editor's working copy too.
std::vector<Campo> TuttiICampi() {
  std::vector<Campo> campi = Campi();
  campi.push_back(EditorFerro());
  return campi;
}

// What must hold after a command: the value in the file the command's save
// wrote, or (the project still open) in the model, marked modified.
enum class Esito { Salvato, DomandaESalvato, Modificato };

// Whether a field of an open window still holds text typed and not
// committed (a bound edit's text, a grid's open in-place edit).
bool TestoInSospeso() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (!w->isVisible()) continue;
    for (TZUEdit* e : w->findChildren<TZUEdit*>())
      if (e->HasTypedText()) return true;
    for (ZUGrid* g : w->findChildren<ZUGrid*>())
      for (QLineEdit* e : g->findChildren<QLineEdit*>())
        if (e->isVisible()) return true;
  }
  return false;
}

// The program started on the tests' wall saved as a job, with the field
// `campo` (by default the pile wall's length).
class Inserimento : public programma::ProgrammaTest {
 public:
  using ProgrammaTest::finestra;
  using ProgrammaTest::ui;

  // The visible top-level window of that name.
  static TZUForm* Aperta(const char* nome) {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && w->objectName() == QLatin1String(nome)) return qobject_cast<TZUForm*>(w);
    return nullptr;
  }

  // A press, moves and a release of `pulsante` on the drawing area, at its
  // logical points (drawing units); with `a` equal to `da`, a click.
  void Trascina(TZUDisegno* area, TPoint da, TPoint a, Qt::MouseButton pulsante = Qt::LeftButton) {
    QWindow* schermo = finestra->windowHandle();
    const auto pixel = [&](TPoint p) { return area->mapTo(finestra.get(), area->ADispositivo(p)); };
    QTest::mousePress(schermo, pulsante, {}, pixel(da));
    QTest::mouseMove(schermo, pixel({(da.x + a.x) / 2, (da.y + a.y) / 2}));
    QTest::mouseMove(schermo, pixel(a));
    QTest::mouseRelease(schermo, pulsante, {}, pixel(a));
    QApplication::processEvents();
  }

  // The item of the context menu a right click on the area opens.
  void MenuContestuale(TZUDisegno* area, QAction* voce) {
    const QPoint p(area->width() / 2, area->height() / 2);
    QWindow* schermo = finestra->windowHandle();
    QTest::mouseClick(schermo, Qt::RightButton, {}, area->mapTo(finestra.get(), p));
    QApplication::processEvents();
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "a right click opens the context menu";
    ASSERT_TRUE(voce->isVisible() && voce->isEnabled()) << voce->objectName().toStdString();
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(voce).center());
    QApplication::processEvents();
  }

  // A tool button of a window, clicked (a disabled one does nothing).
  static void Bottone(QWidget* finestra, QAction* azione) {
    for (QToolBar* barra : finestra->findChildren<QToolBar*>())
      if (auto* b = qobject_cast<QAbstractButton*>(barra->widgetForAction(azione))) {
        b->click();
        QApplication::processEvents();
        return;
      }
    FAIL() << "no button for " << azione->objectName().toStdString();
  }

  // The graphics window (opened with the program) on a view that does not
  // follow the model's extents, so that a point means the same place
  // before and after a value is committed.
  TfrmGrafica& Grafica() {
    TfrmGrafica* g = frmGrafica.Get();
    EXPECT_NE(g, nullptr);
    if (g->vista.autoFit) g->Zoomottimale1->trigger();
    return *g;
  }

  // The graphic input window opened by its menu item, its view fixed, in
  // mode `modo` with tool `strumento` (when given).
  TfrmInputGrafico& Input(QAction* TfrmInputGrafico::*modo = nullptr,
                          QAction* TfrmInputGrafico::*strumento = nullptr) {
    if (!frmInputGrafico) Menu("Window", "Input Grafico");
    TfrmInputGrafico* w = frmInputGrafico.Get();
    EXPECT_NE(w, nullptr);
    if (w->vista.autoFit) w->Zoomottimale1->trigger();
    if (modo) Bottone(w, w->*modo);
    if (strumento && !(w->*strumento)->isChecked()) Bottone(w, w->*strumento);
    return *w;
  }

 protected:
  void SetUp() override {
    ProgrammaTest::SetUp();
    RispondiSi(ui);
    Avvia();
    CostruisciParatiaProva(campo.muro);
    if (campo.ferri) AggiungiFerriMuro();
    zuq_ = SalvaProgetto("Paratia");
    dati_ = CartellaLavoro.GetCartellaLavoro() + "/dati.dat";
    base_ = ReadBytes(dati_);
    modello_ = StatoModello::Cattura();
    ASSERT_TRUE(Lavoro.risultati);
    ASSERT_TRUE(ProjectBytes() == base_);
  }

  // The project as saved, open and unmodified, with no window but a new
  // graphics window; the file as saved.
  void Riparti() {
    ChiudiFinestre(true);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    modello_.Ripristina();
    PathLavoro = zuq_;
    CartellaLavoro.SetCartellaLavoro(zuq_);
    // The program's own save, so that it knows the file on disk as its own.
    ASSERT_EQ(ProjectSave(), 1);
    LavoroModificato = 0;
    ASSERT_TRUE(ProjectBytes() == base_);
    QApplication::setActiveWindow(finestra.get());
    finestra->Esegui(Comando::Grafica);
    ASSERT_NE(frmGrafica.Get(), nullptr);
  }

  // The field's window opened as the user opens it (kept in `aperta`) and
  // the value typed; the field keeps the focus.
  void Scrivi() {
    campo.apri(*this);
    QApplication::processEvents();
    TZUForm* f = Aperta(campo.finestra);
    aperta = f;
    ASSERT_NE(f, nullptr) << campo.finestra << " did not open";
    kit::Show(*f);
    campo.scrivi(*f);
  }

  // The project as leaving the field makes it.
  std::vector<std::uint8_t> Lasciato() {
    Riparti();
    Scrivi();
    kit::Leave(QApplication::focusWidget());
    QApplication::processEvents();
    return ProjectBytes();
  }

  // Types the value, makes the main window the active one as a click on
  // it does, and runs `comando`.
  void ScriviEPoi(const std::function<void()>& comando) {
    Riparti();
    Scrivi();
    QApplication::setActiveWindow(finestra.get());
    QApplication::processEvents();
    comando();
    QApplication::processEvents();
  }

  // Types the value and runs `comando` ("Salva" from the menu, or the close
  // box) with the user's answers scripted; the messages the user was shown.
  std::vector<ScriptedServices::Message> ScriviESalvaOChiudi(const std::string& comando) {
    ScriptedServices utente;
    RispondiSi(utente);
    {
      ScopedPlatformServices servizi{utente};
      ScriviEPoi([&] {
        if (comando == "Salva")
          Menu("&File", "Salva");
        else
          finestra->close();
      });
    }
    return Detti(utente);
  }

  std::vector<std::uint8_t> File() const { return ReadBytes(dati_); }

 public:
  Campo campo = Lunghezza("33");
  // The field's window as Scrivi opened it.
  QPointer<TZUForm> aperta;

 protected:
  std::string zuq_;
  std::string dati_;
  std::vector<std::uint8_t> base_;
  StatoModello modello_ = StatoModello::Cattura();
};

std::function<void(Inserimento&)> DalMenu(const char* menu, const char* voce) {
  return [menu, voce](Inserimento& t) { t.Menu(menu, voce); };
}

void ApriElencoFerri(Inserimento& t) {
  TfrmGrafica& g = t.Grafica();
  Inserimento::Bottone(&g, g.btArmMuro);
  Inserimento::Bottone(&g, g.btElencoFerri);
}

class InserimentiInCorso : public Inserimento, public ::testing::WithParamInterface<Campo> {
 protected:
  void SetUp() override {
    campo = GetParam();
    Inserimento::SetUp();
  }
};

// The language dialog answered with `inglese`.
ScriptedServices::DialogAnswer Lingua(bool inglese) {
  return [inglese](QDialog& d) {
    kit::ChooseItem(kit::Find<TRadioG>(&d, "RadioGroup1"), inglese ? 1 : 0);
    d.findChild<QPushButton*>("btOK")->click();
    return d.result();
  };
}

TEST_P(InserimentiInCorso, EveryProjectCommandKeepsTheValueTyped) {
  const std::vector<std::uint8_t> atteso = Lasciato();
  ASSERT_FALSE(atteso == base_) << "the value typed and left changes the project";

  struct Caso {
    const char* nome;
    std::function<void(Inserimento&, ScriptedServices&)> esegui;
    Esito esito;
  };
  const Caso casi[] = {
      {"Salva", [](Inserimento& t, ScriptedServices&) { t.Menu("&File", "Salva"); }, Esito::Salvato},
      {"Apri", [](Inserimento& t, ScriptedServices&) { t.Menu("&File", "Apri"); }, Esito::DomandaESalvato},
      {"Nuovo", [](Inserimento& t, ScriptedServices&) { t.Menu("&File", "Nuovo"); }, Esito::DomandaESalvato},
      {"File recenti",
       [](Inserimento& t, ScriptedServices& s) {
         s.QueueDialog([](QDialog& d) {
           d.findChild<QListWidget*>("ListBox1")->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
           d.findChild<QPushButton*>("btApri")->click();
           return d.result();
         });
         t.Menu("&File", "File recenti >>");
       },
       Esito::DomandaESalvato},
      {"Importa file txt",
       [](Inserimento& t, ScriptedServices&) { t.Menu("&File", "Importa file txt QOR 10"); },
       Esito::DomandaESalvato},
      {"Lingua",
       [](Inserimento& t, ScriptedServices& s) {
         s.QueueDialog(Lingua(true));
         t.Menu("Strumenti", "Lingua");
       },
       Esito::Modificato},
      // last: the program ends
      {"close box", [](Inserimento& t, ScriptedServices&) { t.finestra->close(); }, Esito::DomandaESalvato},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    ScriptedServices utente;
    RispondiSi(utente);
    {
      ScopedPlatformServices servizi{utente};
      ScriviEPoi([&] { c.esegui(*this, utente); });
    }
    std::vector<std::string> domande;
    for (const auto& m : Detti(utente)) domande.push_back(m.text);
    const bool chiesto = std::find(domande.begin(), domande.end(), kDomandaSalva) != domande.end();
    switch (c.esito) {
      case Esito::Salvato:
        EXPECT_FALSE(chiesto);
        EXPECT_TRUE(File() == atteso) << "the file does not hold the value typed";
        break;
      case Esito::DomandaESalvato:
        EXPECT_TRUE(chiesto) << ::testing::PrintToString(domande);
        EXPECT_TRUE(File() == atteso) << "the file does not hold the value typed";
        break;
      case Esito::Modificato:
        EXPECT_TRUE(ProjectBytes() == atteso) << "the model does not hold the value typed";
        EXPECT_EQ(LavoroModificato, 1);
        ui.QueueDialog(Lingua(false));
        EseguiComando(Comando::Lingua);
        EXPECT_EQ(::Lingua, 0);
        break;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Tutti, InserimentiInCorso, ::testing::ValuesIn(Campi()),
                         [](const ::testing::TestParamInfo<Campo>& info) { return info.param.nome; });

// ---- another window acts -------------------------------------------------------------------

// An act of another window on the typed value's way: what the user does
// before typing (`prepara`: a window opened, a mode or a tool chosen) and
// the act itself (`esegui`).
struct Atto {
  const char* nome;
  std::function<void(Inserimento&)> prepara;
  std::function<void(Inserimento&)> esegui;
  // The act changes the project by itself.
  bool cambia = true;
  // What it needs done first clears the results (a window that shows them
  // cannot open then).
  bool azzeraPrima = false;
  // A command, which commits what is typed before it acts; a window closed
  // commits only what closes with it.
  bool comando = true;
};

// The other data window: Dati generali, or the Geometria window for a
// field of Dati generali; a value typed into it and left.
Atto AltraFinestra() {
  const auto geometria = [](Inserimento& t) { return std::string(t.campo.finestra) == "frmDatiGen"; };
  return {"a field of another window committed",
          [geometria](Inserimento& t) {
            if (geometria(t))
              t.Menu("&Geometria", "Geometria");
            else
              t.Menu("&Dati", "Dati generali");
          },
          [geometria](Inserimento& t) {
            TZUForm* altra = Inserimento::Aperta(geometria(t) ? "frmPaliMicropali" : "frmDatiGen");
            ASSERT_NE(altra, nullptr);
            kit::Show(*altra);
            TZUEdit* e = altra->Edit(geometria(t) ? "EdLunghezza" : "EdDitta");
            kit::Type(e, geometria(t) ? QStringLiteral("33") : QStringLiteral("ALTRA DITTA"));
            kit::Leave(e);
          }};
}

// A change that clears the analysis and the reinforcement, committed in
// another window: the wall's length in Geometria, or for a field of a
// Geometria window a layer's slope in Stratigrafia.
Atto AzzeraAnalisi() {
  const auto strati = [](Inserimento& t) {
    for (const char* f : {"frmDatiGen", "frmProfilo", "frmStratigrafia", "frmElencoFerri", "frmVerticiFerro"})
      if (std::string(t.campo.finestra) == f) return false;
    return true;
  };
  return {"a change that clears the analysis",
          [strati](Inserimento& t) {
            if (strati(t))
              t.Menu("&Dati", "Stratigrafia");
            else
              t.Menu("&Geometria", "Geometria");
          },
          [strati](Inserimento& t) {
            if (strati(t)) {
              TZUForm* s = Inserimento::Aperta("frmStratigrafia");
              ASSERT_NE(s, nullptr);
              kit::Show(*s);
              kit::TypeCell(s->Grid("ZUGrid1"), 3, 2, QStringLiteral("2"));
              kit::Leave(QApplication::focusWidget());
              return;
            }
            TZUForm* g = Inserimento::Aperta("frmPaliMicropali");
            ASSERT_NE(g, nullptr);
            kit::Show(*g);
            kit::Type(g->Edit("EdLunghezza"), QStringLiteral("33"));
            kit::Leave(g->Edit("EdLunghezza"));
          }};
}

using I = TfrmInputGrafico;

// Every kind of act of the graphics and graphic input windows, and of the
// other data windows. The points are drawing units (cm, y up) of the
// tests' wall: the uphill ground's vertex 1 at (500, 0), the surface
// under the second layer at -900, the view fixed.
std::vector<Atto> Atti() {
  const auto input = [](QAction* I::*modo, QAction* I::*strumento) {
    return [modo, strumento](Inserimento& t) { t.Input(modo, strumento); };
  };
  const auto area = [] { return frmInputGrafico->Superficie(); };
  return {
      {"input: tool bar (mode)", input(nullptr, nullptr),
       [](Inserimento&) { Inserimento::Bottone(frmInputGrafico, frmInputGrafico->btCarichi); }, false},
      {"input: drag of a ground vertex", input(&I::btProfilo, &I::btSposta),
       [area](Inserimento& t) { t.Trascina(area(), {500, 0}, {600, 50}); }},
      {"input: drag of a layer surface", input(&I::btStrati, &I::btSposta),
       [area](Inserimento& t) { t.Trascina(area(), {0, -900}, {0, -1000}); }},
      {"input: insert", input(&I::btProfilo, &I::btIns),
       [area](Inserimento& t) { t.Trascina(area(), {-2000, -700}, {-2000, -700}); }},
      {"input: delete", input(&I::btProfilo, &I::btElimina),
       [area](Inserimento& t) { t.Trascina(area(), {500, 0}, {500, 0}); }},
      // the edit undone is one of the list the typed value is not in
      {"input: context menu, Annulla",
       [area](Inserimento& t) {
         if (t.campo.nelProfilo) {
           t.Input(&I::btStrati, &I::btSposta);
           t.Trascina(area(), {0, -900}, {0, -1000});
         } else {
           t.Input(&I::btProfilo, &I::btSposta);
           t.Trascina(area(), {500, 0}, {600, 50});
         }
       },
       [area](Inserimento& t) { t.MenuContestuale(area(), frmInputGrafico->Annulla1); }, true, true},
      {"input: phase step, >>", input(&I::btProfFasi, nullptr),
       [](Inserimento&) { Inserimento::Bottone(frmInputGrafico, frmInputGrafico->btsucc); }, false},
      {"input: phase step, Page Down", input(&I::btProfFasi, nullptr),
       [area](Inserimento&) { kit::Key(Qt::Key_PageDown, area()); }, false},
      {"graphics: tool bar (next step)", [](Inserimento& t) { t.Grafica(); },
       [](Inserimento&) { Inserimento::Bottone(frmGrafica, frmGrafica->btsucc); }, false},
      {"graphics: tool bar (another view)", [](Inserimento& t) { t.Grafica(); },
       [](Inserimento&) { Inserimento::Bottone(frmGrafica, frmGrafica->btSoll); }, false},
      {"graphics: context menu", [](Inserimento& t) { t.Grafica(); },
       [](Inserimento& t) { t.MenuContestuale(frmGrafica->Superficie(), frmGrafica->Zoomottimale1); }, false},
      {"graphics: Page Down", [](Inserimento& t) { t.Grafica(); },
       [](Inserimento&) { kit::Key(Qt::Key_PageDown, frmGrafica->Superficie()); }, false},
      {"graphics: a drag on the drawing", [](Inserimento& t) { t.Grafica(); },
       [](Inserimento& t) {
         TZUDisegno* a = frmGrafica->Superficie();
         t.Trascina(a, a->DaDispositivo({20, 20}), a->DaDispositivo({60, 40}));
       },
       false},
      // the windows that follow its views close with it
      {"graphics: its close box", [](Inserimento& t) { t.Grafica(); }, [](Inserimento&) { frmGrafica->Chiudi(); },
       false, false, false},
      AltraFinestra(),
      AzzeraAnalisi(),
  };
}

class AltreFinestre : public Inserimento, public ::testing::WithParamInterface<Campo> {
 protected:
  void SetUp() override {
    campo = GetParam();
    Inserimento::SetUp();
  }

  enum class Valore { Nessuno, Lasciato, Scritto };
  struct Risultato {
    bool inSospeso = false;
    bool apertaDopo = false;
    std::vector<std::uint8_t> modello;
    std::vector<std::uint8_t> file;
  };

  // The act with the value typed (and left, or not) or with none; then
  // the value made the project's where committing does not (the bar
  // editor's "Applica"), and "Salva".
  Risultato Prova(const Atto& a, Valore valore) {
    Risultato r;
    ScriptedServices utente;
    RispondiSi(utente);
    ScopedPlatformServices servizi{utente};
    Riparti();
    a.prepara(*this);
    if (valore != Valore::Nessuno) {
      Scrivi();
      if (valore == Valore::Lasciato) kit::Leave(QApplication::focusWidget());
    }
    QApplication::setActiveWindow(finestra.get());
    QApplication::processEvents();
    a.esegui(*this);
    QApplication::processEvents();
    r.inSospeso = TestoInSospeso();
    r.apertaDopo = aperta && aperta->isVisible();
    if (campo.applica && r.apertaDopo) campo.applica(*aperta);
    r.modello = ProjectBytes();
    Menu("&File", "Salva");
    r.file = File();
    aperta = nullptr;
    return r;
  }
};

TEST_P(AltreFinestre, AnActOfAnotherWindowTakesTheValueTypedFirst) {
  for (const Atto& a : Atti()) {
    if (a.azzeraPrima && campo.ferri) continue;
    SCOPED_TRACE(a.nome);
    const Risultato nessuno = Prova(a, Valore::Nessuno);
    const Risultato lasciato = Prova(a, Valore::Lasciato);
    const Risultato scritto = Prova(a, Valore::Scritto);
    if (a.cambia) {
      EXPECT_FALSE(nessuno.modello == base_) << "the act changes the project";
    }
    if (!campo.applica || lasciato.apertaDopo) {
      EXPECT_FALSE(lasciato.modello == nessuno.modello) << "the value typed and left is in the project";
    }
    if (a.comando) {
      EXPECT_FALSE(scritto.inSospeso) << "the value is still typed";
      EXPECT_TRUE(scritto.modello == lasciato.modello) << "the value typed is not what the act found";
    }
    EXPECT_TRUE(scritto.file == lasciato.file) << "the file does not hold the value typed";
  }
}

INSTANTIATE_TEST_SUITE_P(Tutti, AltreFinestre, ::testing::ValuesIn(TuttiICampi()),
                         [](const ::testing::TestParamInfo<Campo>& info) { return info.param.nome; });

// The commands that neither read, write, replace nor close the model (help,
// about, the Window menu, the unit converter) leave the value typed where it
// is, still typed, and the project with its results, unmodified; the next
// command that saves takes it.
TEST_F(Inserimento, CommandsAwayFromTheModelLeaveTheValueTyped) {
  ScriviEPoi([&] {
    ASSERT_NE(aperta, nullptr);
    TZUEdit* edit = aperta->Edit("EdLunghezza");
    int senza = 0;
    for (int c = 0; c < int(Comando::Numero); ++c) {
      if (ConfermaPrima(Comando(c))) continue;
      ++senza;
      SCOPED_TRACE(c);
      finestra->Esegui(Comando(c));
      QApplication::processEvents();
      EXPECT_TRUE(edit->HasTypedText());
      EXPECT_EQ(Dimensioni.lunghezza, paratia_prova::kLunghezzaPianta);
      EXPECT_TRUE(Lavoro.risultati);
      EXPECT_EQ(LavoroModificato, 0);
    }
    EXPECT_GT(senza, 0);
    Menu("&File", "Salva");
  });
  EXPECT_EQ(Dimensioni.lunghezza, 33.0);
  EXPECT_FALSE(File() == base_) << "not saved";
  EXPECT_EQ(LavoroModificato, 0);
}

// A value out of range stops the command: the range message, nothing saved,
// the program still open without its questions, the user back in the field.
TEST_F(Inserimento, ARefusedValueStopsTheCommandAndKeepsTheFocusThere) {
  campo = Lunghezza("5000");
  for (const char* comando : {"Salva", "close box"}) {
    SCOPED_TRACE(comando);
    const std::vector<ScriptedServices::Message> messaggi = ScriviESalvaOChiudi(comando);
    ASSERT_EQ(messaggi.size(), 1u);
    EXPECT_TRUE(messaggi[0].text.starts_with(kRangeMessage)) << messaggi[0].text;
    EXPECT_TRUE(File() == base_) << "written";
    EXPECT_TRUE(finestra->isVisible());
    EXPECT_EQ(LavoroModificato, 0);
    QWidget* campoRifiutato = QApplication::focusWidget();
    ASSERT_NE(campoRifiutato, nullptr);
    EXPECT_EQ(campoRifiutato->objectName(), "EdLunghezza");
    EXPECT_EQ(QApplication::activeWindow(), campoRifiutato->window());
  }
}

// A value each field takes but its window's rules refuse (a flange as thick
// as the section is high, a stem face at 90°) stops the command as the
// window's closing does: its message, nothing saved, the program still open,
// the window active to mend it.
struct Regola {
  Campo campo;
  const char* messaggio;
};

void PrintTo(const Regola& r, std::ostream* os) { *os << r.campo.nome; }

// What a press found, read while it is held.
std::string stato_premuto;

class RegoleDellaFinestra : public Inserimento, public ::testing::WithParamInterface<Regola> {
 protected:
  void SetUp() override {
    campo = GetParam().campo;
    Inserimento::SetUp();
  }
};

TEST_P(RegoleDellaFinestra, ARuleOfTheWindowStopsTheCommand) {
  for (const char* comando : {"Salva", "close box"}) {
    SCOPED_TRACE(comando);
    const std::vector<ScriptedServices::Message> messaggi = ScriviESalvaOChiudi(comando);
    ASSERT_EQ(messaggi.size(), 1u);
    EXPECT_EQ(messaggi[0].text, GetParam().messaggio);
    EXPECT_TRUE(File() == base_) << "written";
    EXPECT_TRUE(finestra->isVisible());
    ASSERT_NE(aperta, nullptr);
    EXPECT_TRUE(aperta->isVisible());
    EXPECT_EQ(QApplication::activeWindow(), aperta.data());
  }
}

// The value the rule refuses at the command changes nothing: the model and
// its stored results are as before it was typed, the project unmodified,
// the window showing the project's values; the next command finds nothing
// to save.
TEST_P(RegoleDellaFinestra, ARefusedValueChangesNothing) {
  ScriptedServices utente;
  RispondiSi(utente);
  ScopedPlatformServices servizi{utente};
  Riparti();
  QApplication::processEvents();
  const StatoModello prima = StatoModello::Cattura();
  const std::vector<std::uint8_t> progetto = ProjectBytes();
  Scrivi();
  QApplication::setActiveWindow(finestra.get());
  QApplication::processEvents();
  Menu("&File", "Salva");
  ASSERT_EQ(Detti(utente).size(), 1u);
  EXPECT_EQ(Detti(utente)[0].text, GetParam().messaggio);
  EXPECT_EQ(StatoModello::Cattura().Differenze(prima), std::vector<std::string>{});
  EXPECT_TRUE(Lavoro.risultati && Lavoro.risultatiArmature);
  EXPECT_EQ(LavoroModificato, 0);
  ASSERT_NE(aperta, nullptr);
  for (TZUEdit* e : aperta->findChildren<TZUEdit*>()) {
    EXPECT_FALSE(e->HasTypedText()) << e->objectName().toStdString();
    const QString mostrato = e->text();
    e->Aggiorna();
    EXPECT_EQ(e->text(), mostrato) << e->objectName().toStdString() << " shows what the project does not hold";
  }
  Menu("&File", "Salva");
  EXPECT_EQ(Detti(utente).size(), 1u);
  EXPECT_TRUE(File() == progetto) << "the refused value was saved";
  EXPECT_EQ(StatoModello::Cattura().Differenze(prima), std::vector<std::string>{});
}

// The same rule left broken (the value typed and left) stops every act of
// the drawing windows as it stops a command: its one message, nothing done
// (no step, no mode, no press begun, no menu), its window active to mend it.
TEST_P(RegoleDellaFinestra, ARuleOfTheWindowStopsTheDrawingWindowsActs) {
  struct Caso {
    const char* nome;
    std::function<void(Inserimento&)> prepara;
    std::function<void(Inserimento&)> esegui;
    // What the act would change.
    std::function<std::string()> stato;
  };
  const auto grafica = [](Inserimento& t) { t.Grafica(); };
  const auto vista = [] { return std::to_string(frmGrafica->vista.panX) + " " + std::to_string(frmGrafica->vista.panY); };
  // A press held while the state is read, then released.
  const auto premuto = [](TZUDisegno* (*area)(), TPoint p, Qt::MouseButton b) {
    return [area, p, b](Inserimento& t) {
      QWindow* schermo = t.finestra->windowHandle();
      const QPoint at = area()->mapTo(t.finestra.get(), area()->ADispositivo(p));
      QTest::mousePress(schermo, b, {}, at);
      QApplication::processEvents();
      stato_premuto = std::to_string(area()->PressioneInCorso()) +
                      std::to_string(QApplication::activePopupWidget() != nullptr);
      if (QWidget* m = QApplication::activePopupWidget()) m->close();
      QTest::mouseRelease(schermo, b, {}, at);
    };
  };
  TZUDisegno* (*areaGrafica)() = [] { return frmGrafica->Superficie(); };
  TZUDisegno* (*areaInput)() = [] { return frmInputGrafico->Superficie(); };
  const auto letto = [] { return stato_premuto; };
  const Caso casi[] = {
      {"graphics: tool bar", grafica, [](Inserimento&) { Inserimento::Bottone(frmGrafica, frmGrafica->btMuovi); },
       vista},
      {"graphics: key", grafica, [](Inserimento&) { kit::Key(Qt::Key_Left, frmGrafica->Superficie()); }, vista},
      {"graphics: left press", grafica, premuto(areaGrafica, {0, 0}, Qt::LeftButton), letto},
      {"graphics: right press", grafica, premuto(areaGrafica, {0, 0}, Qt::RightButton), letto},
      {"input: tool bar", [](Inserimento& t) { t.Input(); },
       [](Inserimento&) { Inserimento::Bottone(frmInputGrafico, frmInputGrafico->btCarichi); },
       [] { return std::to_string(frmInputGrafico->ModoInput); }},
      {"input: Page Down", [](Inserimento& t) { t.Input(&I::btProfFasi); },
       [](Inserimento&) { kit::Key(Qt::Key_PageDown, frmInputGrafico->Superficie()); },
       [] { return std::to_string(frmInputGrafico->Fase); }},
      {"input: left press", [](Inserimento& t) { t.Input(&I::btProfilo, &I::btSposta); },
       premuto(areaInput, {500, 0}, Qt::LeftButton), letto},
      {"input: right press", [](Inserimento& t) { t.Input(); }, premuto(areaInput, {0, 0}, Qt::RightButton),
       letto},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    ScriptedServices utente;
    RispondiSi(utente);
    ScopedPlatformServices servizi{utente};
    Riparti();
    c.prepara(*this);
    Scrivi();
    kit::Leave(QApplication::focusWidget());
    ASSERT_TRUE(Detti(utente).empty());
    QApplication::setActiveWindow(finestra.get());
    QApplication::processEvents();
    stato_premuto = "00";
    const std::string prima = c.stato();
    c.esegui(*this);
    QApplication::processEvents();
    EXPECT_EQ(c.stato(), prima) << "the act was done";
    std::vector<std::string> messaggi;
    for (const auto& m : Detti(utente)) messaggi.push_back(m.text);
    EXPECT_EQ(messaggi, std::vector<std::string>{GetParam().messaggio});
    EXPECT_TRUE(aperta && QApplication::activeWindow() == aperta.data()) << "the window is not there to mend";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Tutte, RegoleDellaFinestra,
    ::testing::Values(Regola{Edit("SezioneT_ala", "&Geometria", "Geometria", "frmSezioneT",
                                  {.tipo = TipoProva::SezioneT}, "EdSpessoreAla", "150"),
                             "Lo spessore dell'ala deve essere minore dell'altezza totale"},
                      Regola{Edit("Muro_inclinazione", "&Geometria", "Geometria", "frmPaliMicropali",
                                  {.tipo = TipoProva::PaliConMuro}, "EdInclinazioneEsterna", "90"),
                             "L'inclinazione del paramento deve essere minore di 90°"},
                      // The stem's outer face at 30°: its base outgrows the plinth.
                      Regola{Edit("Muro_fondazione", "&Geometria", "Geometria", "frmPaliMicropali",
                                  {.tipo = TipoProva::PaliConMuro}, "EdInclinazioneEsterna", "30"),
                             "La larghezza della fondazione non può essere minore della base del paramento"},
                      // A pile of 10 cm under a cover of 3, stirrups of 10 mm and bars of 24.
                      Regola{Edit("Pali_diametro", "&Geometria", "Geometria", "frmPaliMicropali", {}, "EdDiametro",
                                  "10"),
                             "Il copriferro e le staffe non lasciano posto alle armature nel palo"},
                      // A hole of 5 cm round a tube of 88.8 mm.
                      Regola{Edit("Micropali_diametro", "&Geometria", "Geometria", "frmPaliMicropali",
                                  {.tipo = TipoProva::Micropali}, "EdDiametro", "5"),
                             "Il diametro esterno del tubolare deve essere minore del diametro di perforazione"},
                      // 5 cm between two layers of 24 mm bars at a cover of 3.
                      Regola{Edit("Setto_spessore", "&Geometria", "Geometria", "frmSetto", {.tipo = TipoProva::Setto},
                                  "EdSpessore", "0.05"),
                             "Al copriferro dato le armature delle due facce non entrano nello spessore della "
                             "paratia"}),
    [](const ::testing::TestParamInfo<Regola>& info) { return info.param.campo.nome; });

}  // namespace test_InserimentiInCorso
