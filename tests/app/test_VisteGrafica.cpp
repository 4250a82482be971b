// The graphics window's view table walked against the window: every view's
// button in the view bar, in order, and nowhere else; its hints and names
// in both languages; what each view presses and enables; and each view's
// extents on the shared project, against numbers worked by hand: a 12 m
// wall (e = 1200 units), ground from -15 m (downhill) to 25 m (uphill, 1.5 m
// high at its end), layers 3 + 6 + 10 m, dimension lines 100, 100, 50, 50,
// scale 100.

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QToolBar>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "app/VisteGrafica.h"
#include "drawing/QorDisegnaRisultati.h"
#include "drawing/VistaGrafica.h"
#include "model/Carico.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Datimuro.h"
#include "model/Estremi.h"
#include "model/OpzioniSLE.h"
#include "model/Superficie.h"
#include "tests/app/GraficaDiProva.h"

namespace test_viste_grafica {

using namespace grafica_prova;

std::string Testo(const char* it, const char* en, bool inglese) { return inglese && en ? en : it; }

// The view bar's commands in order; a separator as "|".
std::vector<std::string> Bottoni(const QToolBar& barra) {
  std::vector<std::string> nomi;
  for (const QAction* a : barra.actions()) nomi.push_back(a->isSeparator() ? "|" : a->objectName().toStdString());
  return nomi;
}

class Viste : public GraficaTest {};

TEST_F(Viste, TheViewBarHoldsEveryViewsButtonInTableOrderAndNoOtherBarOrMenuDoes) {
  for (bool inglese : {false, true}) {
    SCOPED_TRACE(inglese ? "English" : "Italian");
    English(inglese);
    TfrmGrafica& g = Apri();
    const auto* barra = g.findChild<QToolBar*>(QStringLiteral("ToolBar1"));
    ASSERT_NE(barra, nullptr);
    std::vector<std::string> attesi;
    for (const RigaVista& r : VisteGrafica()) {
      ASSERT_EQ(g.NomiViste.at(std::size_t(r.id)), Testo(r.nome[0], r.nome[1], inglese));
      if (!r.comando) continue;
      if (r.separatore) attesi.push_back("|");
      attesi.push_back(r.nomeBottone);
      const QAction* a = g.*r.bottone;
      ASSERT_NE(a, nullptr) << r.nomeBottone;
      EXPECT_EQ(a->objectName().toStdString(), r.nomeBottone);
      EXPECT_EQ(a->toolTip().toStdString(), Testo(r.hint[0], r.hint[1], inglese)) << r.nomeBottone;
      EXPECT_TRUE(a->isCheckable() && a->actionGroup() && a->actionGroup()->isExclusive()) << r.nomeBottone;
    }
    EXPECT_EQ(Bottoni(*barra), attesi);
    // The other bars and the context menu hold none of them.
    std::vector<QList<QAction*>> altre{g.PopupMenu1->actions()};
    for (const QToolBar* altra : g.findChildren<QToolBar*>())
      if (altra != barra) altre.push_back(altra->actions());
    for (const QList<QAction*>& azioni : altre)
      for (const RigaVista& r : VisteGrafica())
        if (r.bottone) { EXPECT_FALSE(azioni.contains(g.*r.bottone)) << r.nome[0]; }
    delete w;
    w = nullptr;
    // Its end puts the model back, the language with it.
    progetto.reset();
  }
}

TEST_F(Viste, EachViewsButtonShowsItAndIsPressed) {
  TfrmGrafica& g = Apri({.tipo = TipoProva::PaliConMuro});
  for (const RigaVista& r : VisteGrafica()) {
    if (!r.comando) continue;
    SCOPED_TRACE(r.nomeBottone);
    // From a view whose button does not toggle into this one.
    (r.id == VISTA_SEZIONE ? g.btProfilo : g.btSezione)->trigger();
    (g.*r.bottone)->trigger();
    EXPECT_EQ(g.vista.Vista, r.id);
    EXPECT_TRUE((g.*r.bottone)->isChecked());
  }
}

TEST_F(Viste, EachViewEnablesTheCommandsItsRowNames) {
  registro.Installa({Compagna::DettaglioProfilo, Compagna::DettagliComb, Compagna::GrigliaValori,
                     Compagna::RisVerSez, Compagna::RisVerSezMuro, Compagna::RisStrisce, Compagna::ElencoElementi,
                     Compagna::Filtro});
  registro.InstallaDialoghi({DialogoGrafica::ColoriDiagrammi, DialogoGrafica::OpzioniVista,
                             DialogoGrafica::QuoteArmature, DialogoGrafica::QuoteCarichi, DialogoGrafica::OpzioniQuote,
                             DialogoGrafica::ScalaDiagrammi, DialogoGrafica::CaratteriArmature});
  TfrmGrafica& g = Apri({.passi = 4});
  for (const RigaVista& r : VisteGrafica()) {
    SCOPED_TRACE(g.NomiViste[std::size_t(r.id)]);
    g.ImpostaVista(r.id, 0, 0);
    g.AggiornaTitolo();
    g.AggiornaStatoComandi();
    EXPECT_EQ(Attivo("btOpz"), r.opzioni != DialogoGrafica::Numero);
    EXPECT_EQ(Attivo("btQuote"), r.quote != DialogoGrafica::Numero);
    EXPECT_EQ(Attivo("btGriglia"), r.griglia != Compagna::Numero);
    EXPECT_EQ(Attivo("btDettagliProf"), r.dettagli != Compagna::Numero);
    EXPECT_EQ(Attivo("btprec"), r.passo);
    EXPECT_EQ(Attivo("btinv"), r.passo && r.inviluppo);
    const std::string titolo = g.windowTitle().toStdString();
    if (r.modoTitolo == TitoloVista::Fisso) { EXPECT_EQ(titolo, r.titolo); }
    if (r.modoTitolo == TitoloVista::ConPasso) { EXPECT_EQ(titolo.rfind(r.titolo, 0), 0u) << titolo; }
    if (r.modoTitolo == TitoloVista::Nome) { EXPECT_EQ(titolo, g.NomiViste[std::size_t(r.id)]); }
  }
}

// The reinforcement options dialog: what it changed stays on
// accepting and goes back on cancelling.
TEST_F(Viste, TheReinforcementOptionsAreKeptOrPutBack) {
  TfrmGrafica& g = Apri({.passi = 4});
  const VISTA_ARMATURE prima = VistaArmature;
  int aperti = 0;
  int viste = 0;
  for (int esito : {mrCancel, mrOk}) {
    InstallaDialogoGrafica(DialogoGrafica::QuoteArmature, [esito, &aperti](RichiestaDialogo&) {
      ++aperti;
      VistaArmature.ScalaSezione = 321;
      return esito;
    });
    for (const RigaVista& r : VisteGrafica()) {
      if (r.opzioni != DialogoGrafica::QuoteArmature) continue;
      SCOPED_TRACE(g.NomiViste[std::size_t(r.id)]);
      ++viste;
      VistaArmature = prima;
      g.ImpostaVista(r.id, 0, 0);
      g.AggiornaStatoComandi();
      g.btOpz->trigger();
      EXPECT_EQ(VistaArmature.ScalaSezione, esito == mrOk ? 321 : prima.ScalaSezione);
    }
  }
  EXPECT_GT(viste, 0);
  EXPECT_EQ(aperti, viste) << "once a view, each way";
}

TEST(VisteGrafica, AViewOutsideTheTableIsNoView) {
  for (std::int32_t v : {-1, std::int32_t(NUMERO_VISTE), 1000}) {
    const RigaVista& r = RigaVistaGrafica(v);
    EXPECT_EQ(r.id, NUMERO_VISTE);
    EXPECT_EQ(r.disegna, nullptr);
    EXPECT_EQ(r.bottone, nullptr);
    EXPECT_EQ(r.estensioni(DisegniVista{}, Estensioni{1, 2, 3, 4}), (Estensioni{1, 2, 3, 4}));
  }
}

// ---- extents -------------------------------------------------------------------------------

const Estensioni kPrima{1, 2, 3, 4};

Estensioni Di(IdVista vista, const DisegniVista& d = {}) { return RigaVistaGrafica(vista).estensioni(d, kPrima); }

TEST(CalcolaEstensioni, ModelViewsWithoutResults) {
  ParatiaProva progetto(OpzioniProva{.risultati = false});
  EstremoCuneoPassivo = {-20, 0};
  EstremoCuneoAttivo = {30, 0};
  struct Caso {
    IdVista vista;
    Estensioni attese;
  };
  const Caso casi[] = {
      // x: T(-1500 - Qv), 2500 + 150; y: min(-1200, -1900) - 50, 1.5 m of ground + 50
      {VISTA_PROFILO, {-1600, 2650, -1950, 200}},
      {VISTA_TIRANTI, {-1600, 2650, -1950, 200}},
      {VISTA_SEZIONE, {-150, 150, -1200, 100}},
      // wp = max(80 cm pile, 100 cm beam); y: -1200 - 240 - 100 - Qh - 3 Qhs
      {VISTA_PIANTA, {-100, 2000, -1790, 100}},
      {VISTA_PRESSIONI, {-600, 600, -1280, 80}},
      {VISTA_DEFORMATA, {-600, 600, -1280, 80}},
      {VISTA_MOLLE, {-600, 600, -1280, 80}},
      {VISTA_FORZE, {-600, 600, -1200, 100}},
      {VISTA_MESH, {-600, 600, -1200, 100}},
      {VISTA_SPINTE, {-1550, 2600, -1300, 200}},
      {VISTA_CUNEI, {-2050, 3050, -1300, 200}},
      // a = 0 (the downhill profile ends at the wall), b = 25; the last
      // surface at -19 m; 12 m x 0.1 x 10 grid points
      {VISTA_STABILITA, {-1550, 2550, -2050, 1200}},
      {VISTA_ARM_PARATIA, {-150, 900, -1200, 0}},
      // the default stem: plinth 1 m wide, 2.5 + 0.5 m high
      {VISTA_ARM_MURO, {-250, 350, -300, 50}},
      {VISTA_CORDOLI, kPrima},
      {VISTA_DIAGRES, kPrima},
      {VISTA_SOLLECITAZIONI, kPrima},
  };
  for (const Caso& c : casi) EXPECT_EQ(Di(c.vista), c.attese) << "view " << c.vista;
  EXPECT_EQ(MargineViste(), 180);
}

TEST(CalcolaEstensioni, WithoutDimensionLinesThePlanIsShorter) {
  ParatiaProva progetto(OpzioniProva{.risultati = false});
  OpzioniDisegno.attivaQuotature = 0;
  EXPECT_EQ(Di(VISTA_PIANTA), (Estensioni{0, 2000, -1640, 100}));
}

TEST(CalcolaEstensioni, ADesignWithoutResultsSizesOnTheHeightAboveGround) {
  ParatiaProva progetto(OpzioniProva{.risultati = false});
  Lavoro.tipoProblema = PROBLEMA_PROGETTO;
  // e = R(100 x (7 + 2))
  EXPECT_EQ(Di(VISTA_SEZIONE).ymin, -900);
  EXPECT_EQ(Di(VISTA_FORZE), (Estensioni{-450, 450, -900, 100}));
  EXPECT_EQ(Di(VISTA_PROFILO).ymin, -1950) << "the layers reach deeper";
}

TEST(CalcolaEstensioni, SectionHeightByWallType) {
  struct Caso {
    TipoProva tipo;
    std::int32_t ymax;
  };
  const Caso casi[] = {{TipoProva::Pali, 100},    {TipoProva::Setto, 100},    {TipoProva::Acciaio, 0},
                       {TipoProva::Generica, 0},  {TipoProva::SezioneT, 150}, {TipoProva::PaliConMuro, 150}};
  for (const Caso& c : casi) {
    ParatiaProva progetto(OpzioniProva{.tipo = c.tipo, .risultati = false});
    EXPECT_EQ(Di(VISTA_SEZIONE).ymax, c.ymax) << int(c.tipo);
  }
}

TEST(CalcolaEstensioni, ViewsThatReadTheWindowsDrawings) {
  ParatiaProva progetto(OpzioniProva{.risultati = false});
  QorDisegnaRisultati risultati(0);
  // Nothing drawn yet: 1.3 L s.
  EXPECT_EQ(Di(VISTA_SOLLECITAZIONI, {.risultati = &risultati}), (Estensioni{0, 1560, -1200, 100}));
  risultati.Rettangoli[DIAGRAMMA_SFORZO_NORMALE] = TZURect(1200, 100, 1834.7, -1200);
  EXPECT_EQ(Di(VISTA_SOLLECITAZIONI, {.risultati = &risultati}).xmax, 1834);
  risultati.Sollecitazione = DIAGRAMMA_TAGLIO;
  risultati.Rettangoli[DIAGRAMMA_TAGLIO] = TZURect(600, 100, 1300.9, -1200);
  EXPECT_EQ(Di(VISTA_SOLLECITAZIONI, {.risultati = &risultati}).xmax, 700) << "one diagram: its own width";

  EXPECT_EQ(Di(VISTA_PRESSIONI, {.inviluppo = 1}).xmin, 0);
  EXPECT_EQ(Di(VISTA_ARM_PARATIA, {.larghezzaArmature = 1234.5}).xmax, 1334);
  EXPECT_EQ(Di(VISTA_ARM_MURO, {.estensioneFerriMuro = cPoint2D(800, -120)}), (Estensioni{-250, 850, -470, 50}));
  EXPECT_EQ(Di(VISTA_CORDOLI, {.dimensioniCordoli = cPoint2D(420, 80)}), (Estensioni{-100, 420, -100, 80}));
  EXPECT_EQ(Di(VISTA_CORDOLI, {.dimensioniCordoli = cPoint2D(200, 60)}), (Estensioni{-50, 200, -50, 60}));
}

// A stored value past every range (a hand-written or damaged file) takes
// the extents it reaches to the int32 edge: the margins added to them
// saturate instead of overflowing. A ground load of 1e300 reaches the top
// of the views that draw the ground loads.
TEST(CalcolaEstensioni, StoredValuesPastEveryRangeSaturateTheExtents) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  struct Caso {
    const char* nome;
    void (*danneggia)();
    bool caricoInCima;
  };
  const Caso casi[] = {
      {"a ground load of 1e300", [] { CarichiProfilo[0].q1 = CarichiProfilo[0].q2 = 1e300; }, true},
      {"a wall 1e300 long", [] { Dimensioni.altezzaTotale = 1e300; }, false},
      {"a wall -1e300 long", [] { Dimensioni.altezzaTotale = -1e300; }, false},
      {"profiles reaching 1e300 each way", [] {
         ProfiloMonte.Add({1e300, 0});
         ProfiloValle.Insert(0, {-1e300, -3});
       }, false},
      {"a layer 1e300 thick", [] { Superfici[0].Spessore = 1e300; }, false},
      // The drawing options and the reinforcement view as a file may hold them.
      {"dimension lines 1e300 away", [] {
         OPZIONI_DISEGNO& o = OpzioniDisegno;
         o.distQuoteOrizzontali = o.distQuoteVerticali = o.distQuoteOrizzSuccessive = o.distQuoteVertSuccessive = 1e300;
       }, false},
      {"dimension lines -1e300 away", [] {
         OPZIONI_DISEGNO& o = OpzioniDisegno;
         o.distQuoteOrizzontali = o.distQuoteVerticali = o.distQuoteOrizzSuccessive = o.distQuoteVertSuccessive = -1e300;
       }, false},
      {"sections cut 1e300 off and scaled 1e300", [] {
         VistaArmature.QuotaSezioneParatia = VistaArmature.QuotaSezioneMuro = 1e300;
         VistaArmature.ScalaSezione = 1e300;
       }, false},
  };
  for (const Caso& c : casi) {
    ParatiaProva progetto;
    c.danneggia();
    for (int v = 0; v < NUMERO_VISTE; ++v) {
      const Estensioni e = Di(IdVista(v));
      if (c.caricoInCima && (v == VISTA_PROFILO || v == VISTA_TIRANTI || v == VISTA_SPINTE || v == VISTA_CUNEI)) {
        EXPECT_EQ(e.ymax, kMax) << c.nome << ", view " << v;
      }
    }
  }
}

TEST(CalcolaEstensioni, ReinforcementViewsFollowTheirPlacesAndTheStem) {
  ParatiaProva progetto(OpzioniProva{.tipo = TipoProva::PaliConMuro, .risultati = false});
  ASSERT_EQ(Muro.larghezzaFondazione, 1.6);
  EXPECT_EQ(Di(VISTA_ARM_PARATIA).xmin, -50 - 100 - 160) << "the plinth's width on the left";
  VistaArmature.QuotaSezioneMuro = 300;
  EXPECT_EQ(Di(VISTA_ARM_PARATIA).xmin, 300 - 100 - 160);
  OpzioniFerriMuro.posizione.x = -420;
  EXPECT_EQ(Di(VISTA_ARM_MURO).xmin, -470);
  OpzioniFerriMuro = OPZIONI_FERRI_MURO();
}

}  // namespace test_viste_grafica
