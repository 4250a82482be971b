// The ground-profile window: vertices added, inserted, deleted and typed
// under the profile rules, the inclination column, the ground-load question,
// the phase window and its stepping.

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <functional>
#include <tuple>
#include <vector>

#include "controls/Zugrid.h"
#include "dialogs/input/FasiScavo.h"
#include "dialogs/input/U_frmprofilo.h"
#include "model/Carico.h"
#include "model/Dati.h"
#include "model/U_gestionefasi.h"
#include "model/Zu_files.h"
#include "app/FinestreInput.h"
#include "app/U_frminputgrafico.h"
#include "tests/dialogs/input/FinestreInput.h"
#include "tests/dialogs/input/ProvaTerreno.h"

namespace test_frmprofilo {

using G = TfrmProfilo::Griglia;

// Drives the profile window through its grids and buttons, then compares the global profiles,
// layers and phases with the expected vertices, the saved project bytes and the change messages
// the main window recorded. The uphill profile starts at the wall, x = 0, and the downhill one
// ends there, so the wall's vertex is the first row of one grid and the last row of the other.
// Grid rows count from 1, polyline vertices and phases from 0. Tests set the globals first and
// open the window afterwards; an answer to a question is queued before the edit that raises it.
class FinestraProfilo : public finestre::DialogTest {
 protected:
  // The stepping test leaves a graphic input window and a callback that holds a raw pointer to its
  // profile window. Both are cleared before the base fixture takes down the rest.
  void TearDown() override {
    delete frmInputGrafico.Get();
    AzzeraFinestreInput();
    finestre::DialogTest::TearDown();
  }
  // Without a phase the window is used on its uphill and downhill pages; with a pointer to a phase
  // index it shows that phase's page. Tests that open several windows in turn discard each one
  // themselves.
  TfrmProfilo* Apri(const int* fase = nullptr) {
    auto* f = new TfrmProfilo(&main, fase);
    kit::Show(*f);
    return f;
  }
  // Replaces the global profile without telling a window already open, which then needs
  // RefreshProfili before its grid is used.
  static void Valle(std::initializer_list<cPoint2D> punti) {
    ProfiloValle.Clear();
    for (const cPoint2D& p : punti) ProfiloValle.Add(p);
  }
  static void Monte(std::initializer_list<cPoint2D> punti) {
    ProfiloMonte.Clear();
    for (const cPoint2D& p : punti) ProfiloMonte.Add(p);
  }
  // Types into a cell and commits it as leaving the cell would.
  static void Scrivi(TfrmProfilo* f, G g, int col, int row, const QString& testo) {
    kit::TypeCell(f->GrigliaDi(g), col, row, testo);
    f->GrigliaDi(g)->CommitEdit();
  }
  // The buttons are shared by the pages, so the page is brought to the front before the click. The
  // grid's enum value doubles as its tab index.
  static void Premi(TfrmProfilo* f, G g, const char* pulsante, int row) {
    f->Pages()->setCurrentIndex(g);
    f->GrigliaDi(g)->SetCurrentDataRow(row);
    kit::Click(f->Button(pulsante));
  }
  // Asks the window's own cell handler, so the result is what the grid would be given to show, not
  // text left in an editor. Column 2 is x, 3 is y and 4 the inclination.
  static QString Cella(TfrmProfilo* f, G g, int col, int row) {
    QVariant v;
    f->GrigliaDi(g)->OnCellLoaded(nullptr, col, row, v);
    return v.toString();
  }
};

// The counts are compared first, so Get never runs past the end. The 1e-9 tolerance lets computed
// coordinates match typed ones.
bool Punti(const cPolilinea& p, std::initializer_list<cPoint2D> attesi) {
  if (p.Count() != int(attesi.size())) return false;
  int i = 0;
  for (const cPoint2D& q : attesi) {
    if (std::abs(p.Get(i).x - q.x) > 1e-9 || std::abs(p.Get(i).y - q.y) > 1e-9) return false;
    ++i;
  }
  return true;
}

TEST_F(FinestraProfilo, UphillAddAndInsert) {
  TfrmProfilo* f = Apri();
  // Aggiungi works at the end of the profile whatever row is current: with row 1 selected, the new
  // vertex still lands 1 m past the last one, at 10 + 1 = 11.
  Premi(f, G::kMonte, "btAggiungi", 1);
  EXPECT_TRUE(Punti(ProfiloMonte, {{0, 0}, {10, 0}, {11, 0}}));
  EXPECT_EQ(f->GrigliaDi(G::kMonte)->CurrentDataRow(), 2) << "the row that was last";
  // Inserisci puts the vertex halfway between the current row and the one before it: (0 + 10) / 2
  // = 5.
  Premi(f, G::kMonte, "btInserisci", 2);
  EXPECT_TRUE(Punti(ProfiloMonte, {{0, 0}, {5, 0}, {10, 0}, {11, 0}}));
  // Row 1 has no vertex before it to halve a distance with; the click also adds no third message
  // below.
  Premi(f, G::kMonte, "btInserisci", 1);
  EXPECT_EQ(ProfiloMonte.Count(), 4) << "nothing before the wall's vertex";
  EXPECT_EQ(main.kinds, (std::vector<int>{kDataChangeAll, kDataChangeAll})) << "once per change";
}

TEST_F(FinestraProfilo, DownhillAddLeavesRoomBeforeTheWall) {
  struct Caso {
    double x;            // of the vertex before the wall
    double nuovo;        // of the vertex added; NAN: none
  };
  // From -10 a full 1 m step gives -9. From -0.5 the same step would end at 0.5, beyond the wall,
  // so the vertex goes to -0.1 instead. From -0.1 no room is left and the profile keeps its two
  // vertices.
  for (const Caso& c : {Caso{-10, -9}, Caso{-0.5, -0.1}, Caso{-0.1, NAN}}) {
    SCOPED_TRACE(c.x);
    Valle({{c.x, -5}, {0, -5}});
    TfrmProfilo* f = Apri();
    Premi(f, G::kValle, "btAggiungi", 1);
    if (std::isnan(c.nuovo)) {
      EXPECT_EQ(ProfiloValle.Count(), 2);
    } else {
      EXPECT_TRUE(Punti(ProfiloValle, {{c.x, -5}, {c.nuovo, -5}, {0, -5}}));
    }
    // The window and its deferred delete are dealt with before the next case replaces the profile
    // under it.
    f->Discard();
    kit::WindowTest::DeliverDeletes();
  }
}

TEST_F(FinestraProfilo, DeletingKeepsTwoVerticesAndTheWall) {
  Valle({{-10, -3}, {0, -3}});
  TfrmProfilo* f = Apri();
  // Row 2 is the wall's vertex and would stay in any case; row 1 is the one that shows the minimum
  // of two vertices at work.
  for (int row : {1, 2}) Premi(f, G::kValle, "btElimina", row);
  EXPECT_EQ(ProfiloValle.Count(), 2);
  Valle({{-10, -3}, {-5, -3}, {0, -3}});
  // The open window has not seen the third vertex, which was written straight to the global.
  f->RefreshProfili(nullptr);
  Premi(f, G::kValle, "btElimina", 3);
  EXPECT_EQ(ProfiloValle.Count(), 3) << "the wall's vertex stays";
  // Three vertices leave one to spare, so the far one can go. Row 1 stays current and now holds
  // the vertex at -5.
  Premi(f, G::kValle, "btElimina", 1);
  EXPECT_TRUE(Punti(ProfiloValle, {{-5, -3}, {0, -3}}));
  EXPECT_EQ(f->GrigliaDi(G::kValle)->CurrentDataRow(), 1);
}

TEST_F(FinestraProfilo, RefusedVertexIsToldAndLeavesTheProjectAsItWas) {
  Valle({{-10, -3}, {-5, -3}, {0, -3}});
  TfrmProfilo* f = Apri();
  // The bytes cover the whole saved project, so a refused edit that disturbed anything else in it
  // would show too.
  const auto prima = ProjectBytes();
  Scrivi(f, G::kValle, 3, 2, "0");  // the grid takes y = 0, the downhill rules do not
  EXPECT_EQ(ProjectBytes(), prima);
  ASSERT_FALSE(ui.Messages().empty());
  EXPECT_EQ(ui.Messages().back().text, "Punto non accettato: viola le regole del profilo.");
  // The cell goes back to the model's value and does not keep the refused text.
  EXPECT_EQ(Cella(f, G::kValle, 3, 2).toDouble(), -3.0);
  Scrivi(f, G::kValle, 2, 2, "-9.995");  // within 1 cm of the first vertex
  EXPECT_EQ(ProjectBytes(), prima);
  EXPECT_TRUE(main.kinds.empty());
}

TEST_F(FinestraProfilo, RefusalInEnglish) {
  English(true);
  Valle({{-10, -3}, {-5, -3}, {0, -3}});
  TfrmProfilo* f = Apri();
  Scrivi(f, G::kValle, 3, 1, "0");
  ASSERT_FALSE(ui.Messages().empty());
  EXPECT_EQ(ui.Messages().back().text, "Point refused: it breaks the profile rules.");
}

TEST_F(FinestraProfilo, VerticalStepsUphill) {
  Monte({{0, 0}, {4, 0}, {8, 1}, {12, 1}});
  TfrmProfilo* f = Apri();
  // Row 3 moves from x = 8 to the x of row 2, which the uphill rules accept. Uphill, the
  // inclination belongs to the segment that arrives at the vertex: from (4, 0) to (4, 1) it is 90
  // degrees, with 100.00 shown as the percentage of a vertical step.
  Scrivi(f, G::kMonte, 2, 3, "4");  // a step up at x = 4
  EXPECT_EQ(ProfiloMonte.Get(2).x, 4);
  EXPECT_EQ(Cella(f, G::kMonte, 4, 3), "90.00  (100.00)");
  Scrivi(f, G::kMonte, 3, 3, "-1");  // now a step down
  EXPECT_EQ(Cella(f, G::kMonte, 4, 3), "270.00  (100.00)");
  // No segment arrives at the first vertex.
  EXPECT_EQ(Cella(f, G::kMonte, 4, 1), "--");
  EXPECT_EQ(Cella(f, G::kMonte, 4, 4), "14.04  (25.00)") << "rising 2 m over 8 m";
  EXPECT_EQ(main.kinds, (std::vector<int>{kDataChangeAll, kDataChangeAll}));
}

TEST_F(FinestraProfilo, DownhillInclinationStartsAtTheVertex) {
  Valle({{-10, -4}, {-2, -3}, {0, -3}});
  TfrmProfilo* f = Apri();
  // Downhill, the segment that leaves the vertex counts: from (-10, -4) to (-2, -3) it rises 1 m
  // over 8 m, 12.5 %. The wall's vertex, the last, has no segment after it and shows dashes.
  EXPECT_EQ(Cella(f, G::kValle, 4, 1), "7.13  (12.50)");
  EXPECT_EQ(Cella(f, G::kValle, 4, 3), "--");
}

TEST_F(FinestraProfilo, UnchangedValueSendsNothing) {
  TfrmProfilo* f = Apri();
  // The last uphill vertex already stands at x = 10, so the commit finds nothing to change.
  Scrivi(f, G::kMonte, 2, 2, "10");
  EXPECT_TRUE(main.kinds.empty());
}

TEST_F(FinestraProfilo, NoToTheLoadQuestionChangesNothing) {
  CARICO c;
  c.InitDefault(NUOVO_CARICO_PROFILO, 8.0, 0.0, 0);
  // The load is placed at 8, on the stretch from 0 to 10 that the edit to 6 shortens.
  CarichiProfilo.Add(c);
  TfrmProfilo* f = Apri();
  const auto prima = ProjectBytes();
  ui.QueueAnswer(IDNO);
  Scrivi(f, G::kMonte, 2, 2, "6");
  EXPECT_EQ(ProjectBytes(), prima);
  EXPECT_EQ(ui.Messages().back().text, "Cancellazione del carico sul tratto. Continuo?");
  EXPECT_EQ(Cella(f, G::kMonte, 2, 2).toDouble(), 10.0);
  EXPECT_TRUE(main.kinds.empty());
  // The same edit again, now agreed to. The single message checked at the end also shows that the
  // refused try sent none.
  ui.QueueAnswer(IDYES);
  Scrivi(f, G::kMonte, 2, 2, "6");
  EXPECT_EQ(ProfiloMonte.Last().x, 6);
  EXPECT_TRUE(CarichiProfilo.IsEmpty());
  EXPECT_EQ(main.kinds, (std::vector<int>{kDataChangeAll}));
}

// ---- the layers' own water -----------------------------------------------------------------------------

// A new project: H 3 m, layers 1 and 2 of 3 m each, so layer 1 has no
// ground downhill. The user's water, each side told by its pressure: layer
// 1 on both sides (downhill on a side with no ground, which no edit here
// changes), layer 2 on both sides.
void AcquaDellUtente() {
  Superfici[0].FaldaMonte = Superfici[0].FaldaValle = Superfici[1].FaldaMonte = Superfici[1].FaldaValle = 1;
  Superfici[0].PressioneMonte = 100;
  Superfici[0].PressioneValle = 150;
  Superfici[1].PressioneMonte = 200;
  Superfici[1].PressioneValle = 300;
}

// One tuple for each layer, in list order: uphill flag, downhill flag, uphill pressure, downhill
// pressure. Comparing two such lists also catches a layer added or lost.
auto Acqua() {
  std::vector<std::tuple<std::int32_t, std::int32_t, double, double>> a;
  for (const cSUPERFICIE& s : Superfici) a.emplace_back(s.FaldaMonte, s.FaldaValle, s.PressioneMonte, s.PressioneValle);
  return a;
}

// Every edit of either profile keeps every layer's water, and the saved
// file holds it: the bytes do not change when the water is set again.
TEST_F(FinestraProfilo, EveryProfileEditKeepsTheLayersWater) {
  const struct {
    const char* nome;
    std::function<void(TfrmProfilo*)> fai;
  } casi[] = {
      {"uphill cell", [](TfrmProfilo* f) { Scrivi(f, G::kMonte, 2, 2, "4"); }},
      {"downhill cell", [](TfrmProfilo* f) { Scrivi(f, G::kValle, 3, 1, "-4"); }},
      {"uphill Aggiungi", [](TfrmProfilo* f) { Premi(f, G::kMonte, "btAggiungi", 1); }},
      {"downhill Aggiungi", [](TfrmProfilo* f) { Premi(f, G::kValle, "btAggiungi", 1); }},
      {"uphill Inserisci", [](TfrmProfilo* f) { Premi(f, G::kMonte, "btInserisci", 2); }},
      {"downhill Inserisci", [](TfrmProfilo* f) { Premi(f, G::kValle, "btInserisci", 1); }},
      {"uphill Elimina", [](TfrmProfilo* f) { Premi(f, G::kMonte, "btElimina", 2); }},
      {"downhill Elimina", [](TfrmProfilo* f) { Premi(f, G::kValle, "btElimina", 2); }},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    // Three vertices on each side let Elimina take the middle one without meeting the two-vertex
    // minimum. The uphill ground at the wall stays above layer 1's bottom at -3, so no edit here
    // has water to ask about.
    Monte({{0, 0}, {5, -1}, {10, -1}});
    Valle({{-10, -3}, {-5, -3.5}, {0, -3}});
    // Profiles, layers and water are set in this order before the snapshots, so any later
    // difference comes from the edit alone.
    RebuildSuperfici(-1, 1, 0);
    AcquaDellUtente();
    const auto acqua = Acqua();
    const auto prima = ProjectBytes();
    TfrmProfilo* f = Apri();
    c.fai(f);
    // Without this check a refused edit would pass the water comparison for nothing.
    EXPECT_NE(ProjectBytes(), prima) << "the edit stands";
    EXPECT_EQ(Acqua(), acqua);
    const auto salvato = ProjectBytes();
    AcquaDellUtente();
    EXPECT_EQ(ProjectBytes(), salvato) << "the file keeps the water";
    EXPECT_TRUE(ui.Messages().empty()) << "nothing asked";
    f->Discard();
    kit::WindowTest::DeliverDeletes();
  }
}

// An edit that leaves a layer side without ground against the wall (the
// uphill ground stepping down at the wall below layer 1's bottom) asks
// first, naming the side; No leaves the project as it was, Yes takes that
// side's water and no other.
TEST_F(FinestraProfilo, LeavingALayerSideWithoutGroundAsksFirst) {
  // Both edits bring the uphill ground at the wall down to -4, under layer 1's bottom at -3. The
  // first moves the vertex (4, -4) onto x = 0; the second removes (0, -1), which until then
  // brought the ground back up.
  const struct {
    const char* nome;
    bool inglese;
    std::vector<cPoint2D> monte;
    std::function<void(TfrmProfilo*)> fai;
    std::vector<cPoint2D> dopo;  // the uphill profile after Yes
  } casi[] = {
      {"a cell puts the vertex on the wall line", false, {{0, 0}, {4, -4}, {10, -4}},
       [](TfrmProfilo* f) { Scrivi(f, G::kMonte, 2, 2, "0"); }, {{0, 0}, {0, -4}, {10, -4}}},
      {"Elimina takes the step's upper part", true, {{0, 0}, {0, -4}, {0, -1}, {10, -1}},
       [](TfrmProfilo* f) { Premi(f, G::kMonte, "btElimina", 3); }, {{0, 0}, {0, -4}, {10, -1}}},
  };
  const char* const domande[] = {
      "Il profilo modificato lascia senza terreno alla parete: strato 1 a monte. La falda indicata verrà "
      "cancellata. Continuo?",
      "The edited profile leaves without ground against the wall: layer 1 uphill. That water will be "
      "deleted. Do you want to continue?"};
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    English(c.inglese);
    // The case holds a vector, while Monte takes only an initializer list.
    ProfiloMonte.Clear();
    for (const cPoint2D& p : c.monte) ProfiloMonte.Add(p);
    RebuildSuperfici(-1, 1, 0);
    AcquaDellUtente();
    const auto prima = ProjectBytes();
    TfrmProfilo* f = Apri();
    // Messages pile up over the cases: the first one leaves two behind, its No and its Yes. Only
    // the growth is compared.
    const std::size_t messaggi = ui.Messages().size();
    ui.QueueAnswer(IDNO);
    c.fai(f);
    ASSERT_EQ(ui.Messages().size(), messaggi + 1);
    EXPECT_EQ(ui.Messages().back().text, domande[c.inglese ? 1 : 0]);
    EXPECT_EQ(ui.Messages().back().flags & MB_DEFBUTTON2, MB_DEFBUTTON2) << "No by default";
    EXPECT_EQ(ProjectBytes(), prima) << "No keeps the profile and the water";
    EXPECT_TRUE(main.kinds.empty());

    // The same edit can be repeated because No left the profile, and so its row numbers, as they
    // were.
    ui.QueueAnswer(IDYES);
    c.fai(f);
    // The count is asserted first, since the loop indexes the expected list by it.
    ASSERT_EQ(ProfiloMonte.Count(), int(c.dopo.size()));
    for (int i = 0; i < ProfiloMonte.Count(); ++i) EXPECT_TRUE(ProfiloMonte.Get(i) == c.dopo[std::size_t(i)]) << i;
    const auto acqua = Acqua();
    EXPECT_EQ(acqua[0], std::make_tuple(0, 1, 0.0, 150.0)) << "layer 1 uphill goes, its downhill stays";
    EXPECT_EQ(acqua[1], std::make_tuple(1, 1, 200.0, 300.0));
    EXPECT_EQ(main.kinds, (std::vector<int>{kDataChangeAll}));
    f->Discard();
    kit::WindowTest::DeliverDeletes();
    // The recorder outlives the case; the next one expects it empty after its own No.
    main.kinds.clear();
  }
}

