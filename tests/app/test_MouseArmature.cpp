// The reinforcement views' mouse, driven by scripted mouse events on the
// real graphics window over the shared pile wall with a stem (12 m of piles
// below a 2.5 m stem on a plinth 0.8 m high): bars selected, edited and
// moved, the wall's parts dragged, stretches cut and merged, the domain and
// the check read-out picked, and the soil labels of the profile.

#include "app/MouseArmature.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <algorithm>
#include <vector>

#include "app/Accessori.h"
#include "app/GraficaDominio.h"
#include "app/Presa.h"
#include "app/VerticiFerro.h"
#include "controls/Zu_editall.h"
#include "drawing/DisegnaArmature.h"
#include "drawing/DisegnaDominio.h"
#include "foundation/Zu_unita.h"
#include "model/Armatura.h"
#include "model/Combinazione.h"
#include "model/Dati2.h"
#include "model/Datimuro.h"
#include "model/Estremi.h"
#include "model/Materiali.h"
#include "model/OpzioniSLE.h"
#include "model/RisultatiPassi.h"
#include "model/SezioneCostruibile.h"
#include "model/Superficie.h"
#include "model/Terreno.h"
#include "results/U_frmvisverifiche.h"
#include "tests/app/GraficaDiProva.h"
#include "tests/fixture/CalcoloParatia.h"

