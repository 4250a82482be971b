// The editing engine of the graphic input window on the shared project,
// driven at logical points (centimetres, y up). Every refused, cancelled or
// empty edit must leave the stored project exactly as it was and tell the
// main window nothing; every edit that stands tells it once (31).

#include <gtest/gtest.h>

#include <QAction>
#include <cmath>
#include <functional>
#include <limits>
#include <tuple>

#include "drawing/Coordinate.h"
#include "foundation/Zu_lingua.h"
#include "model/CarichiCondizioni.h"
#include "model/Condizione.h"
#include "model/Dati.h"
#include "model/Dati2.h"
#include "model/Opzioni.h"
#include "model/Superficie.h"
#include "model/U_gestionefasi.h"
#include "model/U_stratigrafia.h"
#include "model/StatoModello.h"
#include "model/Vincolo.h"
#include "tests/app/InputDiProva.h"

namespace {

using input_prova::Byte;
using input_prova::InputTest;

constexpr double kTol = 1e-9;
const char* const kFermoMonte = "Il punto a coordinate (0, 0) non può essere spostato";
const char* const kFermoValle = "Il punto a coordinate (0, -hft) non può essere spostato.";

class Motore : public InputTest {
 protected:
  void SetUp() override {
    InputTest::SetUp();
    Apri();
  }
  // The main window was told nothing and the project is as it was.
  void Immutato(const std::vector<std::uint8_t>& prima) {
    EXPECT_TRUE(main.kinds.empty());
    EXPECT_TRUE(Byte() == prima);
  }
  void UnaVolta() { EXPECT_EQ(main.kinds, std::vector<int>{kDataChangeAll}); }
  // The window opened again on a fresh project, for a table's next row.
  void Riapri() {
    delete w;
    w = nullptr;
    DeliverDeletes();
    Apri();
    main.kinds.clear();
  }
};

// ---- snaps ---------------------------------------------------------------------------------------------

TEST_F(Motore, GridSnapAndLoadSnap) {
  struct Caso {
    const char* nome;
    std::int32_t snap;
    double passo;
    TPoint p;
    cPoint2D atteso;
  };
  const Caso casi[] = {
      {"on a quarter-metre grid", 1, 0.25, {113, 40}, {1.25, 0.50}},
      {"half-way goes up, below 0 too", 1, 0.5, {-25, -75}, {0.0, -0.5}},
      {"snap off", 0, 0.25, {113, 40}, {1.13, 0.40}},
      {"a zero step snaps nothing", 1, 0.0, {113, 40}, {1.13, 0.40}},
      {"a step under a centimetre snaps nothing", 1, 0.005, {113, 40}, {1.13, 0.40}},
  };
  for (const Caso& c : casi) {
    Griglia.snap = c.snap;
    Griglia.passoX = Griglia.passoY = c.passo;
    const cPoint2D q = PuntoGriglia(c.p);
    EXPECT_NEAR(q.x, c.atteso.x, kTol) << c.nome;
    EXPECT_NEAR(q.y, c.atteso.y, kTol) << c.nome;
  }

  struct CasoCarico {
    int modo;
    std::int32_t attivo;
    cPoint2D p;
    cPoint2D atteso;
  };
  const CasoCarico carichi[] = {
      {MODO_CARICHI, 1, {0.3, -1.23}, {0.3, -1.00}},   {MODO_CARICHI, 1, {0, -1.26}, {0, -1.50}},
      {MODO_VINCOLI, 1, {0, -1.23}, {0, -1.00}},       {MODO_CARPROF, 1, {1.23, 0.7}, {1.0, 0.7}},
      {MODO_CARICHI, 0, {0, -1.23}, {0, -1.23}},       {MODO_PROFILO, 1, {1.23, -1.23}, {1.23, -1.23}},
  };
  for (const CasoCarico& c : carichi) {
    OpzioniQuoteCarichi.snapCarichiAttivo = c.attivo;
    const cPoint2D q = SnapCarichi(c.modo, c.p);
    EXPECT_NEAR(q.x, c.atteso.x, kTol) << c.modo << " " << c.p.y;
    EXPECT_NEAR(q.y, c.atteso.y, kTol) << c.modo << " " << c.p.y;
  }
}

// ---- mode 0: ground profiles ----------------------------------------------------------------------

TEST_F(Motore, DraggingAProfileVertex) {
  // An uphill vertex between the wall and 3 m.
  ProfiloMonte = cPolilinea();
  for (cPoint2D p : {cPoint2D(0, 0), cPoint2D(2, 0), cPoint2D(3, 0.5), cPoint2D(25, 1.5)}) ProfiloMonte.Append(p);
  RebuildSuperfici(-1, 1, 1);
  w->Superficie()->grab();
  struct Caso {
    const char* nome;
    TPoint da, a;
    int lato, indice;
    cPoint2D atteso;
    const char* messaggio;  // nullptr: none
    bool sta;
  };
  const Caso casi[] = {
      {"a click in place", {200, 0}, {200, 0}, PROFILO_MONTE, 1, {2, 0}, nullptr, false},
      {"lands on the grid", {200, 0}, {113, 40}, PROFILO_MONTE, 1, {1.25, 0.5}, nullptr, true},
      {"the wall's uphill vertex", {20, 5}, {300, 300}, PROFILO_MONTE, 0, {0, 0}, kFermoMonte, false},
      {"the wall's downhill vertex", {-20, -700}, {-300, -300}, PROFILO_VALLE, 1, {0, -7}, kFermoValle, false},
      {"downhill above the head", {-1500, -700}, {-1500, 100}, PROFILO_VALLE, 0, {-15, -7}, nullptr, false},
      {"downhill past the wall", {-1500, -700}, {50, -700}, PROFILO_VALLE, 0, {-15, -7}, nullptr, false},
      {"downhill, kept", {-1500, -700}, {-1390, -690}, PROFILO_VALLE, 0, {-14, -7}, nullptr, true},
  };
  Modo(MODO_PROFILO);
  Strumento(OP_SPOSTA);
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    const std::vector<std::uint8_t> prima = Byte();
    const std::size_t messaggi = ui.Messages().size();
    main.kinds.clear();
    Trascina(c.da, c.a);
    const cPolilinea& p = c.lato == PROFILO_MONTE ? ProfiloMonte : ProfiloValle;
    EXPECT_NEAR(p.Get(c.indice).x, c.atteso.x, kTol);
    EXPECT_NEAR(p.Get(c.indice).y, c.atteso.y, kTol);
    ASSERT_EQ(ui.Messages().size(), messaggi + (c.messaggio ? 1 : 0));
    if (c.messaggio) { EXPECT_EQ(ui.Messages().back().text, c.messaggio); }
    if (!c.sta) {
      Immutato(prima);
      continue;
    }
    UnaVolta();
    EXPECT_EQ(w->sel.indice, -1);
    if (c.lato == PROFILO_VALLE) { EXPECT_TRUE(ProfiliFase.back().Get(0) == ProfiloValle.Get(0)); }
  }
}