// Phases excavating 1, 2 and 3 m (H): phase 2 is the last with a profile.
class FinestraProfiloFase : public FinestraProfilo {
 protected:
  void SetUp() override {
    FinestraProfilo::SetUp();
    // The phase count must agree with the list, and the phase profiles are rebuilt last because
    // they are derived from both.
    OperazioniFase = {prova_terreno::Scavo(0, 1), prova_terreno::Scavo(1, 2), prova_terreno::Scavo(2, 3)};
    Lavoro.nOperazioniFase = 3;
    RicostruisciProfiliFase();
  }
};

TEST_F(FinestraProfiloFase, EditableBeforeTheLastExcavation) {
  // The index counts from 0, while the tab and the panel show it from 1.
  const int fase = 0;
  TfrmProfilo* f = Apri(&fase);
  EXPECT_FALSE(f->Pages()->isTabVisible(G::kMonte));
  EXPECT_TRUE(f->Pages()->isTabVisible(G::kFase));
  EXPECT_EQ(f->Pages()->tabText(G::kFase), "Profilo di valle [Fase di Scavo nr. 1]");
  EXPECT_EQ(f->Control<QLabel>("Panel3")->text(), "Fase n° 1");
  Scrivi(f, G::kFase, 3, 1, "-1.5");
  // The edit lands in the phase's own profile, at the same index as the phase.
  EXPECT_EQ(ProfiliFase[0].Get(0).y, -1.5);
  EXPECT_EQ(main.kinds, (std::vector<int>{kDataChangeAll}));
  Premi(f, G::kFase, "btAggiungi", 1);
  EXPECT_EQ(ProfiliFase[0].Count(), 3);
}

