/*
 * Checks marked-up text and dimension lines by drawing them and comparing the recorded canvas
 * calls: strings, points, fonts and alignment. Make supplies a context to draw on and Calls
 * returns what was recorded, while tests that use Export also search the DXF text from Entities.
 * Further checks look at what drawing leaves behind, such as the canvas font, the text alignment
 * and the current layer. Single expected positions follow from fixed text measures, so they can be
 * worked out by hand.
 */
#include "foundation/Zu_quota.h"

#include <gtest/gtest.h>

#include "DxfTestUtils.h"
#include "platform/ScriptedServices.h"

namespace test_Zu_quota {

using P = cPoint2D;

TEST(Markup, FirstTagByPosition) {
  struct Case { const char* name; const char* text; const char* tag; };
  // The result is the tag that stands first in the text, whichever tag is looked up first. A
  // single underscore does not start a tag, and text without tags gives an empty result.
  const Case cases[] = {
      {"bold before symbol", "a__Bb__B c__Sd__S", "__B"},
      {"later in the lookup order but first in the text", "__Cr__C__Sx__S", "__C"},
      {"subscript", "x__Pi__P", "__P"},
      {"no tags", "plain _B text", ""},
      {"empty", "", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(FirstMarkup(c.text), c.tag) << c.name;
}

// A text call reduced to its string and reference point.
struct Drawn {
  std::string text;
  TPoint at;
};

// Keeps the drawing order and drops other calls, so ticks and lines do not shift the indexes used
// by the tests.
std::vector<Drawn> Texts(const std::vector<TCanvasCall>& calls) {
  std::vector<Drawn> out;
  for (const TCanvasCall& c : calls)
    if (c.kind == TCanvasCall::Text) out.push_back({c.text, c.reference});
  return out;
}

TEST_F(DxfContext, RichTextPiecesAndTheirPlaces) {
  struct Case {
    const char* name;
    const char* text;
    std::vector<std::pair<std::string, TPoint>> drawn;  // text height is 20, 10 per byte
  };
  // Y grows upwards. From 100, a subscript drops by 20 / 2 to 90 and a superscript rises by 20 / 4
  // to 105. The first __R goes back to the starting x one line lower, at 80; the second only
  // closes the tag, so "ef" continues at x 20 on that same line.
  const Case cases[] = {
      {"plain", "abc", {{"abc", {0, 100}}}},
      {"subscript half a line lower, then back", "x__Pi__Py", {{"x", {0, 100}}, {"i", {10, 90}}, {"y", {20, 100}}}},
      {"superscript a quarter line higher, then back", "x__A2__Ay",
       {{"x", {0, 100}}, {"2", {10, 105}}, {"y", {20, 100}}}},
      {"new line starts below the start", "ab__Rcd__Ref", {{"ab", {0, 100}}, {"cd", {0, 80}}, {"ef", {20, 80}}}},
      {"tags do not nest", "__Ba__Sb__S__B", {{"a__Sb__S", {0, 100}}}},
      {"open tag marks the rest", "a__Bbold rest", {{"a", {0, 100}}, {"bold rest", {10, 100}}}},
  };
  for (const Case& c : cases) {
    ZU_Dxf& ctx = Make();
    DrawRichText(&ctx, 0, 100, c.text, 0);
    const std::vector<Drawn> texts = Texts(Calls());
    ASSERT_EQ(texts.size(), c.drawn.size()) << c.name;
    for (std::size_t i = 0; i < texts.size(); ++i) {
      EXPECT_EQ(texts[i].text, c.drawn[i].first) << c.name << " " << i;
      EXPECT_EQ(texts[i].at, c.drawn[i].second) << c.name << " " << i;
    }
  }
}

TEST_F(DxfContext, RichTextFontEffectsAreUndone) {
  ZU_Dxf& ctx = Make();
  TFont font = ctx.Canvas->Font();
  font.name = "Arial";
  font.height = -12;
  font.italic = true;
  font.color = clBlue;
  ctx.Canvas->SetFont(font);
  // Each piece is one letter, so a call's index tells which tag was in force. The plain n and s
  // check that the style and colour before them have ended.
  DrawRichText(&ctx, 0, 0, "__Pi__P__Bb__Bn__Cr__Cs__Sf__S__Uu__U", 0);
  const auto& calls = Calls();
  ASSERT_EQ(calls.size(), 7u);  // i b n r s f u
  // A subscript is drawn at half the height: -12 becomes -6.
  EXPECT_EQ(calls[0].font.height, -6);
  EXPECT_EQ(calls[1].font.weight, FW_BOLD);
  EXPECT_FALSE(calls[1].font.italic);  // a style tag replaces the whole style
  EXPECT_FALSE(calls[2].font.italic);  // and its end leaves none
  EXPECT_EQ(calls[2].font.weight, FW_NORMAL);
  EXPECT_EQ(calls[2].font.height, -12);
  EXPECT_EQ(calls[3].font.color, clRed);
  EXPECT_EQ(calls[4].font.color, clBlue);
  EXPECT_EQ(calls[5].font.name, "Symbol");
  EXPECT_TRUE(calls[6].font.underline);
  EXPECT_EQ(calls[6].font.name, "Arial");
  EXPECT_EQ(ctx.Canvas->Font().name, "Arial");
}

TEST_F(DxfContext, RichTextSymbolPieceBecomesDiameterInDxf) {
  ZU_Dxf& ctx = Export();
  // Coordinates are cut toward zero, so -20.9 becomes -20, where rounding down would give -21. The
  // piece " f" is two bytes wide, which puts "16" at 10 + 20 = 30.
  DrawRichTextR(&ctx, {10.9, -20.9}, "__S f__S16", 0);
  const std::vector<Drawn> texts = Texts(Calls());
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(Calls()[0].font.name, "Symbol");
  EXPECT_EQ(texts[0].at, (TPoint{10, -20}));
  EXPECT_EQ(texts[1].at, (TPoint{30, -20}));
  const std::string entities = Entities();
  // The f drawn in the Symbol font is exported as %%c, the DXF code for the diameter sign, and the
  // blank before it is kept.
  EXPECT_NE(entities.find("1\r\n %%c\r\n"), std::string::npos);
  EXPECT_NE(entities.find("1\r\n16\r\n"), std::string::npos);
}

// Device points 100 units per metre: a length of 100 is 1 m at scale 1.
TEST_F(DxfContext, DimensionLines) {
  struct Case {
    const char* name;
    std::vector<P> points;
    int orientation, direction;
    std::vector<P> values;
    int texts;
    std::vector<std::pair<std::string, TPoint>> drawn;
    int escapement;  // of the first text
    unsigned align;  // of the first text
  };
  // The line lies at 50 and the text 2 away from it: at y 52 above a horizontal line, at x 48
  // beside a vertical one. Points may run backwards, as in the first case. "0.30" is 40 wide and
  // longer than its interval of 30, so it is turned by 90 degrees, given in tenths, with the sign
  // set by direction. Given values replace only the printed length: 250 apart reads 2.50, still
  // centred on the drawn points.
  const Case cases[] = {
      {"horizontal, text over the middle", {{100, 0}, {0, 0}}, 1, 1, {}, 1, {{"1.00", {50, 52}}}, 0, 14},
      {"narrow interval turns its text", {{0, 0}, {30, 0}}, 1, 1, {}, 1, {{"0.30", {25, 52}}}, -900, 8},
      {"turned the other way", {{0, 0}, {30, 0}}, 1, -1, {}, 1, {{"0.30", {25, 52}}}, 900, 8},
      {"vertical, text beside", {{0, 0}, {0, 100}}, 0, 1, {}, 1, {{"1.00", {48, 50}}}, -900, 14},
      {"vertical narrow: upright, to the left", {{0, 0}, {0, 30}}, 0, 1, {}, 1, {{"0.30", {48, 5}}}, 0, 10},
      {"empty interval has a line but no text", {{0, 0}, {0, 0}, {200, 0}}, 1, 1, {}, 1, {{"2.00", {100, 52}}}, 0, 14},
      {"values give the lengths", {{0, 0}, {100, 0}}, 1, 1, {{0, 0}, {250, 0}}, 1, {{"2.50", {50, 52}}}, 0, 14},
  };
  TFont font;
  font.name = "Arial";
  for (const Case& c : cases) {
    ZU_Dxf& ctx = Make();
    // Set to another layer first, so the 0 checked below must come from DrawQuota.
    CurrentLayer = kLayerFerri;
    const int n = DrawQuota(&ctx, c.points.data(), int(c.points.size()), c.orientation, 50, LUNG1, 2, &font,
                            {0, 0}, c.direction, 1.0, 0, c.values.empty() ? nullptr : c.values.data());
    EXPECT_EQ(n, c.texts) << c.name;
    EXPECT_EQ(CurrentLayer, 0) << c.name;
    const std::vector<Drawn> texts = Texts(Calls());
    ASSERT_EQ(texts.size(), c.drawn.size()) << c.name;
    for (std::size_t i = 0; i < texts.size(); ++i) {
      EXPECT_EQ(texts[i].text, c.drawn[i].first) << c.name;
      EXPECT_EQ(texts[i].at, c.drawn[i].second) << c.name;
    }
    for (const TCanvasCall& call : Calls()) {
      if (call.kind != TCanvasCall::Text) continue;
      EXPECT_EQ(call.font.escapement, c.escapement) << c.name;
      EXPECT_EQ(call.textAlign, c.align) << c.name;
      break;
    }
    std::size_t lines = 0;
    // Each comparison adds 0 or 1. Two points give three polylines and three points give five, the
    // empty interval included.
    for (const TCanvasCall& call : Calls()) lines += call.kind == TCanvasCall::Polyline;
    EXPECT_EQ(lines, 2 * c.points.size() - 1) << c.name;  // a tick per point, a line per interval
    EXPECT_EQ(ctx.Canvas->TextAlign(), TA_CENTER | TA_BOTTOM) << c.name;
  }
}

TEST_F(DxfContext, DimensionTicksAndLineOnItsLayer) {
  ZU_Dxf& ctx = Export();
  const P pts[] = {{10.7, 3}, {110.2, 8}};
  TFont font;
  DrawQuota(&ctx, pts, 2, 1, 40, LUNG1, 2, &font, {0, 0}, 1, 1.0, 0, nullptr);
  ASSERT_GE(Calls().size(), 4u);
  EXPECT_EQ(Calls()[0].points, (std::vector<TPoint>{{10, 35}, {10, 45}}));  // truncated tick
  EXPECT_EQ(Calls()[1].points, (std::vector<TPoint>{{11, 40}, {110, 40}}));  // rounded line
  const std::string entities = Entities();
  // Group code 8 carries the layer name, so this rules out any entity on PRINCIPALE.
  EXPECT_EQ(entities.find("8\r\nPRINCIPALE"), std::string::npos);
  EXPECT_NE(entities.find("0\r\nTEXT\r\n8\r\nLINEE_QUOTA\r\n"), std::string::npos);
  EXPECT_NE(entities.find("0\r\nLINE\r\n8\r\nLINEE_QUOTA\r\n10\r\n10\r\n20\r\n35\r\n"), std::string::npos);
}

TEST_F(DxfContext, DimensionLengthFactors) {
  struct Case { const char* name; TipoUnita type; int flag; double scale; const char* text; };
  // The drawn length is 200 in each case. LUNG1 divides it by 100, and scale 2 halves the result
  // again. With the flag set, LUNG1 prints the 200 unchanged and LUNG2 prints a tenth of it.
  const Case cases[] = {
      {"metres from centimetre units", LUNG1, 0, 1.0, "2.00"},
      {"drawing scale divides", LUNG1, 0, 2.0, "1.00"},
      {"flag on other lengths", LUNG1, 1, 1.0, "200.00"},
      {"flag on centimetres", LUNG2, 1, 1.0, "20.00"},
      {"centimetres", LUNG2, 0, 1.0, "200.00"},
  };
  TFont font;
  for (const Case& c : cases) {
    ZU_Dxf& ctx = Make();
    const P pts[] = {{0, 0}, {200, 0}};
    DrawQuota(&ctx, pts, 2, 1, 0, c.type, 2, &font, {0, 0}, 1, c.scale, c.flag, nullptr);
    const std::vector<Drawn> texts = Texts(Calls());
    ASSERT_EQ(texts.size(), 1u) << c.name;
    EXPECT_EQ(texts[0].text, c.text) << c.name;
  }
}

TEST_F(DxfContext, DimensionEdgeCases) {
  TFont font;
  ZU_Dxf& ctx = Make();
  CurrentLayer = kLayerFerri;
  // With a count of 0 the points may be null: nothing is drawn and the result is 0.
  EXPECT_EQ(DrawQuota(&ctx, nullptr, 0, 1, 0, LUNG1, 2, &font, {0, 0}, 1, 1.0, 0, nullptr), 0);
  EXPECT_TRUE(Calls().empty());

  ScriptedServices ui;
  ScopedPlatformServices scope(ui);
  const P pts[] = {{0, 0}, {0, 100}};
  // Direction 2 is neither 1 nor -1, so an error is shown, yet the dimension is still drawn and
  // its one text counted.
  EXPECT_EQ(DrawQuota(&ctx, pts, 2, 0, 0, LUNG1, 2, &font, {5, 5}, 2, 1.0, 0, nullptr), 1);
  ASSERT_EQ(ui.Messages().size(), 1u);
  EXPECT_EQ(ui.Messages()[0].text, "Errore : Quota linea");
  EXPECT_EQ(ctx.Canvas->Font().escapement, -1800);  // still turned by -900 x direction
}

}  // namespace test_Zu_quota