TEST_F(Motore, WhileAVertexIsDraggedTheModelFollowsAndTheFrameWaits) {
  Modo(MODO_PROFILO);
  Strumento(OP_SPOSTA);
  w->Superficie()->grab();
  const int quadri = w->Superficie()->FrameDrawn();
  Premi({500, 0});
  Muovi({520, 30});
  EXPECT_NEAR(ProfiloMonte.Get(1).x, 5.2, kTol);
  EXPECT_NEAR(ProfiloMonte.Get(1).y, 0.3, kTol);
  w->Superficie()->grab();
  EXPECT_EQ(w->Superficie()->FrameDrawn(), quadri);
  Rilascia({520, 30});
  w->Superficie()->grab();
  EXPECT_GT(w->Superficie()->FrameDrawn(), quadri);
}

TEST_F(Motore, InsertingProfileVertices) {
  Modo(MODO_PROFILO);
  Strumento(OP_INSERISCI);
  const int monte = ProfiloMonte.Count();
  Clic({800, 300});
  EXPECT_EQ(ProfiloMonte.Count(), monte + 1);
  EXPECT_TRUE(ProfiloMonte.Get(2) == cPoint2D(8, 3));
  UnaVolta();

  // Left of the first downhill vertex: the new first vertex, and the last
  // phase's profile with it.
  main.kinds.clear();
  Clic({-1610, -700});
  EXPECT_TRUE(ProfiloValle.Get(0) == cPoint2D(-16, -7));
  EXPECT_TRUE(ProfiliFase.back().Get(0) == cPoint2D(-16, -7));
  UnaVolta();
}

TEST_F(Motore, InsertsThatAddNoVertexChangeNothing) {
  Modo(MODO_PROFILO);
  Strumento(OP_INSERISCI);
  struct Caso {
    const char* nome;
    std::int32_t snap;
    TPoint p;
  };
  const Caso casi[] = {
      {"within a centimetre of a vertex's abscissa", 0, {500, 80}},
      {"on a vertex", 1, {1200, 150}},
      {"downhill above the wall's head", 1, {-1600, 100}},
  };
  for (const Caso& c : casi) {
    Griglia.snap = c.snap;
    const std::vector<std::uint8_t> prima = Byte();
    Clic(c.p);
    Immutato(prima);
  }
}

TEST_F(Motore, DeletingProfileVertices) {
  Modo(MODO_PROFILO);
  Strumento(OP_ELIMINA);
  const std::vector<std::uint8_t> prima = Byte();
  // Two downhill vertices: none goes; the wall's vertex is refused with its message.
  Clic({-500, -700});
  Clic({10, 0});
  EXPECT_EQ(Testi(), std::vector<std::string>{"Il punto a coordinate (0, 0) non può essere eliminato"});
  Immutato(prima);

  // A load beyond the shorter profile: the user is asked; No keeps everything.
  CARICO oltre;
  oltre.tipo = CARICO_CONCENTRATO;
  oltre.suProfilo = 1;
  oltre.condizione = 0;
  oltre.punto = {20, 1.5};
  CarichiProfilo.Add(oltre);
  const int carichi = CarichiProfilo.Count();
  const std::vector<std::uint8_t> conCarico = Byte();
  ui.QueueAnswer(IDNO);
  Clic({2500, 150});
  EXPECT_EQ(Testi().back(), "Cancellazione del carico sul tratto. Continuo?");
  Immutato(conCarico);
  ui.QueueAnswer(IDYES);
  Clic({2500, 150});
  EXPECT_EQ(ProfiloMonte.Count(), 3);
  EXPECT_EQ(CarichiProfilo.Count(), carichi - 1);
  UnaVolta();
}

TEST_F(Motore, ThePointDialogKeepsTheProfileRulesAndWhatFollowsTheProfile) {
  Modo(MODO_PROFILO);
  Strumento(OP_MODIFICA);
  // Cancelled: nothing.
  const std::vector<std::uint8_t> prima = Byte();
  ui.QueueDialog([](QDialog&) { return mrCancel; });
  Clic({500, 0});
  Immutato(prima);

  // The downhill vertex typed elsewhere: stored as typed, off the grid, and
  // the layers and the last phase follow at once.
  ui.QueueDialog([](QDialog& d) {
    kit::Show(d);
    kit::Type(kit::Find(&d, "EdX"), "-12.13");
    kit::Type(kit::Find(&d, "EdY"), "-6.9");
    return kit::PressAccept(d);
  });
  Clic({-1500, -700});
  EXPECT_TRUE(ProfiloValle.Get(0) == cPoint2D(-12.13, -6.9));
  EXPECT_TRUE(ProfiliFase.back().Get(0) == ProfiloValle.Get(0));
  // Rebuilt: the layers' labels wait for their new places.
  EXPECT_EQ(Superfici[0].MarcatoreMonte.x, cSUPERFICIE::kNonPiazzato);
  UnaVolta();
}

// ---- mode 5: phase profiles -------------------------------------------------------------------------

