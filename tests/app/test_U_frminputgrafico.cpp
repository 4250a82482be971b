// The graphic input window on the shared project: its modes and the rules
// that enable its tools, the stepping through conditions and phases, the
// condition dialog, the extents and fonts, the view commands, the pictures
// it gives out, and its screenshots (build/tests/app/input_*.png).

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QWheelEvent>
#include <filesystem>
#include <fstream>
#include <limits>

#include "app/Comandi.h"
#include "app/CompagneGrafica.h"
#include "app/FinestreInput.h"
#include "controls/Zu_runner.h"
#include "drawing/DisegnoTerreno.h"
#include "drawing/EstensioniViste.h"
#include "foundation/Zu_dxf.h"
#include "model/Carico.h"
#include "model/Condizione.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/LogFont.h"
#include "model/Opzioni.h"
#include "model/U_gestionefasi.h"
#include "model/U_stratigrafia.h"
#include "platform/Trecording_canvas.h"
#include "tests/app/InputDiProva.h"

namespace {

using input_prova::Byte;
using input_prova::InputTest;

class FinestraInput : public InputTest {
 protected:
  void SetUp() override {
    InputTest::SetUp();
    AzzeraCompagne();
  }
  void Mouse(QEvent::Type tipo, QPoint p, Qt::MouseButton b, Qt::MouseButtons premuti) {
    QMouseEvent e(tipo, QPointF(p), QPointF(w->Superficie()->mapToGlobal(p)), b, premuti, Qt::NoModifier);
    QApplication::sendEvent(w->Superficie(), &e);
  }
  void Rotella(int delta) {
    const QPointF p(100, 100);
    QWheelEvent e(p, w->Superficie()->mapToGlobal(p), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(w->Superficie(), &e);
  }
  void Foto(const std::string& nome) {
    // The tool bars lay their shown buttons out first.
    QApplication::processEvents();
    kit::Screenshot(*w, nome);
  }
  // The content drawn on a recording canvas, in logical units.
  std::vector<TCanvasCall> Registra() {
    TRecordingCanvas tela;
    ZU_Dxf dc(&tela);
    w->DisegnaInput(dc);
    return tela.Calls();
  }
};

// ---- conditions and phases ---------------------------------------------------------------------------

TEST_F(FinestraInput, OpeningWithOneConditionAppendsFive) {
  progetto = std::make_unique<ParatiaProva>();
  Condizioni.resize(1);
  CondizioniAllocate = 1;
  ApriFinestra();
  EXPECT_EQ(CondizioniAllocate, 6);
  EXPECT_EQ(Condizioni[5].nome, "Condizione 6");
  EXPECT_EQ(w->Panel2->text().toStdString(), "cond. n° 1 - " + Condizioni[0].GetLabel(1, 0));
  EXPECT_EQ(w->ModoInput, MODO_PROFILO);
  EXPECT_EQ(w->Operazione, OP_NESSUNA);
  EXPECT_TRUE(w->btProfilo->isChecked());
  for (QAction* a : {w->btIns, w->btSposta, w->btMod, w->btElimina, w->btAssegnaTerr}) EXPECT_FALSE(a->isChecked());
}

TEST_F(FinestraInput, SteppingThroughConditions) {
  Apri();
  Modo(MODO_CARICHI);
  w->btprec->trigger();
  EXPECT_EQ(w->Condizione, 0);
  w->btsucc->trigger();
  EXPECT_EQ(CondizioniAllocate, 2);
  // Past the last allocated condition: five more.
  w->btsucc->trigger();
  EXPECT_EQ(w->Condizione, 2);
  EXPECT_EQ(CondizioniAllocate, 7);
  EXPECT_EQ(w->Panel2->text().toStdString(), "cond. n° 3 - " + Condizioni[2].GetLabel(1, 0));
  EXPECT_TRUE(main.kinds.empty());
}

TEST_F(FinestraInput, SteppingThroughPhasesWrapsAround) {
  Apri();
  Modo(MODO_FASI);
  ASSERT_EQ(w->Panel2->text(), QStringLiteral("Fase n° 1"));
  w->btprec->trigger();
  EXPECT_EQ(w->Panel2->text(), QStringLiteral("Fase n° 4"));
  EXPECT_EQ(registro.chiamate.back(), "profilo.aggiorna");
  w->btsucc->trigger();
  EXPECT_EQ(w->Panel2->text(), QStringLiteral("Fase n° 1"));
  EXPECT_EQ(registro.Conta("falda.costruisci 3"), 1);
  EXPECT_EQ(registro.Conta("falda.segui 0"), 1);
}

TEST_F(FinestraInput, ModesThatNoLongerApplyGiveWayToTheProfiles) {
  Apri();
  for (std::int32_t modo : {MODO_VINCOLI, MODO_FASI}) {
    Lavoro.tipoProblema = PROBLEMA_VERIFICA;
    w->RefreshModello();
    Modo(modo);
    ASSERT_EQ(w->ModoInput, modo);
    Lavoro.tipoProblema = PROBLEMA_PROGETTO;
    w->RefreshModello();
    EXPECT_EQ(w->ModoInput, MODO_PROFILO);
    EXPECT_TRUE(w->btProfilo->isChecked());
    EXPECT_EQ(w->PnFase->text(), QStringLiteral("Punti profilo"));
  }
}

TEST_F(FinestraInput, EnablingRules) {
  Apri();
  // The project's water table gives the water: no water loads per layer.
  EXPECT_FALSE(w->btFalda->isEnabled());
  EXPECT_FALSE(w->Disegnacarichifalda1->isEnabled());
  Lavoro.falda = 0;
  w->AggiornaAbilitazioni();
  EXPECT_TRUE(w->btFalda->isEnabled());

  struct Caso {
    std::int32_t modo;
    bool ins, mod, sposta, assegna, annulla;
  };
  const Caso casi[] = {
      // "Annulla" in the modes whose edits the undo store keeps: profiles, loads, layers
      {MODO_PROFILO, true, true, true, false, true}, {MODO_CARICHI, true, true, true, false, true},
      {MODO_CARPROF, true, true, true, false, true}, {MODO_VINCOLI, true, true, true, false, false},
      {MODO_STRATI, false, false, true, true, true},  {MODO_FASI, true, false, true, false, false},
  };
  for (const Caso& c : casi) {
    Modo(c.modo);
    EXPECT_EQ(w->btIns->isEnabled(), c.ins) << c.modo;
    EXPECT_EQ(w->btMod->isEnabled(), c.mod) << c.modo;
    EXPECT_EQ(w->btSposta->isEnabled(), c.sposta) << c.modo;
    EXPECT_EQ(w->btAssegnaTerr->isEnabled(), c.assegna) << c.modo;
    EXPECT_EQ(w->Annulla1->isEnabled(), c.annulla) << c.modo;
  }
  // Phase 4 excavates nothing: its profile is not edited.
  w->btprec->trigger();
  for (QAction* a : {w->btIns, w->btSposta, w->btElimina, w->btElenco}) EXPECT_FALSE(a->isEnabled());
  // A tool chosen before edits nothing there.
  w->btsucc->trigger();
  Strumento(OP_ELIMINA);
  w->btprec->trigger();
  const std::vector<std::uint8_t> prima = Byte();
  Clic({-1500, -700});
  EXPECT_TRUE(Byte() == prima);

  // Without their dialogs the load tools are off.
  AzzeraFinestreInput();
  Modo(MODO_CARICHI);
  for (QAction* a : {w->btIns, w->btMod, w->btElenco, w->btnomecond}) EXPECT_FALSE(a->isEnabled());
  EXPECT_TRUE(w->btSposta->isEnabled());
}

TEST_F(FinestraInput, TheConditionDialogTellsOnlyWhatChanged) {
  Apri();
  Modo(MODO_CARICHI);
  const std::string caption = w->Panel2->text().toStdString();
  // Accepted unchanged, cancelled after a change: nothing.
  Accetta();
  w->btnomecond->trigger();
  registro.suCondizione = [](CONDIZIONE& c) { c.tipo = CONDIZIONE_V; };
  Annulla();
  w->btnomecond->trigger();
  EXPECT_EQ(Condizioni[0].tipo, CONDIZIONE_P);
  EXPECT_TRUE(main.kinds.empty());
  EXPECT_TRUE(ui.Messages().empty());

  // A new name: kept and shown; the project is modified, the results stay.
  registro.suCondizione = [](CONDIZIONE& c) { c.nome = "Pesi propri"; };
  Accetta();
  w->btnomecond->trigger();
  EXPECT_EQ(main.kinds, std::vector<int>{MSG_DATACNG});
  EXPECT_NE(w->Panel2->text().toStdString(), caption);

  // A new kind: everything goes, and the combinations want a look.
  main.kinds.clear();
  registro.suCondizione = [](CONDIZIONE& c) { c.tipo = CONDIZIONE_V; };
  Accetta();
  w->btnomecond->trigger();
  EXPECT_EQ(main.kinds, std::vector<int>{kDataChangeAll});
  EXPECT_EQ(Testi(), std::vector<std::string>{"Controllare le combinazioni presenti."});
}

TEST_F(FinestraInput, ListAndWaterButtons) {
  Apri();
  Lavoro.falda = 0;
  const struct {
    std::int32_t modo;
    const char* elenco;
  } casi[] = {{MODO_PROFILO, "profilo.apri"},         {MODO_CARICHI, "carichiParatia.apri"},
              {MODO_CARPROF, "carichiProfilo.apri"},  {MODO_VINCOLI, "vincoli.apri"},
              {MODO_STRATI, "stratigrafia.apri"},     {MODO_FASI, "profilo.apri"}};
  for (const auto& c : casi) {
    Modo(c.modo);
    w->btElenco->trigger();
    EXPECT_EQ(registro.chiamate.back(), c.elenco);
  }
  w->btFalda->trigger();
  EXPECT_EQ(registro.chiamate.back(), "falda.mostra 0");
  // Leaving the mode closes the water loads' window.
  Modo(MODO_STRATI);
  EXPECT_EQ(registro.Conta("falda.chiudi"), int(std::size(casi)) + 1);
  w->DisegnaCarichiFalda1Click();
  EXPECT_EQ(w->DisegnaFalda, 0);
  w->DisegnaCarichiFalda1Click();
  EXPECT_EQ(registro.chiamate.back(), "falda.mostra -1");
}

// ---- extents, fonts, drawing ---------------------------------------------------------------------------

TEST_F(FinestraInput, ExtentsOfTheModesByHand) {
  Apri(OpzioniProva{.risultati = false});
  Dimensioni.altezzaFuoriTerra = 3;
  Dimensioni.infissione = 4;
  Dimensioni.altezzaTotale = 7;
  ProfiloMonte = cPolilinea();
  ProfiloMonte.Append({0, 0});
  ProfiloMonte.Append({10, 0});
  ProfiloValle = cPolilinea();
  ProfiloValle.Append({-10, -3});
  ProfiloValle.Append({0, -3});
  CarichiProfilo.Clear();
  // Fonts never chosen take the size of the extents.
  FontDisegno[FONT_DISEGNO_INPUT] = FONT_DISEGNO();
  w->RefreshModello();
  // The layers reach 19 m below the head, past the wall's 7 m.
  EXPECT_EQ(w->CalcolaEstensione(), (Estensioni{-1100, 1100, -1900 - 50 - 100, 100}));
  // Margin: a tenth of the wall's length each way, once.
  EXPECT_EQ(w->vista.estensioneX, 2200 + 70);
  EXPECT_EQ(w->vista.estensioneY, 2150 + 70);
  // The font: half of 2150 / 50 (integer), made even.
  EXPECT_EQ(FontDisegno[FONT_DISEGNO_INPUT].font[2].lfHeight, AltezzaPunti(22));
  EXPECT_EQ(FontDisegno[FONT_DISEGNO_INPUT].font[0].lfHeight, AltezzaPunti(22));
  // Every mode draws the layers, so every mode holds the lowest whole.
  for (int modo : {MODO_PROFILO, MODO_CARICHI, MODO_CARPROF, MODO_VINCOLI, MODO_STRATI, MODO_FASI}) {
    Modo(modo);
    EXPECT_EQ(w->CalcolaEstensione().ymin, -1900 - 50 - 100) << modo;
  }
}

// A ground load past every range (a damaged or hand-written file) takes
// the extent to the int32 edge, and the margin added to it does not
// overflow; the window fits and draws it.
TEST_F(FinestraInput, AGroundLoadPastEveryRangeSaturatesTheExtent) {
  Apri();
  Lavoro.risultati = 1;
  CarichiProfilo[0].q1 = CarichiProfilo[0].q2 = 1e300;
  w->RefreshModello();
  EXPECT_EQ(w->CalcolaEstensione().ymax, std::numeric_limits<std::int32_t>::max());
  w->AdattaVista();
  EXPECT_FALSE(Registra().empty());
}

TEST_F(FinestraInput, TheWallCarriesTheLoadSnapTicks) {
  Apri();
  auto tacche = [this] {
    int n = 0;
    for (const TCanvasCall& c : Registra())
      n += c.kind == TCanvasCall::Polyline && c.points.size() == 2 && c.points[0].x == -kSpessoreParete &&
           c.points[1].x == -kSpessoreParete - 5 && c.points[0].y == c.points[1].y;
    return n;
  };
  EXPECT_EQ(tacche(), 14);  // every 50 cm down 7 m
  OpzioniQuoteCarichi.snapCarichiAttivo = 0;
  EXPECT_EQ(tacche(), 0);
}

TEST_F(FinestraInput, AGridOfNoStepIsNotDrawnAndThePhaseDrawingPutsTheGroundBack) {
  Apri();
  Griglia.passoX = 0;
  const std::size_t senza = Registra().size();
  Griglia.passoX = 0.25;
  EXPECT_GT(Registra().size(), senza + 50);
  Modo(MODO_FASI);
  const std::vector<std::uint8_t> prima = Byte();
  w->Superficie()->grab();
  EXPECT_TRUE(Byte() == prima);
}

// What a drawing puts on paper, as text: each call's kind, pen colour,
// points and text.
std::string Traccia(const std::vector<TCanvasCall>& chiamate) {
  std::string t;
  for (const TCanvasCall& c : chiamate) {
    t += std::to_string(int(c.kind)) + ' ' + std::to_string(c.pen.color) + ' ' + c.text + ':';
    for (TPoint p : c.points) t += ' ' + std::to_string(p.x) + ',' + std::to_string(p.y);
    t += '\n';
  }
  return t;
}

// A page cell laid out in the phases mode keeps its phase: after the window
// goes on to the next phase the cell draws the phase it was laid out on,
// its excavation and its water loads, as the window drew it, and drawing
// the cell leaves the window's phase and water loads as they were. The
// other side: a change of the cell's phase profile reaches the cell.
TEST_F(FinestraInput, APageCellKeepsItsPhaseAndFollowsTheModel) {
  Apri();
  // The water loads of a phase, told apart by their intensity.
  const auto costruisci = FinestreInput().falda.costruisci;
  FinestreInput().falda.costruisci = [](int fase, double) {
    CarichiFalda.Clear();
    CARICO c;
    c.tipo = CARICO_DISTRIBUITO;
    c.p1 = cPoint2D(0, -1);
    c.p2 = cPoint2D(0, -2);
    c.q1 = c.q2 = 10.0 * (fase + 1);
    CarichiFalda.Add(c);
  };
  const auto cella = [this] {
    TRecordingCanvas tela;
    ZU_Dxf dc(&tela);
    w->DisegnaImpaginato(dc, w->impaginatore.disegni.at(0));
    return Traccia(tela.Calls());
  };
  Modo(MODO_FASI);
  w->btsucc->trigger();
  ASSERT_EQ(w->Fase, 1);
  const std::string seconda = Traccia(Registra());
  w->Impaginadisegno1Click();
  ASSERT_EQ(w->impaginatore.nDisegni(), 1);
  w->btsucc->trigger();
  const std::string terza = Traccia(Registra());
  const std::vector<std::uint8_t> falda = StoredForm(CarichiFalda);
  ASSERT_NE(terza, seconda);
  EXPECT_EQ(cella(), seconda) << "the cell draws the phase it was laid out on";
  EXPECT_EQ(w->Fase, 2);
  EXPECT_EQ(w->ModoInput, MODO_FASI);
  EXPECT_TRUE(StoredForm(CarichiFalda) == falda) << "the window's water loads";
  EXPECT_EQ(Traccia(Registra()), terza) << "the window draws as before";

  cPolilinea& profilo = ProfiliFase.at(1);
  profilo.Get(profilo.Count() - 1).y -= 0.5;
  w->btprec->trigger();
  const std::string cambiata = Traccia(Registra());
  ASSERT_NE(cambiata, seconda);
  w->btsucc->trigger();
  EXPECT_EQ(cella(), cambiata) << "the model's change reaches the cell";
  FinestreInput().falda.costruisci = costruisci;
}

// ---- view commands -----------------------------------------------------------------------------------

TEST_F(FinestraInput, WheelDynamicZoomMiddlePanAndHome) {
  Apri();
  const std::int32_t e = w->vista.estensioneX;
  Rotella(-120);
  EXPECT_EQ(w->vista.estensioneX, std::int32_t(e / 1.1));
  Rotella(120);
  Rotella(120);
  EXPECT_GT(w->vista.estensioneX, e);

  w->ZoomD1->trigger();
  const std::int32_t prima = w->vista.estensioneX;
  Mouse(QEvent::MouseButtonPress, {300, 300}, Qt::LeftButton, Qt::LeftButton);
  Mouse(QEvent::MouseMove, {300, 281}, Qt::NoButton, Qt::LeftButton);
  EXPECT_EQ(w->vista.estensioneX, prima);
  Mouse(QEvent::MouseMove, {300, 280}, Qt::NoButton, Qt::LeftButton);
  EXPECT_EQ(w->vista.estensioneX, std::int32_t(prima / 1.1));
  Mouse(QEvent::MouseButtonRelease, {300, 280}, Qt::LeftButton, Qt::NoButton);

  w->Zoomt->trigger();
  Mouse(QEvent::MouseButtonPress, {300, 300}, Qt::MiddleButton, Qt::MiddleButton);
  Mouse(QEvent::MouseMove, {340, 300}, Qt::NoButton, Qt::MiddleButton);
  EXPECT_GT(w->vista.panX, 0);
  Mouse(QEvent::MouseButtonRelease, {340, 300}, Qt::MiddleButton, Qt::NoButton);
  EXPECT_EQ(w->vista.modoPan, 0);
  QKeyEvent home(QEvent::KeyPress, Qt::Key_Home, Qt::NoModifier);
  QApplication::sendEvent(w, &home);
  EXPECT_EQ(w->vista.panX, 0);
  EXPECT_EQ(w->vista.estensioneX, e);
}

TEST_F(FinestraInput, TheFontDialogRefitsAndForces) {
  Apri();
  InstallaDialogoGrafica(DialogoGrafica::Font, [](RichiestaDialogo& r) {
    EXPECT_EQ(r.vista, std::int32_t(FONT_DISEGNO_INPUT) + MODO_STRATI);
    FontDisegno[std::size_t(r.vista)].font[2].lfHeight = -40;
    r.reset = 1;
    r.applica();
    return mrOk;
  });
  Modo(MODO_STRATI);
  ASSERT_TRUE(w->btchar->isEnabled());
  w->btchar->trigger();
  // Forced: back to the size of the extents.
  EXPECT_EQ(FontDisegno[FONT_DISEGNO_INPUT + MODO_STRATI].font[2].lfHeight,
            FontDisegno[FONT_DISEGNO_INPUT + MODO_STRATI].font[0].lfHeight);
  EXPECT_EQ(w->font1.height, FontDaLogFont(FontDisegno[FONT_DISEGNO_INPUT + MODO_STRATI].font[2], 0).height);
}

// ---- pictures ---------------------------------------------------------------------------------------------

TEST_F(FinestraInput, ExportCopyAndReportPictures) {
  Apri();
  TempFolder cartella;
  const std::string imp = cartella / "disegno.IMP";
  const std::string jpg = cartella / "disegno.jpeg";
  ui.QueueFileName(imp);
  w->btDxf->trigger();
  ui.QueueFileName(jpg);
  w->btDxf->trigger();
  auto testa = [](const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    unsigned char b[4] = {};
    f.read(reinterpret_cast<char*>(b), 4);
    return std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 | std::uint32_t(b[3]) << 24;
  };
  EXPECT_EQ(testa(imp), 0x9AC6CDD7u);  // a placeable metafile
  EXPECT_EQ(testa(jpg) & 0xFFFFFFu, 0xFFD8FFu);
  EXPECT_EQ(OutputMode, 0);

  // The report's picture, then a copy: each drawn afresh.
  std::vector<std::uint8_t> jpeg;
  int larghezza = 0, altezza = 0;
  ASSERT_TRUE(w->VistaInJpeg(jpeg, larghezza, altezza));
  EXPECT_EQ(larghezza, w->Superficie()->width());
  EXPECT_EQ(altezza, w->Superficie()->height());
  w->Copiaimmagine1->trigger();
  EXPECT_TRUE(ui.ClipboardContent().image.has_value());
  ui.FailClipboard(true);
  QKeyEvent copia(QEvent::KeyPress, Qt::Key_Insert, Qt::ControlModifier);
  QApplication::sendEvent(w, &copia);
  EXPECT_EQ(Testi(), std::vector<std::string>{"Copiatura negli Appunti fallita!"});
}

TEST_F(FinestraInput, PageLayoutPreviewAndTheReportsView) {
  Apri();
  Modo(MODO_CARICHI);
  w->btsucc->trigger();
  w->impaginatore.modoInserimento = 2;
  // The preview lays the drawing out first when the layout is empty.
  w->NumeroVista = 5;
  w->ToolButton2->trigger();
  ASSERT_EQ(w->impaginatore.nDisegni(), 1);
  EXPECT_EQ(w->impaginatore.disegni[0].vista, MODO_CARICHI);
  EXPECT_EQ(w->impaginatore.disegni[0].passo, 1);
  EXPECT_EQ(w->impaginatore.disegni[0].cornice.Left, w->vista.modello.xmin);
  EXPECT_EQ(w->impaginatore.disegni[0].cornice.Top, w->vista.modello.ymax);
  EXPECT_EQ(w->NumeroVista, 5);
  w->Impaginadisegno1->trigger();
  EXPECT_EQ(Testi(), std::vector<std::string>{"Disegno già inserito"});
  EXPECT_EQ(w->impaginatore.nDisegni(), 1);

  std::int32_t vista = 0, condizione = 0;
  w->ImpostaVista(3, -1);
  w->LeggiVista(vista, condizione);
  EXPECT_EQ(vista, 3);
  EXPECT_EQ(condizione, 1);
  w->ImpostaVista(3, 0);
  w->LeggiVista(vista, condizione);
  EXPECT_EQ(condizione, 0);
}

// Both kinds of grid obey one cap on their crossings: drawn over the shared
// project, left out entirely once a profile point 100 km out stretches the
// view (800 000 dotted lines otherwise).
TEST_F(FinestraInput, EveryKindOfGridLeavesOutAGridTooDenseToSee) {
  Apri();
  auto tratti = [&] {
    int n = 0;
    for (const TCanvasCall& c : Registra()) {
      const bool linea = c.kind == TCanvasCall::Polyline && c.pen.style == psDot && c.pen.color == Griglia.coloreGriglia;
      const bool punto = c.kind == TCanvasCall::Ellipse && c.brush.color == Griglia.coloreGriglia;
      n += linea || punto;
    }
    return n;
  };
  const int linee = tratti();
  EXPECT_GT(linee, 20);
  Griglia.tipoGriglia = 1;
  EXPECT_GT(tratti(), 20);
  ProfiloMonte.Add({100000, 1.5});
  w->AdattaVista();
  EXPECT_EQ(tratti(), 0) << "points";
  Griglia.tipoGriglia = 0;
  EXPECT_EQ(tratti(), 0) << "lines";
}

TEST_F(FinestraInput, Screenshots) {
  Apri(OpzioniProva{}, QSize(1100, 760));
  Lavoro.falda = 0;
  Superfici[1].FaldaMonte = Superfici[1].FaldaValle = 1;
  const char* nomi[NUMERO_MODI] = {"input_modo0", "input_modo1", "input_modo2",
                                   "input_modo3", "input_modo4", "input_modo5"};
  for (std::int32_t modo = 0; modo < NUMERO_MODI; ++modo) {
    Modo(modo);
    if (modo == MODO_CARICHI) w->btsucc->trigger();
    Foto(nomi[modo]);
  }
  Modo(MODO_PROFILO);
  Griglia.tipoGriglia = 1;
  Griglia.coloreGriglia = RGB(90, 90, 90);
  w->Ridisegna();
  Foto("input_griglia_punti");
  Griglia = GRIGLIA();

  // Mid-drag: the vertex at its old place erased, at its new one drawn.
  Strumento(OP_SPOSTA);
  w->Ridisegna();
  w->Superficie()->grab();
  Premi({1200, 150});
  Muovi({1000, 400});
  Muovi({900, 550});
  Foto("input_trascinamento");
  Rilascia({900, 550});
}

}  // namespace