namespace test_MouseArmature {

using namespace grafica_prova;

class MouseArmature : public GraficaTest {
 protected:
  void TearDown() override {
    for (QWidget* f : {static_cast<QWidget*>(frmVerticiFerro.Get()), static_cast<QWidget*>(frmGraficaDominio.Get()),
                       static_cast<QWidget*>(frmVisVerifiche.Get())})
      if (f) f->close();
    GraficaTest::TearDown();
  }
  // The window on the wall with a stem, the rules installed, view `vista`
  // drawn at 1200 x 800.
  TfrmGrafica& Vista(std::int32_t vista) {
    TfrmGrafica& g = Apri({.tipo = TipoProva::PaliConMuro}, QSize(1200, 800));
    InstallaAccessori();
    FerriMuro = FerriMuroProva();
    ArmaturaParatia.nFerriMuro = 2;
    MetodoVerifica.metodo = 2;
    if (vista == VISTA_ARM_PARATIA) g.btArmPalo->trigger();
    if (vista == VISTA_ARM_MURO) g.btArmMuro->trigger();
    Dipingi();
    return g;
  }
  void Dipingi() {
    w->Superficie()->repaint();
    QApplication::processEvents();
  }
  QPoint D(TPoint p) const { return w->Superficie()->ADispositivo(p); }
  QPoint D(cPoint2D p) const { return D(p.ToTPoint(1)); }
  TPoint L(QPoint d) const { return w->Superficie()->DaDispositivo(d); }
  static cPoint2D Centro(const TZURect& r) { return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }
  // A drag with the left button from `da` to `a`, in steps.
  void Trascina(QPoint da, QPoint a) {
    Premi(da);
    for (int k = 1; k <= 4; ++k) Muovi(da + (a - da) * k / 4);
    Rilascia(a);
  }
  std::vector<std::string> Messaggi() const {
    std::vector<std::string> t;
    for (const auto& m : ui.Messages()) t.push_back(m.text);
    return t;
  }
};

TEST_F(MouseArmature, AClickSelectsABarAndTheDoubleClickEditsIt) {
  TfrmGrafica& g = Vista(VISTA_ARM_MURO);
  const int disegni = g.Superficie()->FrameDrawn();
  const QPoint ferro = D(cPoint2D(17, -150));
  Premi(ferro);
  Rilascia(ferro);
  EXPECT_EQ(g.StrumentoArmature().ferroSelezionato, 0);
  EXPECT_EQ(g.Superficie()->FrameDrawn(), disegni) << "the outline is drawn over the frame";
  EXPECT_EQ(frmVerticiFerro.Get(), nullptr);
  DoppioClic(ferro);
  ASSERT_NE(frmVerticiFerro.Get(), nullptr);
  EXPECT_EQ(frmVerticiFerro->Copia().vertici, FerriMuro[0].vertici);
  frmVerticiFerro->close();
  DeliverDeletes();
  // On empty space the first press clears the selection: nothing opens.
  DoppioClic(D(cPoint2D(400, -700)));
  EXPECT_EQ(g.StrumentoArmature().ferroSelezionato, -1);
  EXPECT_EQ(frmVerticiFerro.Get(), nullptr);
  // The bar's drawn line (x = 17 up, then across at -320; its pen 1.6
  // wide) grown by the reach: the edge counts, past it not.
  const struct {
    const char* nome;
    TPoint p;
    double raggio;
    int atteso;
  } casi[] = {
      {"on its line", {17, -150}, 0, 0},
      {"within the reach", {22, -150}, 5, 0},
      {"beyond the reach", {23, -150}, 5, -1},
      // The L's box held it: a press 38 units off the bar took it.
      {"inside its box, off the bar", {55, -50}, 10, -1},
      {"the second bar's end", {-80, -336}, 14, 1},
  };
  for (const auto& c : casi) EXPECT_EQ(TrovaFerroMuro(c.p, c.raggio), c.atteso) << c.nome;
  FerriMuro[0].sagoma = 4;
  EXPECT_EQ(TrovaFerroMuro({17, -150}, 5), -1) << "distribution bars are not picked";
}

// A press inside a bent bar's box but off the bar, its move mode on, takes
// no bar and moves none; on the bar it takes it.
TEST_F(MouseArmature, APressOffABarTakesNoBar) {
  TfrmGrafica& g = Vista(VISTA_ARM_MURO);
  g.btMoveF->trigger();
  ASSERT_TRUE(g.StrumentoArmature().modoSpostaFerro);
  const std::vector<FERRO_MURO> prima = FerriMuro;
  ASSERT_GT(38, RaggioPresa(*g.Superficie())) << "the press lies beyond the reach";
  Trascina(D(cPoint2D(55, -50)), D(cPoint2D(95, -250)));
  EXPECT_EQ(g.StrumentoArmature().ferroSelezionato, -1);
  EXPECT_TRUE(FerriMuro == prima);
  // On the bar, the same drag moves it.
  Trascina(D(cPoint2D(17, -50)), D(cPoint2D(57, -250)));
  EXPECT_FALSE(FerriMuro == prima);
}

// The selected bar is held as the bar it is, not as its shape: a bar
// another window deletes before it, or a sort of the schedule, leave it
// selected, and "Elimina ferro" deletes it, not its twin; a bar changed
// elsewhere stays selected; deleted elsewhere, it is no selection any more,
// and deleting asks nothing and deletes nothing.
TEST_F(MouseArmature, TheSelectionFollowsItsBarOrGoes) {
  TfrmGrafica& g = Vista(VISTA_ARM_MURO);
  const QPoint ferro = D(cPoint2D(-60, -326));
  Premi(ferro);
  Rilascia(ferro);
  ASSERT_EQ(g.StrumentoArmature().ferroSelezionato, 1);
  FerriMuro.insert(FerriMuro.begin() + 2, FerriMuro[1]);  // its twin after it
  FerriMuro.insert(FerriMuro.begin(), FerriMuro[0]);
  g.StrumentoArmature().SelezionaFerro(2);
  FerriMuro[3].origine.x += 1;  // the twin told apart by its place only
  const std::vector<FERRO_MURO> prima = FerriMuro;
  ASSERT_TRUE(TogliFerroMuro(0));  // deleted before it elsewhere
  EXPECT_EQ(g.StrumentoArmature().FerroSelezionato(), 1);
  FerriMuro[1].diametro = 32;  // the bar editor's Applica
  EXPECT_EQ(g.StrumentoArmature().FerroSelezionato(), 1) << "a bar changed elsewhere stays selected";
  // A sort of the schedule.
  DisponiFerriMuro([](std::vector<FERRO_MURO>& ferri, std::vector<std::size_t>& da) {
    ferri = {ferri[0], ferri[2], ferri[1]};
    da = {0, 2, 1};
  });
  ASSERT_EQ(g.StrumentoArmature().FerroSelezionato(), 2);
  ui.QueueAnswer(IDYES);
  g.btDelFerro->trigger();
  ASSERT_EQ(FerriMuro.size(), 2u);
  EXPECT_TRUE(FerriMuro[1] == prima[3]) << "its twin stays";

  g.StrumentoArmature().SelezionaFerro(1);
  ASSERT_TRUE(TogliFerroMuro(1));  // deleted elsewhere
  const std::size_t messaggi = ui.Messages().size();
  g.btDelFerro->trigger();
  EXPECT_EQ(FerriMuro.size(), 1u);
  EXPECT_EQ(ui.Messages().size(), messaggi) << "asked about a bar no longer selected";
  EXPECT_EQ(g.StrumentoArmature().FerroSelezionato(), -1);
}

// The release lands the bar where the pointer is, once, wherever the last
// move left it; the project keeps the bars' places.
TEST_F(MouseArmature, AMovedBarFollowsAcrossOrUpByItsLockAndMarksTheProject) {
  TfrmGrafica& g = Vista(VISTA_ARM_MURO);
  g.btMoveF->trigger();
  ASSERT_EQ(g.StrumentoArmature().modoSpostaFerro, 1);
  struct Caso {
    int ferro;
    cPoint2D punto;
  };
  for (const Caso& c : {Caso{0, {17, -150}}, Caso{1, {0, -326}}}) {
    const cPoint2D prima = FerriMuro[std::size_t(c.ferro)].origine;
    const QPoint da = D(c.punto);
    const QPoint a = da + QPoint(60, -40);
    const int disegni = g.Superficie()->FrameDrawn();
    Premi(da);
    ASSERT_EQ(g.StrumentoArmature().ferroSelezionato, c.ferro);
    for (int k = 1; k <= 3; ++k) Muovi(da + (a - da) * k / 4);
    EXPECT_EQ(g.Superficie()->FrameDrawn(), disegni) << "no frame drawn while it moves";
    Rilascia(a);
    const TPoint d{L(a).x - L(da).x, L(a).y - L(da).y};
    const cPoint2D atteso = c.ferro == 0 ? cPoint2D(d.x, 0) : cPoint2D(0, d.y);
    EXPECT_EQ(FerriMuro[std::size_t(c.ferro)].origine - prima, atteso) << c.ferro;
    EXPECT_EQ(g.StrumentoArmature().ferroSelezionato, -1);
  }
  EXPECT_EQ(main.kinds, (std::vector<int>{MSG_DATACNG, MSG_DATACNG}));
}

TEST_F(MouseArmature, ASectionDrawingStaysInItsStretch) {
  TfrmGrafica& g = Vista(VISTA_ARM_PARATIA);
  SezioneParatia& s = *g.armature->sezioni[0];
  const TZURect box = s.rettangoliParti[PARTE_BOX];
  const QPoint da = D(cPoint2D(box.Left + 5, box.Bottom + 5));
  Premi(da);
  ASSERT_EQ(g.StrumentoArmature().sezioneTrascinata, 0);
  const QPoint dentro = D(TPoint{s.posX + 20, -600});
  Muovi(dentro);
  EXPECT_EQ(s.posY, L(dentro).y);
  const QPoint sopra = D(TPoint{s.posX + 40, 100});
  Muovi(sopra);
  EXPECT_EQ(s.posX, L(sopra).x) << "it follows the pointer across";
  EXPECT_EQ(s.posY, L(dentro).y) << "and stays at its last level inside the stretch";
  Rilascia(sopra);
  EXPECT_EQ(g.StrumentoArmature().sezioneTrascinata, -1);
  EXPECT_TRUE(main.kinds.empty());
}

TEST_F(MouseArmature, CutsAreRefusedOrMarkTheProjectAndADropMergesStretches) {
  TfrmGrafica& g = Vista(VISTA_ARM_PARATIA);
  ASSERT_EQ(ArmaturaParatia.nTratti, 1);
  const int x = g.armature->rettangoli[HIT_PARATIA].Left + 5;
  struct Caso {
    const char* nome;
    int y;
    std::int32_t tratti;
    const char* messaggio;
  };
  const Caso casi[] = {
      {"inside the stem", -200, 1, "Posizione Taglio ferri all'interno del muro!"},
      {"below the toe", -1300, 1, "Posizione Taglio ferri errata"},
      {"at 8 m", -800, 2, nullptr},
      {"at 5 m", -500, 3, nullptr},
      {"a third cut", -1000, 3, "Taglio ferri impossibile. Massimo 2 tagli"},
  };
  std::size_t segnalati = 0;
  for (const Caso& c : casi) {
    g.btTagliaF->trigger();
    ASSERT_EQ(g.StrumentoArmature().modoTaglio, 1) << c.nome;
    const std::size_t messaggi = ui.Messages().size();
    Premi(D(TPoint{x, c.y}));
    Rilascia(D(TPoint{x, c.y}));
    EXPECT_EQ(ArmaturaParatia.nTratti, c.tratti) << c.nome;
    EXPECT_EQ(g.StrumentoArmature().modoTaglio, 0) << c.nome;
    EXPECT_FALSE(g.btTagliaF->isChecked()) << c.nome;
    if (c.messaggio) {
      ASSERT_EQ(ui.Messages().size(), messaggi + 1) << c.nome;
      EXPECT_EQ(ui.Messages().back().text, c.messaggio);
    } else {
      ++segnalati;
    }
    EXPECT_EQ(main.kinds.size(), segnalati) << c.nome << ": only a cut made marks the project";
    Dipingi();
  }
  // The upper boundary's handle dragged above the top: stretches merge.
  const int disegni = g.Superficie()->FrameDrawn();
  const QPoint maniglia = D(Centro(g.armature->rettangoli[HIT_TAGLIO_1]));
  Premi(maniglia);
  ASSERT_EQ(g.StrumentoArmature().taglioTrascinato, HIT_TAGLIO_1);
  Muovi(D(TPoint{x, -450}));
  EXPECT_EQ(ArmaturaParatia.quote[0], -L(D(TPoint{x, -450})).y) << "the boundary follows the pointer";
  Muovi(D(TPoint{x, 50}));
  EXPECT_EQ(g.Superficie()->FrameDrawn(), disegni);
  Rilascia(D(TPoint{x, 50}));
  EXPECT_EQ(ArmaturaParatia.nTratti, 2);
  EXPECT_EQ(g.StrumentoArmature().taglioTrascinato, -1);
  EXPECT_EQ(main.kinds, (std::vector<int>{MSG_DATACNG, MSG_DATACNG, MSG_DATACNG}))
      << "the drop marks the project modified";
}

TEST_F(MouseArmature, TheElevationAndTheCheckDiagramKeepTheirOwnPlaces) {
  TfrmGrafica& g = Vista(VISTA_ARM_PARATIA);
  DisegnaArmature& a = *g.armature;
  const double xParatia = NonPiazzata(XParatia()) ? 0 : XParatia();
  const QPoint da = D(TPoint{int(a.rettangoli[HIT_PARATIA].Left) + 3, -900});
  Trascina(da, da + QPoint(80, 30));
  EXPECT_EQ(XParatia(), xParatia + (L(da + QPoint(80, 30)).x - L(da).x)) << "moved by the drag, not to its centre";
  Dipingi();
  const double xDiagrammi = a.rettangoli[HIT_DIAGRAMMA].Left;
  const QPoint testa = D(Centro(a.rettangoli[HIT_TRASCINA_DIAGRAMMA]));
  // The pointer's way in the drawing as mapped while it drags: the area
  // moved may widen the view's extent, and its mapping, after the release.
  const double dx = L(testa + QPoint(50, 0)).x - L(testa).x;
  Trascina(testa, testa + QPoint(50, 0));
  EXPECT_EQ(XDiagrammi(), xDiagrammi + dx);
  EXPECT_EQ(a.rettangoli[HIT_DIAGRAMMA].Left, xDiagrammi + dx);
  EXPECT_EQ(main.kinds, (std::vector<int>{MSG_DATACNG, MSG_DATACNG})) << "the project keeps both places";
}

TEST_F(MouseArmature, TheDomainOfTheStretchOrStemSectionUnderAClick) {
  TfrmGrafica& g = Vista(VISTA_ARM_PARATIA);
  g.btinv->trigger();  // the ultimate envelope
  g.btDominio->trigger();
  ASSERT_EQ(g.StrumentoArmature().modoDominio, 1);
  ASSERT_NE(g.dominio, nullptr);
  const int x = g.armature->rettangoli[HIT_PARATIA].Left + 5;
  Premi(D(TPoint{x, -200}));
  EXPECT_EQ(Messaggi(), std::vector<std::string>{"Selezionare un punto lungo il palo"}) << "the stem is no pile";
  EXPECT_EQ(frmGraficaDominio.Get(), nullptr);
  Premi(D(TPoint{x, -800}));
  ASSERT_NE(frmGraficaDominio.Get(), nullptr);
  EXPECT_EQ(frmGraficaDominio->windowTitle(), "Diagramma M-N");
  EXPECT_EQ(g.dominio->Punti.size(), std::size_t(DisegnaDominio::kNumeroPunti));
  // Two stretches: the clicked one's number; below the toe there is none.
  ArmaturaParatia.nTratti = 1;
  g.armature->CutFerri(0, -800);
  Premi(D(TPoint{x, -1000}));
  EXPECT_EQ(frmGraficaDominio->windowTitle(), "Diagramma M-N * Armatura tratto 2");
  EXPECT_EQ(g.dominio->Tratto, 1);
  Premi(D(TPoint{x, -1250}));
  const std::vector<std::string> m = Messaggi();
  EXPECT_EQ(std::count(m.begin(), m.end(), "Selezionare un punto lungo il palo"), 2);
  EXPECT_EQ(g.dominio->Tratto, 1) << "no domain of a stretch that is not there";

  g.btArmMuro->trigger();
  g.btDominio->setChecked(false);
  g.btDominio->trigger();
  Dipingi();
  Premi(D(TPoint{0, -100}));
  EXPECT_EQ(frmGraficaDominio->windowTitle(), "Diagramma M-N muro");
  EXPECT_GE(g.dominio->Nodo, 0);
  emit g.Closed();
  DeliverDeletes();
  EXPECT_EQ(frmGraficaDominio.Get(), nullptr) << "the domain goes with the graphics window";
}

// The domain window draws the design points of the step the graphics
// window shows: a step moved on the counter, or the envelope, draws its
// frame again.
TEST_F(MouseArmature, TheDomainWindowFollowsTheStepShown) {
  TfrmGrafica& g = Vista(VISTA_ARM_PARATIA);
  g.btDominio->trigger();
  Premi(D(TPoint{std::int32_t(g.armature->rettangoli[HIT_PARATIA].Left + 5), -800}));
  ASSERT_NE(frmGraficaDominio.Get(), nullptr);
  TZUDisegno* d = frmGraficaDominio->Superficie();
  const auto dipinto = [d] {
    d->repaint();
    QApplication::processEvents();
    return d->FrameDrawn();
  };
  int fotogrammi = dipinto();
  const std::pair<const char*, void (TfrmGrafica::*)()> comandi[] = {
      {"next step", &TfrmGrafica::btsuccClick}, {"previous step", &TfrmGrafica::btprecClick}};
  for (const auto& [nome, comando] : comandi) {
    (g.*comando)();
    ASSERT_EQ(g.dominio->Passo, g.Passo) << nome;
    EXPECT_GT(dipinto(), fotogrammi) << nome << ": the points of the step shown";
    fotogrammi = d->FrameDrawn();
  }
}

TEST_F(MouseArmature, TheCheckReadOutFollowsThePointer) {
  TfrmGrafica& g = Vista(VISTA_ARM_PARATIA);
  ASSERT_TRUE(VistaArmature.MostraImpegno);
  std::int32_t daVerificare = -1, senza = -1;
  for (std::int32_t k = 0; k < std::int32_t(NumeroPassiMemorizzati()); ++k)
    (IsCombinazioneDaVerificare(k) ? daVerificare : senza) = k;
  ASSERT_GE(daVerificare, 0);
  g.ImpostaVista(VISTA_ARM_PARATIA, daVerificare, 0);
  Dipingi();
  const TZURect area = g.armature->rettangoli[HIT_DIAGRAMMA];
  const int x = int(Centro(area).x);
  Premi(D(TPoint{x, -600}));
  ASSERT_NE(frmVisVerifiche.Get(), nullptr);
  const std::string prima = frmVisVerifiche->windowTitle().toStdString();
  const std::string riga = frmVisVerifiche->etichette[0]->text().toStdString();
  EXPECT_FALSE(riga.empty());
  Rilascia(D(TPoint{x, -600}));
  Muovi(D(TPoint{x, -1100}), Qt::NoButton);
  EXPECT_NE(frmVisVerifiche->etichette[0]->text().toStdString(), riga) << "another level";
  frmVisVerifiche->close();
  DeliverDeletes();
  if (senza < 0) return;
  g.ImpostaVista(VISTA_ARM_PARATIA, senza, 0);
  Dipingi();
  Premi(D(TPoint{x, -600}));
  EXPECT_EQ(frmVisVerifiche.Get(), nullptr) << "a step without checks opens no read-out";
}

// A unit switch rewrites the read-out at once, as the pointer handed the
// same level again after the switch writes it, in the wall's and the stem's
// view.
TEST_F(MouseArmature, TheCheckReadOutFollowsAUnitSwitchAtOnce) {
  for (const std::int32_t vista : {VISTA_ARM_PARATIA, VISTA_ARM_MURO}) {
    SCOPED_TRACE(vista);
    SetDefaultUnits(UnitChoice);
    TfrmGrafica& g = Vista(vista);
    ASSERT_TRUE(VistaArmature.MostraImpegno);
    g.ImpostaVista(vista, 0, 0);
    Dipingi();
    const bool muro = vista == VISTA_ARM_MURO;
    const TZURect& area = muro ? g.armature->rettangoliMuro[0] : g.armature->rettangoli[HIT_DIAGRAMMA];
    const TPoint qui = muro ? Centro(area).ToTPoint(1) : TPoint{int(Centro(area).x), -600};
    const TPoint altrove{qui.x, qui.y - 20};
    Premi(D(qui));
    Rilascia(D(qui));
    ASSERT_NE(frmVisVerifiche.Get(), nullptr);
    const auto Righe = [] {
      std::vector<std::string> t;
      for (QLabel* l : frmVisVerifiche->etichette) t.push_back(l->text().toStdString());
      return t;
    };
    const std::vector<std::string> prima = Righe();
    ASSERT_FALSE(prima[0].empty());
    UnitChoice.Lung1 = 1;   // cm
    UnitChoice.Lung2 = 2;   // mm
    UnitChoice.Forza1 = 2;  // kN
    UnitChoice.Press1 = 6;  // kPa
    SeguiUnitaAperte();
    const std::vector<std::string> subito = Righe();
    Muovi(D(altrove), Qt::NoButton);
    Muovi(D(qui), Qt::NoButton);
    EXPECT_NE(Righe(), prima) << "the units switched";
    EXPECT_EQ(subito, Righe());
    frmVisVerifiche->close();
    DeliverDeletes();
  }
}

// The stem's read-out, as the wall's: a step that "Verifica armature" skips
// (an A2-M2 phase under "solo STR") holds no check to read, so a click on the
// stem's utilisation diagram opens nothing; a checked step opens it.
TEST_F(MouseArmature, TheStemsReadOutOpensOnlyOnACheckedStep) {
  TfrmGrafica& g = Vista(VISTA_ARM_MURO);
  ASSERT_TRUE(VistaArmature.MostraImpegno);
  PassiAnalisi[1].Tipo = COMBINAZIONE_A2M2;
  OpzioniArmature.soloSTR = 1;
  ASSERT_EQ(IsCombinazioneDaVerificare(1), 0);
  ASSERT_EQ(IsCombinazioneDaVerificare(0), 1);
  g.ImpostaVista(VISTA_ARM_MURO, 1, 0);
  Dipingi();
  const QPoint p = D(Centro(g.armature->rettangoliMuro[0]));
  Premi(p);
  Rilascia(p);
  EXPECT_EQ(frmVisVerifiche.Get(), nullptr) << "a step without checks opens no read-out";
  g.ImpostaVista(VISTA_ARM_MURO, 0, 0);
  Dipingi();
  Premi(p);
  Rilascia(p);
  EXPECT_NE(frmVisVerifiche.Get(), nullptr);
}

// Where two labels overlap, the first in the list of surfaces and sides is
// picked; a press above every label picks none.
TEST_F(MouseArmature, SoilLabelsByTheirBoxesInListOrder) {
  TfrmGrafica& g = Vista(VISTA_PROFILO);
  OpzioniDisegno.caratteristicheStrati = 1;
  ASSERT_EQ(Superfici.Count(), 3);
  // Surface 0's uphill label is written right of (-300, -400), surface 1's
  // downhill one left of (0, -400): they overlap between the two points.
  // The others are out of the way but surface 2's uphill one.
  for (int i = 0; i < Superfici.Count(); ++i) Superfici[i].MarcatoreMonte = Superfici[i].MarcatoreValle = {9000, 9000};
  Superfici[0].MarcatoreMonte = {-300, -400};
  Superfici[1].MarcatoreValle = {0, -400};
  Superfici[2].MarcatoreMonte = {300, -100};
  Dipingi();
  // The name of soil `terreno` written nearest a point, as it is drawn.
  const auto nome = [&](cPoint2D punto, std::int32_t terreno) {
    QPoint vicino;
    for (const EtichettaDisegnata& e : EtichetteDisegnate(g))
      if (e.nome == Terreni[terreno].nome &&
          (vicino.isNull() || (e.prima - D(punto)).manhattanLength() < (vicino - D(punto)).manhattanLength()))
        vicino = e.prima;
    return vicino + QPoint(2, 3);
  };
  const QPoint inEntrambe = nome({-300, -400}, Superfici[0].TerrenoMonte);
  const QPoint soloValle = nome({0, -400}, Superfici[1].TerrenoValle);
  ASSERT_LT(soloValle.x(), inEntrambe.x()) << "the downhill label reaches past the other's point";
  struct Caso {
    const char* nome;
    QPoint punto;
    std::int32_t etichetta;
  };
  const Caso casi[] = {
      {"uphill label, right of its point", nome({300, -100}, Superfici[2].TerrenoMonte), 2},
      {"in both: surface 0's uphill before surface 1's downhill", inEntrambe, 0},
      {"surface 1's downhill alone, left of the other", soloValle, 1001},
      {"above every label", D(TPoint{0, 500}), -1},
  };
  for (const Caso& c : casi) {
    Premi(c.punto);
    EXPECT_EQ(g.etichettaStrato, c.etichetta) << c.nome;
    Rilascia(c.punto);
  }
}

}  // namespace test_MouseArmature