TEST_F(Motore, PhaseProfileEdits) {
  // Phase 1 ends where phase 0 does: its sister.
  ProfiliFase[1] = ProfiliFase[0];
  Modo(MODO_FASI);
  ASSERT_EQ(w->Fase, 0);
  Strumento(OP_SPOSTA);
  Premi({-1500, -200});
  Muovi({-1000, -300});
  // Only the abscissa follows the mouse while it moves.
  EXPECT_TRUE(ProfiliFase[0].Get(0) == cPoint2D(-10, -2));
  Rilascia({-1000, -310});
  EXPECT_TRUE(ProfiliFase[0].Get(0) == cPoint2D(-10, -3));
  EXPECT_TRUE(ProfiliFase[1].Get(0) == cPoint2D(-10, -3));
  UnaVolta();

  Strumento(OP_INSERISCI);
  main.kinds.clear();
  Clic({-500, -210});
  EXPECT_EQ(ProfiliFase[0].Count(), 3);
  EXPECT_EQ(ProfiliFase[1].Count(), 3);
  UnaVolta();

  // On an existing vertex, or beyond the wall: nothing.
  for (TPoint p : {TPoint{-500, -200}, TPoint{200, -100}}) {
    const std::vector<std::uint8_t> prima = Byte();
    main.kinds.clear();
    Clic(p);
    Immutato(prima);
  }

  Strumento(OP_ELIMINA);
  Clic({-20, -200});
  EXPECT_EQ(Testi().back(), "Il punto a coordinate (0, -hft) non può essere eliminato.");
  EXPECT_EQ(ProfiliFase[0].Count(), 3);
  Clic({-500, -200});
  EXPECT_EQ(ProfiliFase[0].Count(), 2);
  EXPECT_EQ(ProfiliFase[1].Count(), 2);
  // Two vertices: none goes.
  Clic({-1000, -300});
  EXPECT_EQ(ProfiliFase[0].Count(), 2);
}

// ---- modes 1 to 3: loads and constraints --------------------------------------------------------------

TEST_F(Motore, InsertingWallLoads) {
  Modo(MODO_CARICHI);
  Strumento(OP_INSERISCI);
  for (int i = 0; i < 6; ++i) w->btsucc->trigger();
  ASSERT_EQ(w->Condizione, 6);
  Lavoro.nCondizioni = 3;
  const int carichi = CarichiParatia.Count();

  // Cancelled, or a concentrated load off the wall: nothing.
  const std::vector<std::uint8_t> prima = Byte();
  Annulla();
  Clic({-30, -123});
  EXPECT_NEAR(registro.caricoRicevuto.punto.y, -1.0, kTol);
  registro.suCarico = [](CARICO& c) { c.punto.y = 1.0; };
  Accetta();
  Clic({-30, -123});
  Immutato(prima);

  registro.suCarico = {};
  Accetta();
  Clic({-30, -126});
  ASSERT_EQ(CarichiParatia.Count(), carichi + 1);
  EXPECT_NEAR(CarichiParatia.Last().punto.y, -1.5, kTol);
  EXPECT_EQ(CarichiParatia.Last().condizione, 6);
  EXPECT_EQ(Lavoro.nCondizioni, 7);
  UnaVolta();

  // Distributed loads go side by side, clear of those drawn.
  registro.suCarico = [](CARICO& c) {
    c.tipo = CARICO_DISTRIBUITO;
    c.q1 = 1500;
    c.q2 = -500;
  };
  Accetta();
  Clic({-30, -200});
  EXPECT_NEAR(CarichiParatia.Last().punto.x, 0.4, kTol);
  const double rif = OpzioniQuoteCarichi.riferimentoDistribuitiParatia;
  Accetta();
  Clic({-30, -300});
  EXPECT_NEAR(CarichiParatia.Last().punto.x, 0.4 + 1.2 * 2000 / rif, kTol);
}

TEST_F(Motore, AGroundLoadBeyondTheProfileIsRefusedBeforeItsDialog) {
  Modo(MODO_CARPROF);
  Strumento(OP_INSERISCI);
  const std::vector<std::uint8_t> prima = Byte();
  Clic({2600, 100});
  EXPECT_EQ(Testi(), std::vector<std::string>{"Posizione carico errata: esterno al profilo!"});
  EXPECT_EQ(registro.Conta("caricoProfilo"), 0);
  Immutato(prima);

  Accetta();
  Clic({1380, 100});
  ASSERT_EQ(CarichiProfilo.Last().condizione, 0);
  EXPECT_NEAR(CarichiProfilo.Last().punto.x, 14.0, kTol);
  EXPECT_NEAR(CarichiProfilo.Last().punto.y, 1.5, kTol);
}

TEST_F(Motore, DraggingADistributedWallLoadKeepsItsLength) {
  Modo(MODO_CARICHI);
  w->btsucc->trigger();
  Strumento(OP_SPOSTA);
  Trascina({5, -100}, {5, -163});
  const CARICO& c = CarichiParatia[1];
  EXPECT_NEAR(c.p1.y, -0.5, kTol);
  EXPECT_NEAR(c.p2.y, -2.5, kTol);
  EXPECT_EQ(OpzioniQuoteCarichi.quotaCarichiInput, 1);
  UnaVolta();

  // Dragged off the wall: back where it was.
  main.kinds.clear();
  const std::vector<std::uint8_t> prima = Byte();
  Trascina({5, -100}, {5, 500});
  Immutato(prima);
}

TEST_F(Motore, ModifyingLoadsAndConstraints) {
  Modo(MODO_CARICHI);
  Strumento(OP_MODIFICA);
  // A concentrated load's dialog starts a distributed load from its defaults.
  const std::vector<std::uint8_t> prima = Byte();
  Accetta();
  Clic({0, -50});
  EXPECT_TRUE(registro.caricoRicevuto.p1 == cPoint2D(0, 0));
  EXPECT_EQ(registro.caricoRicevuto.q1, 1000.0);
  EXPECT_EQ(registro.caricoRicevuto.q2, 1000.0);
  // Accepted unchanged: nothing, the other kind's fields included.
  Immutato(prima);
  registro.suCarico = [](CARICO& c) { c.fx = 3000; };
  Accetta();
  Clic({0, -50});
  EXPECT_EQ(CarichiParatia[0].fx, 3000.0);
  UnaVolta();

  Modo(MODO_VINCOLI);
  Strumento(OP_MODIFICA);
  main.kinds.clear();
  const std::vector<std::uint8_t> vincoli = Byte();
  registro.suVincolo = [](VINCOLO& v) { v.quota = -20; };
  Accetta();
  Clic({0, -40});
  Immutato(vincoli);
}

