// The graphics window's views, their enabling, their extents and fonts, and
// its steps, driven headless on the shared wall project with recording
// stand-ins for its companion windows.

#include <QAction>
#include <algorithm>
#include <QToolButton>

#include "app/Comandi.h"
#include "drawing/DisegnaCerchioCritico.h"
#include "drawing/QorDisegnaRisultati.h"
#include "drawing/VistaGrafica.h"
#include "foundation/Zu_dxf.h"
#include "model/Combinazione.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/RisultatiMemorizzati.h"
#include "model/RisultatiPassi.h"
#include "model/Sisma.h"
#include "platform/Trecording_canvas.h"
#include "platform/qt/TQtFont.h"
#include "tests/app/GraficaDiProva.h"

namespace test_U_frmgrafica {

using namespace grafica_prova;

// Drives one graphics window and reads back what the user would see: the step counter and the
// title. Commands that open a companion or a dialog depend on its being registered, so a test
// calls `InstallaTutte` when it needs those commands enabled or wants to watch the companions
// react.
class Grafica : public GraficaTest {
 protected:
  std::string Contatore() const { return w->PC->text().toStdString(); }
  std::string Titolo() const { return w->windowTitle().toStdString(); }
  // The companions every step change talks to.
  void InstallaTutte() {
    registro.Installa({Compagna::DettaglioProfilo, Compagna::DettagliComb, Compagna::VisValue,
                       Compagna::VisVerifiche, Compagna::Impegno, Compagna::GrigliaValori, Compagna::ElencoFerri,
                       Compagna::RisVerSez, Compagna::RisVerSezMuro, Compagna::RisStrisce,
                       Compagna::RisultatiVerifica, Compagna::RisultatiProgetto, Compagna::ElencoElementi,
                       Compagna::Filtro, Compagna::VerticiFerro});
  }
};

// ---- enabling ----------------------------------------------------------------------------

TEST_F(Grafica, WithoutResultsOnlyTheModelViewsAndTheirCommandsAreEnabled) {
  // `btQuote` is expected to be enabled further down, and the last case of the next test shows it
  // off when no dialogs are registered. Registering them here leaves the missing results as the
  // thing under test.
  registro.InstallaDialoghi({DialogoGrafica::QuoteCarichi, DialogoGrafica::ColoriDiagrammi});
  InstallaTutte();
  TfrmGrafica& g = Apri({.risultati = false});
  EXPECT_EQ(g.vista.Vista, VISTA_PROFILO);
  EXPECT_EQ(Titolo(), "Visualizzazione profilo");
  EXPECT_EQ(Contatore(), "");
  for (const char* nome : {"btSoll", "btPress", "btForze", "btSpinte", "btCunei", "btDeformata", "btStab",
                           "btArmPalo", "btSupTira", "btGriglia", "btDettagliProf", "btprec", "btsucc", "btdettagli",
                           "btinv", "btSismaV", "btOpz"})
    EXPECT_FALSE(Attivo(nome)) << nome;
  EXPECT_FALSE(g.PC->isEnabled());
  for (const char* nome : {"btProfilo", "btSezione", "btPianta", "btQuote", "btZoom", "btPan", "btColor", "btDxf"})
    EXPECT_TRUE(Attivo(nome)) << nome;
}

TEST_F(Grafica, CommandsFollowViewAndStepsAndNeedTheirWindows) {
  // One row of the table: a view, a number of steps and whether the other windows are registered.
  // `attesi` lists just the commands worth checking in that row, so a command left out is not
  // tested there rather than expected to be off.
  struct Caso {
    const char* nome;
    int passi;
    IdVista vista;
    bool installate;  // the companions and dialogs exist
    std::vector<std::pair<const char*, bool>> attesi;
  };
  const std::vector<Caso> casi = {
      {"profilo", 4, VISTA_PROFILO, true,
       {{"btprec", true}, {"btinv", true}, {"btdettagli", true}, {"btGriglia", false}, {"btOpz", false},
        {"btQuote", true}, {"btDettagliProf", false}}},
      {"sezione", 4, VISTA_SEZIONE, true,
       {{"btprec", false}, {"btinv", false}, {"btdettagli", false}, {"btQuote", true}}},
      {"pianta", 4, VISTA_PIANTA, true, {{"btsucc", false}, {"btQuote", true}}},
      {"sollecitazioni", 4, VISTA_SOLLECITAZIONI, true,
       {{"btGriglia", true}, {"btDettagliProf", true}, {"btOpz", true}, {"btQuote", true}, {"btinv", true}}},
      {"forze", 4, VISTA_FORZE, true,
       {{"btinv", false}, {"btprec", true}, {"btGriglia", false}, {"btQuote", false}}},
      {"spinte", 4, VISTA_SPINTE, true, {{"btOpz", true}, {"btQuote", false}, {"btGriglia", true}}},
      {"stabilita", 4, VISTA_STABILITA, true,
       {{"btGriglia", true}, {"btDettagliProf", true}, {"btQuote", false}}},
      {"mesh", 4, VISTA_MESH, true, {{"btGriglia", true}, {"btDettagliProf", false}}},
      {"molle", 4, VISTA_MOLLE, true, {{"btGriglia", true}, {"btDettagliProf", true}}},
      {"un passo", 1, VISTA_SOLLECITAZIONI, true,
       {{"btprec", false}, {"btinv", false}, {"btdettagli", false}, {"btGriglia", true}}},
      {"senza finestre", 4, VISTA_SOLLECITAZIONI, false,
       {{"btGriglia", false}, {"btDettagliProf", false}, {"btOpz", false}, {"btQuote", false},
        {"btdettagli", false}, {"btChar", false}, {"btprec", true}}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    // Registrations would otherwise carry over from the previous row, and the last row needs none
    // to be left.
    AzzeraCompagne();
    if (c.installate) {
      InstallaTutte();
      registro.InstallaDialoghi({DialogoGrafica::ColoriDiagrammi, DialogoGrafica::OpzioniVista,
                                 DialogoGrafica::QuoteCarichi, DialogoGrafica::OpzioniQuote,
                                 DialogoGrafica::ScalaDiagrammi, DialogoGrafica::Font});
    }
    TfrmGrafica& g = Apri({.passi = c.passi});
    g.ImpostaVista(c.vista, 0, 0);
    // The state of the commands depends on both the view and the steps, so it is refreshed after
    // the view is set and before anything is read.
    g.AggiornaStatoComandi();
    for (const auto& [nome, atteso] : c.attesi) EXPECT_EQ(Attivo(nome), atteso) << nome;
    // The counter opens the step picker, so it follows the same rule as the previous-step button:
    // off with a single step and in the section and plan views.
    EXPECT_EQ(g.PC->isEnabled(), Attivo("btprec"));
    // Each row opens a window of its own; the pointer is cleared along with it so that nothing
    // holds on to the deleted one.
    delete w;
    w = nullptr;
  }
}

TEST_F(Grafica, ResultViewsNeedWhatTheyShow) {
  TfrmGrafica& g = Apri();
  EXPECT_TRUE(Attivo("btDeformata"));
  EXPECT_TRUE(Attivo("btSupTira")) << "two anchor rows";
  Lavoro.tipoProblema = PROBLEMA_PROGETTO;
  g.AggiornaStatoComandi();
  EXPECT_FALSE(Attivo("btDeformata")) << "a design has no displacements";
  // The vertical seismic action of the stability check.
  Lavoro.tipoProblema = PROBLEMA_VERIFICA;
  // From here `btSismaV` depends on the step being seismic and on `RapportoVH` not being zero. The
  // test changes one at a time: first the step, with the ratio at 0.5, then the ratio, with the
  // step left on the seismic one.
  Lavoro.normativa = NORMATIVA_DM88_SL;
  OpzioniSisma[1].VerticaleSoloStabilita = 1;
  OpzioniSisma[1].RapportoVH = 0.5;
  g.btStab->trigger();
  EXPECT_FALSE(Attivo("btSismaV")) << "step 0 is not seismic";
  g.PCClick();  // no answer: the default, the step it is on
  // The picker counts from 1, so the index of the seismic step is raised by one to land on it.
  ui.QueueInput(std::to_string(paratia_prova::kPassoSismico + 1));
  g.PCClick();
  ASSERT_EQ(g.Passo, paratia_prova::kPassoSismico);
  g.AggiornaStatoComandi();
  EXPECT_TRUE(Attivo("btSismaV"));
  OpzioniSisma[1].RapportoVH = 0;
  g.AggiornaStatoComandi();
  EXPECT_FALSE(Attivo("btSismaV"));
}

// ---- view commands ---------------------------------------------------------------------------

TEST_F(Grafica, SecondClicksToggleSpringsAndMeshAndCycleTheStressDiagrams) {
  TfrmGrafica& g = Apri();
  // The first click enters the view and the following ones alternate between its two forms. The
  // button must stay checked in both, because the springs have no button of their own here.
  g.btPress->trigger();
  EXPECT_EQ(g.vista.Vista, VISTA_PRESSIONI);
  g.btPress->trigger();
  EXPECT_EQ(g.vista.Vista, VISTA_MOLLE);
  EXPECT_TRUE(g.btPress->isChecked());
  g.btPress->trigger();
  EXPECT_EQ(g.vista.Vista, VISTA_PRESSIONI);

  g.btDeformata->trigger();
  EXPECT_EQ(g.vista.Vista, VISTA_DEFORMATA);
  EXPECT_EQ(Titolo(), "Visualizzazione deformata");
  g.btDeformata->trigger();
  EXPECT_EQ(g.vista.Vista, VISTA_MESH);
  // The mesh keeps the title of the deformed shape, so only `vista.Vista` tells the two forms
  // apart.
  EXPECT_EQ(Titolo(), "Visualizzazione deformata");
  g.btDeformata->trigger();
  EXPECT_EQ(g.vista.Vista, VISTA_DEFORMATA);

  g.btSoll->trigger();
  ASSERT_NE(g.risultati, nullptr);
  EXPECT_EQ(g.risultati->Sollecitazione, TUTTE_SOLLECITAZIONI);
  const std::string tutte = Titolo();
  EXPECT_EQ(tutte, "Visualizzazione sollecitazioni  - Fase 1 (Hscavo=2.00 m)  [A1-M1]");
  // The order matches the values 0, 1 and 2 of `Sollecitazione`. Starting from all the diagrams,
  // three clicks go through the single ones and a fourth returns to all. Only the title for all of
  // them names the phase, the excavation depth and the combination type.
  const char* attesi[] = {"Visualizzazione Momento", "Visualizzazione Taglio", "Visualizzazione Sforzo Normale"};
  for (int k = 0; k < 3; ++k) {
    g.btSoll->trigger();
    EXPECT_EQ(g.risultati->Sollecitazione, k);
    EXPECT_EQ(Titolo(), attesi[k]);
  }
  g.btSoll->trigger();
  EXPECT_EQ(g.risultati->Sollecitazione, TUTTE_SOLLECITAZIONI);
  EXPECT_EQ(Titolo(), tutte);
}

TEST_F(Grafica, AViewCommandClosesTheViewBoundWindowsButTheAnchorViewKeepsThem) {
  InstallaTutte();
  TfrmGrafica& g = Apri();
  for (Compagna c : {Compagna::DettagliComb, Compagna::GrigliaValori, Compagna::RisStrisce})
    ApriCompagna(c, {});
  // Entering the anchor view must leave the grid open, while the stress view that follows closes
  // it with the other two. The order lets one set of opened windows serve both checks.
  g.btSupTira->trigger();
  EXPECT_TRUE(registro.Aperta(Compagna::GrigliaValori));
  g.btSoll->trigger();
  for (Compagna c : {Compagna::DettagliComb, Compagna::GrigliaValori, Compagna::RisStrisce})
    EXPECT_FALSE(registro.Aperta(c)) << int(c);
}

TEST_F(Grafica, TheStabilityViewWithoutACircleSaysWhy) {
  TfrmGrafica& g = Apri();
  // Draws the current view on a recording canvas and returns its texts in drawing order, so a
  // message can be checked without reading pixels.
  auto testi = [&] {
    TRecordingCanvas tela;
    ZU_Dxf dxf(&tela);
    g.DisegnaVista(dxf);
    std::vector<std::string> t;
    for (const TCanvasCall& c : tela.Calls())
      if (c.kind == TCanvasCall::Text) t.push_back(c.text);
    return t;
  };
  auto contiene = [](const std::vector<std::string>& t, const std::string& s) {
    return std::find(t.begin(), t.end(), s) != t.end();
  };
  // No step of the phases is checked under NTC 2018: all A1-M1.
  for (PASSO_ANALISI& p : PassiAnalisi) p.Tipo = COMBINAZIONE_A1M1;
  g.btStab->trigger();
  // Without a checked step no circle drawing is made, and the view falls back to a message saying
  // why.
  ASSERT_EQ(g.cerchio, nullptr);
  EXPECT_TRUE(contiene(testi(), "Verifica di stabilità non effettuata (non ci sono combinazione di tipo A2M2)."));
  // The flag is cleared without entering the view again: the message is chosen at each drawing, so
  // the next one already gives the other reason.
  Lavoro.risultatiStabilita = 0;
  EXPECT_TRUE(contiene(testi(), "Verifica di stabilità non presente)."));
}

TEST_F(Grafica, TheMeshOfCombinationResultsIsAlwaysTheFirst) {
  TfrmGrafica& g = Apri({.combinazioni = true});
  CostruisciMeshParatia();
  // A node more in the second step's mesh tells them apart.
  NodiPassi[1].Add(cPoint2D(0, 2000));
  // Counts the ellipses, one for each node drawn. View and step are passed by pointer and take the
  // place of the window's own for this drawing, so the window itself never leaves the view it
  // opened with.
  auto nodi = [&](std::int32_t passo) {
    TRecordingCanvas tela;
    ZU_Dxf dxf(&tela);
    const std::int32_t vista = VISTA_MESH;
    g.DisegnaVista(dxf, &vista, &passo);
    int n = 0;
    for (const TCanvasCall& c : tela.Calls()) n += c.kind == TCanvasCall::Ellipse;
    return n;
  };
  EXPECT_EQ(nodi(0), NodiPassi[0].Count());
  EXPECT_EQ(nodi(1), NodiPassi[0].Count());
  // Only the kind of analysis changes and the meshes are not rebuilt. The same request for step 1
  // now draws that step's own mesh, with the node added above.
  RisultatiAnalisi.TipoAnalisi = ANALISI_FASI;
  EXPECT_EQ(nodi(1), NodiPassi[1].Count()) << "by phases, the step's own";
}

TEST_F(Grafica, AnElementNamingANodeThatDoesNotExistIsLeftOut) {
  TfrmGrafica& g = Apri();
  CostruisciMeshParatia();
  // The two bad elements cover both ends of the range: `rotto` starts at a valid node and ends far
  // past the last one, `fuori` starts at a negative index. Each must be skipped before its nodes
  // are looked up, which leaves the 24 rectangles of the wall.
  ELEMENTO rotto;
  rotto.nodoI = 2;
  rotto.nodoJ = 9999;
  rotto.tipo = 0;
  ModelloPassi[0].Add(rotto);
  ELEMENTO fuori;
  fuori.nodoI = -4;
  fuori.tipo = 4;
  ModelloPassi[0].Add(fuori);
  TRecordingCanvas tela;
  ZU_Dxf dxf(&tela);
  g.DisegnaMesh(dxf);
  int rettangoli = 0;
  for (const TCanvasCall& c : tela.Calls()) rettangoli += c.kind == TCanvasCall::Rectangle;
  EXPECT_EQ(rettangoli, 24) << "the wall's own elements only";
  // With the list empty even step 0 lies past its end, so the drawing has to check the step before
  // it reads the mesh.
  ModelloPassi.clear();
  TRecordingCanvas vuota;
  ZU_Dxf vuoto(&vuota);
  g.DisegnaMesh(vuoto);
  EXPECT_TRUE(vuota.Calls().empty()) << "a step without a mesh draws nothing";
}

// ---- extents and fonts -----------------------------------------------------------------------

// Records the view as the window maps it, with the cell of every text as
// the screen's fonts measure it, in the drawing area's pixels.
class TelaCelle : public TRecordingCanvas {
 public:
  // The window's own text metrics are passed in, so the measured cells match what the screen would
  // show.
  TelaCelle() : TRecordingCanvas({}, QtTextMetrics) {}
  std::vector<std::pair<std::string, QRectF>> celle;

 protected:
  // The base class records the call first, so `Calls()` still holds every text and `celle` adds
  // its box. Turned text has turned corners; the minimum and maximum over them give an upright
  // rectangle that encloses the cell whatever its angle.
  void DrawText(TPoint riferimento, std::string_view testo) override {
    TRecordingCanvas::DrawText(riferimento, testo);
    const auto c = TextCellCorners(riferimento, MeasureText(testo));
    double x0 = c[0][0], x1 = x0, y0 = c[0][1], y1 = y0;
    for (const auto& [x, y] : c) {
      x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
    celle.emplace_back(std::string(testo), QRectF(QPointF(x0, y0), QPointF(x1, y1)));
  }
};

// The texts of the window's view that reach past its drawing area.
std::vector<std::string> TestiTagliati(TfrmGrafica& g) {
  TelaCelle tela;
  const QSize area = g.Superficie()->size();
  // The mapping has to be in place before the drawing, because each cell is computed while its
  // text is being drawn.
  ImpostaMappatura(tela.Mapping(), g.vista, area.width(), area.height());
  ZU_Dxf dxf(&tela);
  g.DisegnaVista(dxf);
  std::vector<std::string> fuori;
  // The comparisons are strict, so a cell that just touches an edge counts as inside. The
  // offending texts are returned rather than a count, so a failed test names them.
  for (const auto& [testo, cella] : tela.celle)
    if (cella.left() < 0 || cella.top() < 0 || cella.right() > area.width() || cella.bottom() > area.height())
      fuori.push_back(testo);
  return fuori;
}

TEST_F(Grafica, TheViewIsFittedWithItsMarginAndFontsOfItsSize) {
  TfrmGrafica& g = Apri({.risultati = false}, QSize(1000, 700));
  // The profile view without results: -1600 .. 2650 by -1950 .. 200, margin 180;
  // the soil labels beside the layers widen the fit.
  EXPECT_EQ(g.vista.modello, (Estensioni{-1600, 2650, -1950, 200}));
  // 4250 is the width from -1600 to 2650 and 2150, on the next line, the height from -1950 to 200.
  // The width must exceed its sum with the margin, because the soil labels need room too; the
  // height may equal it.
  EXPECT_GT(g.vista.estensioneX, 4250 + 180);
  EXPECT_GE(g.vista.estensioneY, 2150 + 180);
  EXPECT_EQ(TestiTagliati(g), std::vector<std::string>{});
  // The middle of the fitted extents at the middle of the drawing area.
  const QSize area = g.Superficie()->size();
  // One pixel of tolerance absorbs the rounding from model units to the pixel grid.
  const QPoint centro = g.Superficie()->ADispositivo({(g.vista.xMin + g.vista.xMax) / 2, (g.vista.yMin + g.vista.yMax) / 2});
  EXPECT_NEAR(centro.x(), area.width() / 2, 1);
  EXPECT_NEAR(centro.y(), area.height() / 2, 1);
  // The fonts come from the model extents: 2150 / 50 x 0.5 = 21.5: 22
  // points, 29 pixels, in every font of the row.
  for (int k = 0; k < 4; ++k) EXPECT_EQ(FontDisegno[0].font[std::size_t(k)].lfHeight, -29) << k;
  EXPECT_EQ(g.vista.font[0].height, -29);
  EXPECT_EQ(g.vista.font[0].name, "Times New Roman");
  // The section view: 300 units across: the smallest size, 8 points.
  g.btSezione->trigger();
  // The smallest size by the same conversion: 8 x 96 / 72 = 10.67, rounded to 11.
  EXPECT_EQ(FontDisegno[1].font[0].lfHeight, -11);
  EXPECT_EQ(g.vista.margineX, 180) << "the same margin in every view";
}

TEST_F(Grafica, NoTextOfAViewIsCutAtTheEdgeOfTheDrawingArea) {
  TfrmGrafica& g = Apri({.passi = 3}, QSize(1000, 700));
  const std::pair<const char*, QAction*> viste[] = {
      {"profile", g.btProfilo}, {"section", g.btSezione}, {"plan", g.btPianta}, {"diagrams", g.btSoll},
      {"pressures", g.btPress}, {"forces", g.btForze},    {"thrusts", g.btSpinte}, {"wedges", g.btCunei}};
  // All the views go through the same window one after the other, so each is also fitted after a
  // view with quite different extents.
  for (const auto& [nome, bottone] : viste) {
    bottone->trigger();
    EXPECT_EQ(TestiTagliati(g), std::vector<std::string>{}) << nome;
  }
}

// The pairs of texts of the window's view whose cells overlap by more than a
// pixel each way.
std::vector<std::string> TestiSovrapposti(TfrmGrafica& g) {
  TelaCelle tela;
  const QSize area = g.Superficie()->size();
  ImpostaMappatura(tela.Mapping(), g.vista, area.width(), area.height());
  ZU_Dxf dxf(&tela);
  g.DisegnaVista(dxf);
  std::vector<std::string> coppie;
  // Starting `j` after `i` compares each pair once and never a text with itself.
  for (std::size_t i = 0; i < tela.celle.size(); ++i)
    for (std::size_t j = i + 1; j < tela.celle.size(); ++j) {
      // Cells that lie apart give an empty rectangle, which fails the size test below. The
      // one-pixel allowance keeps neighbours that merely touch after rounding from being reported.
      const QRectF comune = tela.celle[i].second.intersected(tela.celle[j].second);
      if (comune.width() > 1 && comune.height() > 1)
        coppie.push_back(tela.celle[i].first + " / " + tela.celle[j].first);
    }
  return coppie;
}

TEST_F(Grafica, TheDimensionTextsOfThePlanDoNotOverlap) {
  TfrmGrafica& g = Apri({}, QSize(1200, 800));
  g.btPianta->trigger();
  EXPECT_EQ(TestiSovrapposti(g), std::vector<std::string>{});
}

TEST_F(Grafica, TheDiagramLabelsStandApartAboveTheCurvesAndEachLevelIsWrittenOnce) {
  TfrmGrafica& g = Apri({.passi = 3}, QSize(1200, 800));
  g.btSoll->trigger();
  EXPECT_EQ(TestiSovrapposti(g), std::vector<std::string>{});
  TelaCelle tela;
  const QSize area = g.Superficie()->size();
  ImpostaMappatura(tela.Mapping(), g.vista, area.width(), area.height());
  ZU_Dxf dxf(&tela);
  g.DisegnaVista(dxf);
  // The shear's largest lies at the head and the axial force's at the toe:
  // the levels on the left of each frame give their depths.
  int testa = 0, piede = 0;
  // Three diagrams stand side by side, so each of the two depths must be written three times: a
  // lower count means a missing level, a higher one a level written twice.
  for (const auto& [testo, cella] : tela.celle) testa += testo == "0.00", piede += testo == "12.00";
  EXPECT_EQ(testa, 3);
  EXPECT_EQ(piede, 3);
  // The turned values of the extremes stand above the frames' top.
  const int cima = g.Superficie()->ADispositivo({0, 0}).y();
  int valori = 0;
  // The angle is in tenths of a degree, so -900 selects the texts turned by a right angle, which
  // are the values of the extremes. Their cells are then looked up by their wording.
  for (const TCanvasCall& c : tela.Calls())
    if (c.kind == TCanvasCall::Text && c.font.escapement == -900) {
      const auto it = std::find_if(tela.celle.begin(), tela.celle.end(), [&](const auto& t) { return t.first == c.text; });
      ASSERT_NE(it, tela.celle.end());
      EXPECT_LE(it->second.bottom(), cima) << c.text;
      ++valori;
    }
  // Two values for the moment, two for the shear and one for the axial force make five.
  EXPECT_EQ(valori, 5) << "moment and shear both ways, the axial force's largest";
  // The envelope's values stand above the frames too, clear of the titles.
  g.btinv->trigger();
  ASSERT_EQ(g.Inviluppo, 1);
  EXPECT_EQ(TestiSovrapposti(g), std::vector<std::string>{});
}

TEST_F(Grafica, TheReinforcementViewsTextsDoNotOverlap) {
  TfrmGrafica& g = Apri({}, QSize(1200, 800));
  g.btArmPalo->trigger();
  EXPECT_EQ(TestiSovrapposti(g), std::vector<std::string>{});
}

TEST_F(Grafica, WithAutoFitOffAViewKeepsTheZoomAndSwitchingItOnFitsAtOnce) {
  TfrmGrafica& g = Apri();
  // Zooming while the automatic fit is still on gives an extent that no fit would produce. After
  // the fit is switched off, finding that same number in the plan view proves the view change left
  // it alone.
  g.Zoomp->trigger();
  const std::int32_t ingrandita = g.vista.estensioneX;
  g.Zoomottimale1->trigger();
  ASSERT_EQ(g.vista.autoFit, 0);
  g.btPianta->trigger();
  EXPECT_EQ(g.vista.estensioneX, ingrandita);
  g.Zoomottimale1->trigger();
  EXPECT_EQ(g.vista.autoFit, 1);
  const std::int32_t adattata = g.vista.estensioneX;
  // The plan runs from -100 to 2000, which is 2100 units, and the margin adds 180; the dimension
  // texts can only increase that.
  EXPECT_GE(adattata, 2100 + 180) << "the plan fitted: -100 .. 2000, its dimension texts and the margin";
  // Fitting again must change nothing, so the result does not depend on the extent it starts from.
  g.ImpostaEstensioni();
  EXPECT_EQ(g.vista.estensioneX, adattata);
}

// The stress diagrams' boxes and the wall's place in the reinforcement view
// are laid out by their first drawing, and their extents read them: the
// first fit of a view is the one every later fit finds, so the drawing does
// not jump sideways at the first step change.
TEST_F(Grafica, AViewFitsTheFirstTimeAsItDoesAfterAStepChange) {
  TfrmGrafica& g = Apri();
  for (QAction* vista : {g.btSoll, g.btArmPalo, g.btPress, g.btProfilo}) {
    SCOPED_TRACE(vista->objectName().toStdString());
    vista->trigger();
    // The extents and the picture are both kept from the first visit. One step forward and one
    // back return to the same step, so any difference comes from the layout and not from other
    // results. The picture also catches a shift that leaves the extents equal.
    const Estensioni prima = g.vista.modello;
    const QImage schermo = Schermo();
    g.btsuccClick();
    g.btprecClick();
    EXPECT_EQ(g.vista.modello, prima);
    EXPECT_EQ(Schermo(), schermo);
  }
}

// ---- steps -------------------------------------------------------------------------------------

TEST_F(Grafica, StepsWrapBothWaysAndLeaveTheEnvelope) {
  TfrmGrafica& g = Apri({.passi = 3});
  g.btSoll->trigger();
  EXPECT_EQ(Contatore(), "Fase 1 / 3 * A1-M1");
  // Going back from step 0 of three wraps to index 2, shown as phase 3 / 3, and going forward from
  // there returns to 0.
  g.btprecClick();
  EXPECT_EQ(g.Passo, 2);
  EXPECT_EQ(Contatore(), "Fase 3 / 3 * A1-M1");
  g.btsuccClick();
  EXPECT_EQ(g.Passo, 0);
  g.btinvClick();
  // The envelope is the pair of `Passo` -1 and a nonzero `Inviluppo`; the two must change
  // together. Leaving it forwards gives the first step and leaving it backwards the last, as if it
  // stood between the two ends.
  EXPECT_EQ(g.Passo, -1);
  EXPECT_EQ(g.Inviluppo, 1);
  EXPECT_EQ(Contatore(), "Inviluppo");
  EXPECT_EQ(Titolo(), "Visualizzazione sollecitazioni  - Inviluppo (3 fasi di scavo)");
  EXPECT_EQ(g.risultati->Passo, PASSO_INVILUPPO);
  g.btsuccClick();
  EXPECT_EQ(g.Passo, 0);
  EXPECT_EQ(g.Inviluppo, 0);
  EXPECT_FALSE(g.btinv->isChecked());
  g.btinvClick();
  g.btprecClick();
  EXPECT_EQ(g.Passo, 2);
  EXPECT_EQ(g.risultati->Passo, 2);
  // Two clicks: the envelope, then the first step.
  g.btinvClick();
  g.btinvClick();
  EXPECT_EQ(g.Passo, 0);
  EXPECT_EQ(g.Inviluppo, 0);
  // The section and the plan ignore the steps.
  g.btSezione->trigger();
  g.btsuccClick();
  g.btinvClick();
  EXPECT_EQ(g.Passo, 0);
  EXPECT_EQ(g.Inviluppo, 0);
}

TEST_F(Grafica, CombinationsCountWithCombAfterAResetAndCombDotAfterAStep) {
  TfrmGrafica& g = Apri({.combinazioni = true});
  const std::string tipo = PassiAnalisi[0].GetTipoSigla();
  EXPECT_EQ(Contatore(), "Comb 1 / 2 * " + tipo);
  g.btsuccClick();
  EXPECT_EQ(Contatore(), "Comb. 2 / 2 * " + PassiAnalisi[1].GetTipoSigla());
  // Entering the forces view leaves the dotted form that the step change wrote, whereas the
  // profile below goes back to the one without the dot.
  g.btForze->trigger();
  EXPECT_EQ(Contatore(), "Comb. 2 / 2 * " + PassiAnalisi[1].GetTipoSigla());
  g.btProfilo->trigger();
  EXPECT_EQ(Contatore(), "Comb 2 / 2 * " + PassiAnalisi[1].GetTipoSigla());
  g.Azzera(0);
  EXPECT_EQ(Contatore(), "Comb 1 / 2 * " + tipo);
  g.btSoll->trigger();
  EXPECT_EQ(Titolo(), "Visualizzazione sollecitazioni  - combinazione 1  [" + tipo + "]");
}

TEST_F(Grafica, ThePickerTakesOneBasedNumbersClampedAndRefusesText) {
  InstallaTutte();
  TfrmGrafica& g = Apri();
  g.btSoll->trigger();
  struct Caso {
    const char* risposta;
    std::int32_t passo;
  };
  // With four steps the answers become indices by subtracting one and then clamping: "0" and "-3"
  // end at 0, "9" at 3. The leading blank of " 2" is accepted.
  const Caso casi[] = {{"3", 2}, {"0", 0}, {"-3", 0}, {"9", 3}, {" 2", 1}};
  for (const Caso& c : casi) {
    ui.QueueInput(std::string(c.risposta));
    g.PCClick();
    EXPECT_EQ(g.Passo, c.passo) << c.risposta;
  }
  ASSERT_EQ(ui.InputRequests().size(), 5u);
  EXPECT_EQ(ui.InputRequests()[0].caption, "Seleziona fase");
  EXPECT_EQ(ui.InputRequests()[0].prompt, "Indice");
  EXPECT_EQ(ui.InputRequests()[1].value, "3") << "the step shown, from 1";
  // The number of companion calls before the bad answer; the same number afterwards shows that a
  // refused text stops before any window is refreshed.
  const std::size_t chiamate = registro.chiamate.size();
  ui.QueueInput(std::string("abc"));
  g.PCClick();
  EXPECT_EQ(g.Passo, 1);
  ASSERT_FALSE(ui.Messages().empty());
  EXPECT_EQ(ui.Messages().back().text, "'abc' is not a valid integer value.");
  EXPECT_EQ(registro.chiamate.size(), chiamate) << "nothing refreshed";
  // A cancelled box gives its default: from the envelope, the first step.
  g.btinvClick();
  g.PCClick();
  EXPECT_EQ(g.Passo, 0);
  EXPECT_EQ(g.Inviluppo, 0);
}

TEST_F(Grafica, TheStabilityViewVisitsTheStepsItsCodeChecks) {
  TfrmGrafica& g = Apri();
  // Steps: A1-M1, A2-M2, SLE quasi-permanent seismic, A2-M2.
  const std::int32_t tipi[] = {2, 3, 4, 3};
  for (std::size_t k = 0; k < 4; ++k) {
    PassiAnalisi[k].Tipo = tipi[k];
    PassiAnalisi[k].Sismico = k == 2;
  }
  struct Caso {
    std::int32_t normativa;
    std::vector<std::int32_t> avanti;
  };
  const Caso casi[] = {
      {NORMATIVA_NTC2018, {1, 2, 3, 1}},
      {NORMATIVA_NTC2008, {1, 3, 1, 3}},
      {NORMATIVA_DM88_SL, {0, 1, 2, 3}},
  };
  for (const Caso& c : casi) {
    Lavoro.normativa = c.normativa;
    g.Passo = 0;
    // Passing through the profile makes the next click a fresh entry into the stability view,
    // where the search for a checked step starts from the step set just above.
    g.btProfilo->trigger();
    g.btStab->trigger();
    std::vector<std::int32_t> visti{g.Passo};
    for (int i = 0; i < 3; ++i) {
      g.btsuccClick();
      visti.push_back(g.Passo);
    }
    EXPECT_EQ(visti, c.avanti) << c.normativa;
    ASSERT_NE(g.cerchio, nullptr) << "stability results and a checked step";
    EXPECT_EQ(g.cerchio->Passo, g.Passo);
  }
  // No step checked: the step stays where it was.
  Lavoro.normativa = NORMATIVA_NTC2008;
  // Every step becomes A1-M1, which NTC 2008 does not check here. The search then finds nothing
  // and has to give up after going round, leaving both the step and the missing circle as they
  // were.
  for (PASSO_ANALISI& p : PassiAnalisi) p.Tipo = 2;
  g.btProfilo->trigger();
  g.btStab->trigger();
  const std::int32_t fermo = g.Passo;
  g.btprecClick();
  EXPECT_EQ(g.Passo, fermo);
  EXPECT_EQ(g.cerchio, nullptr);
}

TEST_F(Grafica, AStepChangeReachesTheDrawingsAndTheStepBoundWindows) {
  InstallaTutte();
  TfrmGrafica& g = Apri();
  g.btStab->trigger();
  // The view is entered again after the change of code, so that it works with rules that check
  // every step and the next one is simply index 1.
  Lavoro.normativa = NORMATIVA_DM88_SL;
  g.btStab->trigger();
  for (Compagna c : {Compagna::RisultatiVerifica, Compagna::DettagliComb, Compagna::Impegno,
                     Compagna::GrigliaValori, Compagna::RisVerSez, Compagna::RisStrisce, Compagna::VisValue,
                     Compagna::VisVerifiche, Compagna::DettaglioProfilo})
    ApriCompagna(c, {});
  // Opening the windows has already left calls in the record; clearing it makes each "segui" found
  // below the work of the step change alone.
  registro.chiamate.clear();
  g.btsuccClick();
  ASSERT_EQ(g.Passo, 1);
  for (Compagna c : {Compagna::RisultatiVerifica, Compagna::DettagliComb, Compagna::Impegno,
                     Compagna::GrigliaValori, Compagna::RisVerSez, Compagna::RisStrisce, Compagna::DettaglioProfilo}) {
    const Chiamata* x = registro.Ultima(c, "segui");
    ASSERT_NE(x, nullptr) << int(c);
    EXPECT_EQ(x->contesto.passo, 1) << int(c);
  }
  EXPECT_EQ(registro.Ultima(Compagna::RisStrisce, "segui")->contesto.cerchio, GetCerchioCritico(0, 1));
  EXPECT_EQ(registro.Ultima(Compagna::RisVerSez, "segui")->contesto.inviluppo, 0);
  // These two are closed by a step change instead of being told to follow it.
  EXPECT_FALSE(registro.Aperta(Compagna::VisValue));
  EXPECT_FALSE(registro.Aperta(Compagna::VisVerifiche));
  EXPECT_EQ(g.cerchio->Passo, 1);
  EXPECT_EQ(Titolo(), "Visualizzazione cerchio critico  - Fase 2 (Hscavo=4.50 m)  [A1-M1]");

  // The envelope closes the windows that show single steps.
  int chiuse = 0;
  // Each callback adds one when its window is asked to close, so a total of 2 means that both were
  // reached.
  InstallaChiusura(Finestra::RisultatiVerifica, [&] { ++chiuse; });
  InstallaChiusura(Finestra::RisultatiProgetto, [&] { ++chiuse; });
  g.btSoll->trigger();
  ApriCompagna(Compagna::GrigliaValori, {});
  ApriCompagna(Compagna::RisVerSez, {});
  g.btinvClick();
  EXPECT_EQ(chiuse, 2);
  for (Compagna c : {Compagna::DettagliComb, Compagna::GrigliaValori, Compagna::RisStrisce, Compagna::VisValue})
    EXPECT_FALSE(registro.Aperta(c)) << int(c);
  // This window stays open and follows into the envelope, receiving step -1 with envelope 1.
  EXPECT_EQ(registro.Ultima(Compagna::RisVerSez, "segui")->contesto.passo, -1);
  EXPECT_EQ(registro.Ultima(Compagna::RisVerSez, "segui")->contesto.inviluppo, 1);
  // The two callbacks refer to the local counter, so they must be removed before it goes out of
  // scope.
  AzzeraRegistro();
}

TEST_F(Grafica, AResetGoesBackToTheFirstStepOrToTheProfileWithoutResults) {
  InstallaTutte();
  TfrmGrafica& g = Apri();
  g.btPress->trigger();
  g.btsuccClick();
  g.btinvClick();
  // The reset drops the step and the envelope but keeps the view, since the pressures can still be
  // shown.
  g.Azzera(0);
  EXPECT_EQ(g.Passo, 0);
  EXPECT_EQ(g.Inviluppo, 0);
  EXPECT_FALSE(g.btinv->isChecked());
  EXPECT_EQ(g.vista.Vista, VISTA_PRESSIONI);
  EXPECT_EQ(Contatore(), "Fase 1 / 4 * A1-M1");
  // The results go: back to the profile, the drawings freed, no counter.
  ApriCompagna(Compagna::GrigliaValori, {});
  Lavoro.risultati = 0;
  g.Azzera(0);
  EXPECT_EQ(g.vista.Vista, VISTA_PROFILO);
  EXPECT_TRUE(g.btProfilo->isChecked());
  EXPECT_EQ(g.risultati, nullptr);
  EXPECT_EQ(Contatore(), "");
  EXPECT_FALSE(Attivo("btPress"));
  // The reinforcement goes: its windows close, the value grids only without results.
  for (Compagna c : {Compagna::ElencoFerri, Compagna::VerticiFerro, Compagna::RisVerSez}) ApriCompagna(c, {});
  // The argument 1 stands for discarded reinforcement. The value grid was opened before the
  // results were cleared and is checked only now, after both resets.
  g.Azzera(1);
  for (Compagna c : {Compagna::ElencoFerri, Compagna::VerticiFerro, Compagna::RisVerSez, Compagna::GrigliaValori})
    EXPECT_FALSE(registro.Aperta(c)) << int(c);
}

TEST_F(Grafica, AnIndexPastTheLastStepIsKeptWithinTheStoredSteps) {
  TfrmGrafica& g = Apri();
  g.btSoll->trigger();
  struct Caso {
    std::int32_t passo, inviluppo, attesoPasso, attesoInviluppo;
  };
  // Each row is the step and envelope asked for, then those kept. A valid step wins over the
  // envelope, so 2 with 2 gives 2 and 0; 99 is clamped to the last index, 3. Step -1 survives only
  // together with an envelope, and -7 becomes the first step even with one.
  const Caso casi[] = {{2, 2, 2, 0}, {99, 0, 3, 0}, {-1, 1, -1, 1}, {-1, 0, 0, 0}, {-7, 1, 0, 0}};
  for (const Caso& c : casi) {
    g.ImpostaVista(VISTA_SOLLECITAZIONI, c.passo, c.inviluppo);
    std::int32_t v = 0, p = 0, i = 0;
    g.LeggiVista(v, p, i);
    EXPECT_EQ(v, VISTA_SOLLECITAZIONI);
    EXPECT_EQ(p, c.attesoPasso) << c.passo;
    EXPECT_EQ(i, c.attesoInviluppo) << c.passo;
    EXPECT_EQ(g.risultati->Passo, c.attesoPasso);
  }
  // Nothing stored: the counter stays empty and the views draw the model.
  PassiAnalisi.clear();
  RisultatiAnalisi.NumeroPassi = 0;
  g.ImpostaVista(VISTA_PROFILO, 5, 0);
  EXPECT_EQ(g.Passo, 0);
  EXPECT_EQ(g.TestoPasso(g.Passo, true), "");
}

TEST_F(Grafica, WindowsOfTheStepButtons) {
  InstallaTutte();
  TfrmGrafica& g = Apri();
  g.btSoll->trigger();
  // The switch has to reach the grid through the context it is opened with, which is read a few
  // lines below.
  g.Singolopalo1->trigger();
  g.btGriglia1Click();
  const Chiamata* griglia = registro.Ultima(Compagna::GrigliaValori, "apri");
  ASSERT_NE(griglia, nullptr);
  EXPECT_EQ(griglia->contesto.vista, VISTA_SOLLECITAZIONI);
  EXPECT_EQ(griglia->contesto.singoloPalo, 1);
  g.btdettagliClick();
  EXPECT_TRUE(registro.Aperta(Compagna::DettagliComb));
  EXPECT_TRUE(g.btdettagli->isChecked());
  g.btdettagliClick();
  EXPECT_FALSE(registro.Aperta(Compagna::DettagliComb));
  g.btDettagliProf1Click();
  EXPECT_TRUE(registro.Aperta(Compagna::DettaglioProfilo));
  g.btDettagliProf1Click();
  EXPECT_FALSE(registro.Aperta(Compagna::DettaglioProfilo));
  // In the stability view the same two buttons lead elsewhere: the grid button opens the slices of
  // the circle for the step shown, and the profile button the filter. Under this code step 0 is
  // checked, so its circle exists.
  Lavoro.normativa = NORMATIVA_DM88_SL;
  g.btStab->trigger();
  g.btGriglia1Click();
  ASSERT_NE(registro.Ultima(Compagna::RisStrisce, "apri"), nullptr);
  EXPECT_EQ(registro.Ultima(Compagna::RisStrisce, "apri")->contesto.cerchio, GetCerchioCritico(0, 0));
  g.btDettagliProf1Click();
  EXPECT_TRUE(registro.Aperta(Compagna::Filtro)) << "the circle filter of the stability view";
}

}  // namespace test_U_frmgrafica
