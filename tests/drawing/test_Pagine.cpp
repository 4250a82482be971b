// Pages of a layout: their size at a scale, the drawings of a page drawn by
// their owner at their place, and printing a run of pages onto sheets.

#include "drawing/Pagine.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/Zu_dxf.h"
#include "model/Impaginatore.h"
#include "platform/ScriptedServices.h"
#include "platform/Trecording_canvas.h"

namespace test_pagine {

// What the owner was asked to draw, and how the context stood.
struct Chiamata {
  int vista, passo, modo;
  // The viewport origin in device pixels while the drawing is being made. A drawing's place on the
  // page shows here because its owner draws around (0, 0).
  TPoint origine;
};

// Stands in for the owner of the views: it records the request and the context's state during the
// call, since the caller puts both the viewport and OutputMode back afterwards.
class Proprietario : public TProprietarioDisegni {
 public:
  std::vector<Chiamata> chiamate;
  void DisegnaImpaginato(ZU_Dxf& ctx, const DisegnoImpaginato& d) override {
    chiamate.push_back({d.vista, d.passo, OutputMode, ctx.Canvas->Mapping().ViewportOrg()});
    // Leaves a text such as "V2" on the canvas, so that the order of drawings and captions can be
    // read from one list of calls.
    ctx.TextOut(0, 0, "V" + std::to_string(d.vista));
  }
};

// A4 with 10 mm margins at 1200 dpi, on a recording canvas; counts sheets.
class Fogli : public TFogliStampa {
 public:
  TRecordingCanvas canvas{Caps()};
  // Starts at 1 because the first sheet is already open; NuovoFoglio counts the later ones.
  int fogli = 1;
  bool fallisce = false;
  TCanvas& Tela() override { return canvas; }
  bool NuovoFoglio() override {
    // A refused sheet leaves the count as it was.
    if (fallisce) return false;
    ++fogli;
    return true;
  }
  static TDeviceCaps Caps() {
    // 190 mm at 1200 dpi would be about 8976 pixels. The 8983 here gives a slightly different
    // ratio, the rounding the scale test has to absorb.
    return {.widthPx = 8983, .heightPx = 13087, .widthMm = 190, .heightMm = 277, .dpiX = 1200, .dpiY = 1200,
            .physicalWidth = 9917, .physicalHeight = 14033};
  }
  std::vector<std::string> Testi() const {
    std::vector<std::string> t;
    for (const TCanvasCall& c : canvas.Calls())
      if (c.kind == TCanvasCall::Text) t.push_back(c.text);
    return t;
  }
};

// One drawing of view p on each page p in `pagine`.
IMPAGINATORE Layout(const std::vector<int>& pagine, int nPagine) {
  IMPAGINATORE l;
  for (int p : pagine) {
    DisegnoImpaginato d;
    d.vista = p;
    // Differs from the view number, so a mix-up of view and step would show: page 0 gives view 0,
    // step 10.
    d.passo = 10 + p;
    d.cornice = TZURect(0, 100, 500, -300);
    d.origine = cPoint2D(700, -400);
    d.pagina = p;
    l.AddDisegno(d);
  }
  // Set apart from the drawings, so that pages without a drawing can exist: pages {0, 1} with 5
  // leaves three empty.
  l.nPagine = nPagine;
  return l;
}

DIDASCALIA Didascalia(const std::string& testo, int pagina, int visibile) {
  DIDASCALIA d;
  d.testo = testo;
  d.logFont.lfFaceName = "Arial";
  d.logFont.lfHeight = -30;
  // For a caption on a page, `vista` holds the page number.
  d.vista = pagina;
  d.visibile = visibile;
  d.rettangolo.Init(200, -100, 200, -100);
  return d;
}

VistaFigura Figura(int vista, int passo) {
  VistaFigura f;
  f.vista = vista;
  f.passo = passo;
  return f;
}

// View 3 at step 1 is added twice, then at step 2. Modes 0 and 1 take the duplicate, mode 2
// refuses it, and a different step is not a duplicate in any of the three.
TEST(Pagine, AddingAViewAlreadyLaidOutIsRefusedOnlyInModeTwo) {
  ScriptedServices ui;
  ScopedPlatformServices scoped(ui);
  for (int modo : {0, 1, 2}) {
    IMPAGINATORE l;
    l.modoInserimento = modo;
    EXPECT_TRUE(ImpaginaVista(l, Figura(3, 1), TZURect(-100, 200, 300, -50)));
    const bool seconda = ImpaginaVista(l, Figura(3, 1), TZURect(-100, 200, 300, -50));
    EXPECT_EQ(seconda, modo != 2) << modo;
    EXPECT_EQ(l.nDisegni(), modo == 2 ? 1 : 2) << modo;
    EXPECT_TRUE(ImpaginaVista(l, Figura(3, 2), TZURect(0, 1, 1, 0))) << "another step";
    const DisegnoImpaginato& d = l.disegni[0];
    // A new drawing belongs to no page yet, hence -1 rather than page 0.
    EXPECT_EQ(d.pagina, -1);
    EXPECT_EQ(d.aggiornabile, 1);
    EXPECT_EQ(d.origine, cPoint2D(0, 0));
    EXPECT_DOUBLE_EQ(d.cornice.Top, 200);
  }
  // The message list spans the three modes, so one entry means that modes 0 and 1 added the
  // duplicate silently.
  ASSERT_EQ(ui.Messages().size(), 1u);
  EXPECT_EQ(ui.Messages()[0].text, "Disegno già inserito");
}

TEST(Pagine, PageSideAtAScale) {
  const struct {
    int mm;
    double scala;
    int atteso;
  } casi[] = {{190, 100, 1900}, {277, 100, 2770}, {190, 62.5, 1188}, {277, 50, 1385}, {1149, 2000, 229800}};
  // The side is mm times scale over 10, rounded: 190 x 62.5 / 10 = 1187.5 gives 1188.
  for (const auto& c : casi) EXPECT_EQ(LatoPagina(c.mm, c.scala), c.atteso) << c.mm << " mm at " << c.scala;
}

TEST(Pagine, AreaMapsThePageWithYUp) {
  TMapping m;
  // 1900 units over 950 pixels is half a pixel per unit. Page y is negative downwards while device
  // y grows downwards, so (100, -50) lands on (50, 25).
  MappaPagina(m, 1900, 2770, 950, 1385);
  EXPECT_EQ(m.LPtoDP({0, 0}), (TPoint{0, 0}));
  EXPECT_EQ(m.LPtoDP({1900, -2770}), (TPoint{950, 1385}));
  EXPECT_EQ(m.LPtoDP({100, -50}), (TPoint{50, 25}));
}

// The preview truncates a drawing's origin, the printer rounds it.
TEST(Pagine, EachDrawingOfThePageIsDrawnAtItsOrigin) {
  // Drawings 0 and 2 are on page 0 and drawing 1 is on page 1, so the second call recorded below
  // belongs to index 2.
  IMPAGINATORE l = Layout({0, 1, 0}, 2);
  l.disegni[2].origine = cPoint2D(100.6, -200.6);
  TRecordingCanvas canvas;
  MappaPagina(canvas.Mapping(), 1000, 1000, 1000, 1000);
  ZU_Dxf ctx(&canvas);
  for (auto [modo, x, y] : {std::tuple{OrigineDisegno::Troncata, 100, 200}, std::tuple{OrigineDisegno::Arrotondata, 101, 201}}) {
    Proprietario owner;
    EXPECT_EQ(DisegnaDisegniPagina(ctx, l, 0, owner, modo), 2);
    ASSERT_EQ(owner.chiamate.size(), 2u);
    EXPECT_EQ(owner.chiamate[0].vista, 0);
    EXPECT_EQ(owner.chiamate[0].passo, 10);
    EXPECT_EQ(owner.chiamate[0].origine, (TPoint{700, 400}));
    EXPECT_EQ(owner.chiamate[1].origine, (TPoint{x, y}));
    // A shifted origin left behind would move whatever is drawn next, the second mode of this loop
    // included.
    EXPECT_EQ(canvas.Mapping().ViewportOrg(), (TPoint{0, 0})) << "put back";
  }
}

TEST(Pagine, PrintsTheChosenPagesAPageWithoutDrawingsSharingTheNextSheet) {
  const struct {
    const char* nome;
    std::vector<int> pagine;  // of the drawings
    int prima, ultima;
    std::vector<int> viste;  // drawn, in order
    int fogli;
  } casi[] = {
      {"pagesTwoToThree", {0, 1, 2, 3, 4}, 1, 2, {1, 2}, 2},
      {"allWithAnEmptyMiddlePage", {0, 1, 3, 4}, 0, 4, {0, 1, 3, 4}, 4},
      {"onePage", {0, 1}, 1, 1, {1}, 1},
  };
  // Page numbers start at 0 and both ends are included. In the second case five pages take four
  // sheets, because page 2 has nothing to draw and asks for no sheet of its own.
  for (const auto& c : casi) {
    IMPAGINATORE l = Layout(c.pagine, 5);
    Proprietario owner;
    Fogli fogli;
    EXPECT_TRUE(StampaPagine(l, c.prima, c.ultima, owner, fogli)) << c.nome;
    std::vector<int> viste;
    for (const Chiamata& k : owner.chiamate) {
      viste.push_back(k.vista);
      EXPECT_EQ(k.modo, 1) << c.nome << ": printer output mode";
    }
    EXPECT_EQ(viste, c.viste) << c.nome;
    EXPECT_EQ(fogli.fogli, c.fogli) << c.nome;
    EXPECT_EQ(OutputMode, 0) << c.nome;
  }
}

// One centimetre of paper shows `scala` page units, to a tenth of a
// millimetre across the page whatever the rounding of the printable area,
// up to the largest scale the options allow (a page of 1 900 000 units).
TEST(Pagine, PrintedPagesHoldScalaUnitsPerCentimetre) {
  for (double scala : {100.0, 50.0, 250.0, 10000.0}) {
    IMPAGINATORE l = Layout({0}, 1);
    l.scala = scala;
    l.disegni[0].origine = cPoint2D(9 * scala, -13 * scala);  // 9 cm across, 13 cm down
    Proprietario owner;
    Fogli fogli;
    StampaPagine(l, 0, 0, owner, fogli);
    ASSERT_EQ(owner.chiamate.size(), 1u);
    const double pixelPerCm = 1200 / 2.54;
    // A hundredth of a centimetre's pixels: 472.44 / 100, about 4.7 pixels of tolerance.
    const double decimoDiMm = pixelPerCm / 100;
    EXPECT_NEAR(owner.chiamate[0].origine.x, 9 * pixelPerCm, decimoDiMm) << scala;
    EXPECT_NEAR(owner.chiamate[0].origine.y, 13 * pixelPerCm, decimoDiMm) << scala;
  }
}

TEST(Pagine, PageCaptionsPrintAsStoredBeforeTheDrawings) {
  IMPAGINATORE l = Layout({0, 2}, 3);
  l.didascalie.Add(Didascalia("Tavola _SCALA", 0, 0));
  l.didascalie.Add(Didascalia("Solo testo", 1, 1));
  l.didascalie.Add(Didascalia("Altra pagina", 2, 1));
  Proprietario owner;
  Fogli fogli;
  // Page 1 holds a caption but no drawing, so its text goes on the sheet page 2 then uses: three
  // pages, two sheets.
  EXPECT_TRUE(StampaPagine(l, 0, 2, owner, fogli));
  EXPECT_EQ(fogli.Testi(), (std::vector<std::string>{"Tavola _SCALA", "V0", "Solo testo", "Altra pagina", "V2"}))
      << "hidden and unexpanded captions print; each page's before its drawings";
  EXPECT_EQ(fogli.fogli, 2) << "a page of captions only shares the next sheet";
  // The first call on the canvas is the first caption's text, which carries the alignment,
  // background mode and font in force when it was written.
  const TCanvasCall& prima = fogli.canvas.Calls()[0];
  EXPECT_EQ(prima.textAlign, TA_LEFT | TA_TOP);
  EXPECT_EQ(prima.bkMode, TRANSPARENT);
  EXPECT_EQ(prima.font.name, "Arial");
}

TEST(Pagine, AFailedSheetStopsThePrint) {
  IMPAGINATORE l = Layout({0, 1, 2}, 3);
  Proprietario owner;
  Fogli fogli;
  fogli.fallisce = true;
  EXPECT_FALSE(StampaPagine(l, 0, 2, owner, fogli));
  // Page 0 goes on the sheet already open. The refusal comes on moving to page 1, so views 1 and 2
  // are not asked for.
  EXPECT_EQ(owner.chiamate.size(), 1u);
}

}  // namespace test_pagine