TEST_F(Motore, DeletingLoadsAndConstraints) {
  Modo(MODO_CARICHI);
  Strumento(OP_ELIMINA);
  const int paratia = CarichiParatia.Count();
  ui.QueueAnswer(IDNO);
  Clic({0, -50});
  EXPECT_EQ(ui.Messages().back().text, "Cancellare il carico selezionato ?");
  EXPECT_EQ(ui.Messages().back().caption, "Attenzione");
  EXPECT_EQ(CarichiParatia.Count(), paratia);
  ui.QueueAnswer(IDYES);
  Clic({0, -50});
  EXPECT_EQ(CarichiParatia.Count(), paratia - 1);

  Modo(MODO_CARPROF);
  Strumento(OP_ELIMINA);
  const std::size_t domande = ui.Messages().size();
  const int profilo = CarichiProfilo.Count();
  Clic({500, 150});
  EXPECT_EQ(CarichiProfilo.Count(), profilo - 1);
  EXPECT_EQ(ui.Messages().size(), domande);

  // The constraint is put in place by phase 0: the user is asked first.
  Modo(MODO_VINCOLI);
  Strumento(OP_ELIMINA);
  ui.QueueAnswer(IDNO);
  Clic({0, -40});
  EXPECT_EQ(ui.Messages().back().caption, "Cancellazione vincolo");
  EXPECT_EQ(Vincoli.Count(), 1);
  ui.QueueAnswer(IDYES);
  Clic({0, -40});
  EXPECT_EQ(Vincoli.Count(), 0);
  EXPECT_EQ(FindFase(FASE_VINCOLO, -1), -1);
}

// ---- mode 4: layers ------------------------------------------------------------------------------------

class Strati : public Motore {
 protected:
  void SetUp() override {
    Motore::SetUp();
    Modo(MODO_STRATI);
    Strumento(OP_SPOSTA);
  }
};

TEST_F(Strati, DraggingTheWallPointMovesTheLayerAndThoseBelow) {
  Trascina({0, -900}, {0, -1000});
  EXPECT_NEAR(Superfici[1].Spessore, 7.0, 1e-6);
  EXPECT_EQ(Superfici[1].InclinazioneMonte, 0.0);
  EXPECT_EQ(Superfici[2].Spessore, 10.0);
  EXPECT_NEAR(Superfici[2].GetQuota(0.0), -20.0, 1e-6);
  UnaVolta();
}

TEST_F(Strati, TurningAnEndTakesTheWholeProfileWidth) {
  ProfiloMonte = cPolilinea();
  ProfiloMonte.Append({0, 0});
  ProfiloMonte.Append({10, 0});
  ProfiloValle.Get(0).x = -10;
  RebuildSuperfici(-1, 1, 1);
  Trascina({1000, -900}, {1000, -800});
  EXPECT_NEAR(Superfici[1].InclinazioneMonte, std::atan(1.0 / 20) * 180 / M_PI, 1e-9);
  EXPECT_EQ(Superfici[1].InclinazioneValle, 0.0);
}

// A turned end is held to the rules of the drag at the wall and of the
// stratigraphy list: slopes within 80° either way, and the surface between
// the one over it (the ground's top for the first) and the one under it
// across the profiles' 20 m. The surfaces lie at -3 (rising 5° uphill), -9
// and -19 m at the wall, the first above the excavation. Refused, the project is as it was, the main window
// told nothing, the message in the user's language.
TEST_F(Strati, ATurnedEndStaysBetweenTheSurfacesOverAndUnderIt) {
  ProfiloMonte = cPolilinea();
  ProfiloMonte.Append({0, 0});
  ProfiloMonte.Append({10, 0});
  ProfiloValle.Get(0).x = -10;
  RebuildSuperfici(-1, 1, 1);
  const char* const sotto = "La superficie deve restare sotto quella superiore.";
  const char* const sopra = "La superficie deve restare sopra quella inferiore.";
  const struct {
    const char* nome;
    TPoint da, a;
    const char* it;  // the message; none: taken
    const char* en;
  } casi[] = {
      {"uphill end 11 m up, under the one over it", {1000, -900}, {1000, 200}, nullptr, nullptr},
      {"uphill end 15 m up, across the one over it", {1000, -900}, {1000, 600}, sotto,
       "The surface must stay below the one above it."},
      {"uphill end 30 m down, across the one under it", {1000, -900}, {1000, -3900}, sopra,
       "The surface must stay above the one below it."},
      // its end as drawn: at the profile's end, 5 degrees up from -3 m
      {"the first's uphill end 8 m up, above the ground", {1000, -212}, {1000, 500},
       "La superficie deve restare sotto il piano campagna.", "The surface must stay below the ground level."},
      {"downhill end 22 m up, across the one over it", {-1000, -1900}, {-1000, 300}, sotto, nullptr},
      {"the last's uphill end 200 m down, past 80°", {1000, -1900}, {1000, -21900},
       "L'inclinazione della superficie deve essere compresa tra -80° e 80°.",
       "The surface slope must be between -80° and 80°."},
  };
  for (int lingua : {0, 1}) {
    for (const auto& c : casi) {
      if (lingua && !c.en) continue;
      SCOPED_TRACE(std::string(c.nome) + (lingua ? " (en)" : ""));
      Lingua = lingua;
      main.kinds.clear();
      const std::vector<std::uint8_t> prima = Byte();
      const std::size_t messaggi = ui.Messages().size();
      Trascina(c.da, c.a);
      if (!c.it) {
        EXPECT_EQ(ui.Messages().size(), messaggi);
        UnaVolta();
        EXPECT_EQ(w->undo->Pop(TUndo::kSuperfici), TUndo::Esito::Ripristinato);
        continue;
      }
      ASSERT_EQ(ui.Messages().size(), messaggi + 1);
      EXPECT_EQ(ui.Messages().back().text, lingua ? c.en : c.it);
      Immutato(prima);
    }
  }
  Lingua = 0;
}