TEST_F(FinestraProfiloFase, LastExcavationPhaseIsReadOnly) {
  const int fase = 2;
  TfrmProfilo* f = Apri(&fase);
  // The typing goes straight to the grid, so the unchanged bytes show that the edit itself is
  // stopped, beyond the buttons being disabled.
  const auto prima = ProjectBytes();
  Scrivi(f, G::kFase, 3, 1, "-5");
  EXPECT_EQ(ProjectBytes(), prima);
  EXPECT_TRUE(f->GrigliaDi(G::kFase)->ReadOnly);
  EXPECT_FALSE(f->Button("btAggiungi")->isEnabled());
  EXPECT_TRUE(main.kinds.empty());
}

TEST_F(FinestraProfiloFase, SteppingThroughTheInputWindowSendsNothing) {
  const int fase = 0;
  TfrmProfilo* f = Apri(&fase);
  // The graphic input window on its phase profiles shows each new phase here.
  FinestreInput().profilo = {.aperto = [] { return true; },
                             .apri = [](QWidget*, const int*) {},
                             .aggiorna = [f](const int* p) { f->RefreshProfili(p); }};
  frmInputGrafico.Set(new TfrmInputGrafico(&main));
  frmInputGrafico->ModoInput = MODO_FASI;
  // Two steps lead from index 0 to 2, the read-only last phase, where the buttons go off. One step
  // back reaches phase 2, which can be edited, and they come on again.
  kit::Click(f->Button("piu"));
  kit::Click(f->Button("piu"));
  EXPECT_EQ(f->Fase(), 2);
  EXPECT_EQ(f->Control<QLabel>("Panel3")->text(), "Fase n° 3");
  EXPECT_FALSE(f->Button("btElimina")->isEnabled());
  kit::Click(f->Button("meno"));
  EXPECT_TRUE(f->Button("btElimina")->isEnabled());
  EXPECT_TRUE(main.kinds.empty());
  kit::Screenshot(*f, "U_frmprofilo_fase_it");
}

}  // namespace test_frmprofilo