TEST_F(Strati, RefusedOrEmptyDragsChangeNothing) {
  const std::vector<std::uint8_t> prima = Byte();
  // Nothing within a metre.
  Trascina({2000, -1400}, {2000, -1500});
  // Above the ground's top at the profile's end.
  Trascina({0, -300}, {0, 150});
  // Taken and let go in place.
  Trascina({0, -900}, {0, -900});
  Immutato(prima);
  EXPECT_EQ(w->undo->Count(), 0) << "no undo slot";
}

TEST_F(Strati, DeletingSurfaces) {
  Strumento(OP_ELIMINA);
  // The layered water of the three layers, each entry told by its pressure.
  REC_FASE acqua;
  acqua.tipo = FASE_FALDA_STRATI;
  acqua.fase = 1;
  for (int k = 1; k <= 3; ++k) {
    FaldaStrato f;
    f.PressioneMonte = k;
    acqua.faldaStrati.Add(f);
  }
  OperazioniFase.push_back(acqua);
  ui.QueueAnswer(IDNO);
  Clic({500, -1900});
  EXPECT_EQ(ui.Messages().back().text, "Cancellare la superficie selezionata ?");
  EXPECT_EQ(Superfici.Count(), 3);
  EXPECT_TRUE(main.kinds.empty());
  ui.QueueAnswer(IDYES);
  Clic({500, -1900});
  EXPECT_EQ(Superfici.Count(), 2);
  // Only the deleted layer's entry went.
  const std::int32_t fase = FindFase(FASE_FALDA_STRATI, -1);
  ASSERT_GE(fase, 0);
  const Lista<FaldaStrato>& voci = OperazioniFase[std::size_t(fase)].faldaStrati;
  ASSERT_EQ(voci.Count(), 2);
  EXPECT_EQ(voci[0].PressioneMonte, 1);
  EXPECT_EQ(voci[1].PressioneMonte, 2);
  UnaVolta();

  // The last surface stays.
  Superfici.SetCount(1);
  Clic({500, -300});
  EXPECT_EQ(Superfici.Count(), 1);
}

TEST_F(Strati, AssigningSoils) {
  Strumento(OP_ASSEGNA);
  // Layer 1, uphill: only that side when the switch is off.
  registro.suTerreno = [](std::int32_t& stesso, std::int32_t& numero) {
    stesso = 0;
    numero = 1;
  };
  Accetta();
  Clic({500, -500});
  EXPECT_EQ(registro.numeroRicevuto, 2);
  EXPECT_EQ(Superfici[1].TerrenoMonte, 0);
  EXPECT_EQ(Superfici[1].TerrenoValle, 2);
  UnaVolta();

  // The switch starts on only where the two sides hold one soil: accepted
  // untouched, a layer of two soils keeps both.
  std::int32_t acceso = -1;
  registro.suTerreno = [&acceso](std::int32_t& stesso, std::int32_t&) { acceso = stesso; };
  main.kinds.clear();
  const std::vector<std::uint8_t> dueTerreni = Byte();
  Accetta();
  Clic({500, -500});
  EXPECT_EQ(acceso, 0);
  Immutato(dueTerreni);
  Accetta();
  Clic({500, -100});
  EXPECT_EQ(acceso, 1) << "the first layer has one soil";
  Immutato(dueTerreni);

  // The same soil again, a cancel, a click above the ground: nothing.
  main.kinds.clear();
  const std::vector<std::uint8_t> prima = Byte();
  Accetta();
  Clic({500, -500});
  Annulla();
  Clic({-500, -800});
  const int dialoghi = registro.Conta("assegnaTerreno");
  Clic({500, 100});
  EXPECT_EQ(registro.Conta("assegnaTerreno"), dialoghi);
  Immutato(prima);
}

// A soil index a file holds past any list (told on opening) is offered as it
// stands and, accepted untouched, kept: the count from 1 never runs past the
// integers, and another soil chosen is taken as any.
TEST_F(Strati, AStoredSoilIndexPastTheIntegersIsKeptWhenLeftAlone) {
  Strumento(OP_ASSEGNA);
  Superfici[1].TerrenoMonte = std::numeric_limits<std::int32_t>::max();
  registro.suTerreno = [](std::int32_t& stesso, std::int32_t&) { stesso = 0; };
  const std::vector<std::uint8_t> prima = Byte();
  Accetta();
  Clic({500, -500});
  EXPECT_EQ(registro.numeroRicevuto, std::numeric_limits<std::int32_t>::max());
  Immutato(prima);
  registro.suTerreno = [](std::int32_t& stesso, std::int32_t& numero) {
    stesso = 0;
    numero = 2;
  };
  Accetta();
  Clic({500, -500});
  EXPECT_EQ(Superfici[1].TerrenoMonte, 1);
  UnaVolta();
}

// ---- Annulla ---------------------------------------------------------------------------------------------

TEST_F(Motore, UndoOnlyTellsWhatItChanged) {
  Modo(MODO_PROFILO);
  const std::vector<std::uint8_t> prima = Byte();
  w->Annulla1->trigger();
  // A press that picked nothing left no slot.
  Strumento(OP_SPOSTA);
  Clic({0, 500});
  w->Annulla1->trigger();
  Immutato(prima);

  Strumento(OP_INSERISCI);
  const cPolilinea valle = ProfiloValle;
  Clic({-1610, -700});
  ASSERT_EQ(ProfiloValle.Count(), valle.Count() + 1);
  main.kinds.clear();
  Superfici[1].FaldaMonte = 1;
  w->Annulla1->trigger();
  EXPECT_EQ(ProfiloValle.Count(), valle.Count());
  EXPECT_TRUE(ProfiloValle.Get(0) == valle.Get(0));
  // The layers follow the restored profile and keep their water.
  EXPECT_EQ(Superfici[1].FaldaMonte, 1);
  UnaVolta();
}

// A layer changed elsewhere after the window's drag: nothing is put back,
// the user is told in the interface's language, and the mode's slots go.
TEST_F(Strati, UndoAfterAnotherWindowChangedTheLayersRefuses) {
  const char* const testi[] = {"Nulla da annullare: i dati sono stati modificati in un'altra finestra",
                               "Nothing to undo: the data were changed in another window"};
  for (std::int32_t lingua : {0, 1}) {
    Lingua = lingua;
    // The second layer's wall point, a metre down each time.
    Trascina({0, -900 - 100 * lingua}, {0, -1000 - 100 * lingua});
    ASSERT_EQ(w->undo->Count(), 1);
    Superfici[0].Spessore = 7.5 + lingua;
    main.kinds.clear();
    const std::vector<std::uint8_t> prima = Byte();
    const std::size_t messaggi = ui.Messages().size();
    w->Annulla1->trigger();
    Lingua = 0;
    ASSERT_EQ(ui.Messages().size(), messaggi + 1);
    EXPECT_EQ(ui.Messages().back().text, testi[lingua]);
    Immutato(prima);
    EXPECT_EQ(w->undo->Count(), 0);
  }
}

TEST_F(Motore, UndoAfterTheHeightChangedPutsTheWallVertexAtTheNewLevel) {
  Modo(MODO_PROFILO);
  Strumento(OP_INSERISCI);
  Clic({800, 300});
  Dimensioni.altezzaFuoriTerra = 6.0;
  w->Annulla1->trigger();
  EXPECT_TRUE(ProfiloValle.Last() == cPoint2D(0, -6.0));
}

// ---- the layers' own water across the tools ------------------------------------------------------------

// The user's water on layers 2 and 3 (layer 2 has ground on both sides,
// layer 3 uphill only is set): each side told by its own pressure.
void AcquaDellUtente() {
  Superfici[1].FaldaMonte = Superfici[1].FaldaValle = Superfici[2].FaldaMonte = 1;
  Superfici[1].PressioneMonte = 200;
  Superfici[1].PressioneValle = 300;
  Superfici[2].PressioneMonte = 400;
}

auto AcquaDi(const cSUPERFICIE& s) { return std::tuple(s.FaldaMonte, s.FaldaValle, s.PressioneMonte, s.PressioneValle); }

// Every tool that edits the ground or the surfaces keeps the water of every
// layer side that still has ground, in the model and in the saved file.
TEST_F(Motore, TheToolsKeepTheLayersWater) {
  const struct {
    const char* nome;
    std::int32_t modo, strumento;
    std::function<void()> fai;
  } casi[] = {
      {"vertex drag", MODO_PROFILO, OP_SPOSTA, [this] { Trascina({500, 0}, {400, 0}); }},
      {"vertex dialog", MODO_PROFILO, OP_MODIFICA,
       [this] {
         ui.QueueDialog([](QDialog& d) {
           kit::Show(d);
           kit::Type(kit::Find(&d, "EdX"), "4");
           return kit::PressAccept(d);
         });
         Clic({500, 0});
       }},
      {"vertex inserted", MODO_PROFILO, OP_INSERISCI, [this] { Clic({800, 300}); }},
      {"surface drag", MODO_STRATI, OP_SPOSTA, [this] { Trascina({0, -900}, {0, -1000}); }},
      {"last surface deleted", MODO_STRATI, OP_ELIMINA,
       [this] {
         ui.QueueAnswer(IDYES);
         Clic({500, -1900});
       }},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    Riapri();
    AcquaDellUtente();
    const auto strato2 = AcquaDi(Superfici[1]);
    Modo(c.modo);
    Strumento(c.strumento);
    const std::vector<std::uint8_t> prima = Byte();
    c.fai();
    ASSERT_TRUE(Byte() != prima) << "the edit stands";
    EXPECT_TRUE(AcquaDi(Superfici[1]) == strato2);
    if (Superfici.Count() == 3) {
      EXPECT_EQ(Superfici[2].PressioneMonte, 400);
    }
    EXPECT_EQ(Testi(), std::vector<std::string>(Testi().size(), "Cancellare la superficie selezionata ?"))
        << "no word about the water";
    SalvaERiapri();
    EXPECT_TRUE(AcquaDi(Superfici[1]) == strato2) << "the file keeps it";
  }
}

// An edit that leaves a layer side without ground against the wall takes
// that side's water, silently, and no other; "Annulla" gives it back.
TEST_F(Motore, WaterOfASideLeftWithoutGroundComesBackWithTheUndo) {
  const struct {
    const char* nome;
    std::int32_t modo;
    TPoint da, a;
    int strato, lato;  // the side that loses its ground
  } casi[] = {
      // The vertex at 5 m onto the wall line 4 m down: layer 1 (to -3) has
      // no uphill ground left.
      {"uphill ground stepping down at the wall", MODO_PROFILO, {500, 0}, {0, -400}, 0, PROFILO_MONTE},
      // Surface 2 raised from -9 to -6.5, above the excavation at -7.
      {"surface raised above the excavation", MODO_STRATI, {0, -900}, {0, -650}, 1, PROFILO_VALLE},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    Riapri();
    AcquaDellUtente();
    Superfici[0].FaldaMonte = 1;
    Superfici[0].PressioneMonte = 100;
    std::vector<decltype(AcquaDi(Superfici[0]))> acqua;
    std::vector<double> spessori;
    for (const cSUPERFICIE& s : Superfici) {
      acqua.push_back(AcquaDi(s));
      spessori.push_back(s.Spessore);
    }
    const cPolilinea profilo = ProfiloMonte;
    Modo(c.modo);
    Strumento(OP_SPOSTA);
    const std::vector<std::uint8_t> prima = Byte();
    const std::size_t messaggi = ui.Messages().size();
    Trascina(c.da, c.a);
    ASSERT_TRUE(Byte() != prima) << "the edit stands";
    EXPECT_EQ(ui.Messages().size(), messaggi) << "silently";
    for (int k = 0; k < 3; ++k)
      for (int lato : {PROFILO_MONTE, PROFILO_VALLE}) {
        const cSUPERFICIE& s = Superfici[k];
        const bool persa = k == c.strato && lato == c.lato;
        const std::int32_t falda = lato == PROFILO_MONTE ? s.FaldaMonte : s.FaldaValle;
        const double pressione = lato == PROFILO_MONTE ? s.PressioneMonte : s.PressioneValle;
        const bool attesa = (k == 0 && lato == PROFILO_MONTE) || k == 1 || (k == 2 && lato == PROFILO_MONTE);
        EXPECT_EQ(falda, attesa && !persa ? 1 : 0) << k << " " << lato;
        if (persa) {
          EXPECT_EQ(pressione, 0.0) << k << " " << lato;
        }
      }
    main.kinds.clear();
    w->Annulla1->trigger();
    for (int k = 0; k < 3; ++k) {
      EXPECT_TRUE(AcquaDi(Superfici[k]) == acqua[std::size_t(k)]) << "the water back, layer " << k + 1;
      EXPECT_EQ(Superfici[k].Spessore, spessori[std::size_t(k)]);
    }
    EXPECT_TRUE(ProfiloMonte == profilo);
    EXPECT_TRUE(Byte() == prima) << "and the rest of the project";
    UnaVolta();
  }
}

// ---- picks: a press takes only what it is on --------------------------------------------------

// What a press showed the user or changed: the dialogs run, the messages
// shown, the stored project.
struct TracciaPresa {
  int dialoghi;
  std::size_t messaggi;
  std::vector<std::uint8_t> byte;
};

class Prese : public Motore {
 protected:
  void SetUp() override {
    Motore::SetUp();
    // A user who says yes to every question and accepts every dialog with
    // a change: whatever a press picks, it acts.
    ui.AnswerWhen("", IDYES);
    ui.AnswerDialogsWith([](QDialog& d) {
      if (auto* f = dynamic_cast<input_prova::DialogoFinto*>(&d); f && f->modifica) f->modifica();
      return mrOk;
    });
    registro.suCarico = [](CARICO& c) {
      c.fx += 100;
      c.q1 += 100;
    };
    registro.suVincolo = [](VINCOLO& v) { v.kTraslazione += 1000; };
    registro.suTerreno = [](std::int32_t& stesso, std::int32_t& numero) {
      stesso = 1;
      numero = numero % 3 + 1;
    };
  }
  TracciaPresa Ora() const { return {ui.DialogsRun(), ui.Messages().size(), Byte()}; }
  bool Agito(const TracciaPresa& prima) const {
    return ui.DialogsRun() > prima.dialoghi || ui.Messages().size() > prima.messaggi || !(Byte() == prima.byte);
  }
  // The press of tool `strumento`: a click, or for Sposta a drag of a metre
  // and a half from `p`.
  void Usa(std::int32_t strumento, TPoint p) {
    if (strumento == OP_SPOSTA)
      Trascina(p, {p.x + 150, p.y - 150});
    else
      Clic(p);
  }
};

std::string Nome(std::int32_t modo, std::int32_t strumento) {
  return "mode " + std::to_string(modo) + ", tool " + std::to_string(strumento);
}

// Every tool of every mode that takes an element (all but Inserisci, which
// places one), as the window's buttons offer them, pressed in the air 4 m
// from the wall and 4 m up: a metre and more from every element drawn (the
// ground loads' strip, the wall's load and constraint, the layer lines),
// far more than the pointer's reach at the window's zoom. Nothing is asked,
// opened or changed.
TEST_F(Prese, APressOffEveryElementTakesNothing) {
  const TPoint lontano{400, 400};
  for (std::int32_t modo = 0; modo < NUMERO_MODI; ++modo) {
    Modo(modo);
    if (w->ModoInput != modo) continue;  // a mode this project does not offer
    for (std::int32_t strumento : {OP_MODIFICA, OP_SPOSTA, OP_ELIMINA, OP_ASSEGNA}) {
      Strumento(strumento);
      if (w->Operazione != strumento || !w->StrumentoAttivo()) continue;
      SCOPED_TRACE(Nome(modo, strumento));
      const TracciaPresa prima = Ora();
      Usa(strumento, lontano);
      EXPECT_EQ(ui.DialogsRun(), prima.dialoghi);
      EXPECT_EQ(ui.Messages().size(), prima.messaggi);
      EXPECT_TRUE(Byte() == prima.byte);
    }
  }
  EXPECT_GT(RaggioPresa(*w), 0.0);
  EXPECT_LT(RaggioPresa(*w), 1.0) << "a few pixels at this zoom";
}

// The other side: on the element, each tool acts (asks, opens its dialog
// or changes the model); half the pointer's reach off it, it still does;
// three reaches off it, it does not.
TEST_F(Prese, APressOnTheElementActs) {
  struct Caso {
    std::int32_t modo, strumento;
    TPoint su;       // on the element
    cPoint2D fuori;  // the way off it
  };
  // The 2-8 m ground load's strip stands on the highest ground under it,
  // 5 units up, 100 units high at the reference intensity: its middle, and
  // the way up off its top.
  const CARICO& striscia = CarichiProfilo[0];
  ASSERT_EQ(striscia.tipo, CARICO_DISTRIBUITO);
  const double cima = striscia.p1.y * ScalaDisegno + 5 + striscia.q1 * 100 / OpzioniQuoteCarichi.riferimentoDistribuitiProfilo;
  const TPoint suStriscia{500, int(std::lround(striscia.p1.y * ScalaDisegno)) + 50};
  const Caso casi[] = {
      {MODO_PROFILO, OP_MODIFICA, {500, 0}, {0, 1}},
      {MODO_PROFILO, OP_SPOSTA, {500, 0}, {0, 1}},
      {MODO_PROFILO, OP_ELIMINA, {500, 0}, {0, 1}},
      // the concentrated load's arrow, drawn left of the wall
      {MODO_CARICHI, OP_MODIFICA, {-100, -50}, {0, 1}},
      {MODO_CARICHI, OP_SPOSTA, {-100, -50}, {0, 1}},
      {MODO_CARICHI, OP_ELIMINA, {-100, -50}, {0, 1}},
      {MODO_CARPROF, OP_MODIFICA, suStriscia, {0, 0}},
      {MODO_CARPROF, OP_SPOSTA, suStriscia, {0, 0}},
      {MODO_CARPROF, OP_ELIMINA, suStriscia, {0, 0}},
      {MODO_VINCOLI, OP_MODIFICA, {0, -40}, {-1, 0}},
      {MODO_VINCOLI, OP_SPOSTA, {0, -40}, {-1, 0}},
      {MODO_VINCOLI, OP_ELIMINA, {0, -40}, {-1, 0}},
      // the second surface: its line uphill, its point on the wall
      {MODO_STRATI, OP_ELIMINA, {500, -900}, {0, 1}},
      {MODO_STRATI, OP_SPOSTA, {0, -900}, {1, 0}},
  };
  const StatoModello modello = StatoModello::Cattura();
  for (const Caso& c : casi) {
    SCOPED_TRACE(Nome(c.modo, c.strumento));
    Modo(c.modo);
    Strumento(c.strumento);
    const double r = RaggioPresa(*w) * ScalaDisegno;
    const auto via = [&](double volte) {
      if (c.modo == MODO_CARPROF) return TPoint{500, int(std::lround(cima + volte * r))};
      return TPoint{c.su.x + int(std::lround(c.fuori.x * volte * r)), c.su.y + int(std::lround(c.fuori.y * volte * r))};
    };
    for (const auto& [volte, agisce] : {std::pair{0.0, true}, std::pair{0.5, true}, std::pair{3.0, false}}) {
      SCOPED_TRACE(volte);
      modello.Ripristina();
      w->Ridisegna();
      const TracciaPresa prima = Ora();
      Usa(c.strumento, volte == 0.0 ? c.su : via(volte));
      EXPECT_EQ(Agito(prima), agisce);
    }
  }
  // The soil tool takes the layer the press is in.
  modello.Ripristina();
  Modo(MODO_STRATI);
  Strumento(OP_ASSEGNA);
  const TracciaPresa prima = Ora();
  Clic({500, -500});
  EXPECT_TRUE(Agito(prima));
  modello.Ripristina();
}

// ---- Annulla after the loads' tools ---------------------------------------------------------------------

// Each tool of the two load modes, on a load, then "Annulla": the project
// is as it was before the edit, byte for byte, the number of conditions and
// the loads' drawing scales included; the main window hears of the undo.
TEST_F(Prese, AnnullaTakesBackEveryLoadEdit) {
  struct Caso {
    std::int32_t modo, strumento;
    TPoint su;
  };
  const Caso casi[] = {
      {MODO_CARICHI, OP_ELIMINA, {-100, -50}},  {MODO_CARPROF, OP_ELIMINA, {500, 150}},
      {MODO_CARICHI, OP_MODIFICA, {-100, -50}}, {MODO_CARPROF, OP_MODIFICA, {500, 150}},
      {MODO_CARICHI, OP_SPOSTA, {-100, -50}},   {MODO_CARPROF, OP_SPOSTA, {500, 150}},
      {MODO_CARICHI, OP_INSERISCI, {0, -300}},  {MODO_CARPROF, OP_INSERISCI, {1500, 150}},
  };
  const StatoModello modello = StatoModello::Cattura();
  for (const Caso& c : casi) {
    SCOPED_TRACE(Nome(c.modo, c.strumento));
    modello.Ripristina();
    Modo(c.modo);
    // A load under a condition the project may not count yet.
    if (c.strumento == OP_INSERISCI)
      for (int k = 0; k < 4; ++k) w->btsucc->trigger();
    Strumento(c.strumento);
    const std::vector<std::uint8_t> prima = Byte();
    Usa(c.strumento, c.su);
    ASSERT_FALSE(Byte() == prima) << "the edit stands";
    ASSERT_TRUE(w->Annulla1->isEnabled());
    main.kinds.clear();
    w->Annulla1->trigger();
    EXPECT_TRUE(Byte() == prima);
    UnaVolta();
    if (c.strumento == OP_INSERISCI)
      for (int k = 0; k < 4; ++k) w->btprec->trigger();
  }
  modello.Ripristina();
}

// A deleted load comes back after a change elsewhere that it did not
// touch; over a change made since to the same list, nothing is put back.
TEST_F(Prese, AnnullaOfADeletedLoadKeepsWhatOthersChanged) {
  Modo(MODO_CARPROF);
  Strumento(OP_ELIMINA);
  const int carichi = CarichiProfilo.Count();
  Clic({500, 150});
  ASSERT_EQ(CarichiProfilo.Count(), carichi - 1);
  Vincoli[0].kTraslazione += 10;  // another window's edit of something else
  const double molla = Vincoli[0].kTraslazione;
  w->Annulla1->trigger();
  EXPECT_EQ(CarichiProfilo.Count(), carichi);
  EXPECT_EQ(Vincoli[0].kTraslazione, molla);

  Modo(MODO_CARICHI);
  Strumento(OP_ELIMINA);
  Clic({-100, -50});
  ASSERT_EQ(CarichiParatia.Count(), 1);
  CarichiParatia[0].q1 = 900;  // the list window's edit of the load left
  const std::vector<std::uint8_t> prima = Byte();
  const std::size_t messaggi = ui.Messages().size();
  w->Annulla1->trigger();
  EXPECT_TRUE(Byte() == prima);
  ASSERT_EQ(ui.Messages().size(), messaggi + 1);
  EXPECT_EQ(ui.Messages().back().text, "Nulla da annullare: i dati sono stati modificati in un'altra finestra");
}

// A profile edit rebuilds the layers, whose labels the drawing then places
// anew; the undo puts back the places the edit found.
TEST_F(Motore, AnnullaPutsBackTheLabelPlaces) {
  Modo(MODO_PROFILO);
  Strumento(OP_INSERISCI);
  w->Superficie()->grab();
  const std::vector<std::uint8_t> prima = Byte();
  const cPoint2D etichetta = Superfici[0].MarcatoreMonte;
  Clic({2800, 150});
  ASSERT_NEAR(ProfiloMonte.Last().x, 28, kTol);
  w->Superficie()->grab();
  ASSERT_FALSE(Superfici[0].MarcatoreMonte == etichetta) << "placed anew at the longer profile's end";
  w->Annulla1->trigger();
  w->Superficie()->grab();
  EXPECT_TRUE(Superfici[0].MarcatoreMonte == etichetta);
  EXPECT_TRUE(Byte() == prima);
}

}  // namespace
